// Shared helpers of the Geographie generator modules (not a generator itself).

import { mulberry32, shuffled } from '../kit/random.mjs';
export { mulberry32, shuffled };


/** Up to n values of `pool` different from `right` and from each other, in seeded order. */
export function distractors(right, pool, n, rnd) {
  const seen = new Set([right]);
  const out = [];
  for (const v of shuffled(pool, rnd)) {
    if (out.length >= n) break;
    if (seen.has(v)) continue;
    seen.add(v);
    out.push(v);
  }
  return out;
}

/** French number: thousands separated by a space, decimal comma. */
export function fr(x, decimals = null) {
  let s = decimals === null ? String(Math.round(x * 1e6) / 1e6) : x.toFixed(decimals);
  const neg = s.startsWith('-');
  if (neg) s = s.slice(1);
  const [int, dec] = s.split('.');
  const grouped = int.length > 4 ? int.replace(/\B(?=(\d{3})+(?!\d))/g, ' ') : int;
  return (neg ? '−' : '') + grouped + (dec ? `,${dec}` : '');
}

/** Distinct answer list [right, ...wrong] keeping only wrong texts that differ from the others. */
export function uniq(right, wrongs, max = 3) {
  const out = [right];
  for (const w of wrongs) {
    if (out.length > max) break;
    if (w !== undefined && w !== null && w !== '' && !out.includes(w)) out.push(w);
  }
  return out;
}

/**
 * Authored questions written compactly: [question, right, wrong1, wrong2?, wrong3?, explanation?].
 * The explanation is the last entry when it starts with "> ".
 */
export function authored(rows) {
  return rows.map((r) => {
    const items = r.slice();
    let explanation;
    if (items.length > 2 && typeof items[items.length - 1] === 'string' && items[items.length - 1].startsWith('> ')) {
      explanation = items.pop().slice(2);
    }
    const [question, ...answers] = items;
    return { question, answers, explanation };
  });
}

/** Splits a long question list into topics of at most `size` questions (ids first, first+1, …). */
export function chunkTopics(base, questions, size = 40) {
  const out = [];
  for (let i = 0, k = 0; i < questions.length; i += size, k++) {
    out.push({ ...base, id: base.id + k, file: k ? `${base.file}-${k + 1}` : base.file, questions: questions.slice(i, i + size) });
  }
  return out;
}
