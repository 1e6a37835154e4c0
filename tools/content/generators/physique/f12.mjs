// Physique of Seconde C (f12): motion, forces, electrostatics, electric
// current, power and energy, resistor networks, reflection and refraction.
import { build, concepts, numq, qty, pick, int, fmt, nz, sz, figNamer, incline, seriesCircuit, parallelCircuit, forceDiagram, svg, line, text, arrow } from '../kit/physique-chimie.mjs';

export const subject = 'Physique';
const rad = (d) => (d * Math.PI) / 180;
const deg = (x) => (x * 180) / Math.PI;
const E = 1.6e-19;

const S = {
  vmoy: (p) => p.dkm / (p.tmin / 60),
  kmh2ms: (p) => (p.v * 1000) / 3600,
  ms2kmh: (p) => (p.v * 3600) / 1000,
  dist: (p) => p.v * (p.tmin / 60),
  dur: (p) => (60 * p.d) / p.v,
  omega: (p) => (2 * Math.PI * p.N) / 60,
  vrot: (p) => p.R * ((2 * Math.PI * p.N) / 60),
  chrono: (p) => p.dcm / 100 / (p.tau / 1000),
  Tspring: (p) => p.k * (p.dl / 100),
  dlSpring: (p) => (100 * p.m * 10) / p.k,
  kSpring: (p) => (p.m * 10) / (p.dl / 100),
  Tincl: (p) => p.m * 10 * Math.sin(rad(p.al)),
  Rincl: (p) => p.m * 10 * Math.cos(rad(p.al)),
  twoRopes: (p) => (p.m * 10) / (2 * Math.cos(rad(p.th / 2))),
  coulomb: (p) => (9e9 * Math.abs(p.q1 * p.q2) * 1e-12) / (p.dcm / 100) ** 2,
  nElec: (p) => (p.qn * 1e-9) / E,
  qFromN: (p) => p.n * E,
  Qit: (p) => p.I * p.t,
  nIt: (p) => (p.I * p.t) / E,
  Iqt: (p) => p.Q / p.t,
  mAh: (p) => p.mAh * 3.6,
  P: (p) => p.U * p.I,
  Ekwh: (p) => (p.P * p.h) / 1000,
  joule: (p) => p.R * p.I * p.I,
  EJ: (p) => p.U * p.I * p.t,
  Rser: (p) => p.R.reduce((s, x) => s + x, 0),
  Rpar: (p) => 1 / p.R.reduce((s, x) => s + 1 / x, 0),
  Rmix: (p) => p.R1 + 1 / (1 / p.R2 + 1 / p.R3),
  divider: (p) => (p.U * p.R2) / (p.R1 + p.R2),
  Imix: (p) => p.U / (p.R1 + 1 / (1 / p.R2 + 1 / p.R3)),
  snell: (p) => deg(Math.asin((p.n1 * Math.sin(rad(p.i))) / p.n2)),
  critical: (p) => deg(Math.asin(p.n2 / p.n1)),
  vlight: (p) => 3e5 / p.n,
  nFrom: (p) => Math.sin(rad(p.i)) / Math.sin(rad(p.r)),
  reflDev: (p) => 180 - 2 * p.i,
};
export function solve(c) { const v = S[c.k](c.p); return typeof v === 'string' ? v : qty(v, c.dec, c.unit); }

function motion() {
  const mk = [
    (r) => { const dkm = pick(r, [12, 15, 30, 45, 60, 90, 120, 150, 240]); const tmin = pick(r, [15, 20, 30, 40, 45, 90, 120]);
      return numq({ k: 'vmoy', p: { dkm, tmin }, dec: 1, unit: 'km/h', val: dkm / (tmin / 60), wrong: [dkm / tmin, (dkm * tmin) / 60, dkm / (tmin / 100)], text: `Le car qui transporte _name_ parcourt ${dkm} km en ${tmin} min. Quelle est sa vitesse moyenne ?`, expl: `${tmin} min = ${nz(tmin / 60)} h ; v = d/t = ${dkm} / ${nz(tmin / 60)} = ${fmt(dkm / (tmin / 60), 1)} km/h.` }); },
    (r) => { const v = pick(r, [18, 36, 45, 54, 72, 90, 108, 120]);
      return numq({ k: 'kmh2ms', p: { v }, dec: 2, unit: 'm/s', val: v / 3.6, wrong: [v * 3.6, v / 60, v / 36], text: `Convertir ${v} km/h en m/s.`, expl: `1 km/h = 1 000 m / 3 600 s, donc v = ${v} / 3,6 = ${fmt(v / 3.6, 2)} m/s.` }); },
    (r) => { const v = pick(r, [5, 10, 12, 15, 20, 25, 30, 340]);
      return numq({ k: 'ms2kmh', p: { v }, dec: 1, unit: 'km/h', val: v * 3.6, wrong: [v / 3.6, v * 60, v * 1000], text: `Exprimer ${v} m/s en km/h.`, expl: `${v} m/s × 3,6 = ${fmt(v * 3.6, 1)} km/h.` }); },
    (r) => { const v = pick(r, [40, 60, 80, 90, 100, 120]); const tmin = pick(r, [10, 15, 30, 45, 50, 75, 150]);
      return numq({ k: 'dist', p: { v, tmin }, dec: 1, unit: 'km', val: v * (tmin / 60), wrong: [v * tmin, v / (tmin / 60), v * (tmin / 100)], text: `Une moto roule à la vitesse constante de ${v} km/h pendant ${tmin} min. Quelle distance parcourt-elle ?`, expl: `d = v·t = ${v} × ${nz(tmin / 60)} h = ${fmt(v * (tmin / 60), 1)} km.` }); },
    (r) => { const d = pick(r, [30, 45, 60, 100, 150, 240, 300]); const v = pick(r, [40, 60, 80, 90, 120]);
      return numq({ k: 'dur', p: { d, v }, dec: 0, unit: 'min', val: (60 * d) / v, wrong: [d / v, (d * v) / 60, (100 * d) / v], text: `Combien de minutes faut-il à _name_ pour parcourir ${d} km à la vitesse moyenne de ${v} km/h ?`, expl: `t = d/v = ${d}/${v} = ${nz(d / v)} h = ${fmt((60 * d) / v)} min.` }); },
    (r) => { const N = pick(r, [30, 60, 120, 300, 600, 1500, 3000]);
      return numq({ k: 'omega', p: { N }, dec: 2, unit: 'rad/s', val: (2 * Math.PI * N) / 60, wrong: [N / 60, 2 * Math.PI * N, (Math.PI * N) / 60], text: `Une roue tourne à ${N} tr/min. Quelle est sa vitesse angulaire ?`, expl: `ω = 2πN/60 = 2π × ${N} / 60 = ${fmt((2 * Math.PI * N) / 60, 2)} rad/s.` }); },
    (r) => { const R = pick(r, [0.2, 0.3, 0.5, 0.35]); const N = pick(r, [60, 120, 300, 600]);
      return numq({ k: 'vrot', p: { R, N }, dec: 2, unit: 'm/s', val: R * ((2 * Math.PI * N) / 60), wrong: [R * N, ((2 * Math.PI * N) / 60) / R, R * 2 * Math.PI * N], text: `Un point de la périphérie d’une roue de rayon ${nz(R)} m tournant à ${N} tr/min a quelle vitesse linéaire ?`, expl: `v = R·ω = ${nz(R)} × ${fmt((2 * Math.PI * N) / 60, 2)} = ${fmt(R * ((2 * Math.PI * N) / 60), 2)} m/s.` }); },
    (r) => { const dcm = pick(r, [1, 1.5, 2, 2.5, 3, 4, 5]); const tau = pick(r, [20, 40, 50, 60, 100]);
      return numq({ k: 'chrono', p: { dcm, tau }, dec: 2, unit: 'm/s', val: dcm / 100 / (tau / 1000), wrong: [dcm / tau, (dcm / 100) * (tau / 1000), dcm / (tau / 1000)], text: `Sur un enregistrement, deux positions successives d’un mobile sont distantes de ${nz(dcm)} cm ; l’intervalle de temps entre deux positions est τ = ${tau} ms. Quelle est la vitesse du mobile ?`, expl: `v = d/τ = ${nz(dcm / 100)} m / ${nz(tau / 1000)} s = ${fmt(dcm / 100 / (tau / 1000), 2)} m/s.` }); },
  ];
  const fixed = concepts([
    ['Le mouvement d’un objet dépend…', 'du référentiel choisi', 'uniquement de sa masse', 'de sa couleur', 'de l’heure', 'Un passager est immobile par rapport au car, mais en mouvement par rapport à la route.'],
    ['Un mouvement rectiligne uniforme est un mouvement…', 'à trajectoire droite et à vitesse constante', 'à trajectoire circulaire', 'à vitesse croissante', 'à trajectoire quelconque', 'Sur la chronophotographie, les positions sont alignées et équidistantes.'],
    ['Sur un enregistrement, les points sont de plus en plus espacés. Le mouvement est…', 'accéléré', 'uniforme', 'ralenti', 'circulaire uniforme', 'La distance parcourue pendant une même durée augmente.'],
    ['Quel référentiel utilise-t-on pour étudier le mouvement d’un objet sur la route ?', 'Le référentiel terrestre', 'Le référentiel héliocentrique', 'Le référentiel géocentrique', 'Le référentiel lié au conducteur', 'Il est lié au sol.'],
  ]);
  return build(12001, 32, mk, fixed);
}

function forces() {
  const fig = figNamer('phys-s-forces');
  const mk = [
    (r) => { const k = pick(r, [20, 25, 40, 50, 80, 100]); const dl = pick(r, [2, 3, 4, 5, 8, 10]); if (k === 50 && dl === 10) return null;
      return numq({ k: 'Tspring', p: { k, dl }, dec: 2, unit: 'N', val: k * (dl / 100), wrong: [k * dl, k / (dl / 100), dl / 100 / k], text: `Un ressort de raideur k = ${k} N/m est allongé de ${dl} cm. Quelle est la valeur de sa tension ?`, expl: `T = k·Δl = ${k} × ${nz(dl / 100)} = ${fmt(k * (dl / 100), 2)} N (Δl en mètres).` }); },
    (r) => { const m = pick(r, [0.1, 0.2, 0.25, 0.3, 0.5]); const k = pick(r, [20, 25, 40, 50, 100]);
      return numq({ k: 'dlSpring', p: { m, k }, dec: 1, unit: 'cm', val: (100 * m * 10) / k, wrong: [(m * 10) / k, (100 * m) / k, (100 * k) / (m * 10)], text: `On suspend une masse de ${fmt(m * 1000)} g à un ressort de raideur ${k} N/m. De combien s’allonge-t-il à l’équilibre ? (g = 10 N/kg)`, expl: `À l’équilibre T = P : k·Δl = m·g ⇒ Δl = ${nz(m)} × 10 / ${k} = ${nz((m * 10) / k)} m = ${fmt((100 * m * 10) / k, 1)} cm.`, figure: fig(forceDiagram([[90, 60, 'T', '#06c'], [270, 60, 'P', '#c00']], 'Solide suspendu au ressort')) }); },
    (r) => { const m = pick(r, [0.1, 0.2, 0.3, 0.5]); const dl = pick(r, [2, 4, 5, 8, 10]);
      return numq({ k: 'kSpring', p: { m, dl }, dec: 1, unit: 'N/m', val: (m * 10) / (dl / 100), wrong: [(m * 10) / dl, m / (dl / 100), (m * 10 * dl) / 100], text: `Un ressort s’allonge de ${dl} cm quand on y suspend une masse de ${fmt(m * 1000)} g. Quelle est sa raideur ? (g = 10 N/kg)`, expl: `k = m·g/Δl = ${nz(m * 10)} / ${nz(dl / 100)} = ${fmt((m * 10) / (dl / 100), 1)} N/m.` }); },
    (r) => { const m = pick(r, [2, 5, 10, 20]); const al = pick(r, [20, 30, 40, 45, 60]);
      return numq({ k: 'Tincl', p: { m, al }, dec: 1, unit: 'N', val: m * 10 * Math.sin(rad(al)), wrong: [m * 10 * Math.cos(rad(al)), m * 10, m * Math.sin(rad(al))], text: `Un solide de ${m} kg est maintenu immobile sur un plan incliné de ${al}° sans frottement par un fil parallèle à la ligne de plus grande pente (figure). Quelle est la tension du fil ? (g = 10 N/kg)`, expl: `Équilibre : T = m·g·sin α = ${m} × 10 × sin ${al}° = ${fmt(m * 10 * Math.sin(rad(al)), 1)} N.`, figure: fig(incline(al, '', 'thread')) }); },
    (r) => { const m = pick(r, [2, 5, 10, 20]); const al = pick(r, [20, 30, 40, 45, 60]);
      return numq({ k: 'Rincl', p: { m, al }, dec: 1, unit: 'N', val: m * 10 * Math.cos(rad(al)), wrong: [m * 10 * Math.sin(rad(al)), m * 10, m * 10 * Math.tan(rad(al))], text: `Un solide de ${m} kg est en équilibre sur un plan incliné de ${al}°, retenu par un fil parallèle au plan, sans frottement. Quelle est la valeur de la réaction du plan ? (g = 10 N/kg)`, expl: `Projection perpendiculaire au plan : R = m·g·cos α = ${fmt(m * 10 * Math.cos(rad(al)), 1)} N.`, figure: fig(incline(al, '', 'thread')) }); },
    (r) => { const m = pick(r, [2, 4, 5, 10]); const th = pick(r, [60, 90, 120]); const T = (m * 10) / (2 * Math.cos(rad(th / 2)));
      return numq({ k: 'twoRopes', p: { m, th }, dec: 1, unit: 'N', val: T, wrong: [(m * 10) / 2, m * 10, (m * 10) / (2 * Math.sin(rad(th / 2)))], text: `Une lampe de ${m} kg est suspendue par deux fils symétriques qui font entre eux un angle de ${th}° (figure). Quelle est la tension de chaque fil ? (g = 10 N/kg)`, expl: `Équilibre : 2T·cos(${th / 2}°) = m·g ⇒ T = ${m * 10} / (2 × cos ${th / 2}°) = ${fmt(T, 1)} N.`, figure: fig(forceDiagram([[90 + th / 2, 70, 'T1', '#06c'], [90 - th / 2, 70, 'T2', '#06c'], [270, 70, 'P', '#c00']])) }); },
  ];
  const fixed = concepts([
    ['Quelle condition est nécessaire à l’équilibre d’un solide soumis à deux forces ?', 'Les deux forces ont même droite d’action, même valeur et des sens opposés', 'Les deux forces sont perpendiculaires', 'Les deux forces ont le même sens', 'Une seule force doit être verticale', 'F<sub>1</sub> + F<sub>2</sub> = 0.'],
    ['Pour un solide en équilibre sous trois forces non parallèles, les forces sont…', 'coplanaires et concourantes, de somme vectorielle nulle', 'toutes parallèles', 'toutes égales', 'toutes verticales', 'Le dynamique des forces est un triangle fermé.'],
    ['Quelle est l’unité de la raideur d’un ressort ?', 'Le newton par mètre (N/m)', 'Le newton (N)', 'Le mètre (m)', 'Le joule (J)', 'T = k·Δl.'],
    ['La réaction d’un plan sans frottement est…', 'perpendiculaire au plan', 'parallèle au plan', 'verticale dans tous les cas', 'nulle', 'En présence de frottements elle est inclinée.'],
  ]);
  return build(12002, 30, mk, fixed);
}

function electrostatics() {
  const mk = [
    (r) => { const q1 = pick(r, [1, 2, 3, 4, 5]); const q2 = pick(r, [-2, -1, 1, 2, 4, 6]); const dcm = pick(r, [3, 5, 10, 20, 30]); const F = S.coulomb({ q1, q2, dcm });
      return numq({ k: 'coulomb', p: { q1, q2, dcm }, dec: 's3', unit: 'N', val: F, wrong: [(9e9 * Math.abs(q1 * q2) * 1e-12) / (dcm / 100), (9e9 * Math.abs(q1 * q2) * 1e-12) / (dcm * dcm), F * 2], text: `Deux charges ponctuelles q<sub>1</sub> = ${q1} μC et q<sub>2</sub> = ${q2} μC sont distantes de ${dcm} cm. Quelle est la valeur de la force électrique entre elles ? (k = 9 × 10<sup>9</sup> N·m<sup>2</sup>/C<sup>2</sup>)`, expl: `Loi de Coulomb : F = k|q<sub>1</sub>q<sub>2</sub>|/d<sup>2</sup> = 9 × 10<sup>9</sup> × ${Math.abs(q1 * q2)} × 10<sup>−12</sup> / ${nz(dcm / 100)}<sup>2</sup> = ${sz(F)} N (${q1 * q2 > 0 ? 'répulsive' : 'attractive'}).` }); },
    (r) => { const qn = pick(r, [-16, -32, -8, 16, 48, -160, 80]);
      return numq({ k: 'nElec', p: { qn: Math.abs(qn) }, dec: 's3', unit: 'électrons', val: (Math.abs(qn) * 1e-9) / E, wrong: [Math.abs(qn) / E, (Math.abs(qn) * 1e-9) * E, (Math.abs(qn) * 1e-6) / E], text: `Un bâton porte une charge q = ${qn} nC. Combien d’électrons a-t-il ${qn < 0 ? 'gagnés' : 'perdus'} ? (e = 1,6 × 10<sup>−19</sup> C)`, expl: `n = |q|/e = ${Math.abs(qn)} × 10<sup>−9</sup> / 1,6 × 10<sup>−19</sup> = ${sz((Math.abs(qn) * 1e-9) / E)} électrons.` }); },
    (r) => { const n = pick(r, [1e10, 5e10, 2e11, 1e12, 3e12, 5e13]);
      return numq({ k: 'qFromN', p: { n }, dec: 's3', unit: 'C', val: n * E, wrong: [n / E, E / n, n * E * 1000], text: `Un corps neutre perd ${sz(n)} électrons. Quelle est la valeur de la charge qu’il acquiert ? (e = 1,6 × 10<sup>−19</sup> C)`, expl: `q = +n·e = ${sz(n)} × 1,6 × 10<sup>−19</sup> = ${sz(n * E)} C (positive, il a perdu des électrons).` }); },
  ];
  const fixed = concepts([
    ['Deux corps chargés d’électricité de même signe…', 'se repoussent', 's’attirent', 'n’agissent pas l’un sur l’autre', 's’attirent puis se collent', 'Deux charges de signes contraires s’attirent.'],
    ['Un corps chargé négativement a…', 'un excès d’électrons', 'un défaut d’électrons', 'autant d’électrons que de protons', 'perdu des protons', 'Les électrons sont les porteurs de charge qui se déplacent.'],
    ['Quelles particules se déplacent lors de l’électrisation par frottement ?', 'Les électrons', 'Les protons', 'Les neutrons', 'Les noyaux', 'Les noyaux restent en place.'],
    ['Quelle est la valeur de la charge élémentaire ?', '1,6 × 10<sup>−19</sup> C', '9,1 × 10<sup>−31</sup> C', '6,02 × 10<sup>23</sup> C', '1,6 × 10<sup>19</sup> C', 'Toute charge est un multiple entier de e.'],
    ['Si la distance entre deux charges est doublée, la force de Coulomb est…', 'divisée par 4', 'divisée par 2', 'doublée', 'inchangée', 'F est inversement proportionnelle au carré de la distance.'],
    ['Si l’une des deux charges est doublée, la force de Coulomb est…', 'doublée', 'quadruplée', 'divisée par 2', 'inchangée', 'F est proportionnelle au produit des charges.'],
    ['Qu’est-ce qu’un isolant électrique ?', 'Un matériau où les charges ne peuvent pas se déplacer librement', 'Un matériau riche en électrons libres', 'Un métal', 'Un matériau toujours chargé', 'Ex. : verre, plastique, ébonite.'],
    ['Comment appelle-t-on l’électrisation d’un corps par approche d’un corps chargé, sans contact ?', 'L’électrisation par influence', 'L’électrisation par frottement', 'L’électrisation par contact', 'La conduction', 'Les charges du conducteur se redistribuent.'],
    ['Quelle est l’unité de la charge électrique ?', 'Le coulomb (C)', 'L’ampère (A)', 'Le volt (V)', 'Le farad (F)', '1 C = 1 A·s.'],
    ['Quel appareil met en évidence qu’un corps est chargé ?', 'L’électroscope (ou le pendule électrostatique)', 'L’ampèremètre', 'Le thermomètre', 'Le dynamomètre', 'Ses feuilles s’écartent quand il est chargé.'],
  ]);
  return build(12003, 28, mk, fixed);
}

function current() {
  const mk = [
    (r) => { const I = pick(r, [0.1, 0.2, 0.5, 1, 2, 5]); const t = pick(r, [10, 30, 60, 120, 600, 3600]);
      return numq({ k: 'Qit', p: { I, t }, dec: 1, unit: 'C', val: I * t, wrong: [I / t, t / I, I * t * 1000], text: `Quelle quantité d’électricité traverse une section d’un conducteur parcouru par ${nz(I)} A pendant ${t} s ?`, expl: `Q = I·t = ${nz(I)} × ${t} = ${fmt(I * t, 1)} C.` }); },
    (r) => { const I = pick(r, [0.1, 0.2, 0.5, 1, 2]); const t = pick(r, [1, 10, 60]);
      return numq({ k: 'nIt', p: { I, t }, dec: 's3', unit: 'électrons', val: (I * t) / E, wrong: [I * t * E, I / E, (I * t) / (E * 1000)], text: `Combien d’électrons traversent une section d’un fil parcouru par ${nz(I)} A pendant ${t} s ? (e = 1,6 × 10<sup>−19</sup> C)`, expl: `Q = I·t = ${nz(I * t)} C ; n = Q/e = ${sz((I * t) / E)}.` }); },
    (r) => { const Q = pick(r, [6, 12, 30, 90, 180, 360]); const t = pick(r, [10, 20, 30, 60, 120]);
      return numq({ k: 'Iqt', p: { Q, t }, dec: 2, unit: 'A', val: Q / t, wrong: [Q * t, t / Q, Q / (t * 60)], text: `Une quantité d’électricité de ${Q} C traverse un circuit en ${t} s. Quelle est l’intensité du courant ?`, expl: `I = Q/t = ${Q} / ${t} = ${fmt(Q / t, 2)} A.` }); },
    (r) => { const mAh = pick(r, [500, 1000, 2000, 2500, 3000, 4000, 5000]);
      return numq({ k: 'mAh', p: { mAh }, dec: 0, unit: 'C', val: mAh * 3.6, wrong: [mAh * 3600, mAh / 3.6, mAh * 60], text: `La batterie d’un téléphone a une capacité de ${fmt(mAh)} mAh. À quelle quantité d’électricité cela correspond-il, en coulombs ?`, expl: `Q = ${fmt(mAh)} × 10<sup>−3</sup> A × 3 600 s = ${fmt(mAh * 3.6)} C.` }); },
  ];
  const fixed = concepts([
    ['Dans un métal, le courant électrique est dû à…', 'un déplacement d’électrons libres', 'un déplacement de protons', 'un déplacement d’ions', 'un déplacement de neutrons', 'Les électrons se déplacent dans le sens contraire du sens conventionnel.'],
    ['Dans une solution ionique, le courant électrique est dû…', 'au déplacement des ions positifs et négatifs en sens contraires', 'au déplacement des électrons seuls', 'au déplacement des molécules d’eau', 'à la lumière', 'Les cations vont vers la cathode, les anions vers l’anode.'],
    ['Quelle relation lie la quantité d’électricité Q, l’intensité I et la durée t ?', 'Q = I × t', 'Q = I / t', 'Q = t / I', 'Q = I + t', 'Q en coulombs, I en ampères, t en secondes.'],
    ['Quel est le calibre à choisir en premier sur un ampèremètre ?', 'Le plus grand calibre', 'Le plus petit calibre', 'Un calibre au hasard', 'Le calibre en volts', 'On descend ensuite pour gagner en précision sans risquer d’endommager l’appareil.'],
    ['Le sens conventionnel du courant est…', 'opposé au sens de déplacement des électrons', 'le sens de déplacement des électrons', 'du pôle − vers le pôle + à l’extérieur du générateur', 'variable à chaque instant', 'À l’extérieur du générateur il va de + vers −.'],
    ['Trois courants de 0,2 A, 0,3 A et 0,5 A arrivent à un nœud d’où part un seul fil. Quelle est l’intensité dans ce fil ?', '1 A', '0,5 A', '0,33 A', '0,03 A', 'Loi des nœuds : 0,2 + 0,3 + 0,5 = 1 A.'],
    ['Que dit la loi des mailles ?', 'La somme algébrique des tensions le long d’une maille est nulle', 'La somme des intensités est nulle', 'La tension est la même partout', 'La résistance totale est nulle', 'Ex. : U<sub>G</sub> = U<sub>1</sub> + U<sub>2</sub> dans un circuit série.'],
  ]);
  return build(12004, 26, mk, fixed);
}

function power() {
  const mk = [
    (r) => { const U = pick(r, [6, 12, 24, 220]); const I = pick(r, [0.25, 0.5, 1.5, 2, 5, 10]); if (U === 12 && I === 2) return null;
      return numq({ k: 'P', p: { U, I }, dec: 1, unit: 'W', val: U * I, wrong: [U / I, I / U, U + I], text: `Quelle est la puissance électrique reçue par un dipôle soumis à ${U} V et traversé par ${nz(I)} A ?`, expl: `P = U·I = ${U} × ${nz(I)} = ${fmt(U * I, 1)} W.` }); },
    (r) => { const P = pick(r, [40, 75, 100, 1000, 1500, 2000]); const h = pick(r, [0.5, 2, 3, 5, 8]);
      return numq({ k: 'Ekwh', p: { P, h }, dec: 2, unit: 'kWh', val: (P * h) / 1000, wrong: [P * h, (P * h) / 100, P / h / 1000], text: `Quelle énergie (en kWh) consomme un appareil de ${P} W fonctionnant pendant ${nz(h)} h ?`, expl: `E = P·t = ${nz(P / 1000)} kW × ${nz(h)} h = ${fmt((P * h) / 1000, 2)} kWh.` }); },
    (r) => { const R = pick(r, [10, 22, 47, 100, 220]); const I = pick(r, [0.1, 0.2, 0.3, 0.5, 1]);
      return numq({ k: 'joule', p: { R, I }, dec: 2, unit: 'W', val: R * I * I, wrong: [R * I, R * R * I, (R * I * I) / 2], text: `Un conducteur ohmique de ${R} Ω est traversé par un courant de ${nz(I)} A. Quelle puissance dissipe-t-il par effet Joule ?`, expl: `P = R·I<sup>2</sup> = ${R} × ${nz(I * I)} = ${fmt(R * I * I, 2)} W.` }); },
    (r) => { const U = pick(r, [6, 12, 220]); const I = pick(r, [0.5, 1, 2]); const t = pick(r, [60, 120, 600, 3600]);
      return numq({ k: 'EJ', p: { U, I, t }, dec: 0, unit: 'J', val: U * I * t, wrong: [U * I, (U * I * t) / 60, U * I * t * 60], text: `Quelle énergie électrique reçoit en ${t} s un appareil sous ${U} V parcouru par ${nz(I)} A ?`, expl: `W = U·I·t = ${U} × ${nz(I)} × ${t} = ${fmt(U * I * t)} J.` }); },
  ];
  const fixed = concepts([
    ['À combien de joules correspond 1 kWh ?', '3,6 × 10<sup>6</sup> J', '1 000 J', '3 600 J', '3,6 × 10<sup>9</sup> J', '1 kWh = 1 000 W × 3 600 s.'],
    ['La puissance électrique reçue par un conducteur ohmique peut s’écrire…', 'P = U<sup>2</sup>/R', 'P = U/R', 'P = R/U<sup>2</sup>', 'P = U·R', 'Avec U = RI : P = UI = RI<sup>2</sup> = U<sup>2</sup>/R.'],
    ['Quel appareil transforme l’énergie électrique principalement en énergie thermique ?', 'Un radiateur électrique', 'Un moteur', 'Une DEL', 'Un haut-parleur', 'Effet Joule.'],
  ]);
  return build(12005, 26, mk, fixed);
}

function resistors() {
  const fig = figNamer('phys-s-resistances');
  const R_ = [10, 20, 30, 40, 50, 60, 100, 150, 200];
  const mk = [
    (r) => { const n = int(r, 2, 3); const R = []; for (let i = 0; i < n; i++) R.push(pick(r, R_)); const s = R.reduce((a, b) => a + b, 0);
      return numq({ k: 'Rser', p: { R }, dec: 0, unit: 'Ω', val: s, wrong: [S.Rpar({ R }), s / n, Math.max(...R)], text: `Quelle est la résistance équivalente de l’association en série de la figure (${R.map((x) => `${x} Ω`).join(', ')}) ?`, expl: `R<sub>éq</sub> = ${R.join(' + ')} = ${s} Ω.`, figure: fig(seriesCircuit(R.map((x, i) => ['R', `${x} Ω`]), 'U')) }); },
    (r) => { const R = pick(r, [[20, 20], [30, 60], [40, 60], [10, 40], [20, 30], [60, 60, 60], [30, 30, 30], [20, 40, 40], [100, 150]]); const p = S.Rpar({ R });
      return numq({ k: 'Rpar', p: { R }, dec: 1, unit: 'Ω', val: p, wrong: [R.reduce((a, b) => a + b, 0), R.reduce((a, b) => a + b, 0) / R.length, 1 / p], text: `Quelle est la résistance équivalente des conducteurs ohmiques ${R.map((x) => `${x} Ω`).join(', ')} montés en parallèle (figure) ?`, expl: `1/R<sub>éq</sub> = ${R.map((x) => `1/${x}`).join(' + ')} ⇒ R<sub>éq</sub> = ${fmt(p, 1)} Ω.`, figure: fig(parallelCircuit(R.map((x) => [['R', `${x} Ω`]]), null, 'U')) }); },
    (r) => { const R1 = pick(r, [10, 20, 50, 100]); const [R2, R3] = pick(r, [[20, 20], [30, 60], [60, 30], [40, 40], [100, 100], [20, 80]]); const v = R1 + (R2 * R3) / (R2 + R3);
      return numq({ k: 'Rmix', p: { R1, R2, R3 }, dec: 1, unit: 'Ω', val: v, wrong: [R1 + R2 + R3, 1 / (1 / R1 + 1 / R2 + 1 / R3), R1 + (R2 + R3) / 2 === v ? R1 * 2 : R1 + (R2 + R3) / 2], text: `R<sub>1</sub> = ${R1} Ω est en série avec l’association en parallèle de R<sub>2</sub> = ${R2} Ω et R<sub>3</sub> = ${R3} Ω (figure). Quelle est la résistance équivalente ?`, expl: `R<sub>2</sub>//R<sub>3</sub> = ${R2} × ${R3} / ${R2 + R3} = ${fmt((R2 * R3) / (R2 + R3), 1)} Ω ; R<sub>éq</sub> = ${R1} + ${fmt((R2 * R3) / (R2 + R3), 1)} = ${fmt(v, 1)} Ω.`, figure: fig(parallelCircuit([[['R', `R2 = ${R2} Ω`]], [['R', `R3 = ${R3} Ω`]]], ['R', `R1 = ${R1} Ω`], 'U')) }); },
    (r) => { const U = pick(r, [6, 9, 12, 24]); const R1 = pick(r, R_); const R2 = pick(r, R_);
      return numq({ k: 'divider', p: { U, R1, R2 }, dec: 2, unit: 'V', val: (U * R2) / (R1 + R2), wrong: [(U * R1) / (R1 + R2), (U * R2) / R1, U / 2 === (U * R2) / (R1 + R2) ? U : U / 2], text: `Deux conducteurs ohmiques R<sub>1</sub> = ${R1} Ω et R<sub>2</sub> = ${R2} Ω sont en série sous une tension U = ${U} V (figure). Quelle est la tension aux bornes de R<sub>2</sub> ?`, expl: `Diviseur de tension : U<sub>2</sub> = U·R<sub>2</sub>/(R<sub>1</sub> + R<sub>2</sub>) = ${U} × ${R2} / ${R1 + R2} = ${fmt((U * R2) / (R1 + R2), 2)} V.`, figure: fig(seriesCircuit([['R', `R1 = ${R1} Ω`], ['R', `R2 = ${R2} Ω`]], `${U} V`)) }); },
    (r) => { const U = pick(r, [6, 12, 24]); const R1 = pick(r, [10, 20, 40]); const [R2, R3] = pick(r, [[20, 20], [30, 60], [40, 40], [60, 30]]); const I = U / (R1 + (R2 * R3) / (R2 + R3));
      return numq({ k: 'Imix', p: { U, R1, R2, R3 }, dec: 3, unit: 'A', val: I, wrong: [U / (R1 + R2 + R3), U / R1, U / ((R2 * R3) / (R2 + R3))], text: `Un générateur de ${U} V alimente R<sub>1</sub> = ${R1} Ω en série avec R<sub>2</sub> = ${R2} Ω // R<sub>3</sub> = ${R3} Ω (figure). Quelle intensité débite le générateur (au millième) ?`, expl: `R<sub>éq</sub> = ${R1} + ${fmt((R2 * R3) / (R2 + R3), 1)} = ${fmt(R1 + (R2 * R3) / (R2 + R3), 1)} Ω ; I = U/R<sub>éq</sub> = ${fmt(I, 3)} A.`, figure: fig(parallelCircuit([[['R', `R2 = ${R2} Ω`]], [['R', `R3 = ${R3} Ω`]]], ['R', `R1 = ${R1} Ω`], `${U} V`)) }); },
  ];
  const fixed = concepts([
    ['La résistance équivalente de n conducteurs identiques de résistance R montés en parallèle vaut…', 'R/n', 'n·R', 'R', 'R<sup>n</sup>', '1/R<sub>éq</sub> = n/R.'],
    ['Qu’est-ce que la conductance G d’un conducteur ohmique ?', 'L’inverse de sa résistance : G = 1/R', 'Le produit U·I', 'La tension à ses bornes', 'Le carré de sa résistance', 'Elle s’exprime en siemens (S).'],
  ]);
  return build(12006, 30, mk, fixed);
}

function refraction() {
  const fig = figNamer('phys-s-refraction');
  const fromM = (m) => (m.startsWith('le ') ? `du ${m.slice(3)}` : `de ${m}`);
  const MED = [['l’air', 1], ['l’eau', 1.33], ['le verre', 1.5]];
  const refrFig = (i, rAng, n1, n2) => {
    const c = 110; const y = 90; const L = 70;
    let b = `<rect x="0" y="${y}" width="220" height="90" fill="#dff"/>` + line(0, y, 220, y) + line(c, 10, c, 170, ' stroke-dasharray="4 3"');
    b += arrow(c - L * Math.sin(rad(i)), y - L * Math.cos(rad(i)), c, y, '#c00');
    if (rAng !== null) b += arrow(c, y, c + L * Math.sin(rad(rAng)), y + L * Math.cos(rad(rAng)), '#c00');
    b += text(c - 95, y - 45, `i = ${i}°`) + text(6, 20, n1) + text(6, 176, n2);
    return svg(220, 180, b);
  };
  const mk = [
    (r) => { const [m1, n1] = MED[0]; const [m2, n2] = pick(r, MED.slice(1)); const i = pick(r, [20, 30, 40, 45, 50, 60]); const rr = S.snell({ n1, n2, i });
      return numq({ k: 'snell', p: { n1, n2, i }, dec: 1, unit: '°', val: rr, wrong: [90 - rr, i - rr, i], text: `Un rayon lumineux passe ${fromM(m1)} (n = 1) dans ${m2} (n = ${nz(n2)}) avec un angle d’incidence de ${i}° (figure). Quel est l’angle de réfraction (au dixième de degré) ?`, expl: `n<sub>1</sub> sin i = n<sub>2</sub> sin r ⇒ sin r = sin ${i}° / ${nz(n2)} = ${fmt(Math.sin(rad(i)) / n2, 3)} ⇒ r = ${fmt(rr, 1)}°.`, figure: fig(refrFig(i, null, `${m1} (n = 1)`, `${m2} (n = ${nz(n2)})`)) }); },
    (r) => { const [m1, n1] = pick(r, MED.slice(1)); const i = pick(r, [10, 20, 25, 30, 35]); const rr = S.snell({ n1, n2: 1, i });
      return numq({ k: 'snell', p: { n1, n2: 1, i }, dec: 1, unit: '°', val: rr, wrong: [S.snell({ n1: 1, n2: n1, i }), 90 - rr, i], text: `Un rayon passe ${fromM(m1)} (n = ${nz(n1)}) dans l’air (n = 1) sous une incidence de ${i}°. Quel est l’angle de réfraction ?`, expl: `sin r = ${nz(n1)} × sin ${i}° = ${fmt(n1 * Math.sin(rad(i)), 3)} ⇒ r = ${fmt(rr, 1)}° (le rayon s’écarte de la normale).` }); },
    (r) => { const [m1, n1] = pick(r, MED.slice(1)); const L = deg(Math.asin(1 / n1));
      return numq({ k: 'critical', p: { n1, n2: 1 }, dec: 1, unit: '°', val: L, wrong: [90 - L, deg(Math.asin(n1 / 2)), deg(Math.atan(1 / n1))], text: `Quel est l’angle limite de réfraction (réflexion totale) pour un rayon passant ${fromM(m1)} (n = ${nz(n1)}) dans l’air ?`, expl: `sin λ = n<sub>air</sub>/n = 1/${nz(n1)} ⇒ λ = ${fmt(L, 1)}° ; au-delà, la lumière est totalement réfléchie.` }); },
    (r) => { const n = pick(r, [1.33, 1.5, 2.42, 1.6, 1.2]);
      return numq({ k: 'vlight', p: { n }, dec: 0, unit: 'km/s', val: 3e5 / n, wrong: [3e5 * n, 3e5, n / 3e5 * 1e10], text: `Quelle est la vitesse de la lumière dans un milieu d’indice n = ${nz(n)} ? (c = 300 000 km/s)`, expl: `v = c/n = 300 000 / ${nz(n)} ≈ ${fmt(3e5 / n)} km/s.` }); },
    (r) => { const i = pick(r, [30, 40, 45, 50, 60]); const n = pick(r, [1.33, 1.5]); const rr = Math.round(S.snell({ n1: 1, n2: n, i }));
      return numq({ k: 'nFrom', p: { i, r: rr }, dec: 2, unit: '', val: Math.sin(rad(i)) / Math.sin(rad(rr)), wrong: [i / rr, Math.sin(rad(rr)) / Math.sin(rad(i)), Math.cos(rad(i)) / Math.cos(rad(rr))], text: `Un rayon passe de l’air dans un liquide : angle d’incidence ${i}°, angle de réfraction ${rr}°. Quel est l’indice du liquide (au centième) ?`, expl: `n = sin i / sin r = sin ${i}° / sin ${rr}° = ${fmt(Math.sin(rad(i)) / Math.sin(rad(rr)), 2)}.` }); },
    (r) => { const i = pick(r, [15, 20, 30, 35, 40, 50, 60]);
      return numq({ k: 'reflDev', p: { i }, dec: 0, unit: '°', val: 180 - 2 * i, wrong: [2 * i, 90 - i, 180 - i], text: `Un rayon arrive sur un miroir plan avec un angle d’incidence de ${i}°. De quel angle est-il dévié ?`, expl: `Réflexion : r = i = ${i}°. La déviation vaut D = 180° − 2i = ${180 - 2 * i}°.` }); },
  ];
  const fixed = concepts([
    ['Que dit la deuxième loi de la réflexion ?', 'L’angle de réflexion est égal à l’angle d’incidence', 'L’angle de réflexion est le double de l’angle d’incidence', 'Le rayon réfléchi est perpendiculaire au miroir', 'L’angle de réflexion est toujours 90°', 'Les angles sont mesurés par rapport à la normale.'],
    ['Quand la lumière passe de l’air dans l’eau, le rayon réfracté…', 'se rapproche de la normale', 's’écarte de la normale', 'n’est pas dévié', 'revient dans l’air', 'L’eau est plus réfringente que l’air (n plus grand).'],
    ['La réflexion totale peut se produire lorsque la lumière passe…', 'd’un milieu plus réfringent vers un milieu moins réfringent', 'de l’air dans le verre', 'd’un milieu moins réfringent vers un milieu plus réfringent', 'dans le vide uniquement', 'Il faut aussi que i dépasse l’angle limite.'],
    ['Sur quel phénomène repose la fibre optique ?', 'La réflexion totale', 'La diffraction', 'La dispersion', 'L’absorption', 'La lumière est guidée par réflexions totales successives.'],
    ['Qu’est-ce que l’indice de réfraction d’un milieu ?', 'Le rapport n = c/v de la vitesse de la lumière dans le vide à celle dans le milieu', 'La vitesse de la lumière dans le milieu', 'L’angle de réfraction', 'La densité du milieu', 'n ≥ 1, sans unité.'],
    ['Un prisme décompose la lumière blanche car…', 'l’indice du verre dépend de la longueur d’onde (dispersion)', 'il absorbe certaines couleurs seulement', 'il réfléchit totalement la lumière', 'il émet de la lumière colorée', 'Le violet est plus dévié que le rouge.'],
  ]);
  return build(12007, 30, mk, fixed);
}

export function topics() {
  const T = (id, file, topic, questions) => ({ class: 'f12', id, file, topic, questions });
  return [
    T(12001, 'mouvement-et-vitesse', 'Mécanique: Mouvement et vitesse', motion()),
    T(12002, 'poids-tension-et-equilibre', 'Mécanique: Tension d’un ressort et équilibre d’un solide', forces()),
    T(12003, 'electrostatique', 'Électrostatique: Électrisation et loi de Coulomb', electrostatics()),
    T(12004, 'courant-electrique', 'Électricité: Courant électrique et quantité d’électricité', current()),
    T(12005, 'puissance-et-energie-electriques', 'Électricité: Puissance et énergie électriques', power()),
    T(12006, 'associations-de-resistances', 'Électricité: Associations de conducteurs ohmiques', resistors()),
    T(12007, 'reflexion-et-refraction', 'Optique: Réflexion et réfraction de la lumière', refraction()),
  ];
}
