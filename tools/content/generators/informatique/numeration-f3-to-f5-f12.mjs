// Informatique: units of information and number bases (binary, octal,
// hexadecimal), for Quatrième, Troisième and Seconde. Keys are computed with
// the built-in conversions; solve() recomputes them by repeated division and
// by Horner's rule, digit by digit.
import { int, pick, shuffle, choices, collect, topic } from './_lib.mjs';

export const subject = 'Informatique';

// French number formatting: groups of three digits separated by a space.
import { number as fr } from '../kit/french.mjs';
export { fr };
const BASE_NAME = { 2: 'binaire', 8: 'octal', 10: 'décimal', 16: 'hexadécimal' };
const sub = (s, b) => `${s}<sub>${b}</sub>`;
const up = (n, b) => n.toString(b).toUpperCase();

// Wrong answers that learners really produce for a conversion into base b.
function wrongDigits(n, b, r) {
  const s = up(n, b);
  const out = [];
  if (s.length > 1) out.push(s.split('').reverse().join(''));
  out.push(up(n + 1, b), up(Math.max(1, n - 1), b));
  if (b === 2) out.push(`${s}0`, s.slice(1) || '10');
  if (b === 16) out.push(n.toString(8), String(n));
  if (b === 8) out.push(up(n, 16), String(n));
  return shuffle(r, out);
}
function wrongValues(n, r) {
  return shuffle(r, [n + 1, n - 1, n * 2, n + 2, Math.floor(n / 2), n + 8, n - 4].filter((x) => x > 0 && x !== n)).map(String);
}

// Worked steps of a conversion, shown in explanations.
function divisions(n, b) {
  const steps = [];
  let q = n;
  while (q > 0) { steps.push(`${q} = ${Math.floor(q / b)} × ${b} + ${q % b}`); q = Math.floor(q / b); }
  return steps.length <= 5 ? `Divisions successives par ${b} : ${steps.join(' ; ')} ; on lit les restes de bas en haut${b === 16 ? ' (reste 10 = A, 11 = B, …, 15 = F)' : ''}.` : '';
}
/** n as a sum of powers of two, largest first: 37 -> "32 + 4 + 1". */
function powers(n) {
  const out = [];
  for (let p = 2 ** Math.floor(Math.log2(n)); p >= 1; p /= 2) if (n & p) out.push(p);
  return out.join(' + ');
}
function weights(s, b) {
  const terms = s.split('').map((d, i) => `${parseInt(d, 16)}×${b}<sup>${s.length - 1 - i}</sup>`);
  return `${terms.join(' + ')} = ${parseInt(s, b)}`;
}

/** A conversion question from base `from` into base `to`. */
function conversion(r, n, from, to) {
  const src = up(n, from);
  const right = up(n, to);
  const viaBin = (from === 2 && (to === 8 || to === 16)) || (to === 2 && (from === 8 || from === 16));
  let expl;
  if (to === 10) expl = `${sub(src, from)} = ${weights(src, from)}.`;
  else if (from === 10) expl = `${divisions(n, to) || (to === 2 ? `${n} = ${powers(n)} : on écrit 1 pour chacune de ces puissances de 2 et 0 pour les autres.` : '')} Résultat : ${sub(right, to)}.`;
  else if (viaBin) {
    const g = (from === 8 || to === 8) ? 3 : 4;
    const bin = n.toString(2);
    const groups = [];
    for (let end = bin.length; end > 0; end -= g) groups.unshift(bin.slice(Math.max(0, end - g), end).padStart(g, '0'));
    const other = from === 2 ? to : from;
    const pairs = groups.map((x) => `${x} → ${parseInt(x, 2).toString(other).toUpperCase()}`).join(', ');
    expl = from === 2
      ? `On regroupe les bits par ${g} à partir de la droite : chaque groupe de ${g} bits donne un chiffre ${BASE_NAME[other]} (${pairs}). ${sub(src, from)} = ${sub(right, to)}.`
      : `Chaque chiffre ${BASE_NAME[other]} s'écrit sur ${g} bits (${pairs.replace(/(\d+) → (\w)/g, '$2 → $1')}) ; on enlève les 0 de tête. ${sub(src, from)} = ${sub(right, to)}.`;
  } else expl = `On passe par le décimal : ${sub(src, from)} = ${n} = ${sub(right, to)}.`;
  return {
    question: `Convertir ${sub(src, from)} en base ${to} (${BASE_NAME[to]}).`,
    answers: choices(to === 10 ? String(n) : right, to === 10 ? wrongValues(n, r) : wrongDigits(n, to, r)),
    explanation: expl,
    check: { op: 'conv', value: src, from, to },
  };
}

// Units: the question states the convention 1 Ko = 1024 octets.
const UNITS = ['octets', 'Ko', 'Mo', 'Go', 'To'];
function unitQuestion(r, kind, hard) {
  if (kind === 0) {
    const n = hard ? int(r, 9, 250) : int(r, 2, 64);
    return {
      question: `Combien de bits y a-t-il dans ${fr(n)} octets ?`,
      answers: choices(fr(n * 8), [fr(n * 10), fr(n * 2), fr(n * 1024), fr(n * 16)]),
      explanation: `1 octet = 8 bits, donc ${fr(n)} × 8 = ${fr(n * 8)} bits.`,
      check: { op: 'bits', n },
    };
  }
  if (kind === 1) {
    const bits = 8 * (hard ? int(r, 10, 300) : int(r, 2, 40));
    return {
      question: `Combien d'octets représentent ${fr(bits)} bits ?`,
      answers: choices(fr(bits / 8), [fr(bits * 8), fr(bits / 2), fr(bits / 10).replace('.', ','), fr(bits / 4)]),
      explanation: `1 octet = 8 bits, donc ${fr(bits)} ÷ 8 = ${fr(bits / 8)} octets.`,
      check: { op: 'bytes', bits },
    };
  }
  if (kind === 2) {
    // Larger unit to smaller unit, one or two steps.
    const i = int(r, 1, hard ? 4 : 3);
    const steps = hard ? int(r, 1, Math.min(2, i)) : 1;
    const n = int(r, 2, hard ? 12 : 9);
    const val = n * 1024 ** steps;
    return {
      question: `Chaque unité vaut 1024 fois la précédente (1 Ko = 1024 octets). Combien ${UNITS[i - steps] === 'octets' ? "d'" : 'de '}${UNITS[i - steps]} font ${n} ${UNITS[i]} ?`,
      answers: choices(fr(val), [fr(n * 1000 ** steps), fr(n * 1024 ** (steps + 1)), fr(n * 8 * 1024 ** steps), fr(steps === 1 ? n * 100 : n * 1024)]),
      explanation: `On multiplie par 1024 à chaque unité descendue : ${n}${' × 1024'.repeat(steps)} = ${fr(val)} ${UNITS[i - steps]}.`,
      check: { op: 'down', n, from: UNITS[i], to: UNITS[i - steps] },
    };
  }
  if (kind === 3) {
    const i = int(r, 1, 3);
    const n = int(r, 1, hard ? 16 : 8);
    const val = n * 1024;
    return {
      question: `Chaque unité vaut 1024 fois la précédente (1 Ko = 1024 octets). Combien de ${UNITS[i + 1]} font ${fr(val)} ${UNITS[i]} ?`,
      answers: choices(String(n), [fr(n * 1024), fr(Math.round(val / 1000 * 100) / 100).replace('.', ','), String(n * 8), String(n * 2)].filter((x) => x !== String(n))),
      explanation: `On divise par 1024 pour monter d'une unité : ${fr(val)} ÷ 1024 = ${n} ${UNITS[i + 1]}.`,
      check: { op: 'up', value: val, from: UNITS[i], to: UNITS[i + 1] },
    };
  }
  // How many files fit on a medium (1 Go = 1024 Mo).
  const cap = pick(r, hard ? [2, 4, 8, 16, 32] : [1, 2, 4, 8]);
  const size = pick(r, hard ? [3, 5, 6, 7, 12, 25] : [2, 4, 8, 16, 32]);
  const count = Math.floor((cap * 1024) / size);
  return {
    question: `Une clé USB vide a une capacité de ${cap} Go (1 Go = 1024 Mo). Combien de fichiers de ${size} Mo peut-on y copier au maximum ?`,
    answers: choices(fr(count), [fr(Math.floor((cap * 1000) / size)), fr(count + 1), fr(Math.floor(cap * 1024 * size)), fr(Math.floor(cap / size) || 1)]),
    explanation: `${cap} Go = ${fr(cap * 1024)} Mo ; ${fr(cap * 1024)} ÷ ${size} = ${fr(Math.round(cap * 1024 / size * 100) / 100).replace('.', ',')} : on peut copier ${fr(count)} fichiers entiers.`,
    check: { op: 'fit', cap, size },
  };
}

function bitRange(r, hard) {
  const n = int(r, 2, hard ? 16 : 10);
  if (r() < 0.5) {
    return {
      question: `Combien de valeurs différentes peut-on représenter avec ${n} bits ?`,
      answers: choices(fr(2 ** n), [fr(2 ** n - 1), fr(2 * n), fr(n * n), fr(2 ** (n + 1))]),
      explanation: `Chaque bit a 2 états : ${n} bits donnent 2<sup>${n}</sup> = ${fr(2 ** n)} combinaisons.`,
      check: { op: 'count', n },
    };
  }
  return {
    question: `Quel est le plus grand nombre entier positif qu'on peut écrire en binaire avec ${n} bits ?`,
    answers: choices(fr(2 ** n - 1), [fr(2 ** n), fr(2 ** (n - 1)), fr(n * 2 - 1), fr(10 ** n - 1)]),
    explanation: `Le plus grand nombre s'écrit avec ${n} chiffres 1 : 2<sup>${n}</sup> − 1 = ${fr(2 ** n - 1)}.`,
    check: { op: 'max', n },
  };
}

function binaryAddition(r) {
  const a = int(r, 5, 60);
  const b = int(r, 3, 60);
  const s = a + b;
  return {
    question: `Effectuer l'addition binaire ${a.toString(2)} + ${b.toString(2)}.`,
    answers: choices(s.toString(2), [(a | b).toString(2), (s + 1).toString(2), (a ^ b).toString(2), (s - 1).toString(2)]),
    explanation: `En binaire 1 + 1 = 10 (on écrit 0 et on retient 1). En décimal : ${a} + ${b} = ${s}, qui s'écrit ${s.toString(2)}.`,
    check: { op: 'add', a: a.toString(2), b: b.toString(2) },
  };
}

function ascii(r) {
  const upper = r() < 0.6;
  const k = int(r, 0, 25);
  const code = (upper ? 65 : 97) + k;
  const ch = String.fromCharCode(code);
  if (r() < 0.5) {
    return {
      question: `Dans la table ASCII, « A » a le code 65 et « a » le code 97. Quel est le code décimal de « ${ch} » ?`,
      answers: choices(String(code), [String(code + 1), String(code - 1), String(upper ? code + 32 : code - 32), String(k + 1)]),
      explanation: `Les lettres se suivent dans l'ordre de l'alphabet : « ${ch} » est la ${k + 1}<sup>e</sup> lettre, donc ${upper ? 65 : 97} + ${k} = ${code}.`,
      check: { op: 'ascii', ch },
    };
  }
  return {
    question: `Le code ASCII de « A » est 65 (01000001 en binaire)${upper ? '' : ' et celui de « a » est 97'}. Sur 8 bits, quel est le code binaire de « ${ch} » ?`,
    answers: choices(code.toString(2).padStart(8, '0'), [(code + 1).toString(2).padStart(8, '0'), (code - 1).toString(2).padStart(8, '0'), (upper ? code + 32 : code - 32).toString(2).padStart(8, '0'), code.toString(2).split('').reverse().join('').padStart(8, '0')]),
    explanation: `Les lettres se suivent dans l'ordre de l'alphabet : « ${ch} » a le code ${upper ? 65 : 97} + ${k} = ${code}, et ${code} = ${powers(code)}, soit ${code.toString(2).padStart(8, '0')} sur 8 bits.`,
    check: { op: 'asciibin', ch },
  };
}

// ---------------------------------------------------------------------------
export function solve(c) {
  const digit = (d) => '0123456789ABCDEF'.indexOf(String(d).toUpperCase());
  const toDec = (s, b) => String(s).split('').reduce((acc, d) => acc * b + digit(d), 0);
  const fromDec = (n, b) => { let s = ''; do { s = '0123456789ABCDEF'[n % b] + s; n = Math.floor(n / b); } while (n > 0); return s; };
  const pow = (b, e) => { let p = 1; for (let i = 0; i < e; i++) p *= b; return p; };
  const order = { octets: 0, Ko: 1, Mo: 2, Go: 3, To: 4 };
  switch (c.op) {
    case 'conv': return fromDec(toDec(c.value, c.from), c.to);
    case 'bits': return fr(c.n * 8);
    case 'bytes': return fr(c.bits / 8);
    case 'down': return fr(c.n * pow(1024, order[c.from] - order[c.to]));
    case 'up': return fr(c.value / pow(1024, order[c.to] - order[c.from]));
    case 'fit': return fr(Math.floor(c.cap * pow(2, 10) / c.size));
    case 'count': return fr(pow(2, c.n));
    case 'max': return fr(toDec('1'.repeat(c.n), 2));
    case 'add': return fromDec(toDec(c.a, 2) + toDec(c.b, 2), 2);
    case 'ascii': return String(c.ch.charCodeAt(0));
    case 'asciibin': return fromDec(c.ch.charCodeAt(0), 2).padStart(8, '0');
    default: throw new Error(`unknown check ${c.op}`);
  }
}

export function topics() {
  const f3 = new Set();
  const f4 = new Set();
  const f5 = new Set();
  return [
    topic('f3', 'les-unites-de-mesure-de-l-information', 3005, "Information: Les unités de mesure de l'information",
      collect(40, 3005, (r, i) => (i % 6 === 5 ? bitRange(r, false) : unitQuestion(r, i % 5, false)), f3)),
    topic('f3', 'binaire-et-decimal', 3006, 'Numération: Le binaire et le décimal',
      collect(30, 3006, (r, i) => (i % 2 ? conversion(r, int(r, 3, 63), 10, 2) : conversion(r, int(r, 3, 63), 2, 10)), f3)),
    topic('f4', 'octal-et-hexadecimal', 4001, 'Numération: Binaire, octal et hexadécimal',
      collect(40, 4001, (r, i) => {
        const pairs = [[10, 2], [2, 10], [10, 16], [16, 10], [2, 16], [16, 2], [10, 8], [8, 10], [2, 8], [8, 2]];
        const [from, to] = pairs[i % pairs.length];
        return conversion(r, int(r, 9, 255), from, to);
      }, f4)),
    topic('f4', 'calculs-sur-les-unites-de-stockage', 4002, 'Information: Calculs sur les unités de stockage',
      collect(30, 4002, (r, i) => (i % 6 === 5 ? bitRange(r, true) : unitQuestion(r, i % 5, true)), f4)),
    topic('f5', 'le-codage-de-l-information', 5001, "Codage: Le codage de l'information",
      collect(45, 5001, (r, i) => {
        const k = i % 9;
        if (k === 0) return binaryAddition(r);
        if (k === 1 || k === 5) return ascii(r);
        if (k === 2) return bitRange(r, true);
        if (k === 3) return unitQuestion(r, int(r, 2, 4), true);
        const pairs = [[2, 10], [10, 2], [16, 10], [2, 16], [10, 16]];
        const [from, to] = pairs[(i >> 1) % pairs.length];
        return conversion(r, int(r, 20, 255), from, to);
      }, f5), [5, 12]),
  ];
}
