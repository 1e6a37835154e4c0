// Mathématiques, Terminales C et D (Baccalauréat): limites, dérivées,
// primitives et intégrales, logarithme, exponentielle, nombres complexes,
// suites, probabilités, loi binomiale, courbes et tangentes, équations
// différentielles; arithmétique (C); séries statistiques à deux variables (D).
import { affine, asFraction, fr, frac, gcd, graph, par, poly, topic } from './_outils.mjs';

export const subject = 'Mathematique';

const term = (x) => (x < 0 ? `− ${fr(-x)}` : `+ ${fr(x)}`);
// The nearest fraction with a small denominator (for solvers working with decimals).
function nearFrac(x, tol = 1e-6) {
  for (let d = 1; d <= 400; d++) { const n = Math.round(x * d); if (Math.abs(n / d - x) < tol) return asFraction(n / d); }
  throw new Error(`no small fraction near ${x}`);
}
const cplx = (a, b) => {
  if (b === 0) return fr(a);
  const im = Math.abs(b) === 1 ? 'i' : `${fr(Math.abs(b))}i`;
  if (a === 0) return b < 0 ? `−${im}` : im;
  return `${fr(a)} ${b < 0 ? '−' : '+'} ${im}`;
};
// x = (1/a) ln k, written "(1/3) ln 5", "−(1/3) ln 5", "ln 5", "−ln 5".
const expLn = (a, k) => `${a < 0 ? '−' : ''}${Math.abs(a) === 1 ? '' : `(1/${Math.abs(a)}) `}ln ${k}`;
// e^c written "1", "e" or "e<sup>c</sup>"; the solution of ln(ax + b) = c (a > 0).
const expTxt = (c) => (c === 0 ? '1' : c === 1 ? 'e' : `e<sup>${fr(c)}</sup>`);
function lnSol(a, b, c) {
  if (c === 0) return asFraction((1 - b) / a);
  const top = b === 0 ? expTxt(c) : `${expTxt(c)} ${term(-b)}`;
  return a === 1 ? top : `(${top})/${a}`;
}
// A primitive of ax² + bx + c written with fractions: "(2/3)x³ − 2x² + 5x".
function primTxt([a, b, c]) {
  const parts = [[a, 3, '³'], [b, 2, '²'], [c, 1, '']].filter(([k]) => k !== 0).map(([k, d, e]) => {
    const f = frac(Math.abs(k), d); const coef = f === '1' ? '' : f.includes('/') ? `(${f})` : f;
    return [k < 0, `${coef}x${e}`];
  });
  return parts.map(([neg, t], i) => (i === 0 ? (neg ? `−${t}` : t) : `${neg ? '−' : '+'} ${t}`)).join(' ');
}
// A coefficient in front of a letter: "", "−", "3", "−0,5".
const coef = (v) => (v === 1 ? '' : v === -1 ? '−' : fr(v));
// A complex number written from its real and imaginary parts given as fraction texts ("−3/13", "0").
function cfrac(re, im) {
  const neg = im.startsWith('−'); const mag = neg ? im.slice(1) : im;
  const imTxt = mag === '0' ? '' : mag === '1' ? 'i' : mag.includes('/') ? `(${mag})i` : `${mag}i`;
  if (!imTxt) return re;
  if (re === '0') return `${neg ? '−' : ''}${imTxt}`;
  return `${re} ${neg ? '−' : '+'} ${imTxt}`;
}
const fact = (k) => (k <= 1 ? 1 : k * fact(k - 1));
const C = (n, p) => fact(n) / (fact(p) * fact(n - p));

const LIMITS = [
  (R) => {
    const p = R.int(1, 3); const q = R.int(1, 3); const a = R.nz(-6, 6); const c = R.nz(-5, 5); const b = R.int(-9, 9); const d = R.int(-9, 9);
    const num = p === 1 ? affine(a, b) : poly([a, ...Array(p - 1).fill(0), b]); const den = q === 1 ? affine(c, d) : poly([c, ...Array(q - 1).fill(0), d]);
    const right = p < q ? '0' : p === q ? asFraction(a / c) : (a / c > 0 ? '+∞' : '−∞');
    return { question: `Quelle est la limite en +∞ de f(x) = (${num})/(${den}) ?`, answers: [right, ...['0', asFraction(a / c), '+∞', '−∞', asFraction(b / (d || 1))].filter((x) => x !== right)],
      explanation: `En +∞, une fraction rationnelle a la limite du quotient de ses termes de plus haut degré : ${coef(a)}x${['', '', '²', '³'][p]} / ${c < 0 ? '(' : ''}${coef(c)}x${['', '', '²', '³'][q]}${c < 0 ? ')' : ''}, d'où ${right}.`, check: { k: 'limrat', p, q, a, b, c, d } };
  },
  (R) => {
    const a = R.nz(-6, 6);
    return { question: `Quelle est la limite en ${fr(a)} de f(x) = (x² − ${fr(a * a)})/(x ${term(-a)}) ?`, answers: [fr(2 * a), '0', fr(a), '+∞'],
      explanation: `Forme 0/0 : x² − ${fr(a * a)} = (x ${term(-a)})(x ${term(a)}), donc f(x) = x ${term(a)} pour x ≠ ${fr(a)}, qui tend vers ${fr(2 * a)}.`, check: { k: 'limfact', a } };
  },
  (R) => {
    const co = [R.nz(-4, 4), R.int(-5, 5), R.int(-9, 9), R.int(-9, 9)]; const deg = R.pick([2, 3]); const cs = deg === 2 ? co.slice(1) : co; if (cs[0] === 0) return null; const where = R.pick(['+∞', '−∞']);
    const sign = cs[0] * (where === '−∞' && deg % 2 ? -1 : 1); const right = sign > 0 ? '+∞' : '−∞';
    return { question: `Quelle est la limite en ${where} de f(x) = ${poly(cs)} ?`, answers: [right, right === '+∞' ? '−∞' : '+∞', fr(cs[cs.length - 1]), '0'],
      explanation: `En l'infini, un polynôme a la limite de son terme de plus haut degré ${poly([cs[0], ...Array(deg).fill(0)])}, qui tend vers ${right}.`, check: { k: 'limpoly', cs, where } };
  },
  (R) => {
    const w = R.int(0, 3); const forms = [['ln x / x', '+∞', '0'], ['x e<sup>−x</sup>', '+∞', '0'], ['e<sup>x</sup> / x', '+∞', '+∞'], ['x ln x', '0 (à droite)', '0']][w];
    return { question: `Quelle est la limite de ${forms[0]} en ${forms[1]} ?`, answers: [forms[2], ...['0', '+∞', '1', '−∞'].filter((x) => x !== forms[2])],
      explanation: 'Croissances comparées : l\'exponentielle l\'emporte sur toute puissance de x, et toute puissance de x l\'emporte sur le logarithme.', check: { k: 'limcc', w } };
  },
];

const DERIVS = [
  (R) => {
    const a = R.nz(-4, 4); const b = R.int(-5, 5); const c = R.nz(-3, 3); const d = R.int(-5, 5); if (a * d - b * c === 0) return null; const x0 = R.int(-3, 3); if (c * x0 + d === 0) return null;
    const v = (a * d - b * c) / (c * x0 + d) ** 2;
    return { question: `Soit f(x) = (${affine(a, b)})/(${affine(c, d)}). Combien vaut f′(${fr(x0)}) ?`, answers: [asFraction(v), asFraction((a * d + b * c) / (c * x0 + d) ** 2), asFraction(a / c), asFraction(-v)],
      explanation: `(u/v)′ = (u′v − uv′)/v² donne f′(x) = (${fr(a)} × ${par(d)} − ${par(b)} × ${par(c)})/(${affine(c, d)})² = ${fr(a * d - b * c)}/(${affine(c, d)})² ; en ${fr(x0)} : ${asFraction(v)}.`, check: { k: 'dnum', f: 'hom', p: [a, b, c, d], x0 } };
  },
  (R) => {
    const a = R.nz(-3, 3); const b = R.int(-4, 4); const n = R.int(2, 5); const x0 = R.int(-2, 2); const v = n * a * (a * x0 + b) ** (n - 1);
    return { question: `Soit f(x) = (${affine(a, b)})<sup>${n}</sup>. Combien vaut f′(${fr(x0)}) ?`, answers: [fr(v), fr(n * (a * x0 + b) ** (n - 1)), fr((a * x0 + b) ** n), fr(n * a * (a * x0 + b) ** n)],
      explanation: `(uⁿ)′ = n u′ uⁿ⁻¹ : f′(x) = ${n} × ${par(a)} × (${affine(a, b)})${n - 1 === 1 ? '' : `<sup>${n - 1}</sup>`} ; en ${fr(x0)} : ${fr(v)}.`, check: { k: 'dnum', f: 'pow', p: [a, b, n], x0 } };
  },
  (R) => {
    const a = R.int(1, 5); const s = R.int(1, 6); const b = R.int(-6, 6); const x0 = (s * s - b) / a; if (!Number.isInteger(x0)) return null;
    return { question: `Soit f(x) = √(${affine(a, b)}). Combien vaut f′(${fr(x0)}) ?`, answers: [frac(a, 2 * s), frac(1, 2 * s), frac(a, s), fr(s), frac(-a, 2 * s), frac(2 * a, s)],
      explanation: `(√u)′ = u′/(2√u) : f′(${fr(x0)}) = ${a}/(2√${s * s}) = ${frac(a, 2 * s)}.`, check: { k: 'dnum', f: 'sqrt', p: [a, b], x0 } };
  },
  (R) => {
    const a = R.nz(-5, 5); const b = R.int(-5, 5); const which = R.int(0, 2);
    if (which === 0) return { question: `Quelle est la dérivée de f(x) = e<sup>${affine(a, b)}</sup> ?`, answers: [`f′(x) = ${a === 1 ? '' : a === -1 ? '−' : fr(a)}e<sup>${affine(a, b)}</sup>`, `f′(x) = e<sup>${affine(a, b)}</sup>`, `f′(x) = (${affine(a, b)})e<sup>${affine(a, b - 1)}</sup>`, `f′(x) = ${coef(a)}e<sup>${fr(a)}</sup>`.replace('e<sup>1</sup>', 'e')], explanation: `(e<sup>u</sup>)′ = u′ e<sup>u</sup> avec u′ = ${fr(a)}.`, check: { k: 'dform', f: 'exp', a, b } };
    if (which === 1) { if (a < 0) return null; return { question: `Quelle est la dérivée de f(x) = ln(${affine(a, b)}) sur l'intervalle où ${affine(a, b)} > 0 ?`, answers: [`f′(x) = ${fr(a)}/(${affine(a, b)})`, `f′(x) = 1/(${affine(a, b)})`, `f′(x) = ln(${fr(a)})`, `f′(x) = ${fr(a)}/x`], explanation: `(ln u)′ = u′/u avec u′ = ${fr(a)}.`, check: { k: 'dform', f: 'ln', a, b } }; }
    return { question: `Quelle est la dérivée de f(x) = x e<sup>${affine(a, 0)}</sup> ?`, answers: [`f′(x) = (${affine(a, 1)})e<sup>${affine(a, 0)}</sup>`, `f′(x) = ${a === 1 ? '' : a === -1 ? '−' : fr(a)}e<sup>${affine(a, 0)}</sup>`, `f′(x) = (${affine(1, a)})e<sup>${affine(a, 0)}</sup>`, `f′(x) = ${a === 1 ? '' : a === -1 ? '−' : fr(a)}x e<sup>${affine(a, 0)}</sup>`], explanation: `(uv)′ = u′v + uv′ : e<sup>${affine(a, 0)}</sup> + x × ${a === -1 ? '(−' : a === 1 ? '' : par(a)}e<sup>${affine(a, 0)}</sup>${a === -1 ? ')' : ''} = (${affine(a, 1)})e<sup>${affine(a, 0)}</sup>.`, check: { k: 'dform', f: 'xexp', a, b } };
  },
];

const INTEGRALS = [
  (R) => {
    const co = [R.int(-3, 3), R.int(-4, 4), R.int(-5, 5)]; if (co[0] === 0 && co[1] === 0) return null; const a = R.int(-2, 1); const b = a + R.int(1, 3);
    const F = (x) => (co[0] * x ** 3) / 3 + (co[1] * x ** 2) / 2 + co[2] * x; const v = F(b) - F(a);
    return { question: `Combien vaut l'intégrale de ${fr(a)} à ${fr(b)} de (${poly(co)}) dx ?`, answers: [asFraction(v), asFraction(v + co[2]), asFraction(-v || 1), asFraction(co[0] * (b * b - a * a) + co[1] * (b - a)), asFraction(F(b) + F(a))],
      explanation: `Une primitive est F(x) = ${primTxt(co)} ; l'intégrale vaut F(${fr(b)}) − F(${fr(a)}) = ${asFraction(v)}.`, check: { k: 'int', co, a, b } };
  },
  (R) => {
    const n = R.int(2, 6); const a = R.nz(-5, 5);
    return { question: `Quelle est la primitive sur ℝ de f(x) = ${fr(a * (n + 1))}x<sup>${n}</sup> qui s'annule en 0 ?`, answers: [`F(x) = ${a === 1 ? '' : a === -1 ? '−' : fr(a)}x<sup>${n + 1}</sup>`, `F(x) = ${fr(a * (n + 1) * n)}x${n - 1 === 1 ? '' : `<sup>${n - 1}</sup>`}`, `F(x) = ${fr(a * (n + 1))}x<sup>${n + 1}</sup>`, `F(x) = ${a === 1 ? '' : a === -1 ? '−' : fr(a)}x<sup>${n + 1}</sup> + 1`],
      explanation: `Une primitive de xⁿ est x<sup>n+1</sup>/(n + 1) : ${fr(a * (n + 1))} × x<sup>${n + 1}</sup>/${n + 1} = ${a === 1 ? '' : a === -1 ? '−' : fr(a)}x<sup>${n + 1}</sup>, nulle en 0.`, check: { k: 'prim', c: a * (n + 1), n } };
  },
  (R) => {
    const k = R.int(1, 6); const which = R.int(0, 2);
    if (which === 0) return { question: `Combien vaut l'intégrale de 1 à ${expTxt(k)} de (1/x) dx ?`, answers: [fr(k), expTxt(k), fr(k - 1), `1/${expTxt(k)}`], explanation: `Une primitive de 1/x sur ]0 ; +∞[ est ln x : ln(${expTxt(k)}) − ln 1 = ${k}.`, check: { k: 'intln', k2: k } };
    if (which === 1) return { question: `Combien vaut l'intégrale de 0 à ${k} de e<sup>x</sup> dx ?`, answers: [`${expTxt(k)} − 1`, expTxt(k), k === 1 ? '1' : expTxt(k - 1), `1 − ${expTxt(k)}`], explanation: `[e<sup>x</sup>] de 0 à ${k} = ${expTxt(k)} − e<sup>0</sup> = ${expTxt(k)} − 1.`, check: { k: 'intexp', k2: k } };
    const m = R.int(1, 4); const b = R.int(1, 5);
    return { question: `Quelle est la valeur moyenne de f(x) = ${affine(2 * m, b)} sur [0 ; ${k}] ?`, answers: [fr(m * k + b), fr(2 * m * k + b), fr(m * k * k + b * k), fr(m * k)], explanation: `μ = (1/${k}) × ∫ de 0 à ${k} de f = (1/${k}) × (${m}×${k}² + ${b}×${k}) = ${fr(m * k + b)}.`, check: { k: 'moyf', m, b, k2: k } };
  },
];

const LOGS = [
  (R) => {
    const b = R.pick([2, 3, 5]); const n = R.int(2, 6); const v = b ** n;
    return { question: `Écris ln ${fr(v)} en fonction de ln ${b}.`, answers: [`${n} ln ${b}`, `${v / b} ln ${b}`, `ln ${b} + ${n}`, `${n + 1} ln ${b}`], explanation: `${fr(v)} = ${b}<sup>${n}</sup> et ln(aⁿ) = n ln a : ln ${fr(v)} = ${n} ln ${b}.`, check: { k: 'lnpow', v, b } };
  },
  (R) => {
    const a = R.int(1, 5); const b = R.int(-6, 6); const c = R.int(-3, 3);
    return { question: `Quelle est la solution de l'équation ln(${affine(a, b)}) = ${fr(c)} ?`, answers: [`x = ${lnSol(a, b, c)}`, `x = ${asFraction((c - b) / a)}`, `x = ${lnSol(a, b, -c) === lnSol(a, b, c) ? asFraction(-b / a) : lnSol(a, b, -c)}`, 'Pas de solution'],
      explanation: `ln u = ${fr(c)} équivaut à u = ${expTxt(c)} (avec u > 0) : ${affine(a, b)} = ${expTxt(c)}, donc x = ${lnSol(a, b, c)}.`, check: { k: 'lneq', a, b, c } };
  },
  (R) => {
    const p = R.int(2, 9); const q = R.int(2, 9); if (p === q) return null; const w = R.int(0, 1);
    return w === 0 ? { question: `À quoi est égal ln ${p} + ln ${q} ?`, answers: [`ln ${p * q}`, `ln ${p + q}`, `ln ${p} × ln ${q}`, `${p + q} ln 1`], explanation: `ln a + ln b = ln(ab) : ln(${p} × ${q}) = ln ${p * q}.`, check: { k: 'lnsum', p, q } }
      : { question: `À quoi est égal ln ${p * q} − ln ${q} ?`, answers: [`ln ${p}`, `ln ${p * q - q}`, `ln ${p * q} / ln ${q}`, `ln ${q}`], explanation: `ln a − ln b = ln(a/b) : ln(${p * q}/${q}) = ln ${p}.`, check: { k: 'lndiff', p, q } };
  },
  (R) => {
    const a = R.nz(-5, 5); const b = R.int(-8, 8); const bound = -b / a;
    return { question: `Quel est l'ensemble de définition de f(x) = ln(${affine(a, b)}) ?`, answers: [a > 0 ? `]${asFraction(bound)} ; +∞[` : `]−∞ ; ${asFraction(bound)}[`, a > 0 ? `]−∞ ; ${asFraction(bound)}[` : `]${asFraction(bound)} ; +∞[`, a > 0 ? `[${asFraction(bound)} ; +∞[` : `]−∞ ; ${asFraction(bound)}]`, 'ℝ'],
      explanation: `ln u est défini pour u > 0 : ${affine(a, b)} > 0 ⇔ x ${a > 0 ? '>' : '<'} ${asFraction(bound)}.`, check: { k: 'lndom', a, b } };
  },
  (R) => {
    const n = R.int(-6, 9); const w = R.int(0, 1);
    return w === 0 ? { question: `Combien vaut ln(${n === 1 ? 'e' : `e<sup>${fr(n)}</sup>`}) ?`, answers: [fr(n), n === 1 ? 'e' : `e<sup>${fr(n)}</sup>`, fr(n + 1), fr(-n || 1)], explanation: 'ln et exp sont réciproques : ln(eˣ) = x.', check: { k: 'lnexp', n } }
      : { question: `Combien vaut e<sup>${n < 0 ? '−' : ''}ln ${Math.abs(n) + 2}</sup> ?`, answers: [n < 0 ? `1/${Math.abs(n) + 2}` : fr(Math.abs(n) + 2), n < 0 ? fr(Math.abs(n) + 2) : `1/${Math.abs(n) + 2}`, fr(-(Math.abs(n) + 2)), `e<sup>${Math.abs(n) + 2}</sup>`], explanation: `e<sup>ln a</sup> = a${n < 0 ? ' et e<sup>−ln a</sup> = 1/a' : ''}.`, check: { k: 'expln', v: Math.abs(n) + 2, neg: n < 0 } };
  },
];

const EXPS = [
  (R) => {
    const a = R.nz(-6, 6); const b = R.nz(-6, 6);
    return { question: `Écris sous la forme e<sup>k</sup> : e<sup>${fr(a)}</sup> × e<sup>${fr(b)}</sup>.`, answers: [`e<sup>${fr(a + b)}</sup>`, `e<sup>${fr(a * b)}</sup>`, `e<sup>${fr(a - b)}</sup>`, `2e<sup>${fr(a + b)}</sup>`], explanation: `eᵃ × eᵇ = e<sup>a+b</sup> : ${fr(a)} + ${par(b)} = ${fr(a + b)}.`, check: { k: 'expmul', a, b } };
  },
  (R) => {
    const a = R.nz(-5, 5); const b = R.int(-6, 6); const x = -b / a;
    return { question: `Quelle est la solution de l'équation e<sup>${affine(a, b)}</sup> = 1 ?`, answers: [`x = ${asFraction(x)}`, `x = ${asFraction(-x || 1)}`, `x = ${asFraction((1 - b) / a)}`, 'Pas de solution'], explanation: `eᵘ = 1 ⇔ u = 0 : ${affine(a, b)} = 0, donc x = ${asFraction(x)}.`, check: { k: 'expeq1', a, b } };
  },
  (R) => {
    const k = R.int(2, 12); const a = R.nz(-3, 3);
    return { question: `Quelle est la solution de l'équation e<sup>${affine(a, 0)}</sup> = ${k} ?`, answers: [`x = ${expLn(a, k)}`, a === 1 || a === -1 ? `x = ${a < 0 ? '' : '−'}ln ${k}` : `x = ${fr(a)} ln ${k}`, `x = e<sup>${k}</sup>`, `x = ${k}/${par(a)}`],
      explanation: `En prenant le logarithme : ${affine(a, 0)} = ln ${k}, donc x = ${a === 1 ? 'ln ' + k : `ln ${k} ÷ ${par(a)}`}.`, check: { k: 'expeqk', a, k2: k } };
  },
  (R) => {
    const a = R.nz(-4, 4); const b = R.int(-3, 3); const neg = R.rng() < 0.5;
    return { question: `Quel est l'ensemble des solutions de e<sup>${affine(a, b)}</sup> ${neg ? '<' : '>'} 1 ?`, answers: [((a > 0) !== neg) ? `]${asFraction(-b / a)} ; +∞[` : `]−∞ ; ${asFraction(-b / a)}[`, ((a > 0) !== neg) ? `]−∞ ; ${asFraction(-b / a)}[` : `]${asFraction(-b / a)} ; +∞[`, 'ℝ', '∅'],
      explanation: `eᵘ ${neg ? '<' : '>'} 1 ⇔ u ${neg ? '<' : '>'} 0 (exp est croissante et e<sup>0</sup> = 1) : ${affine(a, b)} ${neg ? '<' : '>'} 0.`, check: { k: 'expineq', a, b, neg } };
  },
];

const CPLX1 = [
  (R) => {
    const a = R.int(-6, 6); const b = R.nz(-6, 6); const c = R.int(-6, 6); const d = R.nz(-6, 6);
    return { question: `Quelle est la forme algébrique du produit (${cplx(a, b)})(${cplx(c, d)}) ?`, answers: [cplx(a * c - b * d, a * d + b * c), cplx(a * c + b * d, a * d + b * c), cplx(a * c, b * d), cplx(a * c - b * d, a * d - b * c)],
      explanation: `(a + bi)(c + di) = ac − bd + (ad + bc)i, car i² = −1 : ${cplx(a * c - b * d, a * d + b * c)}.`, check: { k: 'cmul', a, b, c, d } };
  },
  (R) => {
    const [x, y, z] = R.pick([[3, 4, 5], [5, 12, 13], [6, 8, 10], [8, 6, 10], [4, 3, 5], [12, 5, 13], [1, 1, 0], [1, 2, 0], [2, 2, 0], [1, 3, 0]]); const sx = R.sign(); const sy = R.sign();
    const m2 = x * x + y * y; const txt = z ? fr(z) : (() => { let o = 1; let r = m2; for (let p = 2; p * p <= r; p++) while (r % (p * p) === 0) { r /= p * p; o *= p; } return `${o === 1 ? '' : o}√${r}`; })();
    return { question: `Quel est le module du nombre complexe z = ${cplx(sx * x, sy * y)} ?`, answers: [txt, fr(x + y), `√${Math.abs(x * x - y * y) || 2}`, fr(m2), '1'], explanation: `|z| = √(a² + b²) = √(${x * x} + ${y * y}) = √${m2}${txt !== `√${m2}` ? ` = ${txt}` : ''}.`, check: { k: 'mod', a: sx * x, b: sy * y } };
  },
  (R) => {
    const a = R.int(-6, 6); const b = R.nz(-6, 6); const c = R.int(-6, 6); const d = R.nz(-6, 6); const w = R.int(0, 1);
    if (w === 0) return { question: `Quel est le conjugué de z = (${cplx(a, b)}) + (${cplx(c, d)}) ?`, answers: [cplx(a + c, -(b + d)), cplx(a + c, b + d), cplx(-(a + c), b + d), cplx(-(a + c), -(b + d)), fr(b + d), fr(-(b + d))], explanation: `z = ${cplx(a + c, b + d)} ; son conjugué change le signe de la partie imaginaire : ${cplx(a + c, -(b + d))}.`, check: { k: 'conjsum', a, b, c, d } };
    const n = a * a + b * b; const re = frac(a, n); const im = frac(-b, n);
    return { question: `Quelle est la forme algébrique de 1/(${cplx(a, b)}) ?`, answers: [cfrac(re, im), cfrac(re, frac(b, n)), cfrac(a === 0 ? '0' : frac(1, a), frac(1, b)), cplx(a, -b)],
      explanation: `On multiplie par le conjugué : 1/(a + bi) = (a − bi)/(a² + b²) avec a² + b² = ${n}.`, check: { k: 'inv', a, b } };
  },
];
const ARGS = [[1, 1, 'π/4'], [1, -1, '−π/4'], [-1, 1, '3π/4'], [0, 1, 'π/2'], [0, -1, '−π/2'], [-1, 0, 'π'], [1, 0, '0'], ['√3', 1, 'π/6'], [1, '√3', 'π/3'], ['−√3', 1, '5π/6'], [-1, '−√3', '−2π/3'], ['√3', -1, '−π/6']];
const CPLX2 = [
  (R) => {
    const [a, b, arg] = R.pick(ARGS); const r = R.int(1, 5);
    const show = (v) => (typeof v === 'number' ? v * r : `${r === 1 ? '' : r}${v}`.replace(`${r}−`, `−${r}`));
    const z = `${typeof a === 'number' ? fr(show(a)) : show(a)}`; const wi = typeof b === 'number' ? (b === 0 ? '' : `${show(b) < 0 ? ' − ' : ' + '}${Math.abs(show(b)) === 1 ? '' : fr(Math.abs(show(b)))}i`) : `${String(b).startsWith('−') ? ' − ' : ' + '}${r === 1 ? '' : r}i√3`;
    const text = (a === 0 ? '' : z) + (a === 0 ? wi.replace(' + ', '').replace(' − ', '−') : wi);
    return { question: `Quel est un argument du nombre complexe z = ${text} ?`, answers: [arg, ...['π/4', 'π/3', 'π/6', '3π/4', '−π/4', 'π/2', 'π', '0', '2π/3'].filter((x) => x !== arg).slice(R.int(0, 3), 6).slice(0, 3)],
      explanation: `On écrit z = |z|(cos θ + i sin θ) : cos θ et sin θ sont les valeurs remarquables de l'angle ${arg}.`, check: { k: 'arg', a: String(a), b: String(b) } };
  },
  (R) => {
    const p = R.int(-5, 5); const q = R.int(1, 5); const b = -2 * p; const c = p * p + q * q;
    return { question: `Quelles sont les solutions dans ℂ de l'équation z² ${term(b)}z ${term(c)} = 0 ?`.replace(' + 0z', ''), answers: [`${cplx(p, -q)} et ${cplx(p, q)}`, `${cplx(-p, -q)} et ${cplx(-p, q)}`, `${cplx(p, 0)} et ${cplx(q, 0)}`, 'Pas de solution'],
      explanation: `Δ = ${fr(b * b - 4 * c)} = (${fr(2 * q)}i)² < 0 : z = (${fr(-b)} ± ${fr(2 * q)}i)/2, soit ${cplx(p, -q)} et ${cplx(p, q)}.`, check: { k: 'eqc', b, c } };
  },
  (R) => {
    const r1 = R.int(1, 4); const r2 = R.int(1, 4); const t1 = R.pick([1, 2, 3, 4, 6]); const t2 = R.pick([1, 2, 3, 4, 6]); if (t1 === 1 && t2 === 1) return null;
    const ang = (t) => (t === 1 ? 'π' : `π/${t}`); const sum = frac(t1 + t2, t1 * t2);
    const sumTxt = sum === '1' ? 'π' : `${sum.split('/')[0] === '1' ? '' : sum.split('/')[0]}π/${sum.split('/')[1]}`;
    return { question: `z₁ a pour module ${r1} et pour argument ${ang(t1)}, z₂ a pour module ${r2} et pour argument ${ang(t2)}. Quels sont le module et un argument de z₁z₂ ?`, answers: [`${r1 * r2} et ${sumTxt}`, `${r1 + r2} et ${sumTxt}`, `${r1 * r2} et ${ang(t1 * t2)}`, `${r1 + r2} et ${ang(t1 * t2)}`, `${r1 * r2} et ${ang(t1)}`],
      explanation: `|z₁z₂| = |z₁| × |z₂| = ${r1 * r2} et arg(z₁z₂) = arg z₁ + arg z₂ = ${ang(t1)} + ${ang(t2)} = ${sumTxt}.`, check: { k: 'prodtrig', r1, r2, t1, t2 } };
  },
];
const SUITES = [
  (R) => {
    const q = R.pick([0.5, -0.5, 0.2, 2, 3, 1.5, -0.8, 0.9]); const u0 = R.int(1, 6);
    const right = Math.abs(q) < 1 ? '0' : '+∞';
    return { question: `Quelle est la limite de la suite uₙ = ${fr(u0)} × ${par(q)}ⁿ ?`, answers: [right, right === '0' ? '+∞' : '0', fr(u0), 'Elle n\'a pas de limite'],
      explanation: Math.abs(q) < 1 ? `|${fr(q)}| < 1, donc qⁿ tend vers 0 et uₙ aussi.` : `${fr(q)} > 1, donc qⁿ tend vers +∞ ; comme ${fr(u0)} > 0, uₙ tend vers +∞.`, check: { k: 'limgeo', q, u0 } };
  },
  (R) => {
    const a = R.nz(-6, 6); const b = R.int(-9, 9); const c = R.int(1, 6); const d = R.int(-9, 9); if (d <= 0 && d % c === 0) return null;
    return { question: `Quelle est la limite de la suite uₙ = (${affine(a, b, 'n')})/(${affine(c, d, 'n')}) ?`, answers: [asFraction(a / c), asFraction(b / (d || 1)) === asFraction(a / c) ? '+∞' : asFraction(b / (d || 1)), '0', '+∞'], explanation: `On factorise par n : uₙ = ${b ? `(${fr(a)} ${term(b)}/n)` : fr(a)}/(${fr(c)}${d ? ` ${term(d)}/n` : ''}), qui tend vers ${asFraction(a / c)}.`, check: { k: 'limrat2', a, c } };
  },
  (R) => {
    const a = R.pick([0.5, 0.2, 0.25, 2, 3, -0.5]); const b = R.int(-6, 8); if (b === 0) return null; const l = b / (1 - a);
    return { question: `La suite (uₙ) vérifie uₙ₊₁ = ${affine(a, b, 'uₙ')}. Quel réel ℓ vérifie ℓ = ${affine(a, b, 'ℓ')} (le point fixe) ?`, answers: [asFraction(l), asFraction(b / (1 + a)), asFraction(b / a), fr(b)], explanation: `ℓ ${term(-a)}ℓ = ${fr(b)}, soit ${coef(1 - a)}ℓ = ${fr(b)} et ℓ = ${asFraction(l)}.`, check: { k: 'fixe', a, b } };
  },
  (R) => {
    const a = R.pick([2, 3, -1, 0.5]); const b = R.int(-4, 4); const u0 = R.int(-3, 5); const n = R.int(2, 4); let u = u0; for (let i = 0; i < n; i++) u = a * u + b;
    return { question: `La suite (uₙ) est définie par u₀ = ${fr(u0)} et uₙ₊₁ = ${affine(a, b, 'uₙ')}. Combien vaut u${'₀₁₂₃₄'[n]} ?`, answers: [fr(u), fr(a * u + b), fr(u0 + n * (a + b)), fr(u - b)], explanation: `On calcule de proche en proche : ${Array.from({ length: n + 1 }, (_, i) => { let v = u0; for (let j = 0; j < i; j++) v = a * v + b; return `u${'₀₁₂₃₄'[i]} = ${fr(v)}`; }).join(' ; ')}.`, check: { k: 'recur', a, b, u0, n } };
  },
];
const PROBAS = [
  (R) => {
    const r = R.int(3, 7); const b = R.int(2, 6); const N = r + b; const k = 2;
    return { question: `Une urne contient ${r} boules rouges et ${b} boules blanches. On tire simultanément 2 boules. Quelle est la probabilité d'obtenir 2 boules rouges ?`, answers: [frac(C(r, k), C(N, k)), frac(r * r, N * N), frac(r, N), frac(C(b, 2), C(N, 2)) === frac(C(r, k), C(N, k)) ? frac(r - 1, N) : frac(C(b, 2), C(N, 2))],
      explanation: `Tirages possibles : C(${N}, 2) = ${C(N, 2)} ; favorables : C(${r}, 2) = ${C(r, 2)} ; p = ${C(r, 2)}/${C(N, 2)}${frac(C(r, k), C(N, k)) === `${C(r, 2)}/${C(N, 2)}` ? '' : ` = ${frac(C(r, k), C(N, k))}`}.`, check: { k: 'urne2', r, b } };
  },
  (R) => {
    const pa = R.int(1, 9) / 10; const pb = R.int(1, 9) / 10;
    return { question: `A et B sont deux événements indépendants avec P(A) = ${fr(pa)} et P(B) = ${fr(pb)}. Combien vaut P(A ∪ B) ?`, answers: [fr(pa + pb - pa * pb), fr(pa + pb), fr(pa * pb), fr(1 - pa * pb)], explanation: `P(A ∩ B) = P(A) × P(B) = ${fr(pa * pb)} ; P(A ∪ B) = P(A) + P(B) − P(A ∩ B) = ${fr(pa + pb - pa * pb)}.`, check: { k: 'union', pa, pb } };
  },
  (R) => {
    const pab = R.int(1, 5) / 20; const pb = R.int(Math.ceil(pab * 20) + 1, 18) / 20;
    return { question: `On sait que P(A ∩ B) = ${fr(pab)} et P(B) = ${fr(pb)}. Combien vaut la probabilité conditionnelle P_B(A) ?`, answers: [asFraction(pab / pb), fr(pab * pb, 4), asFraction(pb / pab > 1 ? pab : pb / pab), fr(pb - pab)], explanation: `P_B(A) = P(A ∩ B)/P(B) = ${fr(pab)}/${fr(pb)} = ${asFraction(pab / pb)}.`, check: { k: 'cond', pab, pb } };
  },
  (R) => {
    const n = R.int(5, 10); const p = R.int(2, 4);
    return { question: `Combien de comités de ${p} personnes peut-on former dans un groupe de ${n} élèves ?`, answers: [fr(C(n, p)), fr(fact(n) / fact(n - p)), fr(n ** p), fr(n * p)], explanation: `Sans ordre ni répétition : C(${n}, ${p}) = ${fr(C(n, p))}.`, check: { k: 'comb', n, p } };
  },
];
const BINOM = [
  (R) => {
    const n = R.int(3, 6); const k = R.int(0, n); const p = R.pick([0.5, 0.2, 0.1]); const q = 1 - p; const v = C(n, k) * p ** k * q ** (n - k); if (v < 0.001) return null;
    return { question: `X suit la loi binomiale de paramètres n = ${n} et p = ${fr(p)}. Combien vaut P(X = ${k}) (arrondie à 10<sup>−4</sup>) ?`, answers: [v, p ** k * q ** (n - k), C(n, k) * p ** k, 1 - v, n * p ** k * q ** (n - k), p].filter((x, i) => i === 0 || x < 1).map((x) => fr(x, 4)), explanation: `P(X = ${k}) = C(${n}, ${k}) × ${fr(p)}<sup>${k}</sup> × ${fr(q)}<sup>${n - k}</sup> = ${C(n, k)} × … ≈ ${fr(v, 4)}.`, check: { k: 'binom', n, k2: k, p } };
  },
  (R) => {
    const n = R.int(10, 100); const p = R.pick([0.1, 0.2, 0.25, 0.3, 0.4, 0.5]); const w = R.int(0, 1);
    return w === 0 ? { question: `X suit la loi binomiale B(${n} ; ${fr(p)}). Quelle est son espérance ?`, answers: [fr(n * p), fr(n * p * (1 - p)), fr(n * (1 - p)), fr(p)], explanation: `E(X) = np = ${n} × ${fr(p)} = ${fr(n * p)}.`, check: { k: 'espb', n, p } }
      : { question: `X suit la loi binomiale B(${n} ; ${fr(p)}). Quelle est sa variance ?`, answers: [fr(n * p * (1 - p)), fr(n * p), fr(Math.sqrt(n * p * (1 - p)), 2), fr(n * p * p)], explanation: `V(X) = np(1 − p) = ${n} × ${fr(p)} × ${fr(1 - p)} = ${fr(n * p * (1 - p))}.`, check: { k: 'varb', n, p } };
  },
  (R) => {
    const xs = [R.int(-3, 0), R.int(1, 3), R.int(4, 8)]; const ps = R.pick([[0.2, 0.5, 0.3], [0.1, 0.6, 0.3], [0.25, 0.25, 0.5], [0.4, 0.4, 0.2], [0.3, 0.3, 0.4]]); const E = xs.reduce((s, x, i) => s + x * ps[i], 0);
    return { question: `Une variable aléatoire X prend les valeurs ${xs.map((x) => fr(x)).join(' ; ')} avec les probabilités ${ps.map((x) => fr(x)).join(' ; ')}. Quelle est son espérance ?`, answers: [fr(E), fr(xs.reduce((s, x) => s + x, 0) / 3, 2), fr(E + 1), fr(xs.reduce((s, x, i) => s + x * x * ps[i], 0))], explanation: `E(X) = Σ xᵢ pᵢ = ${xs.map((x, i) => `${par(x)} × ${fr(ps[i])}`).join(' + ')} = ${fr(E)}.`, check: { k: 'esp', xs, ps } };
  },
  (R) => {
    const n = R.int(3, 8); const p = R.pick([0.5, 0.1, 0.2]);
    return { question: `On répète ${n} fois, de façon indépendante, une épreuve dont la probabilité de succès est ${fr(p)}. Quelle est la probabilité de n'obtenir aucun succès (arrondie à 10<sup>−4</sup>) ?`, answers: [fr((1 - p) ** n, 4), fr(p ** n, 4), fr(1 - (1 - p) ** n, 4), fr(1 - p, 4)], explanation: `P(X = 0) = (1 − p)ⁿ = ${fr(1 - p)}<sup>${n}</sup> ≈ ${fr((1 - p) ** n, 4)}.`, check: { k: 'binom', n, k2: 0, p } };
  },
];
const CURVES = [
  (R) => {
    const co = [R.pick([1, -1, 0.5, -0.5]), 0, R.int(-3, 3), R.int(-2, 2)]; const x0 = R.int(-2, 2); const f = (x) => co[0] * x ** 3 + co[2] * x + co[3];
    const m = 3 * co[0] * x0 * x0 + co[2]; const y0 = f(x0); const p = y0 - m * x0; if (Math.abs(y0) > 5 || !Number.isInteger(m) || !Number.isInteger(p)) return null;
    return { question: `La courbe représente f(x) = ${poly(co)}, avec sa tangente au point d'abscisse ${fr(x0)}. Quelle est l'équation de cette tangente ?`, answers: [`y = ${affine(m, p)}`, `y = ${affine(m, y0)}`, `y = ${affine(-m, p)}`, `y = ${affine(y0, m)}`, `x = ${fr(x0)}`, `y = ${affine(m, -p)}`],
      explanation: `y = f′(${fr(x0)})(x − ${par(x0)}) + f(${fr(x0)}) avec f′(x) = ${poly([3 * co[0], 0, co[2]])}, f′(${fr(x0)}) = ${fr(m)} et f(${fr(x0)}) = ${fr(y0)} : y = ${affine(m, p)}.`,
      check: { k: 'tang', co, x0 }, svg: graph({ x0: -4, x1: 4, y0: -5, y1: 5, unit: 22, curves: [f, (x) => m * x + p], names: ['𝒞', 'T'] }) };
  },
  (R) => {
    const a = R.nz(-3, 3); const c = R.nz(-3, 3); const b = R.int(-3, 3); if (b + a * c === 0) return null; const f = (x) => (a * x + b) / (x - c);
    return { question: `La courbe représente f(x) = (${affine(a, b)})/(x ${term(-c)}). Quelles sont ses asymptotes ?`, answers: [`x = ${fr(c)} et y = ${fr(a)}`, `x = ${fr(a)} et y = ${fr(c)}`, `x = ${fr(-c)} et y = ${fr(a)}`, `x = ${fr(c)} et y = ${fr(b)}`, `x = ${fr(c)} et y = 0`],
      explanation: `f n'est pas définie en ${fr(c)} et y tend vers l'infini : asymptote verticale x = ${fr(c)} ; en ±∞, f(x) tend vers ${fr(a)} : asymptote horizontale y = ${fr(a)}.`,
      check: { k: 'asym', a, b, c }, svg: graph({ x0: -5, x1: 5, y0: -6, y1: 6, unit: 20, curves: [f], names: ['𝒞'] }) };
  },
  (R) => {
    const r1 = R.int(-3, 0); const r2 = R.int(1, 3); const s = R.pick([1, -1]); const f = (x) => (s * (x - r1) * (x - r2) * (x + 0)) / 2; const fp = (x) => (s * (3 * x * x - 2 * (r1 + r2) * x + r1 * r2)) / 2;
    const disc = 4 * (r1 + r2) ** 2 - 12 * r1 * r2; if (disc <= 0) return null; const peak = [(2 * (r1 + r2) - Math.sqrt(disc)) / 6, (2 * (r1 + r2) + Math.sqrt(disc)) / 6];
    if (peak.some((x) => Math.abs(f(x)) > 5) || r1 === 0) return null;
    return { question: `La courbe représente f(x) = ${s > 0 ? '' : '−'}x(x ${term(-r1)})(x ${term(-r2)})/2. En combien de points la courbe a-t-elle une tangente horizontale ?`, answers: ['2', '0', '1', '3'],
      explanation: `f′ est un trinôme du second degré de discriminant positif : f′ s'annule deux fois, la courbe a deux tangentes horizontales (un maximum local et un minimum local).`, check: { k: 'tanh', r1, r2, s }, svg: graph({ x0: -4, x1: 4, y0: -5, y1: 5, unit: 22, curves: [f], names: ['𝒞'] }), _fp: fp };
  },
];
const EQDIFF = [
  (R) => {
    const a = R.nz(-5, 5); const k = R.nz(-6, 6);
    return { question: `Quelle est la solution de l'équation différentielle y′ = ${a === 1 ? '' : a === -1 ? '−' : fr(a)}y qui vérifie y(0) = ${fr(k)} ?`, answers: [`y = ${k === 1 ? '' : k === -1 ? '−' : fr(k)}e<sup>${affine(a, 0)}</sup>`, `y = ${a === 1 ? '' : a === -1 ? '−' : fr(a)}e<sup>${affine(k, 0)}</sup>`, `y = ${k === 1 ? '' : k === -1 ? '−' : fr(k)}e<sup>${affine(-a, 0)}</sup>`, k === 1 ? `y = ${affine(a, 1)}` : `y = e<sup>${affine(a, 0)}</sup> ${term(k - 1)}`],
      explanation: `Les solutions de y′ = ay sont y = Ce<sup>ax</sup> ; y(0) = C = ${fr(k)}.`, check: { k: 'edo1', a, k2: k } };
  },
  (R) => {
    const a = R.nz(-4, 4); const b = R.nz(-8, 8);
    return { question: `Quelle est la solution constante de l'équation différentielle y′ = ${a === 1 ? '' : a === -1 ? '−' : fr(a)}y ${term(b)} ?`, answers: [`y = ${asFraction(-b / a)}`, `y = ${asFraction(b / a)}`, `y = ${fr(b)}`, `y = ${asFraction(-a / b)}`, 'y = 0'], explanation: `Une constante a une dérivée nulle : 0 = ${coef(a)}y ${term(b)}, donc y = ${asFraction(-b / a)}.`, check: { k: 'edoc', a, b } };
  },
  (R) => {
    const w = R.int(1, 6);
    const wx = `${w === 1 ? '' : w}x`; const w2 = w === 1 ? 2 : w * w;
    return { question: `Quelles sont les solutions sur ℝ de l'équation différentielle y″ + ${w === 1 ? '' : w * w}y = 0 ?`, answers: [`y = A cos(${wx}) + B sin(${wx})`, `y = A e<sup>${wx}</sup> + B e<sup>−${wx}</sup>`, `y = A cos(${w2}x) + B sin(${w2}x)`, `y = (Ax + B)e<sup>${wx}</sup>`], explanation: `y″ + ω²y = 0 a pour solutions y = A cos(ωx) + B sin(ωx), ici ω = √${w * w} = ${w}.`, check: { k: 'edo2', w } };
  },
];
const ARITH = [
  (R) => {
    const g = R.int(2, 15); const a = g * R.int(2, 20); const b = g * R.int(2, 20); if (a === b) return null; const G = gcd(a, b);
    return { question: `Quel est le PGCD de ${a} et ${b} ?`, answers: [fr(G), fr((a * b) / G), fr(Math.min(a, b)), fr(G === g ? G * 2 : g)], explanation: `Algorithme d'Euclide : ${(() => { const st = []; let [x, y] = [Math.max(a, b), Math.min(a, b)]; while (y) { st.push(`${x} = ${y} × ${Math.floor(x / y)} + ${x % y}`); [x, y] = [y, x % y]; } return st.join(' ; '); })()} ; le dernier reste non nul est ${G}.`, check: { k: 'pgcd', a, b } };
  },
  (R) => {
    const a = R.int(4, 30); const b = R.int(4, 30); if (a === b) return null; const L = (a * b) / gcd(a, b);
    return { question: `Quel est le PPCM de ${a} et ${b} ?`, answers: [fr(L), fr(a * b === L ? L * 2 : a * b), fr(gcd(a, b)), fr(a + b)], explanation: `PPCM × PGCD = ${a} × ${b} : PPCM = ${a * b} ÷ ${gcd(a, b)} = ${fr(L)}.`, check: { k: 'ppcm', a, b } };
  },
  (R) => {
    const a = R.int(2, 9); const n = R.int(10, 60); const m = R.pick([3, 4, 5, 7, 9, 11]); if (a % m === 0) return null; let r = 1; for (let i = 0; i < n; i++) r = (r * a) % m;
    return { question: `Quel est le reste de la division euclidienne de ${a}<sup>${n}</sup> par ${m} ?`, answers: [String(r), String((r + 1) % m), String((a * n) % m), String(n % m === r ? (r + 2) % m : n % m), String((r + m - 1) % m)], explanation: `On cherche la période des restes de ${a}<sup>k</sup> modulo ${m} puis on divise ${n} par cette période : ${a}<sup>${n}</sup> ≡ ${r} (mod ${m}).`, check: { k: 'powmod', a, n, m } };
  },
  (R) => {
    const n = R.pick([12, 18, 20, 24, 28, 30, 36, 40, 45, 48, 60, 72, 84, 90, 96, 100]); const divs = []; for (let d = 1; d <= n; d++) if (n % d === 0) divs.push(d);
    return { question: `Combien l'entier ${n} a-t-il de diviseurs positifs ?`, answers: [String(divs.length), String(divs.length - 2), String(divs.length + 1), String(Math.floor(n / 2))], explanation: `On décompose ${n} en facteurs premiers et on multiplie les (exposants + 1) ; les diviseurs sont ${divs.join(', ')}.`, check: { k: 'ndiv', n } };
  },
  (R) => {
    const m = R.pick([5, 7, 9, 11, 13]); const a = R.int(2, m - 1); if (gcd(a, m) !== 1) return null; const b = R.int(1, m - 1); let x = 0; while ((a * x - b) % m !== 0) x++;
    return { question: `Quelle est la solution dans {0, 1, …, ${m - 1}} de la congruence ${a}x ≡ ${b} (mod ${m}) ?`, answers: [`x = ${x}`, `x = ${(x + 1) % m}`, `x = ${b}`, `x = ${(m - x) % m}`, `x = ${(x + 2) % m}`], explanation: `${a} × ${x} = ${a * x} = ${m} × ${Math.floor((a * x) / m)} + ${(a * x) % m}, donc ${a} × ${x} ≡ ${b} (mod ${m}).`, check: { k: 'cong', a, b, m } };
  },
];
const STATS2 = [
  (R) => {
    const n = 4; const xs = Array.from({ length: n }, (_, i) => i * R.int(1, 3) + R.int(1, 5)); const ys = xs.map(() => R.int(2, 20)); const mx = xs.reduce((s, x) => s + x, 0) / n; const my = ys.reduce((s, x) => s + x, 0) / n;
    return { question: `Quelles sont les coordonnées du point moyen G de la série (x ; y) : ${xs.map((x, i) => `(${fr(x)} ; ${fr(ys[i])})`).join(', ')} ?`, answers: [`G(${fr(mx)} ; ${fr(my)})`, `G(${fr(my)} ; ${fr(mx)})`, `G(${fr(mx * n)} ; ${fr(my * n)})`, `G(${fr((xs[0] + xs[n - 1]) / 2)} ; ${fr((ys[0] + ys[n - 1]) / 2 + 0.5)})`], explanation: `x̄ = ${fr(mx)} (moyenne des x) et ȳ = ${fr(my)} (moyenne des y).`, check: { k: 'gmoy', xs, ys } };
  },
  (R) => {
    const n = 5; const xs = [1, 2, 3, 4, 5]; const a = R.nz(-3, 4); const b = R.int(-5, 10); const noise = [0, 1, -1, 1, -1].map((e) => e * R.int(0, 1)); const ys = xs.map((x, i) => a * x + b + noise[i]);
    const mx = 3; const my = ys.reduce((s, y) => s + y, 0) / n; const cov = xs.reduce((s, x, i) => s + (x - mx) * (ys[i] - my), 0) / n; const vx = 2;
    return { question: `Pour la série (x ; y) : ${xs.map((x, i) => `(${fr(x)} ; ${fr(ys[i])})`).join(', ')}, quelle est la covariance cov(x, y) ?`, answers: [fr(cov), fr(cov / vx), fr(cov * n), fr(-cov || 1)], explanation: `x̄ = 3, ȳ = ${fr(my)} ; cov(x, y) = moyenne des (xᵢ − x̄)(yᵢ − ȳ) = ${fr(cov)}.`, check: { k: 'cov', xs, ys } };
  },
  (R) => {
    const xs = [1, 2, 3, 4, 5]; const a = R.nz(-3, 4); const b = R.int(-5, 10); const noise = [0, 1, -1, 1, -1].map((e) => e * R.int(0, 1)); const ys = xs.map((x, i) => a * x + b + noise[i]);
    const my = ys.reduce((s, y) => s + y, 0) / 5; const cov = xs.reduce((s, x, i) => s + (x - 3) * (ys[i] - my), 0) / 5; const m = cov / 2; const p = my - m * 3;
    return { question: `Pour la série (x ; y) : ${xs.map((x, i) => `(${fr(x)} ; ${fr(ys[i])})`).join(', ')}, quelle est la droite de régression de y en x (méthode des moindres carrés) ?`, answers: [`y = ${affine(m, p)}`, `y = ${affine(m, my)}`, `y = ${affine(cov, p)}`, `y = ${affine(-m, p)}`], explanation: `a = cov(x, y)/V(x) = ${fr(cov)}/2 = ${fr(m)} et b = ȳ − a x̄ = ${fr(my)} − ${par(m)} × 3 = ${fr(p)}.`, check: { k: 'reg', xs, ys } };
  },
];

const SHARED = [
  ['limites', 8001, 'Analyse: Limites de fonctions', LIMITS],
  ['calcul-de-derivees', 8002, 'Analyse: Calcul de dérivées', DERIVS],
  ['primitives-et-integrales', 8003, 'Analyse: Primitives et calcul intégral', INTEGRALS],
  ['logarithme-neperien', 8004, 'Analyse: La fonction logarithme népérien', LOGS],
  ['fonction-exponentielle', 8005, 'Analyse: La fonction exponentielle', EXPS],
  ['complexes-forme-algebrique', 8006, 'Nombres complexes: Forme algébrique, module et conjugué', CPLX1],
  ['complexes-forme-trigonometrique', 8007, 'Nombres complexes: Argument, forme trigonométrique et équations', CPLX2],
  ['suites-et-limites', 8008, 'Suites: Suites numériques et limites', SUITES],
  ['denombrement-et-probabilites', 8009, 'Probabilités: Dénombrement et probabilités', PROBAS],
  ['loi-binomiale', 8010, 'Probabilités: Variables aléatoires et loi binomiale', BINOM],
  ['courbes-et-tangentes', 8011, 'Analyse: Courbes, tangentes et asymptotes', CURVES],
  ['equations-differentielles', 8012, 'Analyse: Équations différentielles', EQDIFF],
];

export function topics() {
  const t8 = new Set(); const t9 = new Set();
  const both = { add: (k) => { t8.add(k); t9.add(k); return both; }, has: (k) => t8.has(k) || t9.has(k) };
  const out = SHARED.map(([file, id, name, makers]) => topic({ cls: 'f8', file, id, name, makers, count: 20, classes: [8, 9], taken: both }));
  out.push(topic({ cls: 'f8', file: 'arithmetique', id: 8013, name: 'Arithmétique: Divisibilité, PGCD, PPCM et congruences', makers: ARITH, count: 20, taken: t8 }));
  out.push(topic({ cls: 'f9', file: 'series-statistiques-a-deux-variables', id: 9001, name: 'Statistiques: Séries statistiques à deux variables', makers: STATS2, count: 20, taken: t9 }));
  for (const t of out) for (const q of t.questions) delete q._fp;
  return out;
}

const ARG_VAL = { 'π/4': Math.PI / 4, '−π/4': -Math.PI / 4, '3π/4': (3 * Math.PI) / 4, 'π/2': Math.PI / 2, '−π/2': -Math.PI / 2, π: Math.PI, 0: 0, 'π/6': Math.PI / 6, 'π/3': Math.PI / 3, '5π/6': (5 * Math.PI) / 6, '−2π/3': (-2 * Math.PI) / 3, '−π/6': -Math.PI / 6 };
const num = (s) => ({ '√3': Math.sqrt(3), '−√3': -Math.sqrt(3) }[s] ?? Number(s));
const diff = (f, x) => (f(x + 1e-5) - f(x - 1e-5)) / 2e-5;
export function solve(c) {
  switch (c.k) {
    case 'limrat': { const x = 1e6; const f = (t) => (c.a * t ** c.p + c.b) / (c.c * t ** c.q + c.d); const v = f(x); if (Math.abs(v) > 1e4) return v > 0 ? '+∞' : '−∞'; if (Math.abs(v) < 1e-4) return '0'; return nearFrac(v, 1e-4); }
    case 'limfact': return fr(Math.round(((c.a + 1e-7) ** 2 - c.a * c.a) / 1e-7));
    case 'limpoly': { const x = c.where === '+∞' ? 1e6 : -1e6; const v = c.cs.reduce((s, k) => s * x + k, 0); return v > 0 ? '+∞' : '−∞'; }
    case 'limcc': return ['0', '0', '+∞', '0'][c.w];
    case 'dnum': {
      const [a, b, x3, x4] = c.p; const f = { hom: (x) => (a * x + b) / (x3 * x + x4), pow: (x) => (a * x + b) ** x3, sqrt: (x) => Math.sqrt(a * x + b) }[c.f];
      const v = diff(f, c.x0); return c.f === 'pow' ? fr(Math.round(v)) : nearFrac(v, 1e-5);
    }
    case 'dform': {
      const co = (v) => (v === 1 ? '' : v === -1 ? '−' : fr(v));
      if (c.f === 'exp') return `f′(x) = ${co(c.a)}e<sup>${affine(c.a, c.b)}</sup>`;
      if (c.f === 'ln') return `f′(x) = ${fr(c.a)}/(${affine(c.a, c.b)})`;
      return `f′(x) = (${affine(c.a, 1)})e<sup>${affine(c.a, 0)}</sup>`;
    }
    case 'int': { const f = (x) => c.co.reduce((s, k) => s * x + k, 0); const n = 600; const h = (c.b - c.a) / n; let s = f(c.a) + f(c.b); for (let i = 1; i < n; i++) s += (i % 2 ? 4 : 2) * f(c.a + i * h); return nearFrac((s * h) / 3, 1e-6); }
    case 'prim': { const co = c.c / (c.n + 1); return `F(x) = ${co === 1 ? '' : co === -1 ? '−' : fr(co)}x<sup>${c.n + 1}</sup>`; }
    case 'intln': return fr(Math.round(Math.log(Math.E ** c.k2)));
    case 'intexp': return `${c.k2 === 1 ? 'e' : `e<sup>${c.k2}</sup>`} − 1`;
    case 'moyf': return fr((c.m * c.k2 * c.k2 + c.b * c.k2) / c.k2);
    case 'lnpow': return `${Math.round(Math.log(c.v) / Math.log(c.b))} ln ${c.b}`;
    case 'lneq': { if (Math.abs(Math.exp(c.c) - 1) < 1e-12) return `x = ${nearFrac((1 - c.b) / c.a)}`; const e = c.c === 1 ? 'e' : `e<sup>${fr(c.c)}</sup>`; return c.a === 1 ? `x = ${e} ${term(-c.b)}`.replace(' + 0', '') : `x = (${e} ${term(-c.b)})/${c.a}`.replace(' + 0)', ')'); }
    case 'lnsum': return `ln ${Math.round(Math.exp(Math.log(c.p) + Math.log(c.q)))}`;
    case 'lndiff': return `ln ${Math.round(Math.exp(Math.log(c.p * c.q) - Math.log(c.q)))}`;
    case 'lndom': { const z = -c.b / c.a; return c.a * (z + 1) + c.b > 0 ? `]${asFraction(z)} ; +∞[` : `]−∞ ; ${asFraction(z)}[`; }
    case 'lnexp': return fr(Math.round(Math.log(Math.exp(c.n))));
    case 'expln': return c.neg ? `1/${c.v}` : fr(Math.round(Math.exp(Math.log(c.v))));
    case 'expmul': return `e<sup>${fr(Math.round(Math.log(Math.exp(c.a) * Math.exp(c.b))))}</sup>`;
    case 'expeq1': return `x = ${asFraction(-c.b / c.a)}`;
    case 'expeqk': { const inv = 1 / c.a; const mag = Math.round(1 / Math.abs(inv)); return `x = ${inv < 0 ? '−' : ''}${mag === 1 ? '' : `(1/${mag}) `}ln ${c.k2}`; }
    case 'expineq': { const z = -c.b / c.a; const right = Math.exp(c.a * (z + 1) + c.b) > 1; return right !== c.neg ? `]${asFraction(z)} ; +∞[` : `]−∞ ; ${asFraction(z)}[`; }
    case 'cmul': return cplx(c.a * c.c - c.b * c.d, c.b * c.c + c.a * c.d);
    case 'mod': { const m2 = c.a * c.a + c.b * c.b; const r = Math.sqrt(m2); if (Number.isInteger(r)) return fr(r); for (let o = 10; o >= 1; o--) if (m2 % (o * o) === 0) return `${o === 1 ? '' : o}√${m2 / (o * o)}`; return '?'; }
    case 'conjsum': return cplx(c.a + c.c, -c.b - c.d);
    case 'inv': { const n = c.a * c.a + c.b * c.b; return cfrac(asFraction(c.a / n), asFraction(-c.b / n)); }
    case 'arg': { const t = Math.atan2(num(c.b), num(c.a)); return Object.keys(ARG_VAL).find((k) => Math.abs(ARG_VAL[k] - t) < 1e-9); }
    case 'eqc': { const re = -c.b / 2; const im = Math.sqrt(4 * c.c - c.b * c.b) / 2; return `${cplx(re, -im)} et ${cplx(re, im)}`; }
    case 'prodtrig': { const s = asFraction(1 / c.t1 + 1 / c.t2); const [p, q] = s.includes('/') ? s.split('/') : [s, '1']; return `${c.r1 * c.r2} et ${q === '1' ? (p === '1' ? 'π' : `${p}π`) : `${p === '1' ? '' : p}π/${q}`}`; }
    case 'limgeo': return Math.abs(c.u0 * c.q ** 200) < 1e-6 ? '0' : '+∞';
    case 'limrat2': return nearFrac(c.a / c.c);
    case 'fixe': { let u = 0; if (Math.abs(c.a) < 1) { for (let i = 0; i < 200; i++) u = c.a * u + c.b; } else u = c.b / (1 - c.a); return nearFrac(u, 1e-6); }
    case 'recur': { let u = c.u0; for (let i = 0; i < c.n; i++) u = c.a * u + c.b; return fr(u); }
    case 'urne2': { const N = c.r + c.b; return asFraction((c.r / N) * ((c.r - 1) / (N - 1))); }
    case 'union': return fr(1 - (1 - c.pa) * (1 - c.pb));
    case 'cond': return nearFrac(c.pab / c.pb);
    case 'comb': { let v = 1; for (let i = 1; i <= c.p; i++) v = (v * (c.n - c.p + i)) / i; return fr(v); }
    case 'binom': { let comb = 1; for (let i = 1; i <= c.k2; i++) comb = (comb * (c.n - c.k2 + i)) / i; return fr(comb * c.p ** c.k2 * (1 - c.p) ** (c.n - c.k2), 4); }
    case 'espb': return fr(c.n * c.p);
    case 'varb': return fr(c.n * c.p - c.n * c.p * c.p);
    case 'esp': return fr(c.xs.reduce((s, x, i) => s + x * c.ps[i], 0));
    case 'tang': { const f = (x) => c.co.reduce((s, k) => s * x + k, 0); const m = Math.round(diff(f, c.x0)); return `y = ${affine(m, f(c.x0) - m * c.x0)}`; }
    case 'asym': return `x = ${fr(c.c)} et y = ${fr(Math.round((c.a * 1e7 + c.b) / (1e7 - c.c)))}`;
    case 'tanh': { const f = (x) => (c.s * x * (x - c.r1) * (x - c.r2)) / 2; let n = 0; let prev = diff(f, -10); for (let x = -10; x <= 10; x += 0.01) { const d = diff(f, x); if (d * prev < 0) n++; prev = d; } return String(n); }
    case 'edo1': { const co = (v) => (v === 1 ? '' : v === -1 ? '−' : fr(v)); return `y = ${co(c.k2)}e<sup>${affine(c.a, 0)}</sup>`; }
    case 'edoc': return `y = ${asFraction(-c.b / c.a)}`;
    case 'edo2': { const w = Math.sqrt(c.w * c.w); return `y = A cos(${w === 1 ? '' : w}x) + B sin(${w === 1 ? '' : w}x)`; }
    case 'pgcd': { let d = Math.min(c.a, c.b); while (c.a % d || c.b % d) d--; return fr(d); }
    case 'ppcm': { let m = Math.max(c.a, c.b); while (m % c.a || m % c.b) m++; return fr(m); }
    case 'powmod': return String(Number(BigInt(c.a) ** BigInt(c.n) % BigInt(c.m)));
    case 'ndiv': { let n = c.n; let count = 1; for (let p = 2; p <= n; p++) { let e = 0; while (n % p === 0) { n /= p; e++; } count *= e + 1; } return String(count); }
    case 'cong': { for (let x = 0; x < c.m; x++) if ((c.a * x) % c.m === c.b % c.m) return `x = ${x}`; return '?'; }
    case 'gmoy': return `G(${fr(c.xs.reduce((s, x) => s + x, 0) / c.xs.length)} ; ${fr(c.ys.reduce((s, x) => s + x, 0) / c.ys.length)})`;
    case 'cov': { const n = c.xs.length; const sxy = c.xs.reduce((s, x, i) => s + x * c.ys[i], 0) / n; return fr(sxy - (c.xs.reduce((s, x) => s + x, 0) / n) * (c.ys.reduce((s, y) => s + y, 0) / n)); }
    case 'reg': { const n = c.xs.length; const mx = c.xs.reduce((s, x) => s + x, 0) / n; const my = c.ys.reduce((s, y) => s + y, 0) / n; const sxy = c.xs.reduce((s, x, i) => s + x * c.ys[i], 0) / n - mx * my; const sxx = c.xs.reduce((s, x) => s + x * x, 0) / n - mx * mx; const m = sxy / sxx; return `y = ${affine(Math.round(m * 1e6) / 1e6, Math.round((my - m * mx) * 1e6) / 1e6)}`; }
    default: throw new Error(`unknown check ${c.k}`);
  }
}
