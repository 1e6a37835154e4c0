// Physique of Première C and D (f10, f11): work and power, energies, electric
// and magnetic fields, capacitors, thin lenses, generators and receivers.
import { build, concepts, numq, qty, pick, int, fmt, nz, sz, figNamer, incline, seriesCircuit, parallelCircuit, lensDiagram, forceDiagram } from '../kit/physique-chimie.mjs';

export const subject = 'Physique';
const rad = (d) => (d * Math.PI) / 180;
const EPS0 = 8.85e-12; const MU0 = 4 * Math.PI * 1e-7; const KC = 9e9; const E = 1.6e-19;

const S = {
  work: (p) => p.F * p.d * Math.cos(rad(p.al)),
  workW: (p) => -p.m * 10 * p.h * p.sign,
  power: (p) => p.W / p.t,
  powerFv: (p) => p.F * p.v,
  workIncl: (p) => p.m * 10 * p.L * Math.sin(rad(p.al)),
  workCouple: (p) => p.M * 2 * Math.PI * p.n,
  rend: (p) => (100 * p.Pu) / p.Pa,
  Ec: (p) => (p.m * (p.vk / 3.6) ** 2) / 2,
  vFromEc: (p) => Math.sqrt((2 * p.Ec) / p.m),
  vFall: (p) => Math.sqrt(p.v0 * p.v0 + 20 * p.h),
  brakeF: (p) => (p.m * (p.vk / 3.6) ** 2) / (2 * p.d),
  EcRot: (p) => 0.5 * p.J * ((2 * Math.PI * p.N) / 60) ** 2,
  Ep: (p) => p.m * 10 * p.z,
  Em: (p) => 0.5 * p.m * p.v * p.v + p.m * 10 * p.z,
  hMax: (p) => (p.v0 * p.v0) / 20,
  EpEl: (p) => 0.5 * p.k * (p.xcm / 100) ** 2,
  lost: (p) => p.m * 10 * p.h - 0.5 * p.m * p.v * p.v,
  EUd: (p) => p.U / (p.dcm / 100),
  FqE: (p) => p.qn * 1e-9 * p.E,
  Ecoul: (p) => (KC * p.qn * 1e-9) / (p.rcm / 100) ** 2,
  WqU: (p) => p.qn * 1e-9 * p.U,
  WeV: (p) => p.U * E,
  Bsol: (p) => (MU0 * p.N * p.I) / p.L,
  Flap: (p) => p.I * (p.lcm / 100) * p.B * Math.sin(rad(p.al)),
  Bres: (p) => Math.hypot(p.B1, p.B2),
  QCU: (p) => p.Cu * p.U,
  WCU: (p) => 0.5 * p.Cu * 1e-6 * p.U * p.U * 1000,
  Cser: (p) => 1 / (1 / p.C1 + 1 / p.C2),
  Cpar: (p) => p.C1 + p.C2,
  Cplan: (p) => ((EPS0 * p.Scm2 * 1e-4) / (p.emm * 1e-3)) * 1e12,
  UQC: (p) => p.Q / p.Cu,
  Uconst: (p) => (p.ImA * 1e-3 * p.t) / (p.Cu * 1e-6),
  conj: (p) => 1 / (1 / p.f + 1 / p.oa),
  grand: (p) => (1 / (1 / p.f + 1 / p.oa)) / p.oa,
  imgSize: (p) => (p.AB * p.f) / (p.f + p.oa),
  vergComb: (p) => 100 / p.f1 + 100 / p.f2,
  focalFrom: (p) => 1 / (1 / p.oa2 - 1 / p.oa),
  nature: (p) => (1 / (1 / p.f + 1 / p.oa) > 0 ? 'Réelle' : 'Virtuelle'),
  Ugen: (p) => p.E - p.r * p.I,
  Icirc: (p) => (p.E - p.Ep) / (p.r + p.rp + p.R),
  joule: (p) => p.R * p.I * p.I,
  rendGen: (p) => (100 * (p.E - p.r * p.I)) / p.E,
  Putile: (p) => p.Ep * p.I,
  Iohm: (p) => p.E / (p.R + p.r),
};
export function solve(c) { const v = S[c.k](c.p); return typeof v === 'string' ? v : qty(v, c.dec, c.unit); }

function work() {
  const fig = figNamer('phys-p-travail');
  const mk = [
    (r) => { const F = pick(r, [10, 20, 50, 80, 100, 150, 200]); const d = pick(r, [2, 5, 10, 20, 50]); const al = pick(r, [0, 30, 45, 60, 120, 150]); const W = F * d * Math.cos(rad(al));
      return numq({ k: 'work', p: { F, d, al }, dec: 1, unit: 'J', val: W, signed: true, wrong: [F * d, F * d * Math.sin(rad(al)), -W], text: `Une force constante de ${F} N fait un angle de ${al}° avec le déplacement rectiligne de son point d’application, long de ${d} m. Quel est son travail ?`, expl: `W = F·AB·cos α = ${F} × ${d} × cos ${al}° = ${fmt(W, 1)} J${W < 0 ? ' (travail résistant)' : ' (travail moteur)'}.`, figure: fig(forceDiagram([[al, 70, 'F', '#c00'], [0, 90, 'AB', '#06c']])) }); },
    (r) => { const m = pick(r, [2, 5, 10, 20, 50, 70]); const h = pick(r, [2, 3, 5, 10, 15]); const up = r() < 0.5;
      return numq({ k: 'workW', p: { m, h, sign: up ? 1 : -1 }, dec: 0, unit: 'J', val: (up ? -1 : 1) * m * 10 * h, signed: true, wrong: [(up ? 1 : -1) * m * 10 * h, (up ? -1 : 1) * m * h, (up ? -1 : 1) * m * 10 * h * 2], text: `Un objet de masse ${m} kg ${up ? 'monte' : 'descend'} d’une hauteur de ${h} m. Quel est le travail de son poids ? (g = 10 N/kg)`, expl: `W(P) = m·g·(z<sub>A</sub> − z<sub>B</sub>) = ${up ? '−' : '+'}${m} × 10 × ${h} = ${fmt((up ? -1 : 1) * m * 10 * h)} J (${up ? 'résistant à la montée' : 'moteur à la descente'}).` }); },
    (r) => { const W = pick(r, [600, 1200, 1500, 3000, 6000, 12000]); const t = pick(r, [5, 10, 20, 30, 60]);
      return numq({ k: 'power', p: { W, t }, dec: 1, unit: 'W', val: W / t, wrong: [W * t, t / W, W / (t * 60)], text: `Un moteur effectue un travail de ${fmt(W)} J en ${t} s. Quelle est sa puissance moyenne ?`, expl: `P = W/Δt = ${fmt(W)} / ${t} = ${fmt(W / t, 1)} W.` }); },
    (r) => { const F = pick(r, [200, 500, 800, 1500, 2000]); const vk = pick(r, [18, 36, 54, 72, 90]);
      return numq({ k: 'powerFv', p: { F, v: vk / 3.6 }, dec: 0, unit: 'W', val: (F * vk) / 3.6, wrong: [F * vk, F / (vk / 3.6), (F * vk) / 36], text: `La force motrice d’un véhicule, de valeur ${F} N, est colinéaire à sa vitesse constante de ${vk} km/h. Quelle est sa puissance ?`, expl: `P = F·v = ${F} × ${nz(vk / 3.6)} m/s = ${fmt((F * vk) / 3.6)} W.` }); },
    (r) => { const m = pick(r, [2, 5, 10, 20]); const L = pick(r, [2, 4, 5, 10]); const al = pick(r, [10, 20, 30, 45]); const W = m * 10 * L * Math.sin(rad(al));
      return numq({ k: 'workIncl', p: { m, L, al }, dec: 1, unit: 'J', val: W, wrong: [m * 10 * L, m * 10 * L * Math.cos(rad(al)), m * L * Math.sin(rad(al))], text: `Un solide de ${m} kg descend une distance L = ${L} m le long d’un plan incliné de ${al}° (figure). Quel est le travail de son poids ? (g = 10 N/kg)`, expl: `La dénivellation est h = L·sin α = ${fmt(L * Math.sin(rad(al)), 2)} m ; W = m·g·h = ${fmt(W, 1)} J.`, figure: fig(incline(al)) }); },
    (r) => { const M = pick(r, [2, 5, 10, 20, 50]); const n = pick(r, [5, 10, 20, 50, 100]); const W = M * 2 * Math.PI * n;
      return numq({ k: 'workCouple', p: { M, n }, dec: 0, unit: 'J', val: W, wrong: [M * n, M * Math.PI * n, M * 360 * n], text: `Un couple moteur de moment constant ${M} N·m fait tourner un arbre de ${n} tours. Quel travail fournit-il ?`, expl: `W = M·θ avec θ = 2π × ${n} rad : W = ${M} × ${fmt(2 * Math.PI * n, 1)} = ${fmt(W)} J.` }); },
    (r) => { const Pa = pick(r, [500, 800, 1000, 1500, 2000]); const Pu = Pa * pick(r, [0.6, 0.7, 0.75, 0.8, 0.9]);
      return numq({ k: 'rend', p: { Pu, Pa }, dec: 0, unit: '%', val: (100 * Pu) / Pa, wrong: [(100 * Pa) / Pu, 100 - (100 * Pu) / Pa, Pu / Pa], text: `Un moteur reçoit une puissance de ${Pa} W et fournit une puissance utile de ${fmt(Pu)} W. Quel est son rendement ?`, expl: `η = P<sub>u</sub>/P<sub>a</sub> = ${fmt(Pu)} / ${Pa} = ${fmt((100 * Pu) / Pa)} %.` }); },
  ];
  const fixed = concepts([
    ['Le travail du poids entre deux points A et B dépend…', 'uniquement de la différence d’altitude entre A et B', 'du chemin suivi', 'de la vitesse', 'de la durée du trajet', 'W = mg(z<sub>A</sub> − z<sub>B</sub>) : le poids est une force conservative.'],
    ['Quelle est l’unité de la puissance mécanique ?', 'Le watt (W)', 'Le joule (J)', 'Le newton-mètre par kilogramme', 'Le pascal (Pa)', '1 W = 1 J/s.'],
  ]);
  return build(10001, 32, mk, fixed);
}

function kinetic() {
  const mk = [
    (r) => { const m = pick(r, [0.5, 2, 60, 70, 800, 1000, 1200]); const vk = pick(r, [18, 36, 54, 72, 90, 108]); const Ec = (m * (vk / 3.6) ** 2) / 2;
      return numq({ k: 'Ec', p: { m, vk }, dec: 0, unit: 'J', val: Ec, wrong: [m * (vk / 3.6) ** 2, (m * (vk / 3.6)) / 2, (m * vk * vk) / 2], text: `Quelle est l’énergie cinétique d’un corps de masse ${nz(m)} kg se déplaçant à ${vk} km/h ?`, expl: `v = ${vk}/3,6 = ${nz(vk / 3.6)} m/s ; E<sub>c</sub> = ½mv<sup>2</sup> = 0,5 × ${nz(m)} × ${nz((vk / 3.6) ** 2)} = ${fmt(Ec)} J.` }); },
    (r) => { const m = pick(r, [0.5, 1, 2, 4, 10]); const Ec = pick(r, [9, 16, 25, 50, 100, 200]);
      return numq({ k: 'vFromEc', p: { m, Ec }, dec: 2, unit: 'm/s', val: Math.sqrt((2 * Ec) / m), wrong: [(2 * Ec) / m, Math.sqrt(Ec / m), Math.sqrt(2 * Ec * m)], text: `Un solide de masse ${nz(m)} kg possède une énergie cinétique de ${Ec} J. Quelle est sa vitesse ?`, expl: `v = √(2E<sub>c</sub>/m) = √(${2 * Ec}/${nz(m)}) = ${fmt(Math.sqrt((2 * Ec) / m), 2)} m/s.` }); },
    (r) => { const v0 = pick(r, [0, 2, 4, 5]); const h = pick(r, [1.25, 5, 10, 20, 45]); const v = Math.sqrt(v0 * v0 + 20 * h);
      return numq({ k: 'vFall', p: { v0, h }, dec: 2, unit: 'm/s', val: v, wrong: [v0 + Math.sqrt(20 * h), Math.sqrt(v0 * v0 + 10 * h), v0 * v0 + 20 * h], text: `Une pierre est lancée verticalement vers le bas avec une vitesse de ${v0} m/s d’une hauteur de ${nz(h)} m. En appliquant le théorème de l’énergie cinétique, quelle est sa vitesse en arrivant au sol ? (g = 10 m/s<sup>2</sup>, frottements négligés)`.replace('lancée verticalement vers le bas avec une vitesse de 0 m/s', 'lâchée sans vitesse initiale'), expl: `½mv<sup>2</sup> − ½mv<sub>0</sub><sup>2</sup> = mgh ⇒ v = √(v<sub>0</sub><sup>2</sup> + 2gh) = ${fmt(v, 2)} m/s.` }); },
    (r) => { const m = pick(r, [800, 1000, 1200, 1500]); const vk = pick(r, [36, 54, 72, 90]); const d = pick(r, [20, 25, 40, 50, 80]); const F = (m * (vk / 3.6) ** 2) / (2 * d);
      return numq({ k: 'brakeF', p: { m, vk, d }, dec: 0, unit: 'N', val: F, wrong: [(m * (vk / 3.6) ** 2) / d, (m * vk * vk) / (2 * d), (m * (vk / 3.6)) / (2 * d)], text: `Une voiture de ${m} kg roulant à ${vk} km/h s’arrête sur ${d} m. Quelle est la valeur de la force de freinage, supposée constante ?`, expl: `TEC : 0 − ½mv<sup>2</sup> = −F·d ⇒ F = mv<sup>2</sup>/(2d) = ${fmt(F)} N.` }); },
    (r) => { const J = pick(r, [0.01, 0.05, 0.1, 0.2, 0.5]); const N = pick(r, [300, 600, 1200, 1500, 3000]); const Ec = 0.5 * J * ((2 * Math.PI * N) / 60) ** 2;
      return numq({ k: 'EcRot', p: { J, N }, dec: 0, unit: 'J', val: Ec, wrong: [0.5 * J * N * N, J * ((2 * Math.PI * N) / 60) ** 2, 0.5 * J * ((2 * Math.PI * N) / 60)], text: `Un volant de moment d’inertie J = ${nz(J)} kg·m<sup>2</sup> tourne à ${N} tr/min. Quelle est son énergie cinétique ?`, expl: `ω = 2πN/60 = ${fmt((2 * Math.PI * N) / 60, 1)} rad/s ; E<sub>c</sub> = ½Jω<sup>2</sup> = ${fmt(Ec)} J.` }); },
  ];
  const fixed = concepts([
    ['Si la vitesse d’un véhicule double, son énergie cinétique est…', 'multipliée par 4', 'multipliée par 2', 'inchangée', 'divisée par 2', 'E<sub>c</sub> est proportionnelle au carré de la vitesse.'],
    ['L’énergie cinétique d’un solide en rotation autour d’un axe fixe s’écrit…', '½Jω<sup>2</sup>', '½mv', 'Jω', '½Jω', 'J est le moment d’inertie par rapport à l’axe.'],
  ]);
  return build(10002, 30, mk, fixed);
}

function potential() {
  const mk = [
    (r) => { const m = pick(r, [0.5, 1, 2, 5, 10, 60]); const z = pick(r, [2, 3, 5, 8, 10, 25]);
      return numq({ k: 'Ep', p: { m, z }, dec: 0, unit: 'J', val: m * 10 * z, wrong: [m * z, (m * 10) / z, 0.5 * m * 10 * z], text: `Quelle est l’énergie potentielle de pesanteur d’un corps de ${nz(m)} kg situé à ${z} m au-dessus du niveau de référence (E<sub>p</sub> = 0 au sol) ? (g = 10 N/kg)`, expl: `E<sub>p</sub> = m·g·z = ${nz(m)} × 10 × ${z} = ${fmt(m * 10 * z)} J.` }); },
    (r) => { const m = pick(r, [0.5, 1, 2, 4]); const v = pick(r, [2, 4, 5, 10]); const z = pick(r, [1, 2, 5, 10]); const Em = 0.5 * m * v * v + m * 10 * z;
      return numq({ k: 'Em', p: { m, v, z }, dec: 1, unit: 'J', val: Em, wrong: [m * v * v + m * 10 * z, 0.5 * m * v * v, m * 10 * z - 0.5 * m * v * v], text: `Un ballon de ${nz(m)} kg passe à ${z} m du sol avec une vitesse de ${v} m/s. Quelle est son énergie mécanique (référence E<sub>p</sub> = 0 au sol, g = 10 N/kg) ?`, expl: `E<sub>m</sub> = ½mv<sup>2</sup> + mgz = ${fmt(0.5 * m * v * v, 1)} + ${fmt(m * 10 * z)} = ${fmt(Em, 1)} J.` }); },
    (r) => { const v0 = pick(r, [5, 8, 10, 12, 15, 20]);
      return numq({ k: 'hMax', p: { v0 }, dec: 2, unit: 'm', val: (v0 * v0) / 20, wrong: [v0 / 20, (v0 * v0) / 10, v0 / 10], text: `Une bille est lancée verticalement vers le haut à ${v0} m/s. Quelle hauteur maximale atteint-elle au-dessus du point de lancement ? (g = 10 m/s<sup>2</sup>, frottements négligés)`, expl: `Conservation de l’énergie mécanique : ½mv<sub>0</sub><sup>2</sup> = mgh ⇒ h = v<sub>0</sub><sup>2</sup>/(2g) = ${fmt((v0 * v0) / 20, 2)} m.` }); },
    (r) => { const k = pick(r, [20, 50, 100, 200, 400]); const xcm = pick(r, [2, 4, 5, 8, 10]);
      return numq({ k: 'EpEl', p: { k, xcm }, dec: 3, unit: 'J', val: 0.5 * k * (xcm / 100) ** 2, wrong: [k * (xcm / 100) ** 2, 0.5 * k * (xcm / 100), 0.5 * k * xcm * xcm], text: `Quelle énergie potentielle élastique possède un ressort de raideur ${k} N/m allongé de ${xcm} cm ?`, expl: `E<sub>pe</sub> = ½kx<sup>2</sup> = 0,5 × ${k} × ${nz(xcm / 100)}<sup>2</sup> = ${fmt(0.5 * k * (xcm / 100) ** 2, 3)} J.` }); },
    (r) => { const m = pick(r, [0.2, 0.5, 1, 2]); const h = pick(r, [5, 10, 20]); const v = Math.round(Math.sqrt(20 * h) * pick(r, [0.6, 0.7, 0.8, 0.9]));
      return numq({ k: 'lost', p: { m, h, v }, dec: 1, unit: 'J', val: m * 10 * h - 0.5 * m * v * v, wrong: [m * 10 * h, 0.5 * m * v * v, m * 10 * h + 0.5 * m * v * v], text: `Un objet de ${nz(m)} kg est lâché sans vitesse de ${h} m de haut ; il arrive au sol à ${v} m/s. Quelle énergie mécanique a-t-il perdue à cause des frottements ? (g = 10 N/kg)`, expl: `E<sub>m</sub> initiale = mgh = ${fmt(m * 10 * h)} J ; finale = ½mv<sup>2</sup> = ${fmt(0.5 * m * v * v, 1)} J ; perte = ${fmt(m * 10 * h - 0.5 * m * v * v, 1)} J.` }); },
  ];
  const fixed = concepts([
    ['L’énergie mécanique d’un système est la somme…', 'de son énergie cinétique et de son énergie potentielle', 'de son énergie cinétique et de sa chaleur', 'de son poids et de sa masse', 'de ses énergies électrique et chimique', 'E<sub>m</sub> = E<sub>c</sub> + E<sub>p</sub>.'],
    ['En l’absence de frottements, au cours d’une chute libre, l’énergie mécanique…', 'se conserve', 'augmente', 'diminue', 's’annule au sol', 'L’énergie potentielle se transforme en énergie cinétique.'],
    ['En présence de frottements, l’énergie mécanique…', 'diminue : une partie se transforme en chaleur', 'augmente', 'se conserve', 'devient négative', 'ΔE<sub>m</sub> = W(f) < 0.'],
    ['L’énergie potentielle de pesanteur dépend…', 'du choix du niveau de référence', 'de la vitesse', 'de la forme du corps', 'de la température', 'Seules ses variations ont un sens physique.'],
  ]);
  return build(10003, 30, mk, fixed);
}

function efield() {
  const mk = [
    (r) => { const U = pick(r, [100, 200, 400, 500, 1000, 2000]); const dcm = pick(r, [1, 2, 4, 5, 10]);
      return numq({ k: 'EUd', p: { U, dcm }, dec: 0, unit: 'V/m', val: U / (dcm / 100), wrong: [U * (dcm / 100), U / dcm, dcm / U * 100], text: `Deux plaques planes parallèles distantes de ${dcm} cm sont soumises à une tension de ${U} V. Quelle est la valeur du champ électrique uniforme entre elles ?`, expl: `E = U/d = ${U} / ${nz(dcm / 100)} = ${fmt(U / (dcm / 100))} V/m.` }); },
    (r) => { const qn = pick(r, [2, 5, 10, 20, 50]); const Ev = pick(r, [1000, 2000, 5000, 10000, 20000]);
      return numq({ k: 'FqE', p: { qn, E: Ev }, dec: 's3', unit: 'N', val: qn * 1e-9 * Ev, wrong: [qn * Ev, (qn * 1e-9) / Ev, qn * 1e-6 * Ev], text: `Quelle force électrique subit une charge ponctuelle q = ${qn} nC placée dans un champ électrique de ${fmt(Ev)} V/m ?`, expl: `F = |q|·E = ${qn} × 10<sup>−9</sup> × ${fmt(Ev)} = ${sz(qn * 1e-9 * Ev)} N.` }); },
    (r) => { const qn = pick(r, [1, 2, 5, 10]); const rcm = pick(r, [1, 2, 3, 5, 10]);
      return numq({ k: 'Ecoul', p: { qn, rcm }, dec: 's3', unit: 'V/m', val: S.Ecoul({ qn, rcm }), wrong: [(KC * qn * 1e-9) / (rcm / 100), (KC * qn * 1e-9) / (rcm * rcm), S.Ecoul({ qn, rcm }) * 2], text: `Quelle est la valeur du champ électrique créé par une charge ponctuelle de ${qn} nC à ${rcm} cm de celle-ci ? (k = 9 × 10<sup>9</sup> SI)`, expl: `E = k|q|/r<sup>2</sup> = 9 × 10<sup>9</sup> × ${qn} × 10<sup>−9</sup> / ${nz(rcm / 100)}<sup>2</sup> = ${sz(S.Ecoul({ qn, rcm }))} V/m.` }); },
    (r) => { const qn = pick(r, [2, 5, 10, 50, 100]); const U = pick(r, [50, 100, 200, 500, 1000]);
      return numq({ k: 'WqU', p: { qn, U }, dec: 's3', unit: 'J', val: qn * 1e-9 * U, wrong: [(qn * 1e-9) / U, qn * U, qn * 1e-9 * U * 2], text: `Quel est le travail de la force électrique sur une charge q = ${qn} nC qui se déplace de A à B, avec V<sub>A</sub> − V<sub>B</sub> = ${U} V ?`, expl: `W<sub>AB</sub> = q(V<sub>A</sub> − V<sub>B</sub>) = ${qn} × 10<sup>−9</sup> × ${U} = ${sz(qn * 1e-9 * U)} J ; il ne dépend pas du chemin suivi.` }); },
    (r) => { const U = pick(r, [1, 10, 100, 250, 1000, 5000]);
      return numq({ k: 'WeV', p: { U }, dec: 's3', unit: 'J', val: U * E, wrong: [U / E, U * E * 1000, E], text: `Un électron accéléré depuis le repos sous ${fmt(U)} V gagne ${fmt(U)} eV d’énergie cinétique. Combien cela fait-il en joules ? (1 eV = 1,6 × 10<sup>−19</sup> J)`, expl: `${fmt(U)} eV × 1,6 × 10<sup>−19</sup> J/eV = ${sz(U * E)} J.` }); },
  ];
  const fixed = concepts([
    ['Quelle est l’unité du champ électrique ?', 'Le volt par mètre (V/m)', 'Le volt (V)', 'Le tesla (T)', 'Le coulomb (C)', 'On l’exprime aussi en N/C.'],
    ['Entre deux plaques parallèles chargées, le champ électrique est dirigé…', 'de la plaque positive vers la plaque négative', 'de la plaque négative vers la plaque positive', 'parallèlement aux plaques', 'dans les deux sens', 'Le champ va dans le sens des potentiels décroissants.'],
    ['Les lignes de champ électrique d’une charge ponctuelle positive sont…', 'radiales et dirigées vers l’extérieur', 'radiales et dirigées vers la charge', 'des cercles centrés sur la charge', 'parallèles', 'Pour une charge négative elles convergent vers la charge.'],
    ['Le travail de la force électrique dans un champ uniforme dépend…', 'uniquement des points de départ et d’arrivée', 'du chemin suivi', 'de la vitesse de la charge', 'de la masse de la charge', 'W = q(V<sub>A</sub> − V<sub>B</sub>).'],
    ['Une surface équipotentielle est perpendiculaire…', 'aux lignes de champ', 'au plan des plaques seulement', 'à la surface de la Terre', 'à aucune direction particulière', 'Le champ électrique est normal aux équipotentielles.'],
  ]);
  return build(10004, 28, mk, fixed);
}

function bfield() {
  const fig = figNamer('phys-p-magnetisme');
  const mk = [
    (r) => { const N = pick(r, [100, 200, 500, 800, 1000]); const L = pick(r, [0.2, 0.25, 0.4, 0.5]); const I = pick(r, [0.5, 1, 2, 2.5, 5]); const B = (MU0 * N * I) / L;
      return numq({ k: 'Bsol', p: { N, I, L }, dec: 's3', unit: 'T', val: B, wrong: [MU0 * N * I, (MU0 * I) / L, MU0 * N * I * L], text: `Un solénoïde de longueur ${nz(L)} m comporte ${N} spires et est parcouru par un courant de ${nz(I)} A. Quel est le champ magnétique en son centre ? (μ<sub>0</sub> = 4π × 10<sup>−7</sup> SI)`, expl: `B = μ<sub>0</sub>·(N/L)·I = 4π × 10<sup>−7</sup> × ${fmt(N / L)} × ${nz(I)} = ${sz(B)} T.` }); },
    (r) => { const I = pick(r, [1, 2, 3, 4, 5]); const lcm = pick(r, [5, 8, 10, 20]); const B = pick(r, [0.02, 0.05, 0.1, 0.2]); const al = pick(r, [90, 90, 30, 60]); const F = I * (lcm / 100) * B * Math.sin(rad(al));
      return numq({ k: 'Flap', p: { I, lcm, B, al }, dec: 4, unit: 'N', val: F, wrong: [I * lcm * B * Math.sin(rad(al)), al === 90 ? F * 2 : I * (lcm / 100) * B, I * (lcm / 100) * B * Math.cos(rad(al)) || F / 2], text: `Une portion de conducteur rectiligne de ${lcm} cm, parcourue par ${I} A, est placée dans un champ magnétique uniforme de ${nz(B)} T faisant un angle de ${al}° avec le conducteur. Quelle est la valeur de la force de Laplace (au dix-millième) ?`, expl: `F = I·l·B·sin α = ${I} × ${nz(lcm / 100)} × ${nz(B)} × sin ${al}° = ${fmt(F, 4)} N.` }); },
    (r) => { const B1 = pick(r, [2, 3, 6, 8, 12]); const B2 = pick(r, [2, 4, 5, 8, 9]);
      return numq({ k: 'Bres', p: { B1, B2 }, dec: 2, unit: '× 10<sup>−5</sup> T', val: Math.hypot(B1, B2), wrong: [B1 + B2, Math.abs(B1 - B2) || B1 * 2, (B1 * B1 + B2 * B2)], text: `En un point, deux champs magnétiques perpendiculaires ont pour valeurs ${B1} × 10<sup>−5</sup> T et ${B2} × 10<sup>−5</sup> T (figure). Quelle est la valeur du champ résultant ?`, expl: `Les vecteurs s’ajoutent : B = √(B<sub>1</sub><sup>2</sup> + B<sub>2</sub><sup>2</sup>) = √(${B1 * B1} + ${B2 * B2}) × 10<sup>−5</sup> = ${fmt(Math.hypot(B1, B2), 2)} × 10<sup>−5</sup> T.`, figure: fig(forceDiagram([[0, 8 * B1, 'B1', '#06c'], [90, 8 * B2, 'B2', '#06c'], [(Math.atan2(B2, B1) * 180) / Math.PI, 8 * Math.hypot(B1, B2), 'B', '#c00']])) }); },
  ];
  const fixed = concepts([
    ['Quelle est l’unité du champ magnétique ?', 'Le tesla (T)', 'Le weber (Wb)', 'Le henry (H)', 'Le volt par mètre', 'On mesure B avec un teslamètre.'],
    ['Comment est le champ magnétique à l’intérieur d’un long solénoïde parcouru par un courant ?', 'Uniforme et parallèle à l’axe', 'Nul', 'Radial', 'Perpendiculaire à l’axe', 'Les lignes de champ y sont parallèles.'],
    ['Quelle règle donne le sens de la force de Laplace ?', 'La règle des trois doigts de la main droite (ou du bonhomme d’Ampère)', 'La règle de Lenz', 'La loi de Coulomb', 'La loi d’Ohm', 'F = I l ∧ B.'],
    ['Par quel pôle les lignes de champ sortent-elles d’un aimant droit ?', 'Par le pôle nord', 'Par le pôle sud', 'Par le milieu', 'Par les deux pôles', 'Elles rentrent par le pôle sud.'],
    ['Dans quel appareil la force de Laplace produit-elle une rotation ?', 'Le moteur électrique à courant continu', 'L’alternateur', 'Le transformateur', 'La pile', 'Les forces de Laplace sur le rotor forment un couple moteur.'],
    ['Que devient le champ magnétique d’un solénoïde si l’intensité double ?', 'Il double', 'Il est divisé par 2', 'Il est multiplié par 4', 'Il ne change pas', 'B = μ<sub>0</sub>nI est proportionnel à I.'],
  ]);
  return build(10005, 26, mk, fixed);
}

function capacitors() {
  const fig = figNamer('phys-p-condensateurs');
  const Cs = [1, 2, 2.2, 4.7, 5, 10, 22, 47, 100];
  const mk = [
    (r) => { const Cu = pick(r, Cs); const U = pick(r, [5, 6, 9, 12, 24]);
      return numq({ k: 'QCU', p: { Cu, U }, dec: 1, unit: 'μC', val: Cu * U, wrong: [Cu / U, 0.5 * Cu * U, U / Cu], text: `Un condensateur de capacité ${nz(Cu)} μF est chargé sous une tension de ${U} V. Quelle est la charge de son armature positive ?`, expl: `Q = C·U = ${nz(Cu)} × ${U} = ${fmt(Cu * U, 1)} μC.` }); },
    (r) => { const Cu = pick(r, Cs); const U = pick(r, [5, 10, 12, 50, 100]); const W = 0.5 * Cu * 1e-6 * U * U * 1000;
      return numq({ k: 'WCU', p: { Cu, U }, dec: 3, unit: 'mJ', val: W, wrong: [2 * W, 0.5 * Cu * 1e-6 * U * 1000, W * 1000], text: `Quelle énergie électrique (en mJ, au millième) est stockée dans un condensateur de ${nz(Cu)} μF chargé sous ${U} V ?`, expl: `W = ½CU<sup>2</sup> = 0,5 × ${nz(Cu)} × 10<sup>−6</sup> × ${U * U} = ${fmt(W, 3)} mJ.` }); },
    (r) => { const [C1, C2] = pick(r, [[2, 2], [4, 4], [2, 6], [3, 6], [4, 12], [10, 10], [5, 20], [10, 40], [6, 12]]);
      return numq({ k: 'Cser', p: { C1, C2 }, dec: 2, unit: 'μF', val: (C1 * C2) / (C1 + C2), wrong: [C1 + C2, (C1 + C2) / 2 === (C1 * C2) / (C1 + C2) ? C1 * C2 : (C1 + C2) / 2, C1 * C2], text: `Quelle est la capacité équivalente de deux condensateurs de ${C1} μF et ${C2} μF montés en série (figure) ?`, expl: `En série : 1/C = 1/C<sub>1</sub> + 1/C<sub>2</sub> ⇒ C = ${C1} × ${C2} / ${C1 + C2} = ${fmt((C1 * C2) / (C1 + C2), 2)} μF.`, figure: fig(seriesCircuit([['C', `${C1} μF`], ['C', `${C2} μF`]], 'U')) }); },
    (r) => { const C1 = pick(r, Cs); const C2 = pick(r, Cs); if (C1 === C2) return null;
      return numq({ k: 'Cpar', p: { C1, C2 }, dec: 1, unit: 'μF', val: C1 + C2, wrong: [(C1 * C2) / (C1 + C2), C1 * C2, Math.abs(C1 - C2)], text: `Quelle est la capacité équivalente de deux condensateurs de ${nz(C1)} μF et ${nz(C2)} μF montés en parallèle (figure) ?`, expl: `En parallèle, les capacités s’ajoutent : ${nz(C1)} + ${nz(C2)} = ${fmt(C1 + C2, 1)} μF.`, figure: fig(parallelCircuit([[['C', `${nz(C1)} μF`]], [['C', `${nz(C2)} μF`]]], null, 'U')) }); },
    (r) => { const Scm2 = pick(r, [50, 100, 200, 400]); const emm = pick(r, [0.1, 0.2, 0.5, 1]);
      return numq({ k: 'Cplan', p: { Scm2, emm }, dec: 1, unit: 'pF', val: S.Cplan({ Scm2, emm }), wrong: [((EPS0 * Scm2) / emm) * 1e12, S.Cplan({ Scm2, emm }) / 100, ((EPS0 * emm * 1e-3) / (Scm2 * 1e-4)) * 1e12], text: `Un condensateur plan à air a des armatures de surface ${Scm2} cm<sup>2</sup> distantes de ${nz(emm)} mm. Quelle est sa capacité ? (ε<sub>0</sub> = 8,85 × 10<sup>−12</sup> F/m)`, expl: `C = ε<sub>0</sub>S/e = 8,85 × 10<sup>−12</sup> × ${nz(Scm2 * 1e-4, 4)} / ${nz(emm * 1e-3, 4)} = ${fmt(S.Cplan({ Scm2, emm }), 1)} pF.` }); },
    (r) => { const ImA = pick(r, [0.1, 0.2, 0.5, 1]); const t = pick(r, [5, 10, 20, 30]); const Cu = pick(r, [100, 220, 470, 1000]); const U = (ImA * 1e-3 * t) / (Cu * 1e-6);
      return numq({ k: 'Uconst', p: { ImA, t, Cu }, dec: 2, unit: 'V', val: U, wrong: [ImA * t * Cu * 1e-3, U / 1000, (ImA * t) / Cu], text: `Un condensateur de ${Cu} μF, initialement déchargé, est chargé par un courant constant de ${nz(ImA)} mA pendant ${t} s. Quelle est alors la tension à ses bornes ?`, expl: `Q = I·t = ${sz(ImA * 1e-3 * t)} C ; U = Q/C = ${fmt(U, 2)} V.` }); },
  ];
  const fixed = concepts([
    ['Quelle est l’unité de la capacité d’un condensateur ?', 'Le farad (F)', 'Le coulomb (C)', 'Le henry (H)', 'L’ohm (Ω)', 'Les capacités usuelles s’expriment en μF, nF ou pF.'],
    ['Les armatures d’un condensateur chargé portent des charges…', 'opposées : +Q et −Q', 'égales et de même signe', 'nulles', 'quelconques', 'Le condensateur est globalement neutre.'],
    ['La capacité d’un condensateur plan augmente si…', 'on rapproche les armatures', 'on éloigne les armatures', 'on diminue la surface des armatures', 'on augmente la tension', 'C = εS/e.'],
    ['Qu’est-ce que la tension de claquage d’un condensateur ?', 'La tension au-delà de laquelle l’isolant est détérioré', 'La tension nominale de charge', 'La tension nulle', 'La tension du secteur', 'Au-delà, une étincelle traverse le diélectrique.'],
  ]);
  return build(10006, 32, mk, fixed);
}

function lensesConj() {
  const fig = figNamer('phys-p-lentilles');
  const mk = [
    (r) => { const f = pick(r, [5, 10, 15, 20]); const k = pick(r, [1.5, 2, 3, 4, 5]); const oa = -f * k; const oa2 = 1 / (1 / f + 1 / oa);
      return numq({ k: 'conj', p: { f, oa }, dec: 1, unit: 'cm', val: oa2, signed: true, wrong: [1 / (1 / f - 1 / oa), -oa2, f + oa], text: `Un objet AB est placé à ${fmt(-oa)} cm devant une lentille convergente de distance focale f′ = ${f} cm (figure). Quelle est la position de l’image, OA′ (mesure algébrique) ?`, expl: `1/OA′ − 1/OA = 1/f′ avec OA = ${fmt(oa)} cm : 1/OA′ = 1/${f} − 1/${fmt(-oa)} ⇒ OA′ = ${fmt(oa2, 1)} cm (image réelle).`, figure: fig(lensDiagram(oa, f, true)) }); },
    (r) => { const f = pick(r, [10, 20]); const k = pick(r, [0.25, 0.5, 0.75]); const oa = -f * k; const oa2 = 1 / (1 / f + 1 / oa);
      return numq({ k: 'conj', p: { f, oa }, dec: 1, unit: 'cm', val: oa2, signed: true, wrong: [-oa2, 1 / (1 / f - 1 / oa), f + oa], text: `Une loupe de distance focale ${f} cm est placée à ${fmt(-oa)} cm d’un petit objet (figure). Quelle est la position OA′ de l’image ?`, expl: `1/OA′ = 1/f′ + 1/OA = 1/${f} − 1/${fmt(-oa)} ⇒ OA′ = ${fmt(oa2, 1)} cm : image virtuelle, du même côté que l’objet.`, figure: fig(lensDiagram(oa, f, true)) }); },
    (r) => { const f = pick(r, [5, 10, 20]); const k = pick(r, [1.5, 2, 3, 4]); const oa = -f * k; const g = 1 / (1 / f + 1 / oa) / oa;
      return numq({ k: 'grand', p: { f, oa }, dec: 2, unit: '', val: g, signed: true, wrong: [-g, 1 / g, g * 2], text: `Un objet est à ${fmt(-oa)} cm devant une lentille convergente de ${f} cm de distance focale. Quel est le grandissement γ = OA′/OA ?`, expl: `OA′ = ${fmt(1 / (1 / f + 1 / oa), 1)} cm ; γ = OA′/OA = ${fmt(g, 2)} (image renversée).` }); },
    (r) => { const f = pick(r, [10, 20]); const k = pick(r, [1.5, 2, 3, 5]); const oa = -f * k; const AB = pick(r, [1, 2, 3, 4]); const s = (AB * f) / (f + oa);
      return numq({ k: 'imgSize', p: { AB, f, oa }, dec: 2, unit: 'cm', val: s, signed: true, wrong: [-s, AB, AB * k], text: `Un objet AB de ${AB} cm est placé à ${fmt(-oa)} cm d’une lentille convergente de distance focale ${f} cm. Quelle est la mesure algébrique A′B′ de l’image ?`, expl: `γ = f′/(f′ + OA) = ${fmt(f / (f + oa), 2)} ; A′B′ = γ·AB = ${fmt(s, 2)} cm.` }); },
    (r) => { const f1 = pick(r, [10, 20, 25, 50]); const f2 = pick(r, [-20, -50, 20, 50, 100]);
      return numq({ k: 'vergComb', p: { f1, f2 }, dec: 1, unit: 'δ', val: 100 / f1 + 100 / f2, signed: true, wrong: [100 / (f1 + f2), f1 + f2, 1 / f1 + 1 / f2], text: `Deux lentilles minces accolées ont pour distances focales f′<sub>1</sub> = ${f1} cm et f′<sub>2</sub> = ${f2} cm. Quelle est la vergence du système ?`, expl: `Les vergences s’ajoutent : C = 1/0,${String(f1).padStart(2, '0')} + 1/(${nz(f2 / 100)}) = ${fmt(100 / f1, 1)} + (${fmt(100 / f2, 1)}) = ${fmt(100 / f1 + 100 / f2, 1)} δ.`.replace(/1\/0,(\d+) /, (m, d) => `1/${nz(f1 / 100)} `) }); },
    (r) => { const oa = -pick(r, [15, 20, 30, 40, 60]); const oa2 = pick(r, [20, 30, 60, 120]); const f = 1 / (1 / oa2 - 1 / oa);
      return numq({ k: 'focalFrom', p: { oa, oa2 }, dec: 1, unit: 'cm', val: f, wrong: [oa2 - oa, 1 / (1 / oa2 + 1 / oa), (oa2 - oa) / 2], text: `Un objet situé à ${-oa} cm devant une lentille convergente a son image nette sur un écran à ${oa2} cm derrière la lentille. Quelle est la distance focale de la lentille ?`, expl: `1/f′ = 1/OA′ − 1/OA = 1/${oa2} + 1/${-oa} ⇒ f′ = ${fmt(f, 1)} cm.` }); },
  ];
  const fixed = concepts([
    ['Un objet placé au foyer objet d’une lentille convergente donne une image…', 'à l’infini', 'au foyer image', 'sur la lentille', 'de même taille à 2f′', 'Les rayons émergents sont parallèles.'],
    ['Un rayon incident passant par le foyer objet F d’une lentille convergente émerge…', 'parallèle à l’axe optique', 'en passant par F′', 'sans déviation', 'vers F', 'C’est la réciproque du rayon parallèle qui passe par F′.'],
  ]);
  return build(10007, 32, mk, fixed);
}

function generators() {
  const fig = figNamer('phys-p-generateurs');
  const mk = [
    (r) => { const Ev = pick(r, [4.5, 6, 9, 12, 24]); const rr = pick(r, [0.5, 1, 1.5, 2, 3]); const I = pick(r, [0.2, 0.5, 1, 1.5, 2]); const U = Ev - rr * I; if (U <= 0) return null;
      return numq({ k: 'Ugen', p: { E: Ev, r: rr, I }, dec: 2, unit: 'V', val: U, wrong: [Ev + rr * I, Ev, rr * I], text: `Un générateur de f.é.m. E = ${nz(Ev)} V et de résistance interne r = ${nz(rr)} Ω débite un courant de ${nz(I)} A. Quelle est la tension à ses bornes ?`, expl: `U = E − rI = ${nz(Ev)} − ${nz(rr)} × ${nz(I)} = ${fmt(U, 2)} V.` }); },
    (r) => { const Ev = pick(r, [12, 24]); const Ep = pick(r, [3, 4, 6]); const rr = pick(r, [1, 2]); const rp = pick(r, [1, 2, 3]); const R = pick(r, [5, 10, 15]); const I = (Ev - Ep) / (rr + rp + R);
      return numq({ k: 'Icirc', p: { E: Ev, Ep, r: rr, rp, R }, dec: 3, unit: 'A', val: I, wrong: [(Ev + Ep) / (rr + rp + R), Ev / (rr + rp + R), (Ev - Ep) / R], text: `Un générateur (E = ${Ev} V, r = ${rr} Ω) alimente en série un moteur (E′ = ${Ep} V, r′ = ${rp} Ω) et un conducteur ohmique R = ${R} Ω (figure). Quelle est l’intensité du courant (loi de Pouillet) ?`, expl: `I = (E − E′)/(r + r′ + R) = (${Ev} − ${Ep})/${rr + rp + R} = ${fmt(I, 3)} A.`, figure: fig(seriesCircuit([['R', `R = ${R} Ω`], ['M', ''], ['A', '']], 'E, r')) }); },
    (r) => { const R = pick(r, [5, 10, 22, 47, 100]); const I = pick(r, [0.1, 0.2, 0.5, 1, 2]);
      return numq({ k: 'joule', p: { R, I }, dec: 2, unit: 'W', val: R * I * I, wrong: [R * I, R * R * I, (R * I * I) / 2], text: `Quelle puissance est dissipée par effet Joule dans un conducteur ohmique de ${R} Ω parcouru par ${nz(I)} A ?`, expl: `P = RI<sup>2</sup> = ${R} × ${nz(I * I)} = ${fmt(R * I * I, 2)} W.` }); },
    (r) => { const Ev = pick(r, [6, 9, 12]); const rr = pick(r, [0.5, 1, 2]); const I = pick(r, [0.5, 1, 1.5]); const eta = (100 * (Ev - rr * I)) / Ev;
      return numq({ k: 'rendGen', p: { E: Ev, r: rr, I }, dec: 1, unit: '%', val: eta, wrong: [(100 * rr * I) / Ev, (100 * Ev) / (Ev - rr * I), 100], text: `Quel est le rendement d’un générateur (E = ${Ev} V, r = ${nz(rr)} Ω) qui débite ${nz(I)} A ?`, expl: `η = U/E = (E − rI)/E = ${fmt(Ev - rr * I, 2)}/${Ev} = ${fmt(eta, 1)} %.` }); },
    (r) => { const Ep = pick(r, [4, 6, 9, 10]); const I = pick(r, [0.5, 1, 1.5, 2]);
      return numq({ k: 'Putile', p: { Ep, I }, dec: 1, unit: 'W', val: Ep * I, wrong: [Ep / I, Ep * I * I, I / Ep], text: `Un moteur de force contre-électromotrice E′ = ${Ep} V est traversé par ${nz(I)} A. Quelle puissance électrique convertit-il en puissance mécanique (puissance utile) ?`, expl: `P<sub>u</sub> = E′·I = ${Ep} × ${nz(I)} = ${fmt(Ep * I, 1)} W.` }); },
    (r) => { const Ev = pick(r, [4.5, 6, 9, 12]); const rr = pick(r, [0.5, 1, 1.5, 2]); const R = pick(r, [4, 8, 10, 20]);
      return numq({ k: 'Iohm', p: { E: Ev, R, r: rr }, dec: 3, unit: 'A', val: Ev / (R + rr), wrong: [Ev / R, Ev / (R - rr), Ev * (R + rr)], text: `Un générateur (E = ${nz(Ev)} V, r = ${nz(rr)} Ω) alimente un conducteur ohmique de ${R} Ω. Quelle est l’intensité du courant ?`, expl: `I = E/(R + r) = ${nz(Ev)}/${nz(R + rr)} = ${fmt(Ev / (R + rr), 3)} A.` }); },
  ];
  const fixed = concepts([
    ['Quelle est la caractéristique d’un générateur linéaire ?', 'U = E − rI', 'U = E + rI', 'U = rI', 'U = E/I', 'E est la force électromotrice, r la résistance interne.'],
    ['Quelle est la caractéristique d’un récepteur actif (moteur, électrolyseur) ?', 'U = E′ + r′I', 'U = E′ − r′I', 'U = r′I seulement', 'U = E′/I', 'E′ est la force contre-électromotrice.'],
    ['Qu’est-ce que l’intensité de court-circuit d’un générateur linéaire ?', 'I<sub>cc</sub> = E/r', 'I<sub>cc</sub> = E·r', 'I<sub>cc</sub> = 0', 'I<sub>cc</sub> = r/E', 'C’est l’intensité quand U = 0.'],
    ['Qu’énonce la loi de Joule ?', 'Un conducteur ohmique dissipe la puissance P = RI<sup>2</sup> sous forme de chaleur', 'La tension est proportionnelle à l’intensité', 'La puissance est toujours nulle', 'L’énergie se conserve dans le générateur', 'W = RI<sup>2</sup>t.'],
  ]);
  return build(10008, 30, mk, fixed);
}

export function topics() {
  const T = (id, file, topic, questions) => ({ class: 'f10', classes: [10, 11], id, file, topic, questions });
  return [
    T(10001, 'calculs-de-travail-et-de-puissance', 'Mécanique: Calculs de travail et de puissance', work()),
    T(10002, 'energie-cinetique', 'Énergie: Énergie cinétique et théorème de l’énergie cinétique', kinetic()),
    T(10003, 'energie-potentielle-et-mecanique', 'Énergie: Énergie potentielle et énergie mécanique', potential()),
    T(10004, 'champ-electrique', 'Électrostatique: Champ électrique et force électrique', efield()),
    T(10005, 'champ-magnetique', 'Électromagnétisme: Champ magnétique et force de Laplace', bfield()),
    T(10006, 'les-condensateurs', 'Électricité: Les condensateurs', capacitors()),
    T(10007, 'relation-de-conjugaison', 'Optique: Relation de conjugaison et grandissement', lensesConj()),
    T(10008, 'generateurs-et-recepteurs', 'Électricité: Générateurs, récepteurs et effet Joule', generators()),
  ];
}
