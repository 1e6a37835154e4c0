// Shared helpers for the SVT generator modules (not a generator itself).

import { mulberry32 as rng, shuffle } from '../kit/random.mjs';
import { drawDistinct } from '../kit/choices.mjs';
import { contract as fr, frac, number as num, ucfirst as cap } from '../kit/french.mjs';
export { rng, shuffle, frac, cap, fr, num };

/** Up to n distinct values from pool, none the same as the excluded ones. */
export const distinct = (r, pool, n, exclude = []) => drawDistinct(pool, n, r, exclude);

/**
 * Builds definition questions from a glossary: rows are [term, definition, note?].
 * Each row gives "Comment appelle-t-on <definition> ?" (key: the term) and,
 * unless the row says `only: 'name'`, "Que désigne … « term » ?" (key: the definition).
 * Wrong choices are other rows of the same table.
 */
export function glossary(seed, rows, { both = true } = {}) {
  const r = rng(seed);
  const terms = rows.map((x) => x[0]);
  const defs = rows.map((x) => x[1]);
  const qs = [];
  rows.forEach(([term, def, note]) => {
    qs.push({
      question: `Comment appelle-t-on ${def} ?`,
      answers: [cap(term), ...distinct(r, terms, 3, [term]).map(cap)],
      explanation: note ?? `${cap(term)} : ${def}.`,
    });
  });
  if (both) {
    rows.forEach(([term, def, note]) => {
      qs.push({
        question: `Que désigne le terme « ${term.replace(/^(le |la |les |l'|un |une )/, '')} » ?`,
        answers: [cap(def), ...distinct(r, defs, 3, [def]).map(cap)],
        explanation: note ?? `${cap(term)} : ${def}.`,
      });
    });
  }
  return qs;
}

/**
 * Builds questions from a table of facts. rows: objects; ask: list of
 * { q: row => question text, key: column, note?: row => explanation }.
 * Rows with an empty key (or failing `when`) are skipped; wrong choices are
 * other rows' values in that column (never the key, nor `alsoRight(row)`).
 */
export function facts(seed, rows, ask) {
  const r = rng(seed);
  const qs = [];
  for (const a of ask) {
    const pool = [...new Set(rows.map((x) => x[a.key]).filter(Boolean))];
    for (const row of rows) {
      const key = row[a.key];
      if (!key || (a.when && !a.when(row))) continue;
      const text = a.q(row) && fr(a.q(row));
      if (!text) continue;
      const wrong = distinct(r, pool, 3, [key, ...(a.alsoRight?.(row) ?? [])]);
      if (wrong.length < 1) continue;
      qs.push({ question: text, answers: [cap(key), ...wrong.map(cap)], explanation: a.note ? a.note(row) : (row.note ?? row.n) });
    }
  }
  return qs;
}
