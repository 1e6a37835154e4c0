// Choice lists. Two choices are the same by the validator's rule
// (tools/content/lib/text-keys.mjs): markup and blanks aside, letter case kept.

import { normalise, squash } from '../../lib/text-keys.mjs';
import { shuffled } from './random.mjs';

export { normalise as questionKey };
export const sameChoice = (a, b) => squash(a) === squash(b);

/**
 * The right answer first, then the wrong ones in order, skipping empty, NaN
 * or infinite values and any the same as one already kept; at most `max`.
 */
export function distinctChoices(right, wrongs, max = 4) {
  const out = [right];
  const seen = new Set([squash(right)]);
  for (const w of wrongs) {
    if (out.length >= max) break;
    if (w === null || w === undefined || /NaN|Infinity/.test(String(w))) continue;
    const k = squash(w);
    if (!k || seen.has(k)) continue;
    seen.add(k);
    out.push(w);
  }
  return out;
}

/** Right answer first, then up to three distinct wrong ones (fallbacks fill the gaps); throws without any. */
export function choices(right, wrongs, fallbacks = []) {
  const out = distinctChoices(right, [...wrongs, ...fallbacks]);
  if (out.length < 2) throw new Error(`no distinct wrong choice for "${right}"`);
  return out;
}

/** Up to n values of `pool`, in seeded order, none the same as another or as one of `exclude`. */
export function drawDistinct(pool, n, rnd, exclude = []) {
  const seen = new Set(exclude.map(squash));
  const out = [];
  for (const v of shuffled(pool, rnd)) {
    if (out.length >= n) break;
    const k = squash(v);
    if (seen.has(k)) continue;
    seen.add(k);
    out.push(v);
  }
  return out;
}
