// French writing for generated texts: numbers, elision and contractions.
//
// Numbers: decimal comma, the minus sign "−", and the digits of a whole part
// longer than four grouped by threes with no-break spaces (12 500, but 2024),
// so that a number is never split across two lines.

const NBSP = '\u00a0';
const MINUS = '−';

/** Groups the digits of a whole part longer than four by threes. */
export const groupDigits = (digits) => (digits.length > 4 ? digits.replace(/\B(?=(\d{3})+(?!\d))/g, NBSP) : digits);

function write(v, digits) {
  if (Object.is(v, -0) || v === 0) v = 0;
  const [ip, dp] = digits(Math.abs(v)).split('.');
  return `${v < 0 ? MINUS : ''}${groupDigits(ip)}${dp ? `,${dp}` : ''}`;
}

// Half away from zero, with a nudge so that 1.005 rounds as written.
const roundAt = (x, places) => {
  const k = 10 ** places;
  const ak = Math.abs(x) * k;
  return (Math.sign(x) * Math.round(ak + Math.min(1e-6, ak * 1e-12))) / k;
};

/** x rounded to `places` decimals, useless zeros dropped: number(2.50) -> "2,5", number(-3) -> "−3". */
export const number = (x, places = 6) => write(roundAt(x, places), (a) => String(a));

/** x rounded to exactly `places` decimals: fixed(2.5, 2) -> "2,50". */
export const fixed = (x, places = 0) => write(roundAt(x, places), (a) => a.toFixed(places));

// A word that takes an elided article or "de": vowels and the mute h.
const ELIDES = /^[aeiouyàâéèêëîïôû]|^h(?!ors|aut|ach|ams|and|ar|as|é?ro)/i;

/**
 * "de" before a word, elided before a vowel or a mute h: de('eau') -> "d'eau",
 * de('fer') -> "de fer". `apostrophe` is the one the subject's texts use.
 */
export const de = (w, apostrophe = "'") => (elides(w) ? `d${apostrophe}${w}` : `de ${w}`);
/** Whether a word takes an elided article ("l'", "d'"). */
export const elides = (w) => ELIDES.test(w);
/** The masculine definite article before a word: le('nord') -> "le nord", le('est') -> "l'est". */
export const le = (w, apostrophe = "'") => (elides(w) ? `l${apostrophe}${w}` : `le ${w}`);

/**
 * "de" before a noun group with its definite or indefinite article:
 * "le processeur" -> "du processeur", "Les registres" -> "des registres",
 * "la rougeole" -> "de la rougeole", "l'eau" -> "de l'eau", "Une clé" -> "d'une clé".
 * A group without an article gets a plain "de".
 */
export function deArticle(s, apostrophe = "'") {
  const m = /^(les|le|la|une|un) (.*)$/i.exec(s) ?? /^(l)['’](.*)$/i.exec(s);
  if (!m) return de(s, apostrophe);
  const art = m[1].toLowerCase();
  if (art === 'le') return `du ${m[2]}`;
  if (art === 'les') return `des ${m[2]}`;
  if (art === 'la') return `de la ${m[2]}`;
  if (art === 'un' || art === 'une') return `d${apostrophe}${art} ${m[2]}`;
  return `de l${apostrophe}${m[2]}`; // l'
}

/** The text with its first letter in capitals (after any opening quote or blank). */
export const ucfirst = (s) => {
  const m = /^([«"\s]*)(.)/u.exec(s);
  return m ? m[1] + m[2].toUpperCase() + s.slice(m[0].length) : s;
};

/**
 * Elisions and contractions left by a filled-in template:
 * "de assurer" -> "d'assurer", "de le" -> "du", "à les" -> "aux", "que il" -> "qu'il".
 */
export const contract = (s) => s
  .replace(/ de (?=[aeiouéêèâîôû])/g, " d'")
  .replace(/ de le /g, ' du ').replace(/ de les /g, ' des ')
  .replace(/ à le /g, ' au ').replace(/ à les /g, ' aux ')
  .replace(/ que (?=[aeiouéêèâîôû])/g, " qu'");

/** Greatest common divisor of two whole numbers. */
export const gcd = (a, b) => { a = Math.abs(a); b = Math.abs(b); while (b) [a, b] = [b, a % b]; return a; };

/** The fraction n/d reduced, written "n/d" (or a whole number): frac(6, -4) -> "−3/2". */
export function frac(n, d) {
  if (d === 0) throw new Error('zero denominator');
  if (d < 0) { n = -n; d = -d; }
  const g = gcd(n, d) || 1;
  n /= g; d /= g;
  return d === 1 ? number(n) : `${n < 0 ? MINUS : ''}${Math.abs(n)}/${d}`;
}
