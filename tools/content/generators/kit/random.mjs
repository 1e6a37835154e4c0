// The seeded randomness every generator draws from: the same seed always
// gives the same questions, so db.js is reproducible byte for byte.

/** mulberry32: a small deterministic pseudo-random generator in [0, 1). */
export function mulberry32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** A shuffled copy of `list` (Fisher–Yates) drawn from `rnd`. */
export function shuffled(list, rnd) {
  const a = list.slice();
  for (let i = a.length - 1; i > 0; i--) {
    const j = Math.floor(rnd() * (i + 1));
    [a[i], a[j]] = [a[j], a[i]];
  }
  return a;
}

/** A whole number from lo to hi, both included. */
export const int = (rnd, lo, hi) => lo + Math.floor(rnd() * (hi - lo + 1));
/** One element of `list`. */
export const pick = (rnd, list) => list[Math.floor(rnd() * list.length)];
/** `shuffled` with the generator first, as the other helpers take it. */
export const shuffle = (rnd, list) => shuffled(list, rnd);
