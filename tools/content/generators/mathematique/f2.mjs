// Mathématiques, Cinquième: nombres relatifs, fractions, proportionnalité,
// pourcentages et échelles, angles du triangle, symétrie centrale, aires.
import {
  asFraction, fr, frac, gcd, label, numberLine, par, poly2, sideLabel, svg, topic, vertexLabel, line,
} from './_outils.mjs';

export const subject = 'Mathematique';

const lcm = (a, b) => (a * b) / gcd(a, b);

const T2001 = [
  (R) => {
    const a = R.nz(-30, 30); const b = R.nz(-30, 30); if (a > 0 && b > 0) return null;
    return { question: `Combien vaut la somme ${par(a)} + ${par(b)} ?`, answers: [fr(a + b), fr(a - b), fr(-(a + b)), fr(Math.abs(a) + Math.abs(b))],
      explanation: a + b === 0 ? `${fr(a)} et ${fr(b)} sont opposés : leur somme est nulle, ${fr(a)} + ${par(b)} = 0.` : a * b < 0 ? `Signes contraires : on soustrait les distances à zéro (${Math.max(Math.abs(a), Math.abs(b))} − ${Math.min(Math.abs(a), Math.abs(b))}) et on garde le signe de celui qui a la plus grande distance à zéro : ${fr(a + b)}.` : `Deux négatifs : on ajoute les distances à zéro et on garde le signe − : ${fr(a + b)}.`,
      check: { k: 'add', a, b } };
  },
  (R) => {
    const a = R.nz(-25, 25); const b = R.nz(-25, 25);
    return { question: `Combien vaut la différence ${par(a)} − ${par(b)} ?`, answers: [fr(a - b), fr(a + b), fr(b - a), fr(-a - b)],
      explanation: `Soustraire un nombre, c'est ajouter son opposé : ${par(a)} − ${par(b)} = ${par(a)} + ${par(-b)} = ${fr(a - b)}.`, check: { k: 'sub', a, b } };
  },
  (R) => {
    const a = R.nz(-15, 15); const b = R.nz(-15, 15); const c = R.nz(-15, 15);
    return { question: `Combien vaut l'expression ${fr(a)} ${b < 0 ? '−' : '+'} ${fr(Math.abs(b))} − ${par(c)} ?`, answers: [fr(a + b - c), fr(a + b + c), fr(a - b - c), fr(-a + b - c)],
      explanation: `On remplace la soustraction par l'addition de l'opposé puis on ajoute de gauche à droite : ${fr(a)} ${term2(b)} ${term2(-c)} = ${fr(a + b - c)}.`, check: { k: 'add3', a, b: b, c: -c } };
  },
  (R) => {
    const start = R.int(-4, 2); const move = R.nz(-6, 8); const end = start + move; if (end < -5 || end > 12) return null;
    return { question: `Dans un immeuble de _town_, un ascenseur part du niveau ${fr(start)} et ${move > 0 ? 'monte' : 'descend'} de ${Math.abs(move)} niveaux. À quel niveau arrive-t-il ?`,
      answers: [fr(end), fr(start - move), fr(Math.abs(start) + move), fr(-end)], explanation: `${par(start)} + ${par(move)} = ${fr(end)}.`, check: { k: 'add', a: start, b: move } };
  },
];
function term2(x) { return x < 0 ? `− ${fr(-x)}` : `+ ${fr(x)}`; }

const T2002 = [
  (R) => {
    const a = R.int(-8, 3); const b = a + R.int(8, 11); const x = R.int(a + 1, b - 1); if (x === 0) return null;
    return { question: 'Sur la droite graduée, quelle est l\'abscisse du point A ?', answers: [fr(x), fr(-x), fr(x + 1), fr(x - 1)],
      explanation: `On compte les graduations depuis l'origine 0 : A est à ${Math.abs(x)} unité${Math.abs(x) > 1 ? 's' : ''} ${x < 0 ? 'à gauche' : 'à droite'} de 0, son abscisse est ${fr(x)}.`,
      check: { k: 'abscisse', x }, svg: numberLine(a, b, [[x, 'A']]) };
  },
  (R) => {
    const a = R.nz(-20, 10); const b = R.nz(-10, 20); if (a === b) return null;
    return { question: `Sur une droite graduée, A a pour abscisse ${fr(a)} et B pour abscisse ${fr(b)}. Quelle est la distance AB ?`,
      answers: [fr(Math.abs(a - b)), fr(Math.abs(a + b)), fr(a - b === Math.abs(a - b) ? b - a : a - b), fr(Math.abs(a) + Math.abs(b) + 1)],
      explanation: `AB = plus grande abscisse − plus petite abscisse = ${fr(Math.max(a, b))} − ${par(Math.min(a, b))} = ${fr(Math.abs(a - b))}.`, check: { k: 'dist', a, b } };
  },
  (R) => {
    const set = new Set(); while (set.size < 4) set.add(R.int(-40, 40) / R.pick([1, 10]));
    const list = [...set].sort((x, y) => x - y);
    return { question: `Quel est le plus petit de ces nombres : ${[...set].map((x) => fr(x)).join(' ; ')} ?`, answers: list.map((x) => fr(x)),
      explanation: `Le plus petit nombre est le plus à gauche sur la droite graduée : parmi les négatifs, c'est celui qui a la plus grande distance à zéro. Ici ${fr(list[0])}.`, check: { k: 'min', list: [...set] } };
  },
  (R) => {
    const a = R.nz(-50, 50) / R.pick([1, 1, 10]);
    return { question: `Quel est l'opposé du nombre ${fr(a)} ?`, answers: [fr(-a), fr(a), a > 0 ? `1/${fr(a)}` : `−1/${fr(-a)}`, fr(Math.abs(a) + 1)],
      explanation: `Deux nombres opposés ont une somme nulle : ${fr(a)} + ${par(-a)} = 0.`, check: { k: 'oppose', a } };
  },
];

const T2003 = [
  (R) => {
    const a = R.int(1, 9); const b = R.int(2, 12); const k = R.int(2, 7); if (a === b) return null;
    return { question: `Quelle fraction est égale à ${a}/${b} ?`, answers: [`${a * k}/${b * k}`, `${a + k}/${b + k}`, `${a * k}/${b}`, `${b * k}/${a * k}`],
      explanation: `On multiplie le numérateur et le dénominateur par le même nombre ${k} : ${a}/${b} = ${a * k}/${b * k}.`, check: { k: 'egale', a, b, n: a * k, d: b * k } };
  },
  (R) => {
    const b = R.int(2, 9); const d = R.int(2, 9); const a = R.int(1, 2 * b); const c = R.int(1, 2 * d); if (b === d) return null;
    const s = a * d > c * b ? '>' : a * d < c * b ? '<' : '=';
    return { question: `Quel signe faut-il mettre entre ${a}/${b} et ${c}/${d} ?`, answers: [s, ...['<', '>', '='].filter((x) => x !== s)],
      explanation: `Même dénominateur ${b * d} : ${a}/${b} = ${a * d}/${b * d} et ${c}/${d} = ${c * b}/${b * d}, donc ${a}/${b} ${s} ${c}/${d}.`, check: { k: 'cmp', a, b, c, d } };
  },
  (R) => {
    const a = R.int(2, 30); const b = R.int(2, 30); const g = gcd(a, b); if (g === 1 || a === b) return null;
    return { question: `Quelle est la forme simplifiée au maximum de ${a}/${b} ?`, answers: [frac(a, b), `${a / 2 === Math.floor(a / 2) && b % 2 === 0 && g !== 2 ? `${a / 2}/${b / 2}` : `${b / g}/${a / g}`}`, `${a - 1}/${b - 1}`, `${a}/${b / g}`],
      explanation: `Le plus grand diviseur commun de ${a} et ${b} est ${g} : ${a}/${b} = ${a / g}/${b / g}.`, check: { k: 'simpl', a, b } };
  },
  (R) => {
    const n = R.int(1, 8); const d = R.int(3, 9); if (gcd(n, d) !== 1 || n >= d) return null;
    const whole = R.int(2, 6) * d;
    return { question: `Une classe de _town_ compte ${whole} élèves ; les ${n}/${d} sont des filles. Combien y a-t-il de filles ?`,
      answers: [fr((whole * n) / d), fr(whole - (whole * n) / d), fr(whole / d), fr(whole * n)], explanation: `${whole} ÷ ${d} × ${n} = ${fr((whole * n) / d)} filles.`,
      check: { k: 'fracde', n, d, q: whole } };
  },
];

const T2004 = [
  (R) => {
    const b = R.int(2, 9); const d = R.int(2, 9); const a = R.int(1, 9); const c = R.int(1, 9); if (b === d) return null;
    return { question: `Combien vaut la somme ${a}/${b} + ${c}/${d} (forme irréductible) ?`, answers: [frac(a * d + c * b, b * d), `${a + c}/${b + d}`, `${a + c}/${b * d}`, frac(a * c, b * d)],
      explanation: `Dénominateur commun ${lcm(b, d)} : ${a}/${b} + ${c}/${d} = ${(a * lcm(b, d)) / b}/${lcm(b, d)} + ${(c * lcm(b, d)) / d}/${lcm(b, d)} = ${frac(a * d + c * b, b * d)}.`, check: { k: 'fadd', a, b, c, d } };
  },
  (R) => {
    const b = R.int(2, 9); const d = R.int(2, 9); const a = R.int(1, 12); const c = R.int(1, 9); if (b === d || a * d <= c * b) return null;
    return { question: `Combien vaut la différence ${a}/${b} − ${c}/${d} (forme irréductible) ?`, answers: [frac(a * d - c * b, b * d), Math.abs(a - c) * b * d === (a * d - c * b) * Math.abs(b - d) ? null : `${Math.abs(a - c)}/${Math.abs(b - d)}`, frac(a * d + c * b, b * d), a - c <= 0 || a - c === a * d - c * b ? null : `${a - c}/${b * d}`, frac(a * c, b * d)],
      explanation: `Dénominateur commun ${lcm(b, d)} : ${(a * lcm(b, d)) / b}/${lcm(b, d)} − ${(c * lcm(b, d)) / d}/${lcm(b, d)} = ${frac(a * d - c * b, b * d)}.`, check: { k: 'fadd', a, b, c: -c, d } };
  },
  (R) => {
    const [b, d] = R.pick([[2, 3], [3, 4], [4, 5], [2, 5], [3, 5], [4, 6], [6, 8], [5, 10], [3, 8]]); const a = 1; const c = R.int(1, d - 2) || 1;
    if (a * d + c * b >= b * d) return null;
    return { question: `_name_ lit les ${a}/${b} d'un roman le samedi et les ${c}/${d} le dimanche. Quelle fraction du roman reste-t-il à lire ?`,
      answers: [frac(b * d - a * d - c * b, b * d), frac(a * d + c * b, b * d), ...[d - c, b + d - a - c].filter((t) => t * b * d !== (b * d - a * d - c * b) * (b + d)).map((t) => `${t}/${b + d}`)],
      explanation: `Lu : ${a}/${b} + ${c}/${d} = ${frac(a * d + c * b, b * d)} ; reste : 1 − ${frac(a * d + c * b, b * d)} = ${frac(b * d - a * d - c * b, b * d)}.`, check: { k: 'reste', a, b, c, d } };
  },
];

const T2005 = [
  (R) => {
    const x = R.int(2, 6); const unit = R.pick([250, 300, 400, 500, 600, 750, 800]); const z = R.int(2, 12); if (z === x) return null;
    const food = R.pick(['kg de riz', 'kg de sucre', 'kg de haricots', 'litres d\'huile']);
    return { question: `Au marché de _town_, ${x} ${food} coûtent ${fr(x * unit)} _currency_. Combien coûtent ${z} ${food}, en _currency_ ?`,
      answers: [fr(z * unit), fr(x * unit + z), fr(z * unit + unit), fr((x * unit) / z)], explanation: `Prix d'une unité : ${fr(x * unit)} ÷ ${x} = ${unit} ; pour ${z} : ${z} × ${unit} = ${fr(z * unit)} _currency_.`,
      check: { k: 'q4', x, y: x * unit, z } };
  },
  (R) => {
    const k = R.pick([1.5, 2, 2.5, 3, 4, 5, 0.5]); const xs = [R.int(2, 5), R.int(6, 9), R.int(10, 14)];
    return { question: `Le tableau de proportionnalité associe ${xs.join(' ; ')} à ${xs.map((x) => fr(x * k)).join(' ; ')}. Quel est le coefficient de proportionnalité ?`,
      answers: [fr(k), asFraction(1 / k), fr(xs[1] * k - xs[0] * k), fr(k + 1)], explanation: `On divise une valeur de la seconde ligne par la valeur correspondante de la première : ${fr(xs[0] * k)} ÷ ${xs[0]} = ${fr(k)}.`,
      check: { k: 'coef', x: xs[0], y: xs[0] * k } };
  },
  (R) => {
    const v = R.pick([40, 45, 50, 60, 70, 80, 90]); const t = R.int(2, 5); const t2 = R.int(2, 7); if (t === t2) return null;
    return { question: `Un car roule à vitesse constante : il parcourt ${v * t} km en ${t} h. Quelle distance parcourt-il en ${t2} h ?`,
      answers: [`${v * t2} km`, `${v * t + t2} km`, `${v * t * t2} km`, `${v} km`], explanation: `Distance en 1 h : ${v * t} ÷ ${t} = ${v} km ; en ${t2} h : ${v} × ${t2} = ${v * t2} km.`, check: { k: 'q4km', x: t, y: v * t, z: t2 } };
  },
];

const T2006 = [
  (R) => {
    const p = R.pick([5, 10, 15, 20, 25, 30, 40, 50, 75]); const q = R.int(2, 40) * 20;
    return { question: `Combien font ${p} % de ${fr(q)} ?`, answers: [fr((q * p) / 100), fr(q / p), fr(q - (q * p) / 100), fr(q * p)],
      explanation: `${p} % de ${fr(q)} = ${fr(q)} × ${p} ÷ 100 = ${fr((q * p) / 100)}.`, check: { k: 'pct', p, q } };
  },
  (R) => {
    const p = R.pick([10, 20, 25, 30, 40, 50]); const q = R.int(5, 60) * 100;
    return { question: `Dans une boutique de _town_, un sac coûte ${fr(q)} _currency_. Pendant les soldes, son prix baisse de ${p} %. Quel est le nouveau prix, en _currency_ ?`,
      answers: [fr(q - (q * p) / 100), fr((q * p) / 100), fr(q - p), fr(q + (q * p) / 100)], explanation: `Baisse : ${fr(q)} × ${p} ÷ 100 = ${fr((q * p) / 100)} ; nouveau prix : ${fr(q)} − ${fr((q * p) / 100)} = ${fr(q - (q * p) / 100)} _currency_.`,
      check: { k: 'remise', p, q } };
  },
  (R) => {
    const n = R.pick([10000, 25000, 50000, 100000, 200000, 500000]); const d = R.int(2, 12);
    const km = (d * n) / 100000;
    return { question: `Sur une carte à l'échelle 1/${fr(n)}, deux villes sont à ${d} cm l'une de l'autre. Quelle est la distance réelle ?`,
      answers: [`${fr(km)} km`, `${fr(km * 10)} km`, `${fr(km / 10)} km`, `${fr(d * n)} km`], explanation: `1 cm sur la carte représente ${fr(n)} cm, soit ${fr(n / 100000)} km ; ${d} cm représentent ${d} × ${fr(n / 100000)} = ${fr(km)} km.`,
      check: { k: 'echelle', n, d } };
  },
  (R) => {
    const total = R.pick([20, 25, 40, 50]); const part = R.int(1, total - 1); if ((part * 100) % total) return null;
    return { question: `Dans une classe de ${total} élèves, ${part} sont venus à pied. Quel pourcentage des élèves est venu à pied ?`,
      answers: [`${fr((part * 100) / total)} %`, `${part} %`, `${fr(100 - (part * 100) / total)} %`, `${fr((total * 100) / part)} %`].filter(Boolean),
      explanation: `${part} ÷ ${total} × 100 = ${fr((part * 100) / total)} %.`, check: { k: 'part', part, total } };
  },
];

// Triangle ABC drawn from its angles at A and B, base AB horizontal.
function triangleFigure(A, B, marks) {
  const a = (A * Math.PI) / 180; const b = (B * Math.PI) / 180;
  const base = 240; const t = base * Math.sin(b) / Math.sin(a + b);
  let C = [30 + t * Math.cos(a), 170 - t * Math.sin(a)];
  let pts = [[30, 170], [30 + base, 170], C];
  const minY = Math.min(...pts.map((p) => p[1]));
  if (minY < 25) { const k = 145 / (170 - minY); pts = pts.map(([x, y]) => [30 + (x - 30) * k, 170 - (170 - y) * k]); C = pts[2]; }
  let body = poly2(pts, '#fff8e6') + ['A', 'B', 'C'].map((n, i) => vertexLabel(pts, i, n)).join('');
  const inward = (i, t) => { const cx = (pts[0][0] + pts[1][0] + pts[2][0]) / 3; const cy = (pts[0][1] + pts[1][1] + pts[2][1]) / 3; const [x, y] = pts[i]; const l = Math.hypot(cx - x, cy - y); return label(x + (30 * (cx - x)) / l, y + (30 * (cy - y)) / l + 5, t, ' fill="#c0392b" font-size="12"'); };
  marks.forEach((m, i) => { if (m) body += inward(i, m); });
  return svg(310, 200, body);
}

const T2007 = [
  (R) => {
    const A = R.int(30, 100); const B = R.int(25, 150 - A); const C = 180 - A - B;
    return { question: `Sur la figure, l'angle en A mesure ${A}° et l'angle en B mesure ${B}°. Combien mesure l'angle en C ?`,
      answers: [`${C}°`, `${360 - A - B}°`, `${Math.abs(A - B) || 15}°`, `${90 - (A + B) / 2 > 0 ? 90 : C + 10}°`], explanation: `La somme des angles d'un triangle vaut 180° : 180° − ${A}° − ${B}° = ${C}°.`,
      check: { k: 'tri3', A, B }, svg: triangleFigure(A, B, [`${A}°`, `${B}°`, '?']) };
  },
  (R) => {
    const x = 2 * R.int(10, 70); const base = (180 - x) / 2;
    return { question: `Le triangle ABC est isocèle en C et l'angle au sommet C mesure ${x}°. Combien mesure chacun des angles à la base ?`,
      answers: [`${base}°`, `${180 - x}°`, `${x}°`, `${x / 2}°`], explanation: `Les angles à la base sont égaux : (180° − ${x}°) ÷ 2 = ${base}°.`,
      check: { k: 'isoBase', x }, svg: triangleFigure(base, base, ['', '', `${x}°`]) };
  },
  (R) => {
    const b = R.int(20, 85); if (b === 60) return null;
    return { question: `Le triangle ABC est isocèle en C et l'angle en A mesure ${b}°. Combien mesure l'angle au sommet C ?`,
      answers: [`${180 - 2 * b}°`, `${180 - b}°`, `${b}°`, `${fr(90 - b / 2)}°`], explanation: `L'angle en B vaut aussi ${b}° : C = 180° − 2 × ${b}° = ${180 - 2 * b}°.`,
      check: { k: 'isoTop', b }, svg: triangleFigure(b, b, [`${b}°`, '', '?']) };
  },
  (R) => {
    const x = R.int(15, 75); if (x === 45) return null;
    return { question: `Un triangle ABC est rectangle en A et l'angle en B mesure ${x}°. Combien mesure l'angle en C ?`,
      answers: [`${90 - x}°`, `${180 - x}°`, `${x}°`, `${90 + x}°`], explanation: `Les deux angles aigus d'un triangle rectangle sont complémentaires : 90° − ${x}° = ${90 - x}°.`, check: { k: 'rectAigu', x } };
  },
];

// A grid with the centre O, the point A and four candidate points.
function symFigure(O, A, cands) {
  const xs = [O, A, ...cands.map((c) => c.p)].map((p) => p[0]); const ys = [O, A, ...cands.map((c) => c.p)].map((p) => p[1]);
  const x0 = Math.min(...xs) - 1; const x1 = Math.max(...xs) + 1; const y0 = Math.min(...ys) - 1; const y1 = Math.max(...ys) + 1;
  const u = 26; const X = (x) => 10 + (x - x0) * u; const Y = (y) => 10 + (y1 - y) * u;
  let body = '';
  for (let x = x0; x <= x1; x++) body += `<line x1="${X(x)}" y1="${Y(y0)}" x2="${X(x)}" y2="${Y(y1)}" stroke="#ddd"/>`;
  for (let y = y0; y <= y1; y++) body += `<line x1="${X(x0)}" y1="${Y(y)}" x2="${X(x1)}" y2="${Y(y)}" stroke="#ddd"/>`;
  const pt = (p, n, col) => `<circle cx="${X(p[0])}" cy="${Y(p[1])}" r="3.5" fill="${col}"/><text x="${X(p[0]) + 6}" y="${Y(p[1]) - 5}" fill="${col}">${n}</text>`;
  body += pt(O, 'O', '#c0392b') + pt(A, 'A', '#1a4d8f') + cands.map((c) => pt(c.p, c.n, '#000')).join('');
  return svg((x1 - x0) * u + 20, (y1 - y0) * u + 20, body);
}

const T2008 = [
  (R) => {
    const O = [0, 0]; const A = [R.nz(-4, 4), R.nz(-3, 3)]; if (Math.abs(A[0]) < 2 && Math.abs(A[1]) < 2) return null;
    const S = [-A[0], -A[1]];
    const wrong = [[A[0], -A[1]], [-A[0], A[1]], [-A[1], -A[0]], [S[0] + R.sign(), S[1]]]
      .filter((p) => !(p[0] === S[0] && p[1] === S[1]) && !(p[0] === A[0] && p[1] === A[1]) && !(p[0] === 0 && p[1] === 0));
    const uniq = []; for (const p of wrong) if (!uniq.some((q) => q[0] === p[0] && q[1] === p[1])) uniq.push(p);
    const names = ['E', 'F', 'G', 'H']; const all = [S, ...uniq.slice(0, 3)];
    const order = all.map((p, i) => ({ p, i, r: R.rng() })).sort((x, y) => x.r - y.r);
    const cands = order.map((c, j) => ({ p: c.p, n: names[j], i: c.i }));
    const right = cands.find((c) => c.i === 0).n;
    return { question: 'Sur le quadrillage, quel point est le symétrique du point A par rapport au point O ?', answers: [`Le point ${right}`, ...cands.filter((c) => c.i !== 0).map((c) => `Le point ${c.n}`)],
      explanation: `Le symétrique de A par rapport à O est le point tel que O soit le milieu du segment qui le joint à A : on part de A, on va jusqu'à O, puis on refait le même déplacement (${fr(-A[0])} en largeur, ${fr(-A[1])} en hauteur).`,
      check: { k: 'symc', A, cands: cands.map((c) => [c.n, c.p]) }, svg: symFigure(O, A, cands) };
  },
  (R) => {
    const a = R.nz(-9, 9); const b = R.nz(-9, 9);
    return { question: `Dans un repère d'origine O, quel est le symétrique du point A(${fr(a)} ; ${fr(b)}) par rapport à O ?`,
      answers: [`A'(${fr(-a)} ; ${fr(-b)})`, `A'(${fr(a)} ; ${fr(-b)})`, `A'(${fr(-a)} ; ${fr(b)})`, `A'(${fr(b)} ; ${fr(a)})`], explanation: 'La symétrie de centre O change les deux coordonnées en leurs opposées.', check: { k: 'symO', a, b } };
  },
  (R) => {
    const l = R.int(3, 15) + R.pick([0, 0.5]); const what = R.pick(['segment', 'angle']);
    if (what === 'angle') {
      const x = R.int(20, 160);
      return { question: `Par une symétrie centrale, l'angle xOy de ${x}° a pour image l'angle x'O'y'. Combien mesure l'angle x'O'y' ?`,
        answers: [`${x}°`, `${180 - x}°`, `${2 * x}°`, `${360 - x}°`], explanation: 'La symétrie centrale conserve les mesures des angles.', check: { k: 'conserve', v: `${x}°` } };
    }
    return { question: `Par une symétrie centrale, un segment [AB] de ${fr(l)} cm a pour image le segment [A'B']. Combien mesure [A'B'] ?`,
      answers: [`${fr(l)} cm`, `${fr(2 * l)} cm`, `${fr(l / 2)} cm`, `${fr(l + 1)} cm`], explanation: 'La symétrie centrale conserve les longueurs.', check: { k: 'conserve', v: `${fr(l)} cm` } };
  },
];

function paraFigure(b, h, kind) {
  const s = Math.min(22, 200 / b); const off = kind === 'para' ? 40 : 60;
  const pts = kind === 'para' ? [[20, 20 + h * s], [20 + b * s, 20 + h * s], [20 + b * s + off, 20], [20 + off, 20]] : [[20, 20 + h * s], [20 + b * s, 20 + h * s], [20 + off, 20]];
  const foot = [20 + off, 20 + h * s];
  let body = poly2(pts, '#eef5ff') + line(20 + off, 20, foot[0], foot[1], ' stroke-dasharray="4 3"') + label(20 + off + 26, 20 + (h * s) / 2 + 5, `${fr(h)} cm`, ' fill="#c0392b"');
  body += sideLabel(pts, 0, 1, `${fr(b)} cm`);
  return svg(Math.round(40 + b * s + off), Math.round(50 + h * s), body);
}

const T2009 = [
  (R) => {
    const b = R.int(4, 12); const h = R.int(2, 8);
    return { question: 'Sur la figure, quelle est l\'aire du parallélogramme (base et hauteur indiquées) ?', answers: [`${b * h} cm²`, `${fr((b * h) / 2)} cm²`, `${2 * (b + h)} cm²`, `${b + h} cm²`],
      explanation: `Aire du parallélogramme = base × hauteur = ${b} × ${h} = ${b * h} cm².`, check: { k: 'para', b, h }, svg: paraFigure(b, h, 'para') };
  },
  (R) => {
    const b = R.int(4, 12); const h = R.int(2, 9);
    return { question: 'Sur la figure, quelle est l\'aire du triangle (base et hauteur indiquées) ?', answers: [`${fr((b * h) / 2)} cm²`, `${b * h} cm²`, `${b + h} cm²`, `${fr((b + h) / 2)} cm²`],
      explanation: `Aire du triangle = base × hauteur ÷ 2 = ${b} × ${h} ÷ 2 = ${fr((b * h) / 2)} cm².`, check: { k: 'tri', b, h }, svg: paraFigure(b, h, 'tri') };
  },
  (R) => {
    const r = R.int(2, 15);
    return { question: `Quelle est l'aire d'un disque de rayon ${r} cm ? (On prend π ≈ 3,14.)`, answers: [`${fr(3.14 * r * r)} cm²`, `${fr(2 * 3.14 * r)} cm²`, `${fr(3.14 * 2 * r * 2 * r)} cm²`, `${fr(3.14 * r)} cm²`],
      explanation: `Aire = π × rayon × rayon ≈ 3,14 × ${r} × ${r} = ${fr(3.14 * r * r)} cm².`, check: { k: 'disque', r } };
  },
  (R) => {
    const L = R.int(10, 40); const l = R.int(5, L - 2); const p = R.pick([100, 150, 200, 250]);
    return { question: `Un terrain rectangulaire de ${L} m sur ${l} m, à _town_, doit être couvert de gazon à ${p} _currency_ le mètre carré. Quel est le coût, en _currency_ ?`,
      answers: [fr(L * l * p), fr(2 * (L + l) * p), fr((L + l) * p), fr(L * l + p)], explanation: `Aire : ${L} × ${l} = ${L * l} m² ; coût : ${L * l} × ${p} = ${fr(L * l * p)} _currency_.`, check: { k: 'gazon', L, l, p } };
  },
];

const TOPICS = [
  ['addition-et-soustraction-des-relatifs', 2001, 'Nombres relatifs: Addition et soustraction', T2001],
  ['droite-graduee-et-comparaison', 2002, 'Nombres relatifs: Droite graduée, distance et comparaison', T2002],
  ['fractions-egales-et-comparaison', 2003, 'Fractions: Fractions égales, simplification et comparaison', T2003],
  ['somme-et-difference-de-fractions', 2004, 'Fractions: Somme et différence de fractions', T2004],
  ['proportionnalite', 2005, 'Proportionnalité: Quatrième proportionnelle et coefficient', T2005],
  ['pourcentages-et-echelles', 2006, 'Proportionnalité: Pourcentages et échelles', T2006],
  ['somme-des-angles-d-un-triangle', 2007, 'Géométrie: Somme des angles d\'un triangle', T2007],
  ['symetrie-centrale', 2008, 'Géométrie: La symétrie centrale', T2008],
  ['aires-parallelogramme-triangle-disque', 2009, 'Mesures: Aires du parallélogramme, du triangle et du disque', T2009],
];

export function topics() {
  const taken = new Set();
  return TOPICS.map(([file, id, name, makers]) => topic({ cls: 'f2', file, id, name, makers, count: 20, taken }));
}

// The keys again, by other roads (fractions from decimal values, positions compared...).
export function solve(c) {
  switch (c.k) {
    case 'add': return fr(c.b + c.a);
    case 'sub': return fr(-(c.b - c.a));
    case 'add3': return fr([c.a, c.b, c.c].reduce((s, x) => s + x, 0));
    case 'abscisse': return fr(c.x);
    case 'dist': return fr(Math.max(c.a, c.b) - Math.min(c.a, c.b));
    case 'min': return fr(Math.min(...c.list));
    case 'oppose': return fr(0 - c.a);
    case 'egale': return Math.abs(c.n / c.d - c.a / c.b) < 1e-12 ? `${c.n}/${c.d}` : 'différente';
    case 'cmp': { const x = c.a / c.b - c.c / c.d; return Math.abs(x) < 1e-12 ? '=' : x > 0 ? '>' : '<'; }
    case 'simpl': return asFraction(c.a / c.b);
    case 'fracde': return fr((c.q / c.d) * c.n);
    case 'fadd': return asFraction(c.a / c.b + c.c / c.d);
    case 'reste': return asFraction(1 - c.a / c.b - c.c / c.d);
    case 'q4': return fr((c.y * c.z) / c.x);
    case 'q4km': return `${fr((c.y / c.x) * c.z)} km`;
    case 'coef': return fr(c.y / c.x);
    case 'pct': return fr(c.q * (c.p / 100));
    case 'remise': return fr(c.q * (1 - c.p / 100));
    case 'echelle': return `${fr((c.n * c.d) / 100 / 1000)} km`;
    case 'part': return `${fr((c.part / c.total) * 100)} %`;
    case 'tri3': return `${180 - (c.A + c.B)}°`;
    case 'isoBase': return `${90 - c.x / 2}°`;
    case 'isoTop': return `${180 - c.b - c.b}°`;
    case 'rectAigu': return `${180 - 90 - c.x}°`;
    case 'symc': { const hit = c.cands.find(([, p]) => p[0] + c.A[0] === 0 && p[1] + c.A[1] === 0); return `Le point ${hit[0]}`; }
    case 'symO': return `A'(${fr(-c.a)} ; ${fr(-c.b)})`;
    case 'conserve': return c.v;
    case 'para': return `${c.h * c.b} cm²`;
    case 'tri': return `${fr(c.h * c.b * 0.5)} cm²`;
    case 'disque': return `${fr(3.14 * c.r ** 2)} cm²`;
    case 'gazon': return fr(c.p * c.l * c.L);
    default: throw new Error(`unknown check ${c.k}`);
  }
}

