// Mathématiques, Sixième: nombres entiers, fractions, angles, périmètres et
// aires, nombres décimaux et conversions.
import { fr, gcd, label, line, poly2, rightMark, sideLabel, svg, topic, vertexLabel } from './_outils.mjs';

export const subject = 'Mathematique';

const PLACES = ['unités', 'dizaines', 'centaines', 'unités de mille', 'dizaines de mille', 'centaines de mille'];
const UNITS = { m: ['km', 'hm', 'dam', 'm', 'dm', 'cm', 'mm'], g: ['kg', 'hg', 'dag', 'g', 'dg', 'cg', 'mg'], L: ['kL', 'hL', 'daL', 'L', 'dL', 'cL', 'mL'] };

// A number with six different digits, the first not zero.
function distinctDigits(R, len) {
  const digits = [];
  while (digits.length < len) {
    const d = R.int(digits.length ? 0 : 1, 9);
    if (!digits.includes(d)) digits.push(d);
  }
  return Number(digits.join(''));
}

// Angle figure: rays from O at the given directions (degrees), named points.
function rays(list, arcs = []) {
  const O = [150, 130];
  let body = '';
  for (const [deg, name, len = 110] of list) {
    const r = (deg * Math.PI) / 180;
    const P = [O[0] + len * Math.cos(r), O[1] - len * Math.sin(r)];
    body += line(O[0], O[1], P[0], P[1]) + label(O[0] + (len + 12) * Math.cos(r), O[1] - (len + 12) * Math.sin(r) + 5, name);
  }
  for (const [d1, d2, t, rad = 30] of arcs) {
    const a1 = (d1 * Math.PI) / 180; const a2 = (d2 * Math.PI) / 180;
    const p1 = [O[0] + rad * Math.cos(a1), O[1] - rad * Math.sin(a1)];
    const p2 = [O[0] + rad * Math.cos(a2), O[1] - rad * Math.sin(a2)];
    body += `<path d="M${p1[0].toFixed(1)},${p1[1].toFixed(1)} A${rad},${rad} 0 0 0 ${p2[0].toFixed(1)},${p2[1].toFixed(1)}" fill="none" stroke="#c0392b"/>`;
    if (t) { const m = (a1 + a2) / 2; body += label(O[0] + (rad + 16) * Math.cos(m), O[1] - (rad + 16) * Math.sin(m) + 5, t, ' fill="#c0392b" font-size="12"'); }
  }
  return svg(300, 160, body + label(O[0], O[1] + 20, 'O'));
}

const T1001 = [
  (R) => {
    const n = distinctDigits(R, 6); const p = R.int(1, 4);
    const digit = Math.floor(n / 10 ** p) % 10;
    const others = [p - 1, p + 1, 5 - p].filter((x) => x >= 0 && x <= 5 && x !== p).map((x) => String(Math.floor(n / 10 ** x) % 10));
    return { question: `Dans le nombre ${fr(n)}, quel est le chiffre des ${PLACES[p]} ?`, answers: [String(digit), ...others],
      explanation: `En partant de la droite : unités, dizaines, centaines, unités de mille… Le chiffre des ${PLACES[p]} est ${digit}.`, check: { k: 'chiffre', n, p } };
  },
  (R) => {
    const n = R.int(10001, 99999); const p = R.pick([1, 2, 3]);
    const u = 10 ** p; const r = Math.round(n / u) * u;
    if (n % u === 0 || (n % u) * 2 === u) return null;
    const names = ['', 'dizaine', 'centaine', 'unité de mille'];
    return { question: `Quel est l'arrondi de ${fr(n)} à la ${names[p]} près ?`, answers: [fr(r), fr(Math.floor(n / u) * u === r ? r + u : r - u), fr(Math.round(n / (u * 10)) * u * 10), fr(Math.floor(n / u))],
      explanation: `On regarde le chiffre juste à droite de celui des ${PLACES[p]} : ${Math.floor(n / 10 ** (p - 1)) % 10 >= 5 ? 'il vaut 5 ou plus, on arrondit au-dessus' : 'il est inférieur à 5, on garde'}. L'arrondi est ${fr(r)}.`,
      check: { k: 'arrondi', n, p } };
  },
  (R) => {
    const q = R.int(3, 12); const p = R.pick([125, 150, 175, 200, 225, 250, 300, 350, 400, 450]);
    const item = R.pick(['cahiers', 'stylos à bille', 'règles', 'beignets', 'mangues', 'bouteilles d\'eau']);
    return { question: `_name_ achète ${q} ${item} à ${p} _currency_ l'unité dans une boutique de _town_. Quel est le prix total, en _currency_ ?`,
      answers: [fr(q * p), fr(q + p), fr((q - 1) * p), fr(q * p + p)], explanation: `Prix total = ${q} × ${p} = ${fr(q * p)} _currency_.`, check: { k: 'produit', a: q, b: p } };
  },
  (R) => {
    const b = R.int(6, 25); const qt = R.int(12, 90); const r = R.int(1, b - 1); const a = b * qt + r;
    return { question: `Dans la division euclidienne de ${fr(a)} par ${b}, quel est le reste ?`, answers: [String(r), String(qt), String(r + 1), String(b - r)],
      explanation: `${fr(a)} = ${b} × ${qt} + ${r} avec ${r} < ${b} : le quotient est ${qt} et le reste ${r}.`, check: { k: 'reste', a, b } };
  },
  (R) => {
    const b = R.int(6, 25); const qt = R.int(12, 90); const r = R.int(0, b - 1); const a = b * qt + r;
    return { question: `Dans la division euclidienne de ${fr(a)} par ${b}, quel est le quotient ?`, answers: [String(qt), String(qt + 1), String(r), String(qt - 1)],
      explanation: `${b} × ${qt} = ${fr(b * qt)} ≤ ${fr(a)} < ${fr(b * (qt + 1))} = ${b} × ${qt + 1} : le quotient est ${qt} (reste ${r}).`, check: { k: 'quotient', a, b } };
  },
];

const T1002 = [
  (R) => {
    const d = R.pick([2, 3, 4, 5, 6, 8, 10]); const n = R.int(1, d - 1); const q = d * R.int(3, 30);
    return { question: `Combien ${n === 1 ? 'fait le' : 'font les'} ${n}/${d} de ${fr(q)} ?`, answers: [fr((q / d) * n), fr(q / d), fr(q * n), fr(q - n)],
      explanation: `${fr(q)} ÷ ${d} = ${fr(q / d)}, puis ${fr(q / d)} × ${n} = ${fr((q / d) * n)}.`, check: { k: 'fracde', n, d, q } };
  },
  (R) => {
    const d = R.pick([4, 5, 8, 10]); const n = R.int(1, d - 1); const q = d * 50 * R.int(2, 20);
    return { question: `_name_ reçoit ${fr(q)} _currency_ et dépense ${n === 1 ? 'le' : 'les'} ${n}/${d} de cette somme au marché de _town_. Quelle somme, en _currency_, a été dépensée ?`,
      answers: [fr((q / d) * n), fr(q - (q / d) * n), fr(q / d), Number.isInteger((q / n) * d) ? fr((q / n) * d) : null, fr((q / d) * (n + 1))], explanation: `${n === 1 ? 'Le' : 'Les'} ${n}/${d} de ${fr(q)} : ${fr(q)} ÷ ${d} × ${n} = ${fr((q / d) * n)} _currency_.`, check: { k: 'fracde', n, d, q } };
  },
  (R) => {
    const a = R.int(1, 9); const b = R.int(a + 1, 12); if (gcd(a, b) !== 1) return null;
    const k = R.int(2, 9); const n = a * k; const d = b * k;
    return { question: `Quelle est la forme irréductible de la fraction ${n}/${d} ?`, answers: [`${a}/${b}`, `${n / gcd(n, 2) === n ? n + 1 : n / 2}/${d / gcd(d, 2) === d ? d + 1 : d / 2}`, `${b}/${a}`, `${a + 1}/${b + 1}`],
      explanation: `${n} et ${d} sont tous deux divisibles par ${k} : ${n}/${d} = ${a}/${b}, et ${a} et ${b} n'ont plus de diviseur commun autre que 1.`, check: { k: 'simpl', n, d } };
  },
  (R) => {
    const d = R.pick([3, 4, 5, 6, 7, 8, 9]); const ns = new Set();
    while (ns.size < 4) ns.add(R.int(1, 2 * d));
    const list = [...ns].sort((x, y) => y - x);
    return { question: `Parmi ces fractions de même dénominateur, laquelle est la plus grande : ${[...ns].map((n) => `${n}/${d}`).join(' ; ')} ?`,
      answers: list.map((n) => `${n}/${d}`), explanation: `Avec le même dénominateur ${d}, la plus grande fraction est celle qui a le plus grand numérateur : ${list[0]}/${d}.`, check: { k: 'max', fr: [...ns].map((n) => [n, d]) } };
  },
  (R) => {
    const n = R.int(1, 9); const ds = new Set(); while (ds.size < 4) ds.add(R.int(2, 12));
    const list = [...ds].sort((x, y) => x - y);
    return { question: `Parmi ces fractions de même numérateur, laquelle est la plus grande : ${[...ds].map((d) => `${n}/${d}`).join(' ; ')} ?`,
      answers: list.map((d) => `${n}/${d}`), explanation: `Avec le même numérateur, la plus grande fraction est celle qui a le plus petit dénominateur : ${n}/${list[0]}.`, check: { k: 'max', fr: [...ds].map((d) => [n, d]) } };
  },
];

const T1003 = [
  (R) => {
    const x = R.pick([25, 35, 40, 55, 65, 70, 85, 90, 95, 110, 125, 140, 150, 165, 180]);
    const nat = (v) => (v < 90 ? 'aigu' : v === 90 ? 'droit' : v < 180 ? 'obtus' : 'plat');
    return { question: `Un angle mesure ${x}°. Quelle est sa nature ?`, answers: [`Un angle ${nat(x)}`, ...['aigu', 'droit', 'obtus', 'plat'].filter((t) => t !== nat(x)).map((t) => `Un angle ${t}`)],
      explanation: 'Un angle aigu mesure moins de 90°, un angle droit 90°, un angle obtus entre 90° et 180°, un angle plat 180°.', check: { k: 'nature', x } };
  },
  (R) => {
    const x = 5 * R.int(5, 31);
    return { question: `Sur la figure, les points A, O et C sont alignés et l'angle AOB mesure ${x}°. Combien mesure l'angle BOC ?`,
      answers: [`${180 - x}°`, `${x}°`, `${Math.abs(90 - x) || 45}°`, `${360 - x}°`], explanation: `Les angles AOB et BOC forment un angle plat : BOC = 180° − ${x}° = ${180 - x}°.`,
      check: { k: 'suppl', x }, svg: rays([[0, 'C'], [180, 'A'], [180 - x, 'B']], [[180 - x, 180, `${x}°`, 28]]) };
  },
  (R) => {
    const x = R.int(8, 82); if (x === 45) return null;
    return { question: `Deux angles sont complémentaires et l'un d'eux mesure ${x}°. Combien mesure l'autre ?`,
      answers: [`${90 - x}°`, `${180 - x}°`, `${x}°`, `${90 + x}°`], explanation: `Deux angles complémentaires ont pour somme 90° : 90° − ${x}° = ${90 - x}°.`, check: { k: 'compl', x } };
  },
  (R) => {
    const x = 2 * R.int(20, 80); const b = R.int(0, 20);
    return { question: `Sur la figure, la demi-droite [OM) est la bissectrice de l'angle AOB, qui mesure ${x}°. Combien mesure l'angle AOM ?`,
      answers: [`${x / 2}°`, `${x}°`, `${2 * x}°`, `${180 - x}°`], explanation: `La bissectrice partage l'angle en deux angles égaux : ${x}° ÷ 2 = ${x / 2}°.`,
      check: { k: 'bissec', x }, svg: rays([[b, 'A'], [b + x, 'B'], [b + x / 2, 'M', 90]], [[b, b + x, `${x}°`, 30]]) };
  },
  (R) => {
    const x = R.int(20, 70); const y = R.int(20, 80);
    return { question: `Sur la figure, l'angle AOB mesure ${x}° et l'angle BOC mesure ${y}°. Combien mesure l'angle AOC ?`,
      answers: [`${x + y}°`, `${Math.abs(x - y) || 10}°`, `${180 - x - y}°`, `${90 + x}°`], explanation: `Les angles AOB et BOC sont adjacents : AOC = ${x}° + ${y}° = ${x + y}°.`,
      check: { k: 'somme-angles', x, y }, svg: rays([[10, 'A'], [10 + x, 'B'], [10 + x + y, 'C']], [[10, 10 + x, `${x}°`, 30], [10 + x, 10 + x + y, `${y}°`, 50]]) };
  },
];

function rectFigure(L, l, unit = 'cm') {
  const s = Math.min(200 / L, 100 / l);
  const pts = [[40, 20], [40 + L * s, 20], [40 + L * s, 20 + l * s], [40, 20 + l * s]];
  return svg(Math.round(80 + L * s), Math.round(60 + l * s), poly2(pts, '#eef5ff') + sideLabel(pts, 0, 1, `${fr(L)} ${unit}`) + sideLabel(pts, 1, 2, `${fr(l)} ${unit}`));
}

const T1004 = [
  (R) => {
    const L = R.int(5, 15); const l = R.int(2, L - 1);
    return { question: 'Sur la figure, quel est le périmètre du rectangle ?', answers: [`${2 * (L + l)} cm`, `${L * l} cm`, `${L + l} cm`, `${2 * L * l} cm`],
      explanation: `Périmètre = 2 × (longueur + largeur) = 2 × (${L} + ${l}) = ${2 * (L + l)} cm.`, check: { k: 'rect', L, l, w: 'p' }, svg: rectFigure(L, l) };
  },
  (R) => {
    const L = R.int(4, 14); const l = R.int(2, L - 1);
    return { question: 'Sur la figure, quelle est l\'aire du rectangle ?', answers: [`${L * l} cm²`, `${2 * (L + l)} cm²`, `${L + l} cm²`, `${L * l * 2} cm²`],
      explanation: `Aire = longueur × largeur = ${L} × ${l} = ${L * l} cm².`, check: { k: 'rect', L, l, w: 'a' }, svg: rectFigure(L, l) };
  },
  (R) => {
    const a = R.int(3, 12); const b = R.int(3, 12); if (a === b) return null;
    const pts = [[30, 20], [30, 20 + b * 9], [30 + a * 14, 20 + b * 9]];
    return { question: 'Sur la figure, le triangle ABC est rectangle en B. Quelle est son aire ?', answers: [`${fr((a * b) / 2)} cm²`, `${a * b} cm²`, `${a + b} cm²`, `${fr((a + b) / 2)} cm²`],
      explanation: `L'aire d'un triangle rectangle est la moitié de celle du rectangle de côtés ${a} cm et ${b} cm : ${a} × ${b} ÷ 2 = ${fr((a * b) / 2)} cm².`,
      check: { k: 'trirect', a, b },
      svg: svg(Math.round(80 + a * 14), Math.round(50 + b * 9), poly2(pts, '#eef5ff') + rightMark(pts[0], pts[1], pts[2]) + vertexLabel(pts, 0, 'A') + vertexLabel(pts, 1, 'B') + vertexLabel(pts, 2, 'C') + sideLabel(pts, 0, 1, `${b} cm`) + sideLabel(pts, 1, 2, `${a} cm`)) };
  },
  (R) => {
    const c = R.int(8, 60);
    return { question: `Un champ carré près de _town_ a un côté de ${c} m. Combien de mètres de fil faut-il pour en faire une fois le tour ?`,
      answers: [`${4 * c} m`, `${c * c} m`, `${2 * c} m`, `${4 * c + 4} m`], explanation: `Périmètre du carré = 4 × côté = 4 × ${c} = ${4 * c} m.`, check: { k: 'carre', c, w: 'p' } };
  },
  (R) => {
    const c = R.int(4, 30);
    return { question: `Quelle est l'aire d'un carré de ${c} m de côté ?`, answers: [`${c * c} m²`, `${4 * c} m²`, `${2 * c} m²`, `${c * c * 2} m²`],
      explanation: `Aire du carré = côté × côté = ${c} × ${c} = ${c * c} m².`, check: { k: 'carre', c, w: 'a' } };
  },
  (R) => {
    const r = R.int(2, 20);
    return { question: `Quel est le périmètre d'un cercle de rayon ${r} cm ? (On prend π ≈ 3,14.)`, answers: [`${fr(2 * 3.14 * r)} cm`, `${fr(3.14 * r)} cm`, `${fr(3.14 * r * r)} cm`, `${fr(2 * 3.14 * r + 1)} cm`],
      explanation: `Périmètre = 2 × π × rayon ≈ 2 × 3,14 × ${r} = ${fr(2 * 3.14 * r)} cm.`, check: { k: 'cercle', r } };
  },
];

const T1005 = [
  (R) => {
    const kind = R.pick(Object.keys(UNITS)); const list = UNITS[kind];
    const i = R.int(0, 5); const j = R.int(i + 1, Math.min(6, i + 3));
    const v = R.int(1, 99) / R.pick([1, 10]); const res = v * 10 ** (j - i);
    const [from, to] = R.rng() < 0.5 ? [i, j] : [j, i];
    const val = from === i ? v : res; const ans = from === i ? res : v;
    return { question: `Combien font ${fr(val)} ${list[from]} en ${list[to]} ?`, answers: [`${fr(ans)} ${list[to]}`, `${fr(ans * 10)} ${list[to]}`, `${fr(ans / 10)} ${list[to]}`, `${fr(val)} ${list[to]}`],
      explanation: `Entre ${list[Math.min(from, to)]} et ${list[Math.max(from, to)]}, il y a un facteur ${fr(10 ** (j - i))} : ${fr(val)} ${list[from]} = ${fr(ans)} ${list[to]}.`,
      check: { k: 'conv', kind, val, from, to } };
  },
  (R) => {
    const base = R.int(1, 9); const set = new Set();
    while (set.size < 4) { const d = R.pick([10, 100, 1000]); set.add(base + R.int(1, d - 1) / d); }
    const list = [...set].sort((x, y) => y - x);
    return { question: `Quel est le plus grand de ces nombres : ${[...set].map((x) => fr(x)).join(' ; ')} ?`, answers: list.map((x) => fr(x)),
      explanation: `On compare les parties entières (toutes égales à ${base}), puis les dixièmes, les centièmes… Le plus grand est ${fr(list[0])}.`, check: { k: 'maxdec', list: [...set] } };
  },
  (R) => {
    const a = R.int(11, 99) / 10; const b = R.pick([0.2, 0.4, 0.5, 1.5, 2.5, 0.25]);
    return { question: `Combien fait le produit ${fr(a)} × ${fr(b)} ?`, answers: [fr(a * b), fr(a * b * 10), fr(a * b / 10), fr(a + b)],
      explanation: `On multiplie sans les virgules puis on place autant de chiffres après la virgule qu'il y en a dans les deux facteurs : ${fr(a)} × ${fr(b)} = ${fr(a * b)}.`, check: { k: 'mul', a, b } };
  },
  (R) => {
    const p = R.int(150, 950) * 5; const m = R.int(2, 9) * 100;
    return { question: `_name_ a ${fr(p + m)} _currency_ en poche et achète un livre de ${fr(p)} _currency_ à la librairie de _town_. Combien lui reste-t-il, en _currency_ ?`,
      answers: [fr(m), fr(2 * p + m), fr(m + 100), fr(p)], explanation: `Il reste ${fr(p + m)} − ${fr(p)} = ${fr(m)} _currency_.`, check: { k: 'diff', a: p + m, b: p } };
  },
];

const TOPICS = [
  ['nombres-entiers-et-division-euclidienne', 1001, 'Nombres: Nombres entiers et division euclidienne', T1001, 16],
  ['fractions-simples', 1002, 'Nombres: Les fractions', T1002, 16],
  ['angles', 1003, 'Géométrie: Les angles', T1003, 16],
  ['rectangle-carre-triangle-et-cercle', 1004, 'Mesures: Rectangle, carré, triangle rectangle et cercle', T1004, 16],
  ['decimaux-et-conversions', 1005, 'Nombres: Nombres décimaux et conversions d\'unités', T1005, 16],
];

export function topics() {
  const taken = new Set();
  return TOPICS.map(([file, id, name, makers, count]) => topic({ cls: 'f1', file, id, name, makers, count, taken }));
}

// The keys again, by other roads: digit strings, repeated sums, scaled units.
export function solve(c) {
  switch (c.k) {
    case 'chiffre': { const s = String(c.n); return s[s.length - 1 - c.p]; }
    case 'arrondi': { const u = 10 ** c.p; const low = c.n - (c.n % u); return fr(c.n - low >= u / 2 ? low + u : low); }
    case 'produit': { let s = 0; for (let i = 0; i < c.a; i++) s += c.b; return fr(s); }
    case 'reste': { let r = c.a; while (r >= c.b) r -= c.b; return String(r); }
    case 'quotient': { let q = 0; while ((q + 1) * c.b <= c.a) q++; return String(q); }
    case 'fracde': return fr((c.q * c.n) / c.d);
    case 'simpl': { let [n, d] = [c.n, c.d]; for (let p = 2; p <= n; p++) while (n % p === 0 && d % p === 0) { n /= p; d /= p; } return `${n}/${d}`; }
    case 'max': { const best = c.fr.reduce((m, f) => (f[0] * m[1] > m[0] * f[1] ? f : m)); return `${best[0]}/${best[1]}`; }
    case 'nature': return `Un angle ${c.x === 180 ? 'plat' : c.x > 90 ? 'obtus' : c.x === 90 ? 'droit' : 'aigu'}`;
    case 'suppl': return `${180 - c.x}°`;
    case 'compl': return `${90 - c.x}°`;
    case 'bissec': return `${c.x / 2}°`;
    case 'somme-angles': return `${c.y + c.x}°`;
    case 'rect': return c.w === 'p' ? `${c.L + c.l + c.L + c.l} cm` : `${Array(c.l).fill(c.L).reduce((s, x) => s + x, 0)} cm²`;
    case 'trirect': return `${fr((c.b * c.a) / 2)} cm²`;
    case 'carre': return c.w === 'p' ? `${c.c + c.c + c.c + c.c} m` : `${c.c ** 2} m²`;
    case 'cercle': return `${fr(6.28 * c.r)} cm`;
    case 'conv': { const list = UNITS[c.kind]; const base = c.val * 10 ** (3 - c.from); return `${fr(base / 10 ** (3 - c.to))} ${list[c.to]}`; }
    case 'maxdec': return fr(Math.max(...c.list));
    case 'mul': return fr(Math.round(c.a * 100) * Math.round(c.b * 100) / 10000);
    case 'diff': return fr(c.a - c.b);
    default: throw new Error(`unknown check ${c.k}`);
  }
}
