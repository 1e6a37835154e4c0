// Shared helpers of the Geographie generator modules (not a generator itself).

import { mulberry32, shuffled } from '../kit/random.mjs';
import { distinctChoices, drawDistinct } from '../kit/choices.mjs';
import { fixed, number, ucfirst } from '../kit/french.mjs';
export { mulberry32, shuffled, ucfirst };

/** Up to n values of `pool` different from `right` and from each other, in seeded order. */
export const distractors = (right, pool, n, rnd) => drawDistinct(pool, n, rnd, [right]);

/** A French number (kit/french.mjs): up to six decimals, or exactly `decimals`. */
export const fr = (x, decimals = null) => (decimals === null ? number(x) : fixed(x, decimals));

/** Distinct answer list [right, ...wrong] of at most max + 1 choices. */
export const uniq = (right, wrongs, max = 3) => distinctChoices(right, wrongs, max + 1);

export { authored } from '../kit/tables.mjs';

/** Splits a long question list into topics of at most `size` questions (ids first, first+1, …). */
export function chunkTopics(base, questions, size = 40) {
  const out = [];
  for (let i = 0, k = 0; i < questions.length; i += size, k++) {
    out.push({ ...base, id: base.id + k, file: k ? `${base.file}-${k + 1}` : base.file, questions: questions.slice(i, i + size) });
  }
  return out;
}
