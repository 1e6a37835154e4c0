// Mathématiques, Troisième (BEPC): Thalès, trigonométrie, systèmes, fonctions
// affines, lecture graphique, racines carrées, statistiques, identités
// remarquables, équations produit et inéquations, agrandissement-réduction.
import {
  affine, asFraction, fr, frac, gcd, graph, line, par, poly, poly2, rightMark, sideLabel, svg, topic, vertexLabel, label,
} from './_outils.mjs';

export const subject = 'Mathematique';

// Thalès figure: A at top, M on [AB], N on [AC], (MN) parallel to (BC).
function thales(k, labels) {
  const A = [150, 20]; const B = [40, 200]; const C = [270, 200];
  const M = [A[0] + k * (B[0] - A[0]), A[1] + k * (B[1] - A[1])]; const N = [A[0] + k * (C[0] - A[0]), A[1] + k * (C[1] - A[1])];
  const pts = [A, B, C];
  let body = poly2(pts, '#eef5ff') + line(M[0], M[1], N[0], N[1], ' stroke="#c0392b"');
  body += vertexLabel(pts, 0, 'A') + vertexLabel(pts, 1, 'B') + vertexLabel(pts, 2, 'C') + label(M[0] - 14, M[1] + 4, 'M') + label(N[0] + 14, N[1] + 4, 'N');
  const mid = (P, Q, t, dx, dy) => label((P[0] + Q[0]) / 2 + dx, (P[1] + Q[1]) / 2 + dy, t, ' fill="#1a4d8f" font-size="12"');
  if (labels.AM) body += mid(A, M, labels.AM, -26, 0);
  if (labels.AB) body += mid(M, B, `AB = ${labels.AB}`, -44, 16);
  if (labels.AN) body += mid(A, N, labels.AN, 26, 0);
  if (labels.AC) body += mid(N, C, `AC = ${labels.AC}`, 44, 16);
  if (labels.MN) body += mid(M, N, labels.MN, 0, -6);
  if (labels.BC) body += mid(B, C, labels.BC, 0, 20);
  return svg(370, 230, `<g transform="translate(30,0)">${body}</g>`);
}

const T4001 = [
  (R) => {
    const AM = R.int(2, 6); const k = R.pick([2, 3, 4, 1.5, 2.5]); const AB = AM * k; const MN = R.int(2, 7);
    return { question: `Sur la figure, (MN) // (BC), AM = ${fr(AM)} cm, AB = ${fr(AB)} cm et MN = ${fr(MN)} cm. Combien mesure BC ?`,
      answers: [`${fr(MN * k)} cm`, `${fr(MN / k, 2)} cm`, `${fr(MN + AB - AM)} cm`, `${fr(MN * AM)} cm`],
      explanation: `Thalès : AM/AB = MN/BC, donc BC = MN × AB ÷ AM = ${fr(MN)} × ${fr(AB)} ÷ ${fr(AM)} = ${fr(MN * k)} cm.`,
      check: { k: 'thBC', AM, AB, MN }, svg: thales(1 / k, { AM: `${fr(AM)}`, AB: `${fr(AB)}`, MN: `${fr(MN)}`, BC: '?' }) };
  },
  (R) => {
    const AM = R.int(2, 8); const k = R.pick([2, 3, 1.5, 2.5, 4]); const AC = R.int(3, 10) * k;
    return { question: `Sur la figure, (MN) // (BC), AM = ${fr(AM)} cm, AB = ${fr(AM * k)} cm et AC = ${fr(AC)} cm. Combien mesure AN ?`,
      answers: [`${fr(AC / k)} cm`, `${fr(AC * k)} cm`, `${fr(AC - AM * k + AM)} cm`, `${fr(AC - AC / k)} cm`],
      explanation: `Thalès : AN/AC = AM/AB, donc AN = AC × AM ÷ AB = ${fr(AC)} × ${fr(AM)} ÷ ${fr(AM * k)} = ${fr(AC / k)} cm.`,
      check: { k: 'thAN', AM, AB: AM * k, AC }, svg: thales(1 / k, { AM: `${fr(AM)}`, AB: `${fr(AM * k)}`, AC: `${fr(AC)}`, AN: '?' }) };
  },
  (R) => {
    const AM = R.int(2, 9); const AB = R.int(AM + 1, 15); if (gcd(AM, AB) === AB) return null;
    return { question: `Sur la figure, (MN) // (BC), AM = ${AM} cm et AB = ${AB} cm. Quel est le coefficient de réduction qui fait passer du triangle ABC au triangle AMN ?`,
      answers: [frac(AM, AB), frac(AB, AM), frac(AM, AB - AM), frac(AB - AM, AB)],
      explanation: `Le triangle AMN est une réduction de ABC de rapport AM/AB = ${AM}/${AB}${frac(AM, AB) !== `${AM}/${AB}` ? ` = ${frac(AM, AB)}` : ''}.`,
      check: { k: 'thk', AM, AB }, svg: thales(AM / AB, { AM: `${AM}`, AB: `${AB}` }) };
  },
  (R) => {
    const AM = R.int(2, 6); const AB = AM + R.int(2, 6); const AN = R.int(2, 7); const par = R.rng() < 0.5;
    const AC = par ? (AN * AB) / AM : (AN * AB) / AM + R.pick([-1, 1]); if (AC !== Math.round(AC * 10) / 10 || AC <= AN) return null;
    return { question: `M est sur [AB] et N sur [AC] ; AM = ${AM} cm, AB = ${AB} cm, AN = ${AN} cm et AC = ${fr(AC)} cm. Les droites (MN) et (BC) sont-elles parallèles ?`,
      answers: par ? ['Oui, car AM/AB = AN/AC', 'Non, car AM/AB ≠ AN/AC'] : ['Non, car AM/AB ≠ AN/AC', 'Oui, car AM/AB = AN/AC'],
      explanation: `AM/AB = ${AM}/${AB} ≈ ${fr(AM / AB, 3)} et AN/AC = ${AN}/${fr(AC)} ≈ ${fr(AN / AC, 3)}. ${par ? 'Les rapports sont égaux et les points sont dans le même ordre : par la réciproque de Thalès, (MN) // (BC).' : 'Les rapports sont différents : les droites ne sont pas parallèles.'}`,
      check: { k: 'threc', AM, AB, AN, AC } };
  },
];

function trigFigure(labels, ab, bc) {
  // Right angle at B; A bottom left, C top right; drawn to scale, so the angle at A is the true one.
  const s = Math.min(220 / ab, 130 / bc); const A = [30, 170]; const B = [30 + s * ab, 170]; const C = [B[0], 170 - s * bc];
  const pts = [A, B, C]; const half = Math.atan2(bc, ab) / 2;
  let body = poly2(pts, '#fff8e6') + rightMark(pts[0], pts[1], pts[2]) + ['A', 'B', 'C'].map((n, i) => vertexLabel(pts, i, n)).join('');
  if (labels.AB) body += sideLabel(pts, 0, 1, labels.AB);
  if (labels.BC) body += sideLabel(pts, 1, 2, labels.BC);
  if (labels.AC) body += sideLabel(pts, 0, 2, labels.AC);
  if (labels.angle) body += label(A[0] + 52 * Math.cos(half), A[1] - 52 * Math.sin(half) + 4, labels.angle, ' fill="#c0392b" font-size="12"');
  return svg(290, 200, body);
}
const TRIG = { sin: Math.sin, cos: Math.cos, tan: Math.tan };
const rad = (d) => (d * Math.PI) / 180;

const T4002 = [
  (R) => {
    const [ab, bc, ac] = R.pick([[3, 4, 5], [4, 3, 5], [5, 12, 13], [12, 5, 13], [8, 15, 17], [15, 8, 17], [7, 24, 25], [24, 7, 25]]);
    const f = R.pick(['sin', 'cos', 'tan']);
    const val = { sin: [bc, ac], cos: [ab, ac], tan: [bc, ab] }[f];
    return { question: `Sur la figure, ABC est rectangle en B avec AB = ${ab}, BC = ${bc} et AC = ${ac}. Combien vaut ${f} de l'angle en A ?`,
      answers: [`${val[0]}/${val[1]}`, ...['sin', 'cos', 'tan'].filter((g) => g !== f).map((g) => ({ sin: `${bc}/${ac}`, cos: `${ab}/${ac}`, tan: `${bc}/${ab}` })[g]), `${val[1]}/${val[0]}`],
      explanation: `Dans le triangle rectangle, pour l'angle en A : sin = opposé/hypoténuse = BC/AC, cos = adjacent/hypoténuse = AB/AC, tan = opposé/adjacent = BC/AB. Ici ${f} = ${val[0]}/${val[1]}.`,
      check: { k: 'ratio', f, ab, bc, ac }, svg: trigFigure({ AB: `${ab}`, BC: `${bc}`, AC: `${ac}` }, ab, bc) };
  },
  (R) => {
    const ang = R.pick([25, 30, 35, 40, 50, 55, 60]); const ac = R.int(5, 20); const bc = ac * Math.sin(rad(ang));
    return { question: `Sur la figure, ABC est rectangle en B, AC = ${ac} cm et l'angle en A mesure ${ang}°. Combien mesure BC, arrondi au dixième ?`,
      answers: [`${fr(bc, 1)} cm`, `${fr(ac * Math.cos(rad(ang)), 1)} cm`, `${fr(ac * Math.tan(rad(ang)), 1)} cm`, `${fr(ac / Math.sin(rad(ang)), 1)} cm`],
      explanation: `BC est opposé à l'angle A : sin ${ang}° = BC/AC, donc BC = ${ac} × sin ${ang}° ≈ ${fr(bc, 1)} cm.`, check: { k: 'side', f: 'sin', ang, h: ac },
      svg: trigFigure({ AC: `${ac} cm`, BC: '?', angle: `${ang}°` }, Math.cos(rad(ang)), Math.sin(rad(ang))) };
  },
  (R) => {
    const ang = R.pick([20, 30, 35, 40, 45, 50, 65]); const ac = R.int(5, 20); const ab = ac * Math.cos(rad(ang));
    return { question: `Sur la figure, ABC est rectangle en B, AC = ${ac} cm et l'angle en A mesure ${ang}°. Combien mesure AB, arrondi au dixième ?`,
      answers: [`${fr(ab, 1)} cm`, `${fr(ac * Math.sin(rad(ang)), 1)} cm`, `${fr(ac / Math.cos(rad(ang)), 1)} cm`, `${fr(ac * Math.tan(rad(ang)), 1)} cm`],
      explanation: `AB est adjacent à l'angle A : cos ${ang}° = AB/AC, donc AB = ${ac} × cos ${ang}° ≈ ${fr(ab, 1)} cm.`, check: { k: 'side', f: 'cos', ang, h: ac },
      svg: trigFigure({ AC: `${ac} cm`, AB: '?', angle: `${ang}°` }, Math.cos(rad(ang)), Math.sin(rad(ang))) };
  },
  (R) => {
    const ang = R.pick([25, 30, 40, 50, 55, 60, 70]); const ab = R.int(4, 15); const bc = ab * Math.tan(rad(ang));
    return { question: `Sur la figure, ABC est rectangle en B, AB = ${ab} cm et l'angle en A mesure ${ang}°. Combien mesure BC, arrondi au dixième ?`,
      answers: [`${fr(bc, 1)} cm`, `${fr(ab * Math.sin(rad(ang)), 1)} cm`, `${fr(ab / Math.tan(rad(ang)), 1)} cm`, `${fr(ab * Math.cos(rad(ang)), 1)} cm`],
      explanation: `tan ${ang}° = BC/AB (opposé/adjacent), donc BC = ${ab} × tan ${ang}° ≈ ${fr(bc, 1)} cm.`, check: { k: 'side', f: 'tan', ang, h: ab },
      svg: trigFigure({ AB: `${ab} cm`, BC: '?', angle: `${ang}°` }, Math.cos(rad(ang)), Math.sin(rad(ang))) };
  },
  (R) => {
    const ang = R.pick([30, 45, 60]); const f = R.pick(['sin', 'cos', 'tan']);
    const exact = { sin: { 30: '1/2', 45: '√2/2', 60: '√3/2' }, cos: { 30: '√3/2', 45: '√2/2', 60: '1/2' }, tan: { 30: '√3/3', 45: '1', 60: '√3' } };
    return { question: `Quelle est la valeur exacte de ${f} ${ang}° ?`, answers: [exact[f][ang], ...['1/2', '√2/2', '√3/2', '√3', '√3/3', '1', '2'].filter((v) => v !== exact[f][ang]).slice(0, 3)],
      explanation: 'Valeurs remarquables : sin 30° = cos 60° = 1/2 ; sin 45° = cos 45° = √2/2 ; sin 60° = cos 30° = √3/2 ; tan 30° = √3/3, tan 45° = 1, tan 60° = √3.', check: { k: 'remarquable', f, ang } };
  },
];

const T4003 = [
  (R) => {
    const x = R.int(-6, 9); const y = R.int(-6, 9); const a = R.nz(-4, 5); const b = R.nz(-4, 5); const c = R.nz(-4, 5); const d = R.nz(-4, 5);
    if (a * d - b * c === 0) return null;
    const e1 = `${affine(a, 0)} ${b < 0 ? '−' : '+'} ${affine(Math.abs(b), 0, 'y')} = ${fr(a * x + b * y)}`; const e2 = `${affine(c, 0)} ${d < 0 ? '−' : '+'} ${affine(Math.abs(d), 0, 'y')} = ${fr(c * x + d * y)}`;
    return { question: `Quelle est la solution du système : ${e1} et ${e2} ?`, answers: [`(${fr(x)} ; ${fr(y)})`, `(${fr(y)} ; ${fr(x)})`, `(${fr(-x)} ; ${fr(y)})`, `(${fr(x)} ; ${fr(-y)})`],
      explanation: `Par combinaison ou substitution on trouve x = ${fr(x)} et y = ${fr(y)} ; vérification : ${par(a)} × ${par(x)} + ${par(b)} × ${par(y)} = ${fr(a * x + b * y)} et ${fr(c)} × ${par(x)} + ${par(d)} × ${par(y)} = ${fr(c * x + d * y)}.`,
      check: { k: 'sys', a, b, c, d, e: a * x + b * y, f: c * x + d * y } };
  },
  (R) => {
    const px = R.int(2, 8) * 50; const py = R.int(2, 8) * 50; if (px === py) return null; const a = R.int(1, 5); const b = R.int(1, 5); const c = R.int(1, 5); const d = R.int(1, 5);
    if (a * d - b * c === 0) return null;
    return { question: `Au marché de _town_, ${a} ananas et ${b} papayes coûtent ${fr(a * px + b * py)} _currency_ ; ${c} ananas et ${d} papayes coûtent ${fr(c * px + d * py)} _currency_. Quel est le prix d'un ananas, en _currency_ ?`,
      answers: [fr(px), fr(py), fr(px + 50), fr(Math.abs(px - py))], explanation: `Avec x le prix d'un ananas et y celui d'une papaye : ${affine(a, 0)} + ${affine(b, 0, 'y')} = ${fr(a * px + b * py)} et ${affine(c, 0)} + ${affine(d, 0, 'y')} = ${fr(c * px + d * py)} ; on trouve x = ${fr(px)} et y = ${fr(py)} _currency_.`,
      check: { k: 'sysx', a, b, c, d, e: a * px + b * py, f: c * px + d * py } };
  },
  (R) => {
    const kids = R.int(5, 30); const adults = R.int(5, 30); const pk = R.pick([100, 200, 250, 300]); const pa = pk * R.pick([2, 3, 4]);
    return { question: `Au spectacle de fin d'année d'un lycée de _town_, ${kids + adults} billets ont été vendus pour ${fr(kids * pk + adults * pa)} _currency_. Un billet enfant coûte ${pk} _currency_ et un billet adulte ${pa} _currency_. Combien de billets adultes ont été vendus ?`,
      answers: [String(adults), String(kids), String(adults + 1), String(Math.round((kids * pk + adults * pa) / pa))], explanation: `Avec x billets enfants et y billets adultes : x + y = ${kids + adults} et ${pk}x + ${pa}y = ${fr(kids * pk + adults * pa)}. On trouve y = ${adults} (et x = ${kids}).`,
      check: { k: 'sysy', a: 1, b: 1, c: pk, d: pa, e: kids + adults, f: kids * pk + adults * pa } };
  },
];

const T4004 = [
  (R) => {
    const a = R.nz(-6, 6); const b = R.int(-9, 9); const x = R.int(-5, 6);
    return { question: `On considère la fonction f définie par f(x) = ${affine(a, b)}. Combien vaut f(${fr(x)}) ?`, answers: [fr(a * x + b), fr(a + x + b), fr(a * x - b), fr(a * (x + b)), fr(-(a * x + b)), fr(a)],
      explanation: `f(${fr(x)}) = ${fr(a)} × ${par(x)}${b ? ` ${term(b)}` : ''} = ${fr(a * x + b)}.`, check: { k: 'image', a, b, x } };
  },
  (R) => {
    const a = R.nz(-6, 6); const b = R.int(-9, 9); const x = R.int(-6, 6); const y = a * x + b;
    return { question: `f est la fonction affine f(x) = ${affine(a, b)}. Quel nombre a pour image ${fr(y)} par f ?`, answers: [fr(x), fr(a * y + b), asFraction(y / a), asFraction((y + b) / a), fr(-x), fr(y)],
      explanation: `On résout ${affine(a, b)} = ${fr(y)} : ${affine(a, 0)} = ${fr(y - b)}, donc x = ${fr(x)}.`, check: { k: 'antecedent', a, b, y } };
  },
  (R) => {
    const a = R.nz(-5, 5); const b = R.int(-8, 8); const x1 = R.int(-4, 2); const x2 = x1 + R.int(1, 5);
    return { question: `Une fonction affine f vérifie f(${fr(x1)}) = ${fr(a * x1 + b)} et f(${fr(x2)}) = ${fr(a * x2 + b)}. Quel est son coefficient directeur ?`,
      answers: [fr(a), asFraction((x2 - x1) / (a * (x2 - x1))), fr(a * x2 + b - (a * x1 + b) + 1), fr(b)],
      explanation: `a = (f(${fr(x2)}) − f(${fr(x1)})) ÷ (${fr(x2)} − ${par(x1)}) = ${fr(a * (x2 - x1))} ÷ ${x2 - x1} = ${fr(a)}.`, check: { k: 'coefdir', x1, y1: a * x1 + b, x2, y2: a * x2 + b } };
  },
  (R) => {
    const a = R.pick([150, 200, 250, 300, 500]); const b = R.pick([500, 1000, 1500, 2000]); const x = R.int(3, 20);
    return { question: `Un taxi de _town_ fait payer une prise en charge de ${fr(b)} _currency_ puis ${a} _currency_ par kilomètre. Combien coûte une course de ${x} km, en _currency_ ?`,
      answers: [fr(a * x + b), fr(a * x), fr((a + b) * x), fr(a + b * x)], explanation: `Le prix est la fonction affine p(x) = ${a}x + ${fr(b)} : p(${x}) = ${a} × ${x} + ${fr(b)} = ${fr(a * x + b)} _currency_.`,
      check: { k: 'image', a, b, x } };
  },
];

const T4005 = [
  (R) => {
    const a = R.nz(-3, 3); const b = R.int(-3, 3); if (Math.abs(a * 3 + b) > 5 || Math.abs(-3 * a + b) > 5) return null;
    return { question: 'La droite tracée dans le repère représente une fonction affine f. Quelle est l\'expression de f(x) ?', answers: [`f(x) = ${affine(a, b)}`, `f(x) = ${affine(b || 1, a)}`, `f(x) = ${affine(-a, b)}`, `f(x) = ${affine(a, -b)}`],
      explanation: `L'ordonnée à l'origine se lit en x = 0 : b = ${fr(b)} ; quand x augmente de 1, y ${a > 0 ? 'augmente' : 'diminue'} de ${Math.abs(a)} : a = ${fr(a)}.`,
      check: { k: 'droite', a, b }, svg: graph({ x0: -4, x1: 4, y0: -5, y1: 5, unit: 22, curves: [(x) => a * x + b], names: ['(d)'] }) };
  },
  (R) => {
    const a = R.nz(-2, 2); const b = R.int(-3, 3); const x = R.int(-3, 3); const y = a * x + b; if (Math.abs(y) > 5) return null;
    return { question: `Sur le graphique de la fonction affine f, quelle est l'image de ${fr(x)} ?`, answers: [fr(y), fr(x), fr(-y), fr(y + 1)],
      explanation: `On part de l'abscisse ${fr(x)}, on monte (ou descend) jusqu'à la droite et on lit l'ordonnée : f(${fr(x)}) = ${fr(y)}.`,
      check: { k: 'image', a, b, x }, svg: graph({ x0: -4, x1: 4, y0: -5, y1: 5, unit: 22, curves: [(t) => a * t + b], names: ['f'] }) };
  },
  (R) => {
    const a = R.nz(-2, 2); const b = R.int(-3, 3); const x = R.int(-3, 3); const y = a * x + b; if (Math.abs(y) > 5) return null;
    return { question: `Sur le graphique de la fonction affine f, quel est l'antécédent de ${fr(y)} ?`, answers: [fr(x), fr(y), fr(-x), fr(x + 1)],
      explanation: `On part de l'ordonnée ${fr(y)}, on va horizontalement jusqu'à la droite et on lit l'abscisse : ${fr(x)}.`,
      check: { k: 'antecedent', a, b, y }, svg: graph({ x0: -4, x1: 4, y0: -5, y1: 5, unit: 22, curves: [(t) => a * t + b], names: ['f'] }) };
  },
  (R) => {
    const a = R.nz(-3, 3); const b = R.int(-3, 3); if (Math.abs(a * 3 + b) > 5 || Math.abs(-3 * a + b) > 5) return null;
    return { question: 'La droite tracée représente une fonction affine. Quel est son coefficient directeur ?', answers: [fr(a), fr(-a), fr(b), asFraction(1 / a)],
      explanation: `Quand on avance de 1 vers la droite, la droite ${a > 0 ? 'monte' : 'descend'} de ${Math.abs(a)} : le coefficient directeur est ${fr(a)}.`,
      check: { k: 'coef', a }, svg: graph({ x0: -4, x1: 4, y0: -5, y1: 5, unit: 22, curves: [(t) => a * t + b], names: ['(d)'] }) };
  },
];

const SQ = [2, 3, 5, 6, 7];
const T4006 = [
  (R) => {
    const n = R.int(2, 15); const k = R.pick(SQ);
    return { question: `Quelle est la forme simplifiée de √${n * n * k} ?`, answers: [`${n}√${k}`, `${k}√${n}`, `${n * k}√${n}`, `${n * n}√${k}`],
      explanation: `${n * n * k} = ${n * n} × ${k} et √${n * n} = ${n} : √${n * n * k} = ${n}√${k}.`, check: { k: 'sqrtSimpl', v: n * n * k } };
  },
  (R) => {
    const k = R.pick(SQ); const a = R.int(1, 6); const b = R.int(1, 6); const c = R.int(1, 5); const x = a * a * k; const y = b * b * k; const z = c * c * k;
    const res = a + b - c; if (res === 0 || b === c || a === b || a === c) return null;
    return { question: `Écris sous la forme a√${k} : √${x} + √${y} − √${z}.`, answers: [`${res === 1 ? '' : res === -1 ? '−' : fr(res)}√${k}`, x + y - z > 0 ? `√${x + y - z}` : null, `${a + b + c}√${k}`, `${fr(res * k)}√${k}`],
      explanation: `${[[x, a], [y, b], [z, c]].filter(([, m]) => m > 1).map(([v, m]) => `√${v} = ${m}√${k}`).join(', ')} : (${a} + ${b} − ${c})√${k} = ${res === 1 ? '' : res === -1 ? '−' : fr(res)}√${k}.`, check: { k: 'sqrtSum', k2: k, list: [x, y, -z] } };
  },
  (R) => {
    const a = R.pick(SQ); const b = R.int(2, 7); if (gcd(a, b) !== 1) return null;
    return { question: `Quelle est l'écriture sans radical au dénominateur de ${b}/√${a} ?`, answers: [`${b}√${a}/${a}`, `√${a}/${b}`, `${b}√${a}`, `${b * a}/√${a}`],
      explanation: `On multiplie le numérateur et le dénominateur par √${a} : ${b}/√${a} = ${b}√${a}/(√${a} × √${a}) = ${b}√${a}/${a}.`, check: { k: 'rat', a, b } };
  },
  (R) => {
    const n = R.int(2, 30); const v = n * n; const neg = R.rng() < 0.3;
    return neg ? { question: `Combien de solutions réelles a l'équation x² = −${v} ?`, answers: ['Aucune', 'Une seule', 'Deux', 'Une infinité'], explanation: 'Un carré n\'est jamais négatif : x² = −' + v + ' n\'a aucune solution réelle.', check: { k: 'x2', v: -v } }
      : { question: `Quelles sont les solutions de l'équation x² = ${v} ?`, answers: [`x = ${n} ou x = −${n}`, `x = ${n}`, `x = ${fr(v / 2)}`, `x = ${v} ou x = −${v}`], explanation: `x² = ${v} équivaut à x = √${v} = ${n} ou x = −√${v} = −${n}.`, check: { k: 'x2', v } };
  },
];

const T4007 = [
  (R) => {
    const notes = Array.from({ length: 5 }, () => R.int(4, 19)); const sum = notes.reduce((s, x) => s + x, 0); if (sum % 5) return null;
    return { question: `Les notes de _name_ en mathématiques sont ${notes.join(' ; ')}. Quelle est sa moyenne ?`, answers: [fr(sum / 5), fr(sum / 4), fr([...notes].sort((x, y) => x - y)[2]), fr(sum / 5 + 1)],
      explanation: `Moyenne = (${notes.join(' + ')}) ÷ 5 = ${sum} ÷ 5 = ${fr(sum / 5)}.`, check: { k: 'moy', list: notes } };
  },
  (R) => {
    const n = R.pick([5, 7, 9]); const list = Array.from({ length: n }, () => R.int(1, 30)); const sorted = [...list].sort((x, y) => x - y);
    if (new Set(list).size < n) return null;
    return { question: `Quelle est la médiane de la série : ${list.join(' ; ')} ?`, answers: [fr(sorted[(n - 1) / 2]), fr(list[(n - 1) / 2]), fr(list.reduce((s, x) => s + x, 0) / n, 1), fr(sorted[(n + 1) / 2])],
      explanation: `On range la série : ${sorted.join(' ; ')}. Il y a ${n} valeurs ; la médiane est la ${(n + 1) / 2}e : ${sorted[(n - 1) / 2]}.`, check: { k: 'med', list } };
  },
  (R) => {
    const vals = [8, 10, 12, 14]; const eff = vals.map(() => R.int(1, 9)); const N = eff.reduce((s, x) => s + x, 0); const tot = vals.reduce((s, v, i) => s + v * eff[i], 0);
    if ((tot * 10) % N) return null;
    return { question: `Dans une classe, ${vals.map((v, i) => `${eff[i]} élèves ont ${v}`).join(', ')}. Quelle est la note moyenne de la classe ?`,
      answers: [fr(tot / N), fr(vals.reduce((s, v) => s + v, 0) / 4), fr(tot / 4), fr(tot / N + 0.5)], explanation: `Moyenne pondérée = (${vals.map((v, i) => `${eff[i]} × ${v}`).join(' + ')}) ÷ ${N} = ${tot} ÷ ${N} = ${fr(tot / N)}.`,
      check: { k: 'moyp', vals, eff } };
  },
  (R) => {
    const list = Array.from({ length: 8 }, () => R.int(1, 25)); const counts = {}; for (const x of list) counts[x] = (counts[x] || 0) + 1;
    const max = Math.max(...Object.values(counts)); const modes = Object.keys(counts).filter((k) => counts[k] === max); if (modes.length !== 1 || max < 2) return null;
    return { question: `Quel est le mode de la série : ${list.join(' ; ')} ?`, answers: [modes[0], String(Math.max(...list)), fr(list.reduce((s, x) => s + x, 0) / 8, 1), String(max)],
      explanation: `Le mode est la valeur la plus fréquente : ${modes[0]} apparaît ${max} fois.`, check: { k: 'mode', list } };
  },
  (R) => {
    const list = Array.from({ length: 7 }, () => R.int(2, 40));
    return { question: `Quelle est l'étendue de la série : ${list.join(' ; ')} ?`, answers: [String(Math.max(...list) - Math.min(...list)), String(Math.max(...list)), String(Math.max(...list) + Math.min(...list)), String(list[6] - list[0] === Math.max(...list) - Math.min(...list) ? Math.min(...list) : Math.abs(list[6] - list[0]))],
      explanation: `Étendue = plus grande valeur − plus petite valeur = ${Math.max(...list)} − ${Math.min(...list)} = ${Math.max(...list) - Math.min(...list)}.`, check: { k: 'etendue', list } };
  },
];

const T4008 = [
  (R) => {
    const a = R.int(1, 6); const b = R.nz(-9, 9);
    return { question: `Quel est le développement de (${affine(a, b)})² ?`, answers: [poly([a * a, 2 * a * b, b * b]), poly([a * a, 0, b * b]), poly([a * a, a * b, b * b]), poly([a * a, 2 * a * b, -b * b])],
      explanation: `(a ${b < 0 ? '−' : '+'} b)² = a² ${b < 0 ? '−' : '+'} 2ab + b² : ${poly([a * a, 0, 0])} ${b < 0 ? '−' : '+'} ${fr(Math.abs(2 * a * b))}x + ${b * b}.`, check: { k: 'carre', a, b } };
  },
  (R) => {
    const a = R.int(1, 7); const b = R.int(1, 9);
    return { question: `Quel est le développement de (${affine(a, b)})(${affine(a, -b)}) ?`, answers: [poly([a * a, 0, -b * b]), poly([a * a, 0, b * b]), poly([a * a, -2 * a * b, -b * b]), poly([a, 0, -b])],
      explanation: `(a + b)(a − b) = a² − b² : ${poly([a * a, 0, 0])} − ${b * b}.`, check: { k: 'diffcar', a, b } };
  },
  (R) => {
    const a = R.int(1, 7); const b = R.int(1, 9); if (a === b) return null;
    return { question: `Quelle est la factorisation de ${poly([a * a, 0, -b * b])} ?`, answers: [`(${affine(a, -b)})(${affine(a, b)})`, `(${affine(a, -b)})²`, `(${affine(a, b)})²`, `(${affine(a * a, -b)})(${affine(a * a, b)})`],
      explanation: `On reconnaît a² − b² = (a − b)(a + b) avec a = ${affine(a, 0)} et b = ${b}.`, check: { k: 'factdiff', a, b } };
  },
  (R) => {
    const a = R.int(1, 5); const b = R.nz(-8, 8);
    return { question: `Quelle est la factorisation de ${poly([a * a, 2 * a * b, b * b])} ?`, answers: [`(${affine(a, b)})²`, `(${affine(a, -b)})²`, `(${affine(a, b)})(${affine(a, -b)})`, `(${affine(a * a, b)})²`],
      explanation: `On reconnaît a² ${b < 0 ? '−' : '+'} 2ab + b² = (a ${b < 0 ? '−' : '+'} b)² avec a = ${affine(a, 0)} et b = ${Math.abs(b)}.`, check: { k: 'factcar', a, b } };
  },
  (R) => {
    const n = R.pick([21, 31, 41, 51, 61, 71, 91, 101, 19, 29, 39, 49, 59, 99]);
    const base = Math.round(n / 10) * 10; const d = n - base;
    return { question: `En utilisant une identité remarquable, combien vaut ${n}² ?`, answers: [fr(n * n), fr(base * base + d * d), fr(base * base + 2 * base * d), fr(n * 2)],
      explanation: `${n}² = (${base} ${d < 0 ? '−' : '+'} ${Math.abs(d)})² = ${base * base} ${d < 0 ? '−' : '+'} ${Math.abs(2 * base * d)} + ${d * d} = ${fr(n * n)}.`, check: { k: 'sq', n } };
  },
];

const T4009 = [
  (R) => {
    const a = R.nz(-6, 6); const b = R.nz(-6, 6); if (a === b) return null;
    return { question: `Quelles sont les solutions de l'équation (x ${term(-a)})(x ${term(-b)}) = 0 ?`, answers: [`x = ${fr(Math.min(a, b))} ou x = ${fr(Math.max(a, b))}`, `x = ${fr(-Math.max(a, b))} ou x = ${fr(-Math.min(a, b))}`, `x = ${fr(a * b)}`, `x = ${fr(Math.min(a, b))} seulement`],
      explanation: `Un produit est nul si l'un des facteurs est nul : x ${term(-a)} = 0 ou x ${term(-b)} = 0, soit x = ${fr(a)} ou x = ${fr(b)}.`, check: { k: 'prodnul', roots: [a, b] } };
  },
  (R) => {
    const a = R.nz(-6, 6); const b = R.int(-10, 10); const c = R.int(-10, 10); const dir = R.pick(['<', '>', '≤', '≥']);
    const flip = { '<': '>', '>': '<', '≤': '≥', '≥': '≤' }; const bound = asFraction((c - b) / a); const rel = a > 0 ? dir : flip[dir];
    return { question: `Quelles sont les solutions de l'inéquation ${affine(a, b)} ${dir} ${fr(c)} ?`, answers: [`x ${rel} ${bound}`, `x ${flip[rel]} ${bound}`, `x ${rel} ${asFraction((c + b) / a)}`, `x ${dir === rel ? flip[rel] : rel} ${asFraction(-(c - b) / a)}`],
      explanation: `${affine(a, 0)} ${dir} ${fr(c - b)} ; on divise par ${fr(a)}${a < 0 ? ', un nombre négatif : le sens de l\'inégalité change' : ''} : x ${rel} ${bound}.`, check: { k: 'ineq', a, b, c, dir } };
  },
  (R) => {
    const k = R.int(2, 6); const a = R.nz(-5, 5);
    return { question: `Quelles sont les solutions de l'équation x² ${term(-k * a)}x = 0 ?`, answers: [`x = 0 ou x = ${fr(k * a)}`, `x = ${fr(k * a)}`, `x = 0 ou x = ${fr(-k * a)}`, 'x = 0'],
      explanation: `On factorise : x(x ${term(-k * a)}) = 0, donc x = 0 ou x = ${fr(k * a)}.`, check: { k: 'prodnul0', r: k * a } };
  },
];
function term(x) { return x < 0 ? `− ${fr(-x)}` : `+ ${fr(x)}`; }

const T4010 = [
  (R) => {
    const k = R.pick([2, 3, 4, 5, 0.5, 1.5]); const A = R.int(3, 30);
    return { question: `Une figure d'aire ${A} cm² est ${k > 1 ? 'agrandie' : 'réduite'} à l'échelle ${fr(k)}. Quelle est l'aire de la nouvelle figure ?`, answers: [`${fr(A * k * k)} cm²`, `${fr(A * k)} cm²`, `${fr(A * k * k * k)} cm²`, `${fr(A + k)} cm²`],
      explanation: `Dans ${k > 1 ? 'un agrandissement' : 'une réduction'} de rapport k, les aires sont multipliées par k² = ${fr(k * k)} : ${A} × ${fr(k * k)} = ${fr(A * k * k)} cm².`, check: { k: 'aire', A, s: k } };
  },
  (R) => {
    const k = R.pick([2, 3, 0.5]); const V = R.int(2, 40);
    return { question: `Un solide de volume ${V} cm³ est ${k > 1 ? 'agrandi' : 'réduit'} à l'échelle ${fr(k)}. Quel est le volume du nouveau solide ?`, answers: [`${fr(V * k ** 3)} cm³`, `${fr(V * k)} cm³`, `${fr(V * k * k)} cm³`, `${fr(V * 3 * k)} cm³`],
      explanation: `Les volumes sont multipliés par k³ = ${fr(k ** 3)} : ${V} × ${fr(k ** 3)} = ${fr(V * k ** 3)} cm³.`, check: { k: 'volume', V, s: k } };
  },
  (R) => {
    const r = R.int(2, 9); const h = R.int(3, 12);
    return { question: `Quel est le volume d'un cylindre de rayon ${r} cm et de hauteur ${h} cm ? (π ≈ 3,14)`, answers: [`${fr(3.14 * r * r * h)} cm³`, `${fr(2 * 3.14 * r * h)} cm³`, `${fr((3.14 * r * r * h) / 3, 2)} cm³`, `${fr(3.14 * r * h)} cm³`],
      explanation: `V = π × r² × h ≈ 3,14 × ${r * r} × ${h} = ${fr(3.14 * r * r * h)} cm³.`, check: { k: 'cyl', r, h } };
  },
  (R) => {
    const c = R.int(3, 12); const h = R.int(3, 15);
    const whole = (c * c * h) % 3 === 0;
    return { question: `Quel est le volume d'une pyramide à base carrée de côté ${c} cm et de hauteur ${h} cm${whole ? '' : ' (arrondi au dixième)'} ?`, answers: [`${fr((c * c * h) / 3, 1)} cm³`, `${fr(c * c * h)} cm³`, `${fr((c * h) / 3, 1)} cm³`, `${fr((c * c * h) / 2)} cm³`],
      explanation: `V = aire de la base × hauteur ÷ 3 = ${c * c} × ${h} ÷ 3 ${whole ? '=' : '≈'} ${fr((c * c * h) / 3, 1)} cm³.`, check: { k: 'pyr', c, h } };
  },
];

const TOPICS = [
  ['calculs-avec-thales', 4001, 'Géométrie: Calculs avec le théorème de Thalès et sa réciproque', T4001],
  ['trigonometrie', 4002, 'Géométrie: Trigonométrie dans le triangle rectangle', T4002],
  ['systemes-d-equations', 4003, 'Algèbre: Systèmes de deux équations à deux inconnues', T4003],
  ['fonctions-affines', 4004, 'Fonctions: Fonctions affines et linéaires', T4004],
  ['lecture-graphique', 4005, 'Fonctions: Lecture graphique d\'une fonction affine', T4005],
  ['racines-carrees', 4006, 'Nombres: Racines carrées', T4006],
  ['statistiques', 4007, 'Statistiques: Moyenne, médiane, mode et étendue', T4007],
  ['identites-remarquables', 4008, 'Calcul littéral: Identités remarquables', T4008],
  ['equations-produit-et-inequations', 4009, 'Algèbre: Équations produit et inéquations', T4009],
  ['agrandissement-reduction-et-volumes', 4010, 'Géométrie dans l\'espace: Volumes, agrandissement et réduction', T4010],
];

export function topics() {
  const taken = new Set();
  return TOPICS.map(([file, id, name, makers]) => topic({ cls: 'f4', file, id, name, makers, count: 20, taken }));
}

const FLIP = { '<': '>', '>': '<', '≤': '≥', '≥': '≤' };
export function solve(c) {
  switch (c.k) {
    case 'thBC': return `${fr((c.MN / c.AM) * c.AB)} cm`;
    case 'thAN': return `${fr((c.AM / c.AB) * c.AC)} cm`;
    case 'thk': return asFraction(c.AM / c.AB);
    case 'threc': return Math.abs(c.AM * c.AC - c.AN * c.AB) < 1e-9 ? 'Oui, car AM/AB = AN/AC' : 'Non, car AM/AB ≠ AN/AC';
    case 'ratio': { const ang = Math.atan2(c.bc, c.ab); const v = TRIG[c.f](ang); const den = c.f === 'tan' ? c.ab : c.ac; return `${Math.round(v * den)}/${den}`; }
    case 'rat': { const num = Math.round((c.b / Math.sqrt(c.a)) * c.a / Math.sqrt(c.a)); return `${num}√${c.a}/${c.a}`; }
    case 'side': return `${fr(c.h * TRIG[c.f](rad(c.ang)), 1)} cm`;
    case 'remarquable': { const v = TRIG[c.f](rad(c.ang)); const table = [['1/2', 0.5], ['√2/2', Math.SQRT2 / 2], ['√3/2', Math.sqrt(3) / 2], ['1', 1], ['√3', Math.sqrt(3)], ['√3/3', Math.sqrt(3) / 3]]; return table.find(([, x]) => Math.abs(x - v) < 1e-9)[0]; }
    case 'sys': case 'sysx': case 'sysy': {
      const det = c.a * c.d - c.b * c.c; const x = (c.e * c.d - c.b * c.f) / det; const y = (c.a * c.f - c.e * c.c) / det;
      return c.k === 'sys' ? `(${fr(x)} ; ${fr(y)})` : c.k === 'sysx' ? fr(x) : fr(y);
    }
    case 'image': return fr(c.b + c.a * c.x);
    case 'antecedent': return asFraction((c.y - c.b) / c.a);
    case 'coefdir': return fr((c.y2 - c.y1) / (c.x2 - c.x1));
    case 'droite': return `f(x) = ${affine(c.a, c.b)}`;
    case 'coef': return fr(c.a);
    case 'sqrtSimpl': { let out = 1; let rest = c.v; for (let p = 2; p * p <= rest; p++) while (rest % (p * p) === 0) { rest /= p * p; out *= p; } return `${out}√${rest}`; }
    case 'sqrtSum': { const s = c.list.reduce((t, v) => t + Math.sign(v) * Math.sqrt(Math.abs(v)), 0) / Math.sqrt(c.k2); const n = Math.round(s); return `${n === 1 ? '' : n === -1 ? '−' : fr(n)}√${c.k2}`; }
    case 'x2': if (c.v < 0) return 'Aucune'; { const r = Math.sqrt(c.v); return `x = ${fr(r)} ou x = −${fr(r)}`; }
    case 'moy': return fr(c.list.reduce((s, x) => s + x, 0) / c.list.length);
    case 'med': { const s = [...c.list].sort((x, y) => x - y); return fr(s[Math.floor(s.length / 2)]); }
    case 'moyp': { let t = 0; let n = 0; c.vals.forEach((v, i) => { for (let j = 0; j < c.eff[i]; j++) { t += v; n++; } }); return fr(t / n); }
    case 'mode': { const m = new Map(); for (const x of c.list) m.set(x, (m.get(x) || 0) + 1); return String([...m].sort((p, q) => q[1] - p[1])[0][0]); }
    case 'etendue': { const s = [...c.list].sort((x, y) => x - y); return String(s[s.length - 1] - s[0]); }
    case 'carre': { const at = (x) => (c.a * x + c.b) ** 2; return poly([(at(1) + at(-1)) / 2 - at(0), (at(1) - at(-1)) / 2, at(0)]); }
    case 'diffcar': { const at = (x) => (c.a * x + c.b) * (c.a * x - c.b); return poly([(at(1) + at(-1)) / 2 - at(0), (at(1) - at(-1)) / 2, at(0)]); }
    case 'factdiff': return `(${affine(c.a, -c.b)})(${affine(c.a, c.b)})`;
    case 'factcar': return `(${affine(c.a, c.b)})²`;
    case 'sq': { let s = 0; for (let i = 0; i < c.n; i++) s += c.n; return fr(s); }
    case 'prodnul': { const [p, q] = [...c.roots].sort((x, y) => x - y); return `x = ${fr(p)} ou x = ${fr(q)}`; }
    case 'prodnul0': return `x = 0 ou x = ${fr(c.r)}`;
    case 'ineq': { const bound = (c.c - c.b) / c.a; return `x ${c.a < 0 ? FLIP[c.dir] : c.dir} ${asFraction(bound)}`; }
    case 'aire': return `${fr(c.A * c.s ** 2)} cm²`;
    case 'volume': return `${fr(c.V * c.s * c.s * c.s)} cm³`;
    case 'cyl': return `${fr(3.14 * c.h * c.r ** 2)} cm³`;
    case 'pyr': return `${fr((c.h * c.c ** 2) / 3, 1)} cm³`;
    default: throw new Error(`unknown check ${c.k}`);
  }
}
