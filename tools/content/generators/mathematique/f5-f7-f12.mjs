// Mathématiques, Seconde A, Seconde C et Terminale A: ensembles et intervalles,
// équations et inéquations, valeur absolue, fonctions et lecture graphique,
// vecteurs, barycentre, droites, trinôme, statistiques, suites, probabilités,
// dérivées.
import { affine, asFraction, fr, frac, gcd, graph, par, poly, svg, topic } from './_outils.mjs';

export const subject = 'Mathematique';

const term = (x) => (x < 0 ? `− ${fr(-x)}` : `+ ${fr(x)}`);
const br = (lo, hi, lc, rc) => `${lc ? '[' : ']'}${lo === -Infinity ? '−∞' : fr(lo)} ; ${hi === Infinity ? '+∞' : fr(hi)}${rc ? ']' : '['}`;

// ---------------------------------------------------------------------------
// Sets and intervals
// ---------------------------------------------------------------------------
const SETS = ['ℕ', 'ℤ', '𝔻', 'ℚ', 'ℝ'];
const mIntervalle = (R) => {
  const a = R.int(-9, 5); const b = a + R.int(1, 9); const lc = R.rng() < 0.5; const rc = R.rng() < 0.5;
  return { question: `Quel intervalle est l'ensemble des réels x tels que ${fr(a)} ${lc ? '≤' : '<'} x ${rc ? '≤' : '<'} ${fr(b)} ?`,
    answers: [br(a, b, lc, rc), br(a, b, !lc, rc), br(a, b, lc, !rc), br(a, b, !lc, !rc)],
    explanation: `Un crochet tourné vers le nombre l'inclut (≤), un crochet tourné vers l'extérieur l'exclut (<) : ${br(a, b, lc, rc)}.`, check: { k: 'int', a, b, lc, rc } };
};
const mInter = (R) => {
  const a = R.int(-8, 2); const b = a + R.int(3, 8); const c = R.int(a + 1, b - 1); const d = b + R.int(1, 6);
  return { question: `Quelle est l'intersection des intervalles [${fr(a)} ; ${fr(b)}] et ]${fr(c)} ; ${fr(d)}] ?`,
    answers: [br(c, b, false, true), br(a, d, true, true), br(c, b, true, true), br(a, c, true, false)],
    explanation: `L'intersection contient les réels qui sont dans les deux intervalles : plus grand des débuts (${fr(c)}, exclu) et plus petite des fins (${fr(b)}, inclus) : ${br(c, b, false, true)}.`,
    check: { k: 'inter', I: [a, b, true, true], J: [c, d, false, true] } };
};
const mUnion = (R) => {
  const a = R.int(-8, 2); const b = a + R.int(3, 8); const c = R.int(a + 1, b - 1); const d = b + R.int(1, 6);
  return { question: `Quelle est la réunion des intervalles ]${fr(a)} ; ${fr(b)}] et [${fr(c)} ; ${fr(d)}[ ?`,
    answers: [br(a, d, false, false), br(c, b, true, true), br(a, d, true, true), br(a, b, false, true)],
    explanation: `Les deux intervalles se chevauchent (${fr(c)} < ${fr(b)}) : la réunion va du plus petit début au plus grand bout : ${br(a, d, false, false)}.`,
    check: { k: 'union', I: [a, b, false, true], J: [c, d, true, false] } };
};
const mEnsemble = (R) => {
  const kind = R.int(0, 4); let text; let n; let d;
  if (kind === 0) { n = R.int(0, 50); d = 1; text = fr(n); } else if (kind === 1) { n = -R.int(1, 50); d = 1; text = fr(n); } else if (kind === 2) { d = R.pick([2, 4, 5, 8, 10, 20, 25]); n = R.nz(-30, 30); if (n % d === 0 || gcd(n, d) !== 1) return null; text = R.rng() < 0.5 ? frac(n, d) : fr(n / d); } else if (kind === 3) { d = R.pick([3, 6, 7, 9, 11, 12, 15]); n = R.nz(-20, 20); if (gcd(n, d) !== 1) return null; text = frac(n, d); } else { text = R.pick(['√2', '√3', 'π', '√5', '−√7', '1 + √2']); n = null; }
  const right = kind === 4 ? 'ℝ' : SETS[kind];
  return { question: `Quel est le plus petit des ensembles ℕ, ℤ, 𝔻, ℚ, ℝ qui contient le nombre ${text} ?`, answers: [right, ...SETS.filter((s) => s !== right)],
    explanation: kind === 4 ? `${text} n'est pas un quotient d'entiers : c'est un irrationnel, il est seulement dans ℝ.` : kind === 3 ? `${text} est un quotient d'entiers dont le dénominateur a un facteur premier autre que 2 et 5 : son écriture décimale est illimitée, il est dans ℚ mais pas dans 𝔻.` : kind === 2 ? `${text} s'écrit avec un nombre fini de décimales (${fr(n / d)}) : c'est un décimal non entier.` : kind === 1 ? `${text} est un entier négatif : il est dans ℤ mais pas dans ℕ.` : `${text} est un entier naturel.`,
    check: { k: 'ens', n, d, irr: kind === 4 } };
};

// ---------------------------------------------------------------------------
// Equations, inequations, absolute value, systems
// ---------------------------------------------------------------------------
const mEq = (R) => {
  const a = R.nz(-7, 7); const c = R.nz(-7, 7); if (a === c) return null; const x = R.int(-9, 9) / R.pick([1, 1, 2]); const b = R.int(-12, 12); const d = (a - c) * x + b;
  if (!Number.isInteger(d)) return null;
  return { question: `Résous dans ℝ : ${affine(a, b)} = ${affine(c, d)}.`, answers: [`S = {${asFraction(x)}}`, `S = {${asFraction(-x)}}`, `S = {${asFraction((d + b) / (a - c))}}`, `S = {${asFraction((d - b) / (a + c || 1))}}`, 'S = ∅'],
    explanation: `${affine(a, 0)} ${term(-c).replace(/ 1$/, ' ')}x = ${fr(d)} ${term(-b)}, soit ${affine(a - c, 0)} = ${fr(d - b)}, donc x = ${asFraction(x)}.`, check: { k: 'eq', a, b, c, d } };
};
const FLIP = { '<': '>', '>': '<', '≤': '≥', '≥': '≤' };
const mIneq = (R) => {
  const a = R.nz(-6, 6); const b = R.int(-10, 10); const c = R.int(-10, 10); const dir = R.pick(['<', '>', '≤', '≥']);
  const v = (c - b) / a; const rel = a > 0 ? dir : FLIP[dir];
  const sol = (r) => (r === '<' ? br(-Infinity, v, false, false) : r === '≤' ? br(-Infinity, v, false, true) : r === '>' ? br(v, Infinity, false, false) : br(v, Infinity, true, false));
  const solF = (r) => sol(r).replace(fr(v), asFraction(v));
  return { question: `Quel est l'ensemble des solutions de ${affine(a, b)} ${dir} ${fr(c)} ?`, answers: [`S = ${solF(rel)}`, `S = ${solF(FLIP[rel])}`, `S = ${solF(rel === '<' ? '≤' : rel === '≤' ? '<' : rel === '>' ? '≥' : '>')}`],
    explanation: `${affine(a, 0)} ${dir} ${fr(c - b)}${a < 0 ? ' ; en divisant par un nombre négatif on change le sens' : ''} : x ${rel} ${asFraction(v)}.`, check: { k: 'ineq', a, b, c, dir } };
};
const mSigne = (R) => {
  const p = R.nz(-6, 6); const q = R.nz(-6, 6); if (p === q) return null; const [lo, hi] = [Math.min(p, q), Math.max(p, q)]; const neg = R.rng() < 0.5;
  return { question: `Quel est l'ensemble des solutions de (x ${term(-p)})(x ${term(-q)}) ${neg ? '<' : '≥'} 0 ?`,
    answers: neg ? [`S = ]${fr(lo)} ; ${fr(hi)}[`, `S = ]−∞ ; ${fr(lo)}[ ∪ ]${fr(hi)} ; +∞[`, `S = [${fr(lo)} ; ${fr(hi)}]`, `S = ]${fr(-hi)} ; ${fr(-lo)}[`]
      : [`S = ]−∞ ; ${fr(lo)}] ∪ [${fr(hi)} ; +∞[`, `S = [${fr(lo)} ; ${fr(hi)}]`, `S = ]−∞ ; ${fr(lo)}[ ∪ ]${fr(hi)} ; +∞[`, `S = ]−∞ ; ${fr(-hi)}] ∪ [${fr(-lo)} ; +∞[`],
    explanation: `Tableau de signes : le produit s'annule en ${fr(lo)} et ${fr(hi)} ; il est positif à l'extérieur des racines et négatif entre elles.`, check: { k: 'signe', p, q, neg } };
};
const mAbsEq = (R) => {
  const a = R.int(-8, 8); const r = R.int(0, 9); const neg = R.rng() < 0.15;
  if (neg) return { question: `Combien de solutions a l'équation |${affine(1, -a)}| = −${r + 1} ?`, answers: ['Aucune', 'Une', 'Deux', 'Une infinité'], explanation: 'Une valeur absolue est toujours positive ou nulle : elle ne peut pas valoir un nombre négatif.', check: { k: 'abs', a, r: -(r + 1) } };
  if (r === 0) {
    return { question: `Quelles sont les solutions de l'équation |${affine(1, -a)}| = 0 ?`, answers: [`x = ${fr(a)}`, `x = ${fr(-a)}`, `x = ${fr(a - 1)} ou x = ${fr(a + 1)}`, 'Aucune solution', `x = ${fr(-a)} ou x = ${fr(a)}`],
      explanation: `Une valeur absolue est nulle seulement quand le nombre est nul : ${affine(1, -a)} = 0, donc x = ${fr(a)}.`, check: { k: 'abs', a, r } };
  }
  return { question: `Quelles sont les solutions de l'équation |${affine(1, -a)}| = ${r} ?`, answers: [`x = ${fr(a - r)} ou x = ${fr(a + r)}`, `x = ${fr(-a - r)} ou x = ${fr(-a + r)}`, `x = ${fr(a + r)}`, `x = ${fr(r - a)} ou x = ${fr(a + r + 1)}`],
    explanation: `|x − ${par(a)}| est la distance de x à ${fr(a)} : elle vaut ${r} pour x = ${fr(a)} − ${r} = ${fr(a - r)} et x = ${fr(a)} + ${r} = ${fr(a + r)}.`, check: { k: 'abs', a, r } };
};
const mAbsIneq = (R) => {
  const a = R.int(-8, 8); const r = R.int(1, 9); const le = R.rng() < 0.5;
  return { question: `Quel est l'ensemble des réels x tels que |${affine(1, -a)}| ${le ? '≤' : '<'} ${r} ?`, answers: [br(a - r, a + r, le, le), br(a - r, a + r, !le, !le), br(-a - r, -a + r, le, le), br(a, a + r, le, le)],
    explanation: `La distance de x à ${fr(a)} est ${le ? 'au plus' : 'strictement inférieure à'} ${r} : x est entre ${fr(a - r)} et ${fr(a + r)}, ${le ? 'bornes comprises' : 'bornes exclues'}.`, check: { k: 'absin', a, r, le } };
};
const mAbsVal = (R) => {
  const a = R.int(-20, 20); const b = R.int(-20, 20); if (a === b) return null;
  return { question: `Combien vaut |${fr(a)} − ${par(b)}| ?`, answers: [fr(Math.abs(a - b)), fr(a - b === Math.abs(a - b) ? b - a : a - b), fr(Math.abs(a + b)), fr(Math.abs(a) + Math.abs(b) === Math.abs(a - b) ? Math.abs(a - b) + 2 : Math.abs(a) + Math.abs(b))],
    explanation: `${fr(a)} − ${par(b)} = ${fr(a - b)} et sa valeur absolue est ${fr(Math.abs(a - b))}.`, check: { k: 'absval', a, b } };
};
const mSysWord = (R) => {
  const x = R.int(5, 40); const y = R.int(5, 40); const px = R.pick([100, 150, 200, 250]); const py = R.pick([300, 400, 500, 600]);
  return { question: `Une coopérative de _town_ a vendu ${x + y} paquets, les uns à ${px} _currency_, les autres à ${py} _currency_, pour une recette de ${fr(x * px + y * py)} _currency_. Combien de paquets à ${px} _currency_ a-t-elle vendus ?`,
    answers: [String(x), String(y), String(x + 1), String(Math.round((x * px + y * py) / (px + py))), String(x - 1)],
    explanation: `Avec a paquets à ${px} et b paquets à ${py} : a + b = ${x + y} et ${px}a + ${py}b = ${fr(x * px + y * py)}. En remplaçant b = ${x + y} − a : ${fr(px - py)}a = ${fr(x * px + y * py - py * (x + y))}, donc a = ${x}.`,
    check: { k: 'sys2', n: x + y, px, py, tot: x * px + y * py } };
};
const mSys = (R) => {
  const x = R.int(-6, 8); const y = R.int(-6, 8); const a = R.nz(-5, 5); const b = R.nz(-5, 5); const c = R.nz(-5, 5); const d = R.nz(-5, 5); if (a * d - b * c === 0) return null;
  const eq = (p, q, r) => `${affine(p, 0)} ${q < 0 ? '−' : '+'} ${affine(Math.abs(q), 0, 'y')} = ${fr(r)}`;
  return { question: `Résous le système { ${eq(a, b, a * x + b * y)} ; ${eq(c, d, c * x + d * y)} }.`, answers: [`(${fr(x)} ; ${fr(y)})`, `(${fr(y)} ; ${fr(x)})`, `(${fr(-x)} ; ${fr(-y)})`, `(${fr(x + 1)} ; ${fr(y - 1)})`],
    explanation: `Déterminant ${fr(a)} × ${par(d)} − ${par(b)} × ${par(c)} = ${fr(a * d - b * c)} ≠ 0 ; la méthode de Cramer (ou la combinaison) donne x = ${fr(x)} et y = ${fr(y)}.`, check: { k: 'sys', a, b, c, d, e: a * x + b * y, f: c * x + d * y } };
};

// ---------------------------------------------------------------------------
// Functions: graph reading, reference functions, lines, trinomial, derivatives
// ---------------------------------------------------------------------------
function parabola(R) {
  const a = R.pick([1, -1, 0.5, -0.5]); const h = R.int(-2, 2); const k = a > 0 ? R.int(-4, 0) : R.int(0, 4);
  return { a, h, k, f: (x) => a * (x - h) ** 2 + k, n: R.pick(['f', 'g', 'h', 'k', 'p', 'q', 'r', 'u']) };
}
const gOpts = (f) => ({ x0: -5, x1: 5, y0: -5, y1: 5, unit: 22, curves: [f], names: ['𝒞'] });
const strip = ({ a, h, k }) => ({ a, h, kv: k });
const mGraphImage = (R) => {
  const P = parabola(R); const x = R.int(-3, 3); const y = P.f(x); if (!Number.isInteger(y) || Math.abs(y) > 5) return null;
  return { question: `La courbe 𝒞 représente la fonction ${P.n}. Quelle est l'image de ${fr(x)} par ${P.n} ?`, answers: [fr(y), fr(x), fr(-y), fr(y + 1), fr(y - 1), fr(-x)],
    explanation: `On lit l'ordonnée du point de 𝒞 d'abscisse ${fr(x)} : ${P.n}(${fr(x)}) = ${fr(y)}.`, check: { k: 'parab', ...strip(P), x, w: 'image' }, svg: graph(gOpts(P.f)) };
};
const mGraphExt = (R) => {
  const P = parabola(R);
  return { question: `La courbe 𝒞 représente la fonction ${P.n} sur [−5 ; 5]. Quel est l'${P.a > 0 ? 'minimum' : 'maximum'} de ${P.n}, et en quelle valeur est-il atteint ?`.replace("l'minimum", 'le minimum').replace("l'maximum", 'le maximum'),
    answers: [`${fr(P.k)}, atteint en x = ${fr(P.h)}`, `${fr(P.h)}, atteint en x = ${fr(P.k)}`, `${fr(-P.k)}, atteint en x = ${fr(P.h)}`, `${fr(P.k)}, atteint en x = ${fr(-P.h) === fr(P.h) ? P.h + 1 : fr(-P.h)}`],
    explanation: `Le sommet de la courbe a pour coordonnées (${fr(P.h)} ; ${fr(P.k)}) : c'est l'${P.a > 0 ? 'minimum' : 'maximum'}, ${fr(P.k)}, atteint en x = ${fr(P.h)}.`.replace("l'minimum", 'le minimum').replace("l'maximum", 'le maximum'),
    check: { k: 'parab', ...strip(P), w: 'ext' }, svg: graph(gOpts(P.f)) };
};
const mGraphCount = (R) => {
  const P = parabola(R); const m = R.int(-4, 4);
  const n = m === P.k ? 1 : (m - P.k) * P.a > 0 ? 2 : 0;
  if (n === 2 && Math.abs(P.h) + Math.sqrt((m - P.k) / P.a) > 4.5) return null; // both crossings inside the drawn window
  return { question: `La courbe 𝒞 représente la fonction ${P.n}. Combien l'équation ${P.n}(x) = ${fr(m)} a-t-elle de solutions ?`, answers: [String(n), ...['0', '1', '2', '3'].filter((s) => s !== String(n))],
    explanation: `On trace la droite horizontale y = ${fr(m)} et on compte ses points d'intersection avec 𝒞 : ${n}.`, check: { k: 'parab', ...strip(P), m, w: 'count' }, svg: graph(gOpts(P.f)) };
};
const mRefSquare = (R) => {
  const a = R.int(-6, 5); const b = a + R.int(1, 4); const sq = (x) => x * x;
  let lo; let hi;
  if (a >= 0) { lo = sq(a); hi = sq(b); } else if (b <= 0) { lo = sq(b); hi = sq(a); } else { lo = 0; hi = Math.max(sq(a), sq(b)); }
  return { question: `On sait que ${fr(a)} ≤ x ≤ ${fr(b)}. Quel est le meilleur encadrement de x² ?`, answers: [`${fr(lo)} ≤ x² ≤ ${fr(hi)}`, `${fr(sq(a))} ≤ x² ≤ ${fr(sq(b))}`.replace(/^(\d+) ≤ x² ≤ (\d+)$/, (m0, p, q) => (Number(p) <= Number(q) ? m0 : `${q} ≤ x² ≤ ${p}`)), `${fr(Math.min(a * a, b * b))} ≤ x² ≤ ${fr(Math.max(a * a, b * b))}`, `${fr(2 * a)} ≤ x² ≤ ${fr(2 * b)}`, `${fr(a)} ≤ x² ≤ ${fr(b)}`, lo > 0 ? `0 ≤ x² ≤ ${fr(hi)}` : Math.min(a * a, b * b) > 0 ? `0 ≤ x² ≤ ${fr(Math.min(a * a, b * b))}` : null],
    explanation: `La fonction carré est décroissante sur ]−∞ ; 0] et croissante sur [0 ; +∞[${a < 0 && b > 0 ? ' ; comme 0 est dans l\'intervalle, le minimum est 0' : ''} : ${fr(lo)} ≤ x² ≤ ${fr(hi)}.`, check: { k: 'encsq', a, b } };
};
const mParite = (R) => {
  const list = [['x² + 3', 'paire'], ['x³ − x', 'impaire'], ['2x⁴ − x²', 'paire'], ['1/x', 'impaire'], ['x² + x', 'ni paire ni impaire'], ['5x', 'impaire'], ['|x| + 1', 'paire'], ['x³ + 1', 'ni paire ni impaire'], ['x⁴ + 3x² − 7', 'paire'], ['x + 2', 'ni paire ni impaire'], ['x/(x² + 1)', 'impaire'], ['−4x³', 'impaire']];
  const [f, ans] = R.pick(list);
  return { question: `La fonction f définie sur son ensemble de définition par f(x) = ${f} est :`, answers: [ans, ...['paire', 'impaire', 'ni paire ni impaire'].filter((x) => x !== ans)],
    explanation: 'On compare f(−x) à f(x) : f est paire si f(−x) = f(x), impaire si f(−x) = −f(x) (ensemble de définition symétrique).', check: { k: 'parite', f } };
};
const mTrinome = (R) => {
  const a = R.nz(-3, 3); const r1 = R.int(-5, 5); const r2 = R.int(-5, 5); const w = R.int(0, 2);
  const b = -a * (r1 + r2); const c = a * r1 * r2; const delta = b * b - 4 * a * c;
  if (w === 0) return { question: `Quel est le discriminant de ${poly([a, b, c])} ?`, answers: [fr(delta), fr(b * b + 4 * a * c), fr(b - 4 * a * c), fr(-delta || 1), fr(b * b - a * c)], explanation: `Δ = b² − 4ac = ${par(b)}² − 4 × ${par(a)} × ${par(c)} = ${fr(delta)}.`, check: { k: 'delta', a, b, c } };
  if (w === 1) {
    const [lo, hi] = [Math.min(r1, r2), Math.max(r1, r2)];
    return { question: `Quelles sont les racines de ${poly([a, b, c])} ?`, answers: [lo === hi ? `${fr(lo)} (racine double)` : `${fr(lo)} et ${fr(hi)}`, lo === hi ? `${fr(-lo)} (racine double)` : `${fr(-hi)} et ${fr(-lo)}`, `${fr(lo - 1)} et ${fr(hi + 1)}`, 'Aucune racine réelle'],
      explanation: `Δ = ${fr(delta)} ; x = (−b ± √Δ) ÷ 2a donne ${lo === hi ? `une racine double ${fr(lo)}` : `${fr(lo)} et ${fr(hi)}`}.`, check: { k: 'racines', a, b, c } };
  }
  const h = -b / (2 * a); const k = c - (b * b) / (4 * a); if (!Number.isInteger(h) || !Number.isInteger(k) || h === 0 || c === 0) return null;
  return { question: `Quelle est la forme canonique de ${poly([a, b, c])} ?`, answers: [`${a === 1 ? '' : a === -1 ? '−' : fr(a)}(x ${term(-h)})² ${term(k)}`.replace(' + 0', '').replace(' − 0', ''), `${a === 1 ? '' : a === -1 ? '−' : fr(a)}(x ${term(h)})² ${term(k)}`.replace(' + 0', ''), `${a === 1 ? '' : a === -1 ? '−' : fr(a)}(x ${term(-h)})² ${term(-k)}`.replace(' + 0', ''), `(x ${term(-h)})² ${term(c)}`],
    explanation: `α = −b/(2a) = ${fr(h)} et β = f(α) = ${fr(k)} : f(x) = a(x − α)² + β.`, check: { k: 'canon', a, b, c } };
};
const mDroite = (R) => {
  const x1 = R.int(-5, 3); const x2 = x1 + R.int(1, 5); const m = R.nz(-3, 3); const p = R.int(-6, 6); const y1 = m * x1 + p; const y2 = m * x2 + p;
  const w = R.int(0, 1);
  if (w === 0) return { question: `Quel est le coefficient directeur de la droite (AB) avec A(${fr(x1)} ; ${fr(y1)}) et B(${fr(x2)} ; ${fr(y2)}) ?`, answers: [fr(m), asFraction(1 / m), fr(-m), fr(y2 - y1)], explanation: `m = (y_B − y_A)/(x_B − x_A) = ${fr(y2 - y1)}/${fr(x2 - x1)} = ${fr(m)}.`, check: { k: 'pente', x1, y1, x2, y2 } };
  return { question: `Quelle est l'équation réduite de la droite passant par A(${fr(x1)} ; ${fr(y1)}) et B(${fr(x2)} ; ${fr(y2)}) ?`, answers: [`y = ${affine(m, p)}`, `y = ${affine(-m, p)}`, `y = ${affine(m, -p)}`, `y = ${affine(m, y1)}`], explanation: `m = ${fr(y2 - y1)}/${fr(x2 - x1)} = ${fr(m)} ; p = y_A − m x_A = ${fr(y1)} − ${par(m)} × ${par(x1)} = ${fr(p)}.`, check: { k: 'eqdroite', x1, y1, x2, y2 } };
};
const mDroitePar = (R) => {
  const m = R.nz(-4, 4); const p = R.int(-6, 6); const x0 = R.int(-4, 4); const y0 = R.int(-6, 6);
  return { question: `Quelle est l'équation de la droite parallèle à (d) : y = ${affine(m, p)} passant par le point M(${fr(x0)} ; ${fr(y0)}) ?`, answers: [`y = ${affine(m, y0 - m * x0)}`, `y = ${affine(m, p)}` === `y = ${affine(m, y0 - m * x0)}` ? `y = ${affine(-m, y0 + m * x0)}` : `y = ${affine(m, p)}`, `y = ${affine(-m, y0 + m * x0)}`, `y = ${affine(m, y0 + m * x0)}`],
    explanation: `Des droites parallèles ont le même coefficient directeur ${fr(m)} ; p = ${fr(y0)} − ${par(m)} × ${par(x0)} = ${fr(y0 - m * x0)}.`, check: { k: 'parallele', m, x0, y0 } };
};
const mDerive = (R) => {
  const co = [R.int(-3, 3), R.int(-5, 5), R.int(-6, 6), R.int(-9, 9)]; if (co[0] === 0 && co[1] === 0) return null;
  const d = [3 * co[0], 2 * co[1], co[2]];
  return { question: `Quelle est la dérivée de f(x) = ${poly(co)} ?`, answers: [`f′(x) = ${poly(d)}`, `f′(x) = ${poly([co[0], co[1], co[2]])}`, `f′(x) = ${poly([3 * co[0], 2 * co[1], co[2] + co[3]])}`, `f′(x) = ${poly([co[0] * 3, co[1], co[2]])}`],
    explanation: `(xⁿ)′ = n xⁿ⁻¹ et la dérivée d'une constante est 0 : f′(x) = ${poly(d)}.`, check: { k: 'derive', co } };
};
const mDeriveVal = (R) => {
  const co = [R.int(-2, 2), R.int(-4, 4), R.int(-6, 6), R.int(-5, 5)]; const x = R.int(-3, 3); const d = 3 * co[0] * x * x + 2 * co[1] * x + co[2];
  return { question: `Soit f(x) = ${poly(co)}. Quel est le coefficient directeur de la tangente à la courbe de f au point d'abscisse ${fr(x)} ?`, answers: [fr(d), fr(co.reduce((s, k) => s * x + k, 0)), fr(d + co[3]), fr(-d || 1)],
    explanation: `C'est f′(${fr(x)}) avec f′(x) = ${poly([3 * co[0], 2 * co[1], co[2]])} : f′(${fr(x)}) = ${fr(d)}.`, check: { k: 'deriveval', co, x } };
};
const mVariation = (R) => {
  const a = R.nz(-3, 3); const h = R.int(-4, 4); const b = -2 * a * h; const c = R.int(-5, 5);
  return { question: `Sur quel intervalle la fonction f(x) = ${poly([a, b, c])} est-elle croissante ?`, answers: [a > 0 ? br(h, Infinity, true, false) : br(-Infinity, h, false, true), a > 0 ? br(-Infinity, h, false, true) : br(h, Infinity, true, false), a > 0 ? br(-h, Infinity, true, false) : br(-Infinity, -h, false, true), 'ℝ'],
    explanation: `f′(x) = ${affine(2 * a, b)} s'annule en x = ${fr(h)} ; f′(x) ≥ 0 pour x ${a > 0 ? '≥' : '≤'} ${fr(h)}, donc f est croissante sur ${a > 0 ? br(h, Infinity, true, false) : br(-Infinity, h, false, true)}.`, check: { k: 'croiss', a, b } };
};

// ---------------------------------------------------------------------------
// Vectors and barycentres
// ---------------------------------------------------------------------------
function vecFigure(A, B) {
  const xs = [A[0], B[0], 0]; const ys = [A[1], B[1], 0];
  const x0 = Math.min(...xs) - 1; const x1 = Math.max(...xs) + 1; const y0 = Math.min(...ys) - 1; const y1 = Math.max(...ys) + 1;
  const u = 26; const X = (x) => 10 + (x - x0) * u; const Y = (y) => 10 + (y1 - y) * u;
  let body = '<defs><marker id="h" markerWidth="8" markerHeight="8" refX="7" refY="4" orient="auto"><path d="M0,0 L8,4 L0,8 z" fill="#c0392b"/></marker></defs>';
  for (let x = x0; x <= x1; x++) body += `<line x1="${X(x)}" y1="${Y(y0)}" x2="${X(x)}" y2="${Y(y1)}" stroke="#ddd"/>`;
  for (let y = y0; y <= y1; y++) body += `<line x1="${X(x0)}" y1="${Y(y)}" x2="${X(x1)}" y2="${Y(y)}" stroke="#ddd"/>`;
  body += `<line x1="${X(x0)}" y1="${Y(0)}" x2="${X(x1)}" y2="${Y(0)}" stroke="#000"/><line x1="${X(0)}" y1="${Y(y0)}" x2="${X(0)}" y2="${Y(y1)}" stroke="#000"/><text x="${X(0) - 10}" y="${Y(0) + 14}" font-size="11">O</text>`;
  body += `<line x1="${X(A[0])}" y1="${Y(A[1])}" x2="${X(B[0])}" y2="${Y(B[1])}" stroke="#c0392b" stroke-width="2" marker-end="url(#h)"/>`;
  body += `<circle cx="${X(A[0])}" cy="${Y(A[1])}" r="3"/><text x="${X(A[0]) - 12}" y="${Y(A[1]) - 4}">A</text><text x="${X(B[0]) + 6}" y="${Y(B[1]) - 6}">B</text>`;
  return svg((x1 - x0) * u + 20, (y1 - y0) * u + 20, body);
}
const mVecLecture = (R) => {
  const A = [R.int(-4, 3), R.int(-3, 3)]; const v = [R.nz(-4, 4), R.nz(-3, 3)]; const B = [A[0] + v[0], A[1] + v[1]];
  return { question: 'Sur le quadrillage (repère orthonormé d\'origine O), quelles sont les coordonnées du vecteur AB ?', answers: [`(${fr(v[0])} ; ${fr(v[1])})`, `(${fr(v[1])} ; ${fr(v[0])})`, `(${fr(-v[0])} ; ${fr(-v[1])})`, `(${fr(B[0])} ; ${fr(B[1])})`],
    explanation: `On compte le déplacement de A vers B : ${fr(v[0])} horizontalement et ${fr(v[1])} verticalement ; AB(${fr(v[0])} ; ${fr(v[1])}).`, check: { k: 'vec', A, B }, svg: vecFigure(A, B) };
};
const mVecCalc = (R) => {
  const A = [R.int(-6, 6), R.int(-6, 6)]; const B = [R.int(-6, 6), R.int(-6, 6)]; if (A[0] === B[0] && A[1] === B[1]) return null; const w = R.int(0, 2);
  if (w === 0) return { question: `A(${fr(A[0])} ; ${fr(A[1])}) et B(${fr(B[0])} ; ${fr(B[1])}). Quelles sont les coordonnées du vecteur AB ?`, answers: [`(${fr(B[0] - A[0])} ; ${fr(B[1] - A[1])})`, `(${fr(A[0] - B[0])} ; ${fr(A[1] - B[1])})`, `(${fr(B[0] + A[0])} ; ${fr(B[1] + A[1])})`, `(${fr(B[1] - A[1])} ; ${fr(B[0] - A[0])})`], explanation: `AB(x_B − x_A ; y_B − y_A) = (${fr(B[0] - A[0])} ; ${fr(B[1] - A[1])}).`, check: { k: 'vec', A, B } };
  if (w === 1) return { question: `A(${fr(A[0])} ; ${fr(A[1])}) et B(${fr(B[0])} ; ${fr(B[1])}). Quelles sont les coordonnées du milieu I de [AB] ?`, answers: [`(${fr((A[0] + B[0]) / 2)} ; ${fr((A[1] + B[1]) / 2)})`, `(${fr((B[0] - A[0]) / 2)} ; ${fr((B[1] - A[1]) / 2)})`, `(${fr(A[0] + B[0])} ; ${fr(A[1] + B[1])})`, `(${fr((A[1] + B[1]) / 2)} ; ${fr((A[0] + B[0]) / 2)})`], explanation: `I((x_A + x_B)/2 ; (y_A + y_B)/2) = (${fr((A[0] + B[0]) / 2)} ; ${fr((A[1] + B[1]) / 2)}).`, check: { k: 'milieu', A, B } };
  const dx = B[0] - A[0]; const dy = B[1] - A[1]; const s = dx * dx + dy * dy; let out = 1; let rest = s; for (let p = 2; p * p <= rest; p++) while (rest % (p * p) === 0) { rest /= p * p; out *= p; }
  const txt = rest === 1 ? fr(out) : `${out === 1 ? '' : out}√${rest}`;
  return { question: `Dans un repère orthonormé, A(${fr(A[0])} ; ${fr(A[1])}) et B(${fr(B[0])} ; ${fr(B[1])}). Combien vaut la distance AB ?`, answers: [txt, fr(Math.abs(dx) + Math.abs(dy)), Number.isInteger(Math.sqrt(Math.abs(dx + dy))) || Math.abs(dx + dy) === s ? null : `√${Math.abs(dx + dy)}`, fr(s), fr(s + 1)], explanation: `AB = √(${par(dx)}² + ${par(dy)}²) = √${s}${txt !== `√${s}` ? ` = ${txt}` : ''}.`, check: { k: 'dist', A, B } };
};
const mColin = (R) => {
  const u = [R.nz(-6, 6), R.nz(-6, 6)]; const yes = R.rng() < 0.5; const k = R.pick([2, 3, -2, -1, 0.5, 1.5]); const v = yes ? [u[0] * k, u[1] * k] : [u[0] * k, u[1] * k + R.pick([-1, 1])];
  if (!v.every((x) => Number.isInteger(x))) return null;
  const det = u[0] * v[1] - u[1] * v[0];
  return { question: `Les vecteurs u(${fr(u[0])} ; ${fr(u[1])}) et v(${fr(v[0])} ; ${fr(v[1])}) sont-ils colinéaires ?`, answers: det === 0 ? ['Oui', 'Non'] : ['Non', 'Oui'],
    explanation: `x y′ − y x′ = ${par(u[0])} × ${par(v[1])} − ${par(u[1])} × ${par(v[0])} = ${fr(det)} ; ${det === 0 ? 'nul : ils sont colinéaires' : 'non nul : ils ne sont pas colinéaires'}.`, check: { k: 'colin', u, v } };
};
const mBary2 = (R) => {
  const a = R.int(1, 5); const b = R.int(1, 5); if (a === b) return null; const sgn = R.rng() < 0.3 ? -1 : 1; const bb = sgn * b; if (a + bb === 0) return null;
  return { question: `G est le barycentre des points pondérés (A ; ${fr(a)}) et (B ; ${fr(bb)}). Quelle égalité vectorielle donne la position de G ?`, answers: [`AG = ${frac(bb, a + bb)} AB`, `AG = ${frac(a, a + bb)} AB`, `AG = ${frac(a + bb, bb)} AB`, `AG = ${frac(bb, a)} AB`],
    explanation: `${fr(a)} GA + ${par(bb)} GB = 0 donne ${fr(a + bb)} AG = ${fr(bb)} AB, donc AG = ${frac(bb, a + bb)} AB (vecteurs).`, check: { k: 'bary2', a, b: bb } };
};
const mBary3 = (R) => {
  const P = [[R.int(-5, 5), R.int(-5, 5)], [R.int(-5, 5), R.int(-5, 5)], [R.int(-5, 5), R.int(-5, 5)]]; const w = [R.int(1, 4), R.int(1, 4), R.int(1, 4)]; const W = w[0] + w[1] + w[2];
  const G = [0, 1].map((j) => P.reduce((s, p, i) => s + w[i] * p[j], 0) / W); if (!G.every((g) => Number.isInteger(g * 2))) return null;
  return { question: `A(${P[0].map((x) => fr(x)).join(' ; ')}), B(${P[1].map((x) => fr(x)).join(' ; ')}), C(${P[2].map((x) => fr(x)).join(' ; ')}). Quelles sont les coordonnées du barycentre G de (A ; ${w[0]}), (B ; ${w[1]}), (C ; ${w[2]}) ?`,
    answers: [`(${fr(G[0])} ; ${fr(G[1])})`, `(${fr((P[0][0] + P[1][0] + P[2][0]) / 3, 2)} ; ${fr((P[0][1] + P[1][1] + P[2][1]) / 3, 2)})`, `(${fr(G[0] * W)} ; ${fr(G[1] * W)})`, `(${fr(G[1])} ; ${fr(G[0])})`],
    explanation: `x_G = (${w[0]} × ${par(P[0][0])} + ${w[1]} × ${par(P[1][0])} + ${w[2]} × ${par(P[2][0])}) ÷ ${W} = ${fr(G[0])} ; de même y_G = ${fr(G[1])}.`, check: { k: 'bary3', P, w } };
};

// ---------------------------------------------------------------------------
// Statistics, sequences, probabilities
// ---------------------------------------------------------------------------
const mFreq = (R) => {
  const vals = ['0', '1', '2', '3', '4']; const eff = vals.map(() => R.int(2, 12)); const N = eff.reduce((s, x) => s + x, 0); const i = R.int(0, 4);
  if ((eff[i] * 100) % N) return null;
  return { question: `On a demandé à ${N} élèves de _town_ leur nombre de frères et sœurs : ${vals.map((v, j) => `${v} (${eff[j]} élèves)`).join(', ')}. Quelle est la fréquence, en pourcentage, de la valeur ${vals[i]} ?`,
    answers: [`${fr((eff[i] * 100) / N)} %`, `${eff[i]} %`, `${fr((eff[i] * 100) / N + 5)} %`, `${fr(100 - (eff[i] * 100) / N)} %`], explanation: `Fréquence = effectif ÷ effectif total = ${eff[i]} ÷ ${N} = ${fr(eff[i] / N)}, soit ${fr((eff[i] * 100) / N)} %.`, check: { k: 'freq', e: eff[i], N } };
};
const mCumul = (R) => {
  const vals = [5, 8, 10, 12, 15]; const eff = vals.map(() => R.int(1, 10)); const i = R.int(1, 3); const c = eff.slice(0, i + 1).reduce((s, x) => s + x, 0);
  return { question: `Série des notes : ${vals.map((v, j) => `${v} (effectif ${eff[j]})`).join(' ; ')}. Combien d'élèves ont une note inférieure ou égale à ${vals[i]} ?`, answers: [String(c), String(eff[i]), String(c - eff[0]), String(c + eff[i + 1])],
    explanation: `Effectif cumulé croissant : ${eff.slice(0, i + 1).join(' + ')} = ${c}.`, check: { k: 'cumul', eff, i } };
};
const mVariance = (R) => {
  const n = R.pick([4, 5]); const list = Array.from({ length: n }, () => R.int(2, 16)); const m = list.reduce((s, x) => s + x, 0) / n; if (!Number.isInteger(m)) return null;
  const v = list.reduce((s, x) => s + (x - m) ** 2, 0) / n; const w = R.int(0, 1);
  if (w === 0) return { question: `Quelle est la variance de la série : ${list.join(' ; ')} ?`, answers: [fr(v), fr(Math.sqrt(v), 2), fr(list.reduce((s, x) => s + (x - m) ** 2, 0) / (n - 1), 2), fr(v + m)], explanation: `Moyenne ${fr(m)} ; V = moyenne des carrés des écarts = (${list.map((x) => `${par(x - m)}²`).join(' + ')}) ÷ ${n} = ${fr(v)}.`, check: { k: 'var', list } };
  if (!Number.isInteger(Math.sqrt(v) * 100)) return { question: `Quelle est la moyenne de la série : ${list.join(' ; ')} ?`, answers: [fr(m), fr(m + 1), fr([...list].sort((x, y) => x - y)[Math.floor(n / 2)] === m ? m - 1 : [...list].sort((x, y) => x - y)[Math.floor(n / 2)]), fr(list.reduce((s, x) => s + x, 0))], explanation: `(${list.join(' + ')}) ÷ ${n} = ${fr(m)}.`, check: { k: 'moy', list } };
  return { question: `Quel est l'écart-type de la série : ${list.join(' ; ')} ?`, answers: [fr(Math.sqrt(v)), fr(v), fr(Math.sqrt(v) + 1), fr(m)], explanation: `Moyenne ${fr(m)}, variance ${fr(v)} ; l'écart-type est √V = ${fr(Math.sqrt(v))}.`, check: { k: 'sigma', list } };
};
// Seconde A: the mean of a series (spread is not on its programme).
const mMoyenne = (R) => {
  const n = R.int(4, 6); const list = Array.from({ length: n }, () => R.int(4, 18)); const sum = list.reduce((s, x) => s + x, 0); const m = sum / n;
  if (!Number.isInteger(m * 10)) return null;
  const sorted = [...list].sort((x, y) => x - y); const med = n % 2 ? sorted[(n - 1) / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  return { question: `Un élève de _town_ a obtenu les notes suivantes : ${list.join(' ; ')}. Quelle est sa moyenne ?`, answers: [fr(m), fr(sum), fr(med), fr(m + 1), fr((sorted[0] + sorted[n - 1]) / 2)],
    explanation: `Moyenne = somme des notes ÷ nombre de notes = ${sum} ÷ ${n} = ${fr(m)}.`, check: { k: 'moy', list } };
};
const mSuiteArith = (R) => {
  const u0 = R.int(-10, 20); const r = R.nz(-6, 8); const n = R.int(5, 30); const w = R.int(0, 2);
  if (w === 0) return { question: `(uₙ) est arithmétique de premier terme u₀ = ${fr(u0)} et de raison ${fr(r)}. Combien vaut u${toSub(n)} ?`, answers: [fr(u0 + n * r), fr(u0 + (n - 1) * r), fr(u0 * r ** 1 + n), fr(u0 + (n + 1) * r)], explanation: `uₙ = u₀ + n r = ${fr(u0)} + ${n} × ${par(r)} = ${fr(u0 + n * r)}.`, check: { k: 'arith', u0, r, n } };
  if (w === 1) { const u1 = u0 + 3 * r; return { question: `(uₙ) est arithmétique avec u₂ = ${fr(u0 + 2 * r)} et u₅ = ${fr(u0 + 5 * r)}. Quelle est sa raison ?`, answers: [fr(r), fr(3 * r), asFraction((5 * r) / 2 === r ? 2 * r : ((u0 + 5 * r) - (u0 + 2 * r)) / 2), fr(u1 - u0 + r)], explanation: `u₅ − u₂ = 3r, donc r = (${fr(u0 + 5 * r)} − ${par(u0 + 2 * r)}) ÷ 3 = ${fr(r)}.`, check: { k: 'raison', a: u0 + 2 * r, b: u0 + 5 * r, gap: 3 } }; }
  const m = R.int(5, 20); const S = ((m + 1) * (2 * u0 + m * r)) / 2;
  return { question: `(uₙ) est arithmétique avec u₀ = ${fr(u0)} et r = ${fr(r)}. Combien vaut la somme u₀ + u₁ + … + u${toSub(m)} ?`, answers: [fr(S), fr((m * (2 * u0 + m * r)) / 2), fr(((m + 1) * (u0 + m * r)) / 2), fr(S + u0)], explanation: `S = (nombre de termes) × (premier + dernier) ÷ 2 = ${m + 1} × (${fr(u0)} ${term(u0 + m * r)}) ÷ 2 = ${fr(S)}.`, check: { k: 'sarith', u0, r, m } };
};
const SUBS = '₀₁₂₃₄₅₆₇₈₉';
function toSub(n) { return String(n).split('').map((d) => SUBS[Number(d)]).join(''); }
const mSuiteGeo = (R) => {
  const u0 = R.int(1, 6); const q = R.pick([2, 3, -2, 0.5]); const n = R.int(3, 8); const w = R.int(0, 1);
  if (w === 0) return { question: `(vₙ) est géométrique de premier terme v₀ = ${fr(u0)} et de raison ${fr(q)}. Combien vaut v${toSub(n)} ?`, answers: [fr(u0 * q ** n, 10), fr(u0 * q ** (n - 1), 10), fr(u0 + n * q), fr(u0 * q * n)], explanation: `vₙ = v₀ × qⁿ = ${fr(u0)} × ${par(q)}<sup>${n}</sup> = ${fr(u0 * q ** n, 10)}.`, check: { k: 'geo', u0, q, n } };
  if (q === 0.5 || q < 0) return null;
  return { question: `(vₙ) est géométrique avec v₀ = ${fr(u0)} et q = ${fr(q)}. Combien vaut v₀ + v₁ + … + v${toSub(n)} ?`, answers: [fr((u0 * (q ** (n + 1) - 1)) / (q - 1)), fr((u0 * (q ** n - 1)) / (q - 1)), fr(u0 * q ** n), fr(u0 * (n + 1) * q)], explanation: `S = v₀ × (q<sup>n+1</sup> − 1) ÷ (q − 1) = ${fr(u0)} × (${fr(q ** (n + 1))} − 1) ÷ ${fr(q - 1)} = ${fr((u0 * (q ** (n + 1) - 1)) / (q - 1))}.`, check: { k: 'sgeo', u0, q, n } };
};
const mPlacement = (R) => {
  const C = R.pick([100000, 200000, 250000, 500000, 1000000]); const t = R.pick([2, 3, 4, 5, 10]); const n = R.int(2, 4); const V = C * (1 + t / 100) ** n;
  return { question: `_name_ place ${fr(C)} _currency_ à la banque au taux annuel de ${t} % à intérêts composés. Quel est le capital, arrondi à l'unité, au bout de ${n} ans ?`,
    answers: [fr(Math.round(V)), fr(Math.round(C * (1 + (n * t) / 100))), fr(Math.round(C * (1 + t / 100) ** (n - 1))), fr(Math.round(C * (t / 100) * n))],
    explanation: `Chaque année le capital est multiplié par ${fr(1 + t / 100)} : Cₙ = ${fr(C)} × ${fr(1 + t / 100)}<sup>${n}</sup> ≈ ${fr(Math.round(V))} _currency_.`, check: { k: 'place', C, t, n } };
};
const mProba = (R) => {
  const w = R.int(0, 3);
  if (w === 0) { const r = R.int(2, 8); const b = R.int(2, 8); const v = R.int(0, 5); const N = r + b + v; return { question: `Une urne contient ${r} boules rouges, ${b} boules bleues${v ? ` et ${v} boules vertes` : ''}, indiscernables au toucher. On tire une boule au hasard. Quelle est la probabilité qu'elle soit rouge ?`, answers: [frac(r, N), frac(b, N), frac(r, N - r), frac(1, 3) === frac(r, N) ? frac(r + 1, N) : frac(1, 3)], explanation: `Cas favorables ${r}, cas possibles ${N} : p = ${r}/${N}${frac(r, N) !== `${r}/${N}` ? ` = ${frac(r, N)}` : ''}.`, check: { k: 'p', fav: r, tot: N } }; }
  if (w === 1) { const ev = R.pick([['un nombre pair', [2, 4, 6]], ['un multiple de 3', [3, 6]], ['un nombre supérieur ou égal à 5', [5, 6]], ['un nombre premier', [2, 3, 5]], ['un diviseur de 6', [1, 2, 3, 6]], ['un nombre inférieur à 3', [1, 2]]]); return { question: `On lance un dé cubique équilibré à six faces. Quelle est la probabilité d'obtenir ${ev[0]} ?`, answers: [frac(ev[1].length, 6), frac(ev[1].length, 5), frac(6 - ev[1].length, 6), frac(1, 6) === frac(ev[1].length, 6) ? '1/2' : frac(1, 6)], explanation: `Issues favorables : ${ev[1].join(', ')} (${ev[1].length} sur 6) : p = ${frac(ev[1].length, 6)}.`, check: { k: 'p', fav: ev[1].length, tot: 6 } }; }
  if (w === 2) { const p = R.int(1, 19) * 5; return { question: `La probabilité qu'il pleuve demain à _town_ est ${fr(p / 100)}. Quelle est la probabilité qu'il ne pleuve pas ?`, answers: [fr(1 - p / 100), fr(p / 100), fr(100 - p), fr(1 + p / 100)], explanation: `P(Ā) = 1 − P(A) = 1 − ${fr(p / 100)} = ${fr(1 - p / 100)}.`, check: { k: 'pc', p: p / 100 } }; }
  const total = R.pick([20, 25, 30, 40, 50]); const f = R.int(5, total - 5); const fa = R.int(1, f - 1);
  return { question: `Dans une classe de ${total} élèves, ${f} sont des filles et ${fa} de ces filles jouent au football. On choisit un élève au hasard. Quelle est la probabilité que ce soit une fille qui joue au football ?`, answers: [frac(fa, total), frac(fa, f), frac(f, total), frac(f - fa, total)], explanation: `Cas favorables ${fa}, cas possibles ${total} : p = ${frac(fa, total)}.`, check: { k: 'p', fav: fa, tot: total } };
};
const mDenombr = (R) => {
  const w = R.int(0, 2); const n = R.int(4, 9); const p = R.int(2, Math.min(4, n - 1));
  const fact = (k) => (k <= 1 ? 1 : k * fact(k - 1)); const A = fact(n) / fact(n - p); const C = A / fact(p);
  if (w === 0) return { question: `De combien de façons peut-on ranger ${n} livres différents sur une étagère ?`, answers: [fr(fact(n)), fr(n * n), fr(fact(n - 1)), fr(2 ** n)], explanation: `Ce sont les permutations de ${n} objets : ${n}! = ${fr(fact(n))}.`, check: { k: 'fact', n } };
  if (w === 1) return { question: `Un club de ${n} membres doit élire ${['un président et un secrétaire', 'un président, un secrétaire et un trésorier', 'un président, un secrétaire, un trésorier et un commissaire aux comptes'][p - 2]} (postes différents, cumul interdit). Combien de bureaux sont possibles ?`, answers: [fr(A), fr(C), fr(n ** p), fr(n * p)], explanation: `L'ordre compte et sans répétition : arrangements A(${n}, ${p}) = ${fr(A)}.`, check: { k: 'arr', n, p } };
  return { question: `De combien de façons peut-on choisir ${p} élèves parmi ${n} pour former une équipe (sans ordre) ?`, answers: [fr(C), fr(A), fr(n * p), fr(C + n)], explanation: `L'ordre ne compte pas : C(${n}, ${p}) = ${n}! ÷ (${p}! × ${n - p}!) = ${fr(C)}.`, check: { k: 'comb', n, p } };
};

// ---------------------------------------------------------------------------
// Topics
// ---------------------------------------------------------------------------
const TOPICS = [
  ['f5', 'intervalles-et-ensembles-de-nombres', 5001, 'Ensembles: Ensembles de nombres et intervalles', [mEnsemble, mIntervalle, mInter, mUnion], 18],
  ['f5', 'equations-et-inequations', 5002, 'Algèbre: Équations et inéquations du premier degré', [mEq, mIneq], 18],
  ['f5', 'lecture-graphique', 5003, 'Fonctions: Lecture graphique', [mGraphImage, mGraphExt, mGraphCount], 18],
  ['f5', 'frequences-et-effectifs-cumules', 5004, 'Statistiques: Fréquences, effectifs cumulés et moyenne', [mFreq, mCumul, mMoyenne], 18],
  ['f5', 'systemes-d-equations', 5005, 'Algèbre: Systèmes de deux équations et problèmes', [mSys, mSysWord], 18],
  ['f12', 'intervalles-reunion-et-intersection', 12001, 'Ensembles: Ensembles de nombres, intervalles, réunion et intersection', [mIntervalle, mInter, mUnion, mEnsemble], 20],
  ['f12', 'inequations-et-tableaux-de-signes', 12002, 'Algèbre: Inéquations et tableaux de signes', [mIneq, mSigne], 20],
  ['f12', 'valeur-absolue', 12003, 'Algèbre: Valeur absolue', [mAbsEq, mAbsIneq, mAbsVal], 20],
  ['f12', 'fonctions-de-reference', 12004, 'Fonctions: Fonctions de référence et parité', [mRefSquare, mParite], 20],
  ['f12', 'lecture-graphique', 12005, 'Fonctions: Lecture graphique', [mGraphImage, mGraphExt, mGraphCount], 20],
  ['f12', 'vecteurs-coordonnees-et-colinearite', 12006, 'Géométrie: Vecteurs, coordonnées et colinéarité', [mVecLecture, mVecCalc, mColin], 20],
  ['f12', 'barycentre', 12007, 'Géométrie: Barycentre de points pondérés', [mBary2, mBary3], 20],
  ['f12', 'statistiques', 12008, 'Statistiques: Moyenne, variance et écart-type', [mVariance, mFreq, mCumul], 20],
  ['f12', 'trinome-du-second-degre', 12009, 'Algèbre: Trinôme du second degré', [mTrinome], 20],
  ['f12', 'equations-de-droites', 12010, 'Géométrie: Équations de droites', [mDroite, mDroitePar, mSys], 20],
  ['f7', 'suites-arithmetiques', 7001, 'Suites: Suites arithmétiques, terme général et somme', [mSuiteArith], 18],
  ['f7', 'suites-geometriques-et-placements', 7002, 'Suites: Suites géométriques et intérêts composés', [mSuiteGeo, mPlacement], 18],
  ['f7', 'probabilites-simples', 7003, 'Probabilités: Probabilités simples et dénombrement', [mProba, mDenombr], 18],
  ['f7', 'statistiques', 7004, 'Statistiques: Moyenne, variance et écart-type', [mVariance, mCumul, mFreq], 18],
  ['f7', 'derivees-et-variations', 7005, 'Fonctions: Dérivées, tangentes et sens de variation', [mDerive, mDeriveVal, mVariation], 18],
  ['f7', 'lecture-graphique', 7006, 'Fonctions: Lecture graphique', [mGraphImage, mGraphExt, mGraphCount], 18],
];

export function topics() {
  const taken = {};
  return TOPICS.map(([cls, file, id, name, makers, count]) => topic({ cls, file, id, name, makers, count, taken: (taken[cls] ??= new Set()) }));
}

// ---------------------------------------------------------------------------
// Independent keys
// ---------------------------------------------------------------------------
function interval(lo, hi, lc, rc) { return br(lo, hi, lc, rc); }
export function solve(c) {
  switch (c.k) {
    case 'int': return interval(c.a, c.b, c.lc, c.rc);
    case 'inter': { const [a, b, la, ra] = c.I; const [p, q, lp, rq] = c.J; const lo = Math.max(a, p); const hi = Math.min(b, q); return interval(lo, hi, lo === a && lo === p ? la && lp : lo === a ? la : lp, hi === b && hi === q ? ra && rq : hi === b ? ra : rq); }
    case 'union': { const [a, b, la, ra] = c.I; const [p, q, lp, rq] = c.J; const lo = Math.min(a, p); const hi = Math.max(b, q); return interval(lo, hi, lo === a && lo === p ? la || lp : lo === a ? la : lp, hi === b && hi === q ? ra || rq : hi === b ? ra : rq); }
    case 'ens': {
      if (c.irr) return 'ℝ';
      const v = c.n / c.d; if (Number.isInteger(v)) return v >= 0 ? 'ℕ' : 'ℤ';
      for (let k = 1; k <= 12; k++) if (Number.isInteger(Math.round(v * 10 ** k * 1e6) / 1e6)) return '𝔻';
      return 'ℚ';
    }
    case 'eq': return `S = {${asFraction((c.d - c.b) / (c.a - c.c))}}`;
    case 'ineq': { const v = (c.c - c.b) / c.a; const test = v + 1; const holds = { '<': (x, y) => x < y, '>': (x, y) => x > y, '≤': (x, y) => x <= y, '≥': (x, y) => x >= y }[c.dir](c.a * test + c.b, c.c); const strict = c.dir === '<' || c.dir === '>'; const s = holds ? br(v, Infinity, !strict, false) : br(-Infinity, v, false, !strict); return `S = ${s.replace(fr(v), asFraction(v))}`; }
    case 'signe': { const lo = Math.min(c.p, c.q); const hi = Math.max(c.p, c.q); return c.neg ? `S = ]${fr(lo)} ; ${fr(hi)}[` : `S = ]−∞ ; ${fr(lo)}] ∪ [${fr(hi)} ; +∞[`; }
    case 'abs': return c.r < 0 ? 'Aucune' : c.r === 0 ? `x = ${fr(c.a)}` : `x = ${fr(c.a - c.r)} ou x = ${fr(c.a + c.r)}`;
    case 'absin': return br(c.a - c.r, c.a + c.r, c.le, c.le);
    case 'absval': return fr(Math.max(c.a, c.b) - Math.min(c.a, c.b));
    case 'sys2': return String((c.tot - c.py * c.n) / (c.px - c.py));
    case 'sys': { const det = c.a * c.d - c.b * c.c; return `(${fr((c.e * c.d - c.b * c.f) / det)} ; ${fr((c.a * c.f - c.e * c.c) / det)})`; }
    case 'parab': {
      const f = (x) => c.a * (x - c.h) ** 2 + c.kv;
      if (c.w === 'image') return fr(f(c.x));
      if (c.w === 'ext') { let best = -5; for (let x = -5; x <= 5; x += 0.5) if ((c.a > 0 && f(x) < f(best)) || (c.a < 0 && f(x) > f(best))) best = x; return `${fr(f(best))}, atteint en x = ${fr(best)}`; }
      let n = 0; let prev = null; for (let i = -100; i <= 100; i++) { const v = f(i / 2) - c.m; if (v === 0) n++; else { if (prev !== null && prev !== 0 && prev * v < 0) n++; } prev = v; } return String(n);
    }
    case 'encsq': { let lo = Infinity; let hi = -Infinity; for (let x = c.a; x <= c.b + 1e-9; x += 0.25) { lo = Math.min(lo, x * x); hi = Math.max(hi, x * x); } return `${fr(lo)} ≤ x² ≤ ${fr(hi)}`; }
    case 'parite': {
      const F = { 'x² + 3': (x) => x * x + 3, 'x³ − x': (x) => x ** 3 - x, '2x⁴ − x²': (x) => 2 * x ** 4 - x * x, '1/x': (x) => 1 / x, 'x² + x': (x) => x * x + x, '5x': (x) => 5 * x, '|x| + 1': (x) => Math.abs(x) + 1, 'x³ + 1': (x) => x ** 3 + 1, 'x⁴ + 3x² − 7': (x) => x ** 4 + 3 * x * x - 7, 'x + 2': (x) => x + 2, 'x/(x² + 1)': (x) => x / (x * x + 1), '−4x³': (x) => -4 * x ** 3 }[c.f];
      const xs = [0.5, 1.3, 2, 3.7]; if (xs.every((x) => Math.abs(F(-x) - F(x)) < 1e-9)) return 'paire'; if (xs.every((x) => Math.abs(F(-x) + F(x)) < 1e-9)) return 'impaire'; return 'ni paire ni impaire';
    }
    case 'delta': return fr(c.b ** 2 - 4 * c.a * c.c);
    case 'racines': { const roots = []; for (let x = -10; x <= 10; x++) if (c.a * x * x + c.b * x + c.c === 0) roots.push(x); return roots.length === 1 ? `${fr(roots[0])} (racine double)` : `${fr(roots[0])} et ${fr(roots[1])}`; }
    case 'canon': { let best = 0; for (let x = -20; x <= 20; x += 0.5) if ((c.a > 0 ? 1 : -1) * (c.a * x * x + c.b * x + c.c) < (c.a > 0 ? 1 : -1) * (c.a * best * best + c.b * best + c.c)) best = x; const k = c.a * best * best + c.b * best + c.c; return `${c.a === 1 ? '' : c.a === -1 ? '−' : fr(c.a)}(x ${term(-best)})² ${term(k)}`.replace(' + 0', '').replace(' − 0', ''); }
    case 'pente': return fr((c.y1 - c.y2) / (c.x1 - c.x2));
    case 'eqdroite': { const m = (c.y1 - c.y2) / (c.x1 - c.x2); return `y = ${affine(m, c.y2 - m * c.x2)}`; }
    case 'parallele': return `y = ${affine(c.m, c.y0 - c.m * c.x0)}`;
    case 'derive': { const f = (x) => c.co.reduce((s, k) => s * x + k, 0); const d = (x) => Math.round((f(x + 1e-4) - f(x - 1e-4)) / 2e-4); const q0 = d(0); const q2 = (d(1) + d(-1)) / 2 - q0; const q1 = d(1) - q0 - q2; return `f′(x) = ${poly([q2, q1, q0])}`; }
    case 'deriveval': { const f = (x) => c.co.reduce((s, k) => s * x + k, 0); return fr(Math.round((f(c.x + 1e-4) - f(c.x - 1e-4)) / 2e-4)); }
    case 'croiss': { const h = -c.b / (2 * c.a); return c.a > 0 ? br(h, Infinity, true, false) : br(-Infinity, h, false, true); }
    case 'vec': return `(${fr(c.B[0] - c.A[0])} ; ${fr(c.B[1] - c.A[1])})`;
    case 'milieu': return `(${fr(c.A[0] + (c.B[0] - c.A[0]) / 2)} ; ${fr(c.A[1] + (c.B[1] - c.A[1]) / 2)})`;
    case 'dist': { const d = Math.hypot(c.B[0] - c.A[0], c.B[1] - c.A[1]); if (Number.isInteger(Math.round(d * 1e9) / 1e9)) return fr(d); for (let r = 2; r <= 200; r++) { const k = d / Math.sqrt(r); if (Math.abs(k - Math.round(k)) < 1e-9) { let sqfree = true; for (let p = 2; p * p <= r; p++) if (r % (p * p) === 0) sqfree = false; if (sqfree) return `${Math.round(k) === 1 ? '' : Math.round(k)}√${r}`; } } return '?'; }
    case 'colin': return c.u[0] / c.v[0] === c.u[1] / c.v[1] ? 'Oui' : 'Non';
    case 'bary2': return `AG = ${asFraction(c.b / (c.a + c.b))} AB`;
    case 'bary3': { const W = c.w.reduce((s, x) => s + x, 0); return `(${fr((c.w[0] * c.P[0][0] + c.w[1] * c.P[1][0] + c.w[2] * c.P[2][0]) / W)} ; ${fr((c.w[0] * c.P[0][1] + c.w[1] * c.P[1][1] + c.w[2] * c.P[2][1]) / W)})`; }
    case 'freq': return `${fr((c.e / c.N) * 100)} %`;
    case 'cumul': { let s = 0; for (let j = 0; j <= c.i; j++) s += c.eff[j]; return String(s); }
    case 'var': { const n = c.list.length; const m = c.list.reduce((s, x) => s + x, 0) / n; return fr(c.list.reduce((s, x) => s + x * x, 0) / n - m * m); }
    case 'sigma': { const n = c.list.length; const m = c.list.reduce((s, x) => s + x, 0) / n; return fr(Math.sqrt(c.list.reduce((s, x) => s + x * x, 0) / n - m * m)); }
    case 'moy': return fr(c.list.reduce((s, x) => s + x, 0) / c.list.length);
    case 'arith': { let u = c.u0; for (let i = 0; i < c.n; i++) u += c.r; return fr(u); }
    case 'raison': return fr((c.b - c.a) / c.gap);
    case 'sarith': { let s = 0; for (let i = 0; i <= c.m; i++) s += c.u0 + i * c.r; return fr(s); }
    case 'geo': { let v = c.u0; for (let i = 0; i < c.n; i++) v *= c.q; return fr(v, 10); }
    case 'sgeo': { let s = 0; let v = c.u0; for (let i = 0; i <= c.n; i++) { s += v; v *= c.q; } return fr(s); }
    case 'place': { let v = c.C; for (let i = 0; i < c.n; i++) v += (v * c.t) / 100; return fr(Math.round(v)); }
    case 'p': return asFraction(c.fav / c.tot);
    case 'pc': return fr(1 - c.p);
    case 'fact': { let f = 1; for (let i = 2; i <= c.n; i++) f *= i; return fr(f); }
    case 'arr': { let a = 1; for (let i = 0; i < c.p; i++) a *= c.n - i; return fr(a); }
    case 'comb': { let num = 1; let den = 1; for (let i = 0; i < c.p; i++) { num *= c.n - i; den *= i + 1; } return fr(num / den); }
    default: throw new Error(`unknown check ${c.k}`);
  }
}
