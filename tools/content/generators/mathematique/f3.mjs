// Mathématiques, Quatrième: relatifs (produit, quotient), puissances, calcul
// littéral, équations, Pythagore, fractions (produit, quotient), vitesse.
import { affine, asFraction, fr, frac, gcd, par, poly, poly2, rightMark, sideLabel, svg, topic, vertexLabel } from './_outils.mjs';
import { text } from '../kit/svg.mjs';

export const subject = 'Mathematique';

const pow = (a, n) => `${a}<sup>${n}</sup>`;

const T3001 = [
  (R) => {
    const a = R.nz(-12, 12); const b = R.nz(-12, 12); if (a > 0 && b > 0) return null;
    return { question: `Combien vaut le produit ${par(a)} × ${par(b)} ?`, answers: [fr(a * b), fr(-a * b), fr(a + b), fr(a - b)],
      explanation: `Le produit de deux nombres de ${a * b > 0 ? 'même signe est positif' : 'signes contraires est négatif'} : ${fr(Math.abs(a))} × ${fr(Math.abs(b))} = ${fr(Math.abs(a * b))}, donc ${fr(a * b)}.`, check: { k: 'mul', a, b } };
  },
  (R) => {
    const q = R.nz(-15, 15); const b = R.nz(-9, 9); const a = q * b; if (a > 0 && b > 0) return null;
    return { question: `Combien vaut le quotient ${par(a)} ÷ ${par(b)} ?`, answers: [fr(q), fr(-q), fr(a - b), fr(a * b)],
      explanation: `Règle des signes : ${a * b > 0 ? 'même signe, quotient positif' : 'signes contraires, quotient négatif'} ; ${fr(Math.abs(a))} ÷ ${fr(Math.abs(b))} = ${fr(Math.abs(q))}, donc ${fr(q)}.`, check: { k: 'div', a, b } };
  },
  (R) => {
    const f = [R.nz(-5, 5), R.nz(-5, 5), R.nz(-5, 5), R.nz(-3, 3)]; const p = f.reduce((x, y) => x * y, 1); const neg = f.filter((x) => x < 0).length;
    return { question: `Combien vaut le produit ${f.map(par).join(' × ')} ?`, answers: [fr(p), fr(-p), fr(f.reduce((x, y) => x + y, 0)), fr(Math.abs(p) + 1)],
      explanation: `Il y a ${neg} facteur${neg > 1 ? 's' : ''} négatif${neg > 1 ? 's' : ''} : ${neg % 2 ? 'nombre impair, le produit est négatif' : 'nombre pair, le produit est positif'}. ${f.map((x) => fr(Math.abs(x))).join(' × ')} = ${fr(Math.abs(p))}.`, check: { k: 'prod', f } };
  },
  (R) => {
    const a = R.nz(-9, 9); const b = R.nz(-9, 9); const c = R.nz(-9, 9);
    return { question: `Combien vaut l'expression ${fr(a)} × ${par(b)} + ${par(c)} × ${par(a)} ?`, answers: [fr(a * b + c * a), fr(a * (b + c) + 1), fr(-(a * b + c * a)), fr(a * b - c * a)],
      explanation: `Les multiplications d'abord : ${fr(a * b)} + ${par(c * a)} = ${fr(a * b + c * a)}.`, check: { k: 'expr', a, b, c } };
  },
];

const T3002 = [
  (R) => {
    const a = R.nz(-5, 5); const n = R.int(2, a === 2 || a === -2 ? 6 : 4); if (Math.abs(a) === 1) return null;
    return { question: `Combien vaut ${a < 0 ? `(${fr(a)})` : fr(a)}<sup>${n}</sup> ?`, answers: [fr(a ** n), fr(a * n), fr(-(a ** n)), fr(a ** (n - 1))],
      explanation: `${a < 0 ? `(${fr(a)})` : fr(a)}<sup>${n}</sup> = ${Array(n).fill(par(a)).join(' × ')} = ${fr(a ** n)}.`, check: { k: 'pow', a, n } };
  },
  (R) => {
    const a = R.int(2, 9); const m = R.int(2, 9); const n = R.int(2, 9);
    return { question: `Écris sous la forme d'une seule puissance : ${pow(a, m)} × ${pow(a, n)}.`, answers: [pow(a, m + n), pow(a, m * n), pow(a * a, m + n), pow(a, Math.abs(m - n) || 1)],
      explanation: `a<sup>m</sup> × a<sup>n</sup> = a<sup>m+n</sup> : ${pow(a, m)} × ${pow(a, n)} = ${pow(a, m + n)}.`, check: { k: 'powmul', a, m, n } };
  },
  (R) => {
    const a = R.int(2, 9); const m = R.int(2, 5); const n = R.int(2, 4);
    return { question: `Écris sous la forme d'une seule puissance : (${pow(a, m)})<sup>${n}</sup>.`, answers: [pow(a, m * n), pow(a, m + n), pow(a, m ** n), pow(a * n, m)],
      explanation: `(a<sup>m</sup>)<sup>n</sup> = a<sup>m×n</sup> : ${m} × ${n} = ${m * n}.`, check: { k: 'powpow', a, m, n } };
  },
  (R) => {
    const a = R.int(2, 9); const n = R.int(6, 12); const m = R.int(2, n - 2);
    return { question: `Écris sous la forme d'une seule puissance : ${pow(a, n)} ÷ ${pow(a, m)}.`, answers: [pow(a, n - m), pow(a, n + m), pow(1, n - m), pow(a, Math.round(n / m) === n - m ? n * m : Math.round(n / m))],
      explanation: `a<sup>n</sup> ÷ a<sup>m</sup> = a<sup>n−m</sup> : ${n} − ${m} = ${n - m}.`, check: { k: 'powdiv', a, n, m } };
  },
  (R) => {
    const mant = R.int(11, 99) / 10; const e = R.int(-5, 7); if (e === 0) return null; const x = mant * 10 ** e;
    return { question: `Quelle est l'écriture scientifique du nombre ${fr(x, 8)} ?`, answers: [`${fr(mant)} × 10<sup>${fr(e)}</sup>`, `${fr(mant)} × 10<sup>${fr(e + 1)}</sup>`, `${fr(mant * 10)} × 10<sup>${fr(e - 1)}</sup>`, `${fr(mant)} × 10<sup>${fr(-e)}</sup>`],
      explanation: `L'écriture scientifique est a × 10<sup>n</sup> avec 1 ≤ a < 10 : on déplace la virgule de ${Math.abs(e)} rang${Math.abs(e) > 1 ? 's' : ''} ${e > 0 ? 'vers la gauche' : 'vers la droite'}, d'où ${fr(mant)} × 10<sup>${fr(e)}</sup>.`, check: { k: 'sci', x, dp: 8 } };
  },
];

const T3003 = [
  (R) => {
    const a = R.nz(-9, 9); const b = R.nz(-9, 9); const c = R.nz(-9, 9); const d = R.nz(-9, 9); if (a + c === 0) return null;
    return { question: `Quelle est la forme réduite de ${affine(a, b)} ${c < 0 ? '−' : '+'} ${affine(Math.abs(c), 0)} ${d < 0 ? '−' : '+'} ${fr(Math.abs(d))} ?`,
      answers: [affine(a + c, b + d), affine(a + c + b + d, 0), affine(a - c, b - d), affine(a * c, b * d)],
      explanation: `On regroupe les termes en x et les nombres : (${fr(a)} ${c < 0 ? '−' : '+'} ${fr(Math.abs(c))})x + (${fr(b)} ${d < 0 ? '−' : '+'} ${fr(Math.abs(d))}) = ${affine(a + c, b + d)}.`, check: { k: 'reduire', a, b, c, d } };
  },
  (R) => {
    const k = R.nz(-7, 7); const a = R.nz(-6, 6); const b = R.nz(-9, 9); if (Math.abs(k) === 1) return null;
    return { question: `Quel est le développement de ${fr(k)}(${affine(a, b)}) ?`, answers: [affine(k * a, k * b), affine(k * a, b), affine(a, k * b), affine(k + a, k + b)],
      explanation: `On distribue ${fr(k)} à chaque terme : ${par(k)} × ${a < 0 ? `(${affine(a, 0)})` : affine(a, 0)} + ${par(k)} × ${par(b)} = ${affine(k * a, k * b)}.`, check: { k: 'dist', k2: k, a, b } };
  },
  (R) => {
    const a = R.nz(-4, 4); const b = R.nz(-7, 7); const c = R.nz(-4, 4); const d = R.nz(-7, 7);
    const res = [a * c, a * d + b * c, b * d]; if (res[1] === 0) return null;
    return { question: `Quel est le développement réduit de (${affine(a, b)})(${affine(c, d)}) ?`, answers: [poly(res), poly([a * c, 0, b * d]), poly([a * c, a * d - b * c, b * d]), poly([a + c, 0, b + d]) === poly(res) ? poly([a * c, res[1], -b * d]) : poly([a * c, res[1], -b * d])],
      explanation: `Chaque terme de la première parenthèse multiplie chaque terme de la seconde : ${poly([a * c, 0, 0])} ${term(a * d).replace(/ 1$/, ' ')}x ${term(b * c).replace(/ 1$/, ' ')}x ${term(b * d)} = ${poly(res)}.`, check: { k: 'dev2', a, b, c, d } };
  },
  (R) => {
    const a = R.nz(-5, 5); const b = R.nz(-9, 9); const c = R.nz(-3, 3); const x = R.nz(-4, 4);
    const v = a * x * x + b * x + c;
    return { question: `Quelle est la valeur de ${poly([a, b, c])} pour x = ${fr(x)} ?`, answers: [fr(v), fr(-a * x * x + b * x + c), fr(a * 2 * x + b * x + c), fr(v + 2 * b * x === v ? v + 1 : v - 2 * b * x)],
      explanation: `On remplace x par ${par(x)} : ${fr(a)} × ${par(x)}² ${term(b)} × ${par(x)} ${term(c)} = ${fr(a * x * x)} ${term(b * x)} ${term(c)} = ${fr(v)}.`, check: { k: 'valeur', co: [a, b, c], x } };
  },
];
function term(x) { return x < 0 ? `− ${fr(-x)}` : `+ ${fr(x)}`; }

const T3004 = [
  (R) => {
    const a = R.nz(-9, 9); const x = R.int(-12, 12); const b = R.nz(-20, 20); if (a === 1) return null; const c = a * x + b;
    return { question: `Quelle est la solution de l'équation ${affine(a, b)} = ${fr(c)} ?`, answers: [`x = ${fr(x)}`, `x = ${asFraction((c + b) / a)}`, `x = ${fr(-x)}`, `x = ${asFraction(c / a)}`],
      explanation: `${affine(a, 0)} = ${fr(c)} ${term(-b)} = ${fr(c - b)}, donc x = ${fr(c - b)} ÷ ${par(a)} = ${fr(x)}.`, check: { k: 'eq1', a, b, c } };
  },
  (R) => {
    const a = R.nz(-9, 9); const c = R.nz(-9, 9); if (a === c) return null; const x = R.int(-10, 10); const b = R.int(-20, 20); const d = (a - c) * x + b;
    return { question: `Quelle est la solution de l'équation ${affine(a, b)} = ${affine(c, d)} ?`, answers: [`x = ${fr(x)}`, `x = ${asFraction((d + b) / (a - c))}`, `x = ${asFraction((d - b) / (a + c || 1))}`, `x = ${fr(-x)}`],
      explanation: `On regroupe : ${affine(a, 0)} ${term(-c).replace(/ 1$/, ' ')}x = ${fr(d)} ${term(-b)}, soit ${affine(a - c, 0)} = ${fr(d - b)}, donc x = ${fr(x)}.`, check: { k: 'eq2', a, b, c, d } };
  },
  (R) => {
    const k = R.pick([2, 3, 4, 5]); const add = R.int(3, 30); const x = R.int(4, 40);
    const names = { 2: 'double', 3: 'triple', 4: 'quadruple', 5: 'quintuple' };
    return { question: `Le ${names[k]} d'un nombre, augmenté de ${add}, est égal à ${k * x + add}. Quel est ce nombre ?`, answers: [fr(x), fr((k * x + add) / k), fr(k * x), fr(x + add)],
      explanation: `On résout ${k}x + ${add} = ${k * x + add} : ${k}x = ${k * x}, donc x = ${x}.`, check: { k: 'eq1v', a: k, b: add, c: k * x + add } };
  },
  (R) => {
    const p = R.int(3, 12) * 50; const q = R.int(2, 6); const extra = R.int(1, 9) * 100;
    return { question: `_name_ achète ${q} cahiers identiques et un sac à ${fr(extra)} _currency_ ; le tout coûte ${fr(q * p + extra)} _currency_. Quel est le prix d'un cahier, en _currency_ ?`,
      answers: [fr(p), fr(Math.round((q * p + extra) / q)), fr(q * p), fr(p + extra)], explanation: `Si x est le prix d'un cahier : ${q}x + ${fr(extra)} = ${fr(q * p + extra)}, donc ${q}x = ${fr(q * p)} et x = ${fr(p)} _currency_.`,
      check: { k: 'eq1v', a: q, b: extra, c: q * p + extra } };
  },
];

const TRIPLES = [[3, 4, 5], [5, 12, 13], [8, 15, 17], [7, 24, 25], [6, 8, 10], [9, 12, 15], [20, 21, 29], [12, 16, 20], [9, 40, 41], [15, 20, 25]];

function rightTriangle(a, b, labels, names = ['A', 'B', 'C']) {
  // Right angle at B; AB vertical (a), BC horizontal (b). AB's label stands
  // left of AB, ending 8 px from it, so that it never meets AC's on a thin triangle.
  const s = Math.min(150 / a, 220 / b);
  const left = labels[0] ? Math.max(40, 16 + 8 * [...labels[0]].length) : 40;
  const pts = [[left, 20], [left, 20 + a * s], [left + b * s, 20 + a * s]];
  let body = poly2(pts, '#eef5ff') + rightMark(pts[0], pts[1], pts[2]) + names.map((n, i) => vertexLabel(pts, i, n)).join('');
  if (labels[0]) body += text(left - 8, 20 + (a * s) / 2 + 5, labels[0], ' text-anchor="end" fill="#1a4d8f"');
  if (labels[1]) body += sideLabel(pts, 1, 2, labels[1]);
  // AC's label starts just right of the middle of AC, along its outward normal.
  const hyp = Math.hypot(a, b);
  if (labels[2]) body += text(left + (b * s) / 2 + (8 * a) / hyp, 20 + (a * s) / 2 - (8 * b) / hyp + 5, labels[2], ' fill="#1a4d8f"');
  const width = Math.max(left + b * s + 40, labels[2] ? left + (b * s) / 2 + 24 + 8 * [...labels[2]].length : 0);
  return svg(Math.round(width), Math.round(50 + a * s), body);
}

const T3005 = [
  (R) => {
    const [x, y, z] = R.pick(TRIPLES); const [a, b] = R.rng() < 0.5 ? [x, y] : [y, x]; const k = R.pick([1, 1, 2, 0.5]);
    return { question: `Sur la figure, ABC est rectangle en B, AB = ${fr(a * k)} cm et BC = ${fr(b * k)} cm. Combien mesure AC ?`,
      answers: [`${fr(z * k)} cm`, `${fr((a + b) * k)} cm`, `${fr(Math.abs(a - b) * k)} cm`, `${fr(Math.sqrt(Math.abs(a * a - b * b)) * k, 2)} cm`],
      explanation: `Pythagore : AC² = AB² + BC² = ${fr(a * a * k * k)} + ${fr(b * b * k * k)} = ${fr(z * z * k * k)}, donc AC = ${fr(z * k)} cm.`,
      check: { k: 'hyp', a: a * k, b: b * k }, svg: rightTriangle(a, b, [`${fr(a * k)} cm`, `${fr(b * k)} cm`, '?']) };
  },
  (R) => {
    const [x, y, z] = R.pick(TRIPLES); const [a, b] = R.rng() < 0.5 ? [x, y] : [y, x];
    return { question: `Sur la figure, ABC est rectangle en B, AC = ${z} cm et AB = ${a} cm. Combien mesure BC ?`,
      answers: [`${b} cm`, `${z - a} cm`, `${fr(Math.sqrt(z * z + a * a), 2)} cm`, `${z + a} cm`],
      explanation: `Pythagore : BC² = AC² − AB² = ${z * z} − ${a * a} = ${b * b}, donc BC = ${b} cm.`, check: { k: 'cote', c: z, a }, svg: rightTriangle(a, b, [`${a} cm`, '?', `${z} cm`]) };
  },
  (R) => {
    const [x, y, z] = R.pick(TRIPLES); const ok = R.rng() < 0.5; const zz = ok ? z : z + R.pick([-1, 1]);
    const sides = [x, y, zz];
    return { question: `Un triangle DEF a pour côtés DE = ${sides[0]} cm, EF = ${sides[1]} cm et DF = ${sides[2]} cm. Est-il rectangle ?`,
      answers: ok ? ['Oui, rectangle en E', 'Oui, rectangle en D', 'Oui, rectangle en F', 'Non'] : ['Non', 'Oui, rectangle en E', 'Oui, rectangle en D', 'Oui, rectangle en F'],
      explanation: `Le plus grand côté est DF : DF² = ${zz * zz} et DE² + EF² = ${x * x} + ${y * y} = ${x * x + y * y}. ${ok ? 'Égalité : par la réciproque de Pythagore, DEF est rectangle en E, le sommet opposé à [DF].' : 'Les deux nombres diffèrent : le triangle n\'est pas rectangle.'}`,
      check: { k: 'recip', s: sides } };
  },
  (R) => {
    const [x, y, z] = R.pick([[3, 4, 5], [6, 8, 10], [5, 12, 13]]); const k = R.pick([0.5, 1]); const [a, b] = R.rng() < 0.5 ? [x, y] : [y, x];
    return { question: `Une échelle de ${fr(z * k)} m est posée contre un mur vertical à _town_ ; son pied est à ${fr(a * k)} m du mur. À quelle hauteur atteint-elle le mur ?`,
      answers: [`${fr(b * k)} m`, `${fr((z - a) * k)} m`, `${fr((z + a) * k)} m`, `${fr(Math.sqrt(z * z + a * a) * k, 2)} m`],
      explanation: `Le mur, le sol et l'échelle forment un triangle rectangle dont l'échelle est l'hypoténuse : hauteur² = ${fr(z * k)}² − ${fr(a * k)}² = ${fr(z * z * k * k)} − ${fr(a * a * k * k)} = ${fr(b * b * k * k)}, donc hauteur = ${fr(b * k)} m.`,
      check: { k: 'cote-m', c: z * k, a: a * k } };
  },
];

const T3006 = [
  (R) => {
    const a = R.nz(-9, 9); const b = R.int(2, 9); const c = R.int(1, 9); const d = R.int(2, 9); if (gcd(a, b) !== 1 || gcd(c, d) !== 1) return null;
    return { question: `Combien vaut le produit ${a < 0 ? `(−${-a}/${b})` : `${a}/${b}`} × ${c}/${d} (forme irréductible) ?`, answers: [frac(a * c, b * d), frac(a * d, b * c), (a + c) * b * d === a * c * (b + d) ? frac(a * c + 1, b * d) : `${fr(a + c)}/${b + d}`, frac(-a * c, b * d)],
      explanation: `On multiplie les numérateurs entre eux et les dénominateurs entre eux : ${fr(a * c)}/${b * d}, puis on simplifie : ${frac(a * c, b * d)}.`, check: { k: 'fmul', a, b, c, d } };
  },
  (R) => {
    const a = R.int(1, 9); const b = R.int(2, 9); const c = R.int(1, 9); const d = R.int(2, 9); if (a * d === b * c || gcd(a, b) !== 1 || gcd(c, d) !== 1) return null;
    return { question: `Combien vaut le quotient ${a}/${b} ÷ ${c}/${d} (forme irréductible) ?`, answers: [frac(a * d, b * c), frac(a * c, b * d), frac(b * c, a * d), frac(Math.abs(a - c) || 1, Math.abs(b - d) || 1)],
      explanation: `Diviser par ${c}/${d}, c'est multiplier par son inverse ${d}/${c} : ${a}/${b} × ${d}/${c} = ${frac(a * d, b * c)}.`, check: { k: 'fdiv', a, b, c, d } };
  },
  (R) => {
    const [n1, d1] = R.pick([[1, 2], [1, 3], [2, 3], [1, 4], [3, 4], [2, 5]]); const [n2, d2] = R.pick([[1, 2], [1, 3], [1, 4], [3, 5], [2, 3]]);
    const tot = d1 * d2 * R.int(2, 10) * 10;
    return { question: `Sur un terrain de ${fr(tot)} m² à _town_, les ${n1}/${d1} sont cultivés ; les ${n2}/${d2} de la partie cultivée sont plantés de manioc. Quelle surface, en m², est plantée de manioc ?`,
      answers: [fr((tot * n1 * n2) / (d1 * d2)), fr((tot * n1) / d1), fr((tot * n2) / d2), fr(tot * (n1 / d1 + n2 / d2) > tot ? tot / 2 : tot * (n1 / d1 + n2 / d2))],
      explanation: `Les ${n2}/${d2} des ${n1}/${d1} font ${n2}/${d2} × ${n1}/${d1} = ${frac(n1 * n2, d1 * d2)} du terrain : ${fr(tot)} × ${frac(n1 * n2, d1 * d2)} = ${fr((tot * n1 * n2) / (d1 * d2))} m².`,
      check: { k: 'fdefde', tot, n1, d1, n2, d2 } };
  },
];

const T3007 = [
  (R) => {
    const v = R.pick([36, 40, 45, 48, 50, 54, 60, 72, 75, 80, 90]); const tMin = R.pick([30, 45, 90, 120, 150, 40, 20, 80]); const d = (v * tMin) / 60; if (d !== Math.round(d)) return null;
    const T = tMin >= 60 ? `${Math.floor(tMin / 60)} h${tMin % 60 ? ` ${tMin % 60} min` : ''}` : `${tMin} min`;
    return { question: `Un taxi-moto parcourt ${d} km en ${T}. Quelle est sa vitesse moyenne en km/h ?`, answers: [`${v} km/h`, `${fr(d / tMin, 2)} km/h`, `${fr(d * tMin / 60 === v ? v + 10 : (d * tMin) / 60, 1)} km/h`, `${d} km/h`],
      explanation: `${T} = ${fr(tMin / 60)} h ; vitesse = distance ÷ durée = ${d} ÷ ${fr(tMin / 60)} = ${v} km/h.`, check: { k: 'vitesse', d, tMin } };
  },
  (R) => {
    const v = R.pick([40, 50, 60, 70, 80, 90, 100]); const tMin = R.pick([30, 45, 90, 150, 180, 210]);
    const T = tMin >= 60 ? `${Math.floor(tMin / 60)} h${tMin % 60 ? ` ${tMin % 60} min` : ''}` : `${tMin} min`;
    return { question: `Un car part de _town_ et roule à ${v} km/h de moyenne pendant ${T}. Quelle distance parcourt-il ?`, answers: [`${fr((v * tMin) / 60)} km`, `${fr(v * (Math.floor(tMin / 60) + (tMin % 60) / 100))} km`, `${v * tMin} km`, `${fr(v / (tMin / 60), 1)} km`],
      explanation: `Distance = vitesse × durée = ${v} × ${fr(tMin / 60)} = ${fr((v * tMin) / 60)} km (${T} = ${fr(tMin / 60)} h).`, check: { k: 'distance', v, tMin } };
  },
  (R) => {
    const p = R.pick([5, 8, 10, 12, 15, 20, 25]); const q = R.int(4, 50) * 100;
    return { question: `Le prix d'un sac de ciment, ${fr(q)} _currency_, augmente de ${p} %. Quel est le nouveau prix, en _currency_ ?`, answers: [fr(q * (1 + p / 100)), fr(q + p), fr((q * p) / 100), fr(q * (1 - p / 100))],
      explanation: `Augmenter de ${p} %, c'est multiplier par ${fr(1 + p / 100)} : ${fr(q)} × ${fr(1 + p / 100)} = ${fr(q * (1 + p / 100))} _currency_.`, check: { k: 'hausse', p, q } };
  },
];

const TOPICS = [
  ['produit-et-quotient-des-relatifs', 3001, 'Nombres relatifs: Produit et quotient', T3001],
  ['les-puissances', 3002, 'Nombres: Les puissances et l\'écriture scientifique', T3002],
  ['reduire-et-developper', 3003, 'Calcul littéral: Réduire, développer et calculer une valeur', T3003],
  ['equations-du-premier-degre', 3004, 'Algèbre: Équations du premier degré et problèmes', T3004],
  ['calculs-avec-pythagore', 3005, 'Géométrie: Calculs de longueurs avec Pythagore et sa réciproque', T3005],
  ['produit-et-quotient-de-fractions', 3006, 'Fractions: Produit et quotient de fractions', T3006],
  ['vitesse-moyenne-et-pourcentages', 3007, 'Proportionnalité: Vitesse moyenne et pourcentages', T3007],
];

export function topics() {
  const taken = new Set();
  return TOPICS.map(([file, id, name, makers]) => topic({ cls: 'f3', file, id, name, makers, count: 20, taken }));
}

export function solve(c) {
  switch (c.k) {
    case 'mul': return fr(Math.sign(c.a) * Math.sign(c.b) * Math.abs(c.a) * Math.abs(c.b));
    case 'div': return fr(c.a / c.b);
    case 'prod': return fr(c.f.reduce((s, x) => s * x, 1));
    case 'expr': return fr(c.a * (c.b + c.c));
    case 'pow': { let p = 1; for (let i = 0; i < c.n; i++) p *= c.a; return fr(p); }
    case 'powmul': return pow(c.a, Math.round(Math.log(c.a ** c.m * c.a ** c.n) / Math.log(c.a)));
    case 'powpow': return pow(c.a, Math.round(Math.log((c.a ** c.m) ** c.n) / Math.log(c.a)));
    case 'powdiv': return pow(c.a, Math.round(Math.log(c.a ** c.n / c.a ** c.m) / Math.log(c.a)));
    case 'sci': { const e = Math.floor(Math.log10(c.x) + 1e-12); return `${fr(c.x / 10 ** e)} × 10<sup>${fr(e)}</sup>`; }
    case 'reduire': return affine(c.c + c.a, c.d + c.b);
    case 'dist': return affine(c.a * c.k2, c.b * c.k2);
    case 'dev2': { const at = (x) => (c.a * x + c.b) * (c.c * x + c.d); const q0 = at(0); const q2 = (at(1) + at(-1)) / 2 - q0; const q1 = at(1) - q0 - q2; return poly([q2, q1, q0]); }
    case 'valeur': return fr(c.co.reduce((s, k) => s * c.x + k, 0));
    case 'eq1': return `x = ${asFraction((c.c - c.b) / c.a)}`;
    case 'eq1v': return fr((c.c - c.b) / c.a);
    case 'eq2': return `x = ${asFraction((c.d - c.b) / (c.a - c.c))}`;
    case 'hyp': return `${fr(Math.hypot(c.a, c.b))} cm`;
    case 'cote': return `${fr(Math.sqrt(c.c * c.c - c.a * c.a))} cm`;
    case 'cote-m': return `${fr(Math.sqrt(c.c * c.c - c.a * c.a))} m`;
    case 'recip': { const [p, q, r] = c.s; return p * p + q * q === r * r ? 'Oui, rectangle en E' : 'Non'; }
    case 'fmul': return asFraction((c.a / c.b) * (c.c / c.d));
    case 'fdiv': return asFraction(c.a / c.b / (c.c / c.d));
    case 'fdefde': return fr(c.tot * (c.n1 / c.d1) * (c.n2 / c.d2));
    case 'vitesse': return `${fr(c.d / (c.tMin / 60))} km/h`;
    case 'distance': return `${fr(c.v * (c.tMin / 60))} km`;
    case 'hausse': return fr(c.q + (c.q * c.p) / 100);
    default: throw new Error(`unknown check ${c.k}`);
  }
}

