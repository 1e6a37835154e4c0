// Shared helpers for the SVT generator modules (not a generator itself).

import { mulberry32 as rng, shuffled } from '../kit/random.mjs';
export { rng };

export const shuffle = (r, list) => shuffled(list, r);

/** Up to n distinct values from pool, none equal to the excluded ones. */
export function distinct(r, pool, n, exclude = []) {
  const seen = new Set(exclude.map(String));
  const out = [];
  for (const v of shuffle(r, pool)) {
    if (out.length >= n) break;
    if (seen.has(String(v))) continue;
    seen.add(String(v));
    out.push(v);
  }
  return out;
}

const gcd = (a, b) => (b ? gcd(b, a % b) : Math.abs(a));

/** Fraction text "p/q" reduced ("1" and "0" for whole values). */
export function frac(p, q) {
  if (p === 0) return '0';
  const g = gcd(p, q);
  const [x, y] = [p / g, q / g];
  return y === 1 ? String(x) : `${x}/${y}`;
}

export const cap = (s) => s.charAt(0).toUpperCase() + s.slice(1);

/** Elisions and contractions after filling a template ("de assurer" → "d'assurer", "de le" → "du"). */
export const fr = (s) => s
  .replace(/ de (?=[aeiouéêèâîôû])/g, " d'")
  .replace(/ de le /g, ' du ').replace(/ de les /g, ' des ')
  .replace(/ à le /g, ' au ').replace(/ à les /g, ' aux ')
  .replace(/ que (?=[aeiouéêèâîôû])/g, " qu'");
export const num = (n) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, '\u00a0');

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
