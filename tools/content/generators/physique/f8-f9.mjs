// Physique of Terminale C and D (f8, f9): mechanics, fields, oscillators,
// waves, RC/RL/LC circuits, photoelectric effect and radioactivity.
import { build, concepts, numq, qty, pick, int, fmt, nz, sz, figNamer, incline, projectile, springMass, seriesCircuit, wave } from '../kit/physique-chimie.mjs';

export const subject = 'Physique';
const E = 1.6e-19; const ME = 9.1e-31; const MP = 1.67e-27; const H = 6.63e-34; const C = 3e8; const G = 6.67e-11;
const rad = (d) => (d * Math.PI) / 180;
const K = 'Données : ';

// Independent recomputation of the keys.
const S = {
  v_at: (p) => p.v0 + p.a * p.t,
  x_at: (p) => p.t * (p.v0 + (p.a * p.t) / 2),
  brake: (p) => ((p.vk * 1000) / 3600) ** 2 / 2 / p.a,
  stopT: (p) => (p.vk / 3.6) / p.a,
  accel: (p) => (p.v2 - p.v1) / p.dt,
  acirc: (p) => (p.v * p.v) / p.R,
  aF: (p) => p.F / p.m,
  aIncl: (p) => 10 * Math.sin(rad(p.al)),
  aInclF: (p) => (p.m * 10 * Math.sin(rad(p.al)) - p.f) / p.m,
  lift: (p) => p.m * 10 + p.m * p.a,
  Fv: (p) => (p.m * p.v) / p.t,
  aFf: (p) => (p.F - p.f) / p.m,
  hmax: (p) => (p.v0 * Math.sin(rad(p.al))) ** 2 / 20,
  range: (p) => (2 * p.v0 * p.v0 * Math.sin(rad(p.al)) * Math.cos(rad(p.al))) / 10,
  tflight: (p) => (p.v0 * Math.sin(rad(p.al))) / 5,
  vfall: (p) => Math.sqrt(20 * p.h),
  tfall: (p) => Math.sqrt(p.h / 5),
  xhoriz: (p) => p.v0 * Math.sqrt(p.H / 5),
  vacc: (p) => Math.sqrt((2 * p.q * p.U) / p.m),
  EcJ: (p) => p.U * E,
  radius: (p) => (100 * p.m * p.v) / (p.q * p.B),
  Fel: (p) => (E * p.U) / (p.dcm / 100),
  Tcyc: (p) => (2 * Math.PI * p.m) / (p.q * p.B),
  Florentz: (p) => E * p.v * p.B,
  Fgrav: (p) => (G * p.m1 * p.m2) / (p.d * p.d),
  vsat: (p) => Math.sqrt((G * 6e24) / ((6400 + p.h) * 1000)) / 1000,
  Tsat: (p) => (2 * Math.PI * Math.sqrt(((6400 + p.h) * 1000) ** 3 / (G * 6e24))) / 60,
  galt: (p) => 9.8 / (1 + p.h / 6400) ** 2,
  T0spring: (p) => 2 * Math.PI * Math.sqrt(p.m / p.k),
  f0spring: (p) => Math.sqrt(p.k / p.m) / (2 * Math.PI),
  kFromT: (p) => (4 * Math.PI * Math.PI * p.m) / (p.T * p.T),
  T0pend: (p) => 2 * Math.PI * Math.sqrt(p.l / 9.8),
  Emspring: (p) => 0.5 * p.k * (p.xcm / 100) ** 2,
  vmaxSpring: (p) => (p.xcm / 100) * Math.sqrt(p.k / p.m),
  tauRC: (p) => p.Rk * p.Cu * 1e-3,
  uTau: (p) => p.E * (1 - Math.exp(-1)),
  WC: (p) => 0.5 * p.Cu * p.U * p.U * 1e-3,
  tauRL: (p) => (p.Lm / p.R),
  IRL: (p) => p.E / p.R,
  WL: (p) => 0.5 * p.Lm * p.I * p.I,
  QC: (p) => p.Cu * p.U,
  f0LC: (p) => 1 / (2 * Math.PI * Math.sqrt(p.Lm * 1e-3 * p.Cu * 1e-6)),
  T0LC: (p) => 2 * Math.PI * Math.sqrt(p.Lm * p.Cu * 1e-9) * 1000,
  CfromF: (p) => 1e6 / (4 * Math.PI * Math.PI * p.f * p.f * p.Lm * 1e-3),
  Ires: (p) => p.U / p.R,
  Zrlc: (p) => { const w = 2 * Math.PI * p.f; return Math.hypot(p.R, w * p.Lm * 1e-3 - 1 / (w * p.Cu * 1e-6)); },
  lambda: (p) => p.v / p.f,
  vwave: (p) => p.l * p.f,
  fwave: (p) => p.v / p.l,
  interf: (p) => (p.lnm * 1e-9 * p.D) / (p.amm * 1e-3) * 1000,
  delay: (p) => p.d / p.v,
  Ephot: (p) => (H * C) / (p.lnm * 1e-9 * E),
  Ecmax: (p) => (H * C) / (p.lnm * 1e-9 * E) - p.W0,
  lambda0: (p) => ((H * C) / (p.W0 * E)) * 1e9,
  vphoto: (p) => Math.sqrt((2 * ((H * C) / (p.lnm * 1e-9) - p.W0 * E)) / ME),
  Htrans: (p) => 13.6 / (p.n * p.n) - 13.6 / (p.m * p.m),
  Hlambda: (p) => ((H * C) / ((13.6 / (p.n * p.n) - 13.6 / (p.m * p.m)) * E)) * 1e9,
  nu: (p) => C / (p.lnm * 1e-9),
  remain: (p) => p.m0 * 0.5 ** (p.t / p.T),
  tdecay: (p) => p.T * Math.log2(p.ratio),
  lambdaDec: (p) => Math.LN2 / (p.Td * 86400),
  activity: (p) => (Math.LN2 / (p.Td * 86400)) * p.N,
  nuclide: (p) => { const A = p.A - (p.type === 'α' ? 4 : 0); const Z = p.Z + { α: -2, 'β−': 1, 'β+': -1 }[p.type]; return `<sup>${A}</sup><sub>${Z}</sub>${SYMB[Z]}`; },
  massEnergy: (p) => p.dm * 931.5,
};
export function solve(c) { const v = S[c.k](c.p); return typeof v === 'string' ? v : qty(v, c.dec, c.unit); }
const SYMB = { 5: 'B', 12: 'Mg', 14: 'Si', 17: 'Cl', 26: 'Fe', 29: 'Cu', 37: 'Rb', 40: 'Zr', 52: 'Te', 55: 'Cs', 80: 'Hg', 89: 'Ac', 94: 'Pu', 6: 'C', 7: 'N', 8: 'O', 9: 'F', 10: 'Ne', 11: 'Na', 15: 'P', 16: 'S', 27: 'Co', 28: 'Ni', 38: 'Sr', 39: 'Y', 53: 'I', 54: 'Xe', 82: 'Pb', 84: 'Po', 86: 'Rn', 88: 'Ra', 90: 'Th', 91: 'Pa', 92: 'U' };

function kinematics() {
  const mk = [
    (r) => { const v0 = pick(r, [0, 2, 4, 5, 10]); const a = pick(r, [0.5, 1, 1.5, 2, 2.5, 3]); const t = int(r, 2, 12);
      return numq({ k: 'v_at', p: { v0, a, t }, dec: 1, unit: 'm/s', val: v0 + a * t, wrong: [a * t, v0 + (a * t * t) / 2, v0 * t + a * t],
        text: `Un mobile en mouvement rectiligne uniformément accéléré a une vitesse initiale v<sub>0</sub> = ${v0} m/s et une accélération a = ${nz(a)} m/s<sup>2</sup>. Quelle est sa vitesse à t = ${t} s ?`, expl: `v = v<sub>0</sub> + a·t = ${v0} + ${nz(a)} × ${t} = ${fmt(v0 + a * t, 1)} m/s.` }); },
    (r) => { const v0 = pick(r, [0, 1, 2, 3, 5]); const a = pick(r, [0.5, 1, 2, 4]); const t = int(r, 2, 10); const x = v0 * t + (a * t * t) / 2;
      return numq({ k: 'x_at', p: { v0, a, t }, dec: 1, unit: 'm', val: x, wrong: [v0 * t + a * t * t, v0 * t + (a * t) / 2, (v0 + a * t) * t],
        text: `Partant de l’origine avec v<sub>0</sub> = ${v0} m/s, un mobile a une accélération constante de ${nz(a)} m/s<sup>2</sup>. Quelle distance a-t-il parcourue au bout de ${t} s ?`, expl: `x = ½·a·t<sup>2</sup> + v<sub>0</sub>·t = 0,5 × ${nz(a)} × ${t * t} + ${v0} × ${t} = ${fmt(x, 1)} m.` }); },
    (r) => { const vk = pick(r, [36, 54, 72, 90, 108]); const a = pick(r, [2, 4, 5, 6, 8]); const v = vk / 3.6;
      return numq({ k: 'brake', p: { vk, a }, dec: 1, unit: 'm', val: (v * v) / (2 * a), wrong: [(vk * vk) / (2 * a), v / (2 * a), (v * v) / a],
        text: `Une voiture roulant à ${vk} km/h freine avec une décélération constante de ${a} m/s<sup>2</sup>. Quelle distance parcourt-elle jusqu’à l’arrêt ?`, expl: `v<sub>0</sub> = ${vk} / 3,6 = ${fmt(v, 1)} m/s ; 0 − v<sub>0</sub><sup>2</sup> = −2·a·d donne d = v<sub>0</sub><sup>2</sup> / (2a) = ${fmt(v * v, 0)} / ${2 * a} = ${fmt((v * v) / (2 * a), 1)} m.` }); },
    (r) => { const vk = pick(r, [36, 54, 72, 90, 108]); const a = pick(r, [2, 2.5, 4, 5]);
      return numq({ k: 'stopT', p: { vk, a }, dec: 1, unit: 's', val: vk / 3.6 / a, wrong: [vk / a, a / (vk / 3.6), (vk / 3.6) / (2 * a)],
        text: `Un véhicule lancé à ${vk} km/h freine avec une décélération constante de ${nz(a)} m/s<sup>2</sup>. Quelle est la durée du freinage ?`, expl: `v<sub>0</sub> = ${fmt(vk / 3.6, 1)} m/s ; t = v<sub>0</sub> / a = ${fmt(vk / 3.6 / a, 1)} s.` }); },
    (r) => { const v1 = pick(r, [0, 2, 5, 8]); const v2 = v1 + pick(r, [4, 6, 10, 12, 15]); const dt = pick(r, [2, 4, 5, 8]);
      return numq({ k: 'accel', p: { v1, v2, dt }, dec: 2, unit: 'm/s<sup>2</sup>', val: (v2 - v1) / dt, wrong: [(v2 + v1) / dt, dt / (v2 - v1), v2 / dt],
        text: `La vitesse d’un mobile en mouvement rectiligne passe de ${v1} m/s à ${v2} m/s en ${dt} s, uniformément. Quelle est son accélération ?`, expl: `a = Δv / Δt = (${v2} − ${v1}) / ${dt} = ${fmt((v2 - v1) / dt, 2)} m/s<sup>2</sup>.` }); },
    (r) => { const v = pick(r, [5, 10, 15, 20, 25]); const R = pick(r, [20, 50, 80, 100, 200]);
      return numq({ k: 'acirc', p: { v, R }, dec: 2, unit: 'm/s<sup>2</sup>', val: (v * v) / R, wrong: [v / R, (v * v) / (2 * R), (R * R) / v / 100],
        text: `Un mobile décrit un cercle de rayon ${R} m à la vitesse constante de ${v} m/s. Quelle est la valeur de son accélération (normale) ?`, expl: `Mouvement circulaire uniforme : a = v<sup>2</sup> / R = ${v * v} / ${R} = ${fmt((v * v) / R, 2)} m/s<sup>2</sup>, dirigée vers le centre.` }); },
  ];
  const fixed = concepts([
    ['Dans un mouvement rectiligne uniforme, le vecteur accélération est…', 'nul', 'constant et non nul', 'dirigé vers le centre', 'opposé à la vitesse', 'La vitesse ne varie ni en valeur ni en direction.'],
    ['Le vecteur vitesse d’un point est toujours…', 'tangent à la trajectoire', 'perpendiculaire à la trajectoire', 'dirigé vers l’origine du repère', 'vertical', 'v = dOM/dt est porté par la tangente.'],
    ['Comment obtient-on le vecteur accélération à partir du vecteur vitesse ?', 'En dérivant le vecteur vitesse par rapport au temps', 'En intégrant le vecteur position', 'En divisant la vitesse par la distance', 'En multipliant la vitesse par le temps', 'a = dv/dt.'],
    ['Un mouvement est rectiligne uniformément retardé quand…', 'a et v sont de sens contraires, a constant', 'a et v ont le même sens', 'a est nul', 'v est constante', 'Le produit scalaire a·v est négatif.'],
    ['Quelle relation est indépendante du temps dans un MRUV ?', 'v<sup>2</sup> − v<sub>0</sub><sup>2</sup> = 2a(x − x<sub>0</sub>)', 'v = v<sub>0</sub> + at', 'x = ½at<sup>2</sup>', 'v = x / t', 'Elle se déduit en éliminant t entre x(t) et v(t).'],
  ]);
  return build(8001, 28, mk, fixed);
}

function dynamics() {
  const fig = figNamer('phys-t-newton');
  const mk = [
    (r) => { const F = pick(r, [50, 80, 120, 200, 300, 450]); const m = pick(r, [10, 20, 40, 60, 75, 100]);
      return numq({ k: 'aF', p: { F, m }, dec: 2, unit: 'm/s<sup>2</sup>', val: F / m, wrong: [F * m, m / F, F / m / 10], text: `Un chariot de masse ${m} kg glisse sans frottement sur un plan horizontal sous l’action d’une force horizontale constante de ${F} N. Quelle est son accélération ?`, expl: `2<sup>e</sup> loi de Newton : F = m·a, donc a = ${F} / ${m} = ${fmt(F / m, 2)} m/s<sup>2</sup>.` }); },
    (r) => { const al = pick(r, [10, 15, 20, 25, 30, 35, 40]);
      return numq({ k: 'aIncl', p: { al }, dec: 2, unit: 'm/s<sup>2</sup>', val: 10 * Math.sin(rad(al)), wrong: [10 * Math.cos(rad(al)), 10 * Math.tan(rad(al)), 10],
        text: `Un solide glisse sans frottement sur un plan incliné d’un angle α = ${al}° (figure). Quelle est la valeur de son accélération ? (g = 10 m/s<sup>2</sup>, au centième)`, expl: `Seules agissent P et R (perpendiculaire au plan). Projection sur la ligne de plus grande pente : m·a = m·g·sin α, a = 10 × sin ${al}° = ${fmt(10 * Math.sin(rad(al)), 2)} m/s<sup>2</sup>.`, figure: fig(incline(al, '', true)) }); },
    (r) => { const al = pick(r, [20, 25, 30, 35, 40]); const m = pick(r, [2, 4, 5, 8, 10]); const f = pick(r, [2, 4, 5, 6]); const a = 10 * Math.sin(rad(al)) - f / m;
      if (a <= 0) return null;
      return numq({ k: 'aInclF', p: { al, m, f }, dec: 2, unit: 'm/s<sup>2</sup>', val: a, wrong: [10 * Math.sin(rad(al)) + f / m, 10 * Math.sin(rad(al)), 10 * Math.cos(rad(al)) - f / m],
        text: `Un solide de masse ${m} kg descend un plan incliné de ${al}° ; une force de frottement constante de ${f} N s’oppose au mouvement. Quelle est son accélération ? (g = 10 m/s<sup>2</sup>)`, expl: `m·a = m·g·sin α − f, donc a = 10 × sin ${al}° − ${f}/${m} = ${fmt(a, 2)} m/s<sup>2</sup>.`, figure: fig(incline(al)) }); },
    (r) => { const m = pick(r, [300, 400, 500, 600, 800]); const a = pick(r, [0.5, 1, 1.5, 2]);
      return numq({ k: 'lift', p: { m, a }, dec: 0, unit: 'N', val: m * (10 + a), wrong: [m * 10, m * (10 - a), m * a], text: `Une cabine d’ascenseur de masse ${m} kg démarre vers le haut avec une accélération de ${nz(a)} m/s<sup>2</sup>. Quelle est la tension du câble ? (g = 10 m/s<sup>2</sup>)`, expl: `T − m·g = m·a, donc T = m(g + a) = ${m} × ${nz(10 + a)} = ${fmt(m * (10 + a))} N.` }); },
    (r) => { const m = pick(r, [2, 5, 10, 50, 800, 1000]); const v = pick(r, [4, 6, 10, 20]); const t = pick(r, [2, 4, 5, 10]);
      return numq({ k: 'Fv', p: { m, v, t }, dec: 1, unit: 'N', val: (m * v) / t, wrong: [m * v * t, (m * v * v) / (2 * t), (m * t) / v], text: `Quelle force constante horizontale faut-il appliquer à un corps de masse ${m} kg, initialement au repos sur un plan horizontal sans frottement, pour qu’il atteigne ${v} m/s en ${t} s ?`, expl: `a = v / t = ${nz(v / t)} m/s<sup>2</sup> ; F = m·a = ${fmt((m * v) / t, 1)} N.` }); },
    (r) => { const m = pick(r, [5, 10, 20, 40]); const F = pick(r, [60, 80, 100, 150]); const f = pick(r, [10, 20, 30, 40]);
      return numq({ k: 'aFf', p: { F, f, m }, dec: 2, unit: 'm/s<sup>2</sup>', val: (F - f) / m, wrong: [(F + f) / m, F / m, (F - f) * m], text: `Une caisse de ${m} kg est tirée horizontalement par une force de ${F} N ; les frottements équivalent à une force constante de ${f} N. Quelle est son accélération ?`, expl: `m·a = F − f ⇒ a = (${F} − ${f}) / ${m} = ${fmt((F - f) / m, 2)} m/s<sup>2</sup>.` }); },
  ];
  const fixed = concepts([
    ['Qu’est-ce qu’un référentiel galiléen ?', 'Un référentiel dans lequel le principe de l’inertie est vérifié', 'Un référentiel lié à un objet qui accélère', 'Un référentiel en rotation', 'N’importe quel référentiel', 'Le référentiel terrestre est galiléen pour des expériences de courte durée.'],
  ]);
  return build(8002, 28, mk, fixed);
}

function gravityField() {
  const fig = figNamer('phys-t-projectile');
  const mk = [
    (r) => { const v0 = pick(r, [10, 12, 15, 20, 25]); const al = pick(r, [30, 45, 60]); const h = (v0 * Math.sin(rad(al))) ** 2 / 20;
      return numq({ k: 'hmax', p: { v0, al }, dec: 2, unit: 'm', val: h, wrong: [(v0 * v0 * Math.sin(rad(al))) / 20, h * 2, (v0 * v0) / 20], text: `Un projectile est lancé depuis O avec une vitesse v<sub>0</sub> = ${v0} m/s faisant α = ${al}° avec l’horizontale (figure). Quelle hauteur maximale atteint-il au-dessus de O ? (g = 10 m/s<sup>2</sup>, frottements négligés)`,
        expl: `Au sommet v<sub>y</sub> = 0 : h = (v<sub>0</sub> sin α)<sup>2</sup> / (2g) = (${v0} × sin ${al}°)<sup>2</sup> / 20 = ${fmt(h, 2)} m.`, figure: fig(projectile(al, 'v0')) }); },
    (r) => { const v0 = pick(r, [8, 10, 12, 15, 20]); const al = pick(r, [15, 30, 45, 60, 75]); const D = (v0 * v0 * Math.sin(rad(2 * al))) / 10;
      return numq({ k: 'range', p: { v0, al }, dec: 2, unit: 'm', val: D, wrong: [(v0 * v0 * Math.sin(rad(al))) / 10, D / 2, (v0 * v0) / 10 === D ? (v0 * v0) / 20 : (v0 * v0) / 10], text: `Une balle est lancée du sol avec v<sub>0</sub> = ${v0} m/s sous un angle de ${al}° (figure). À quelle distance de O retombe-t-elle sur le sol horizontal ? (g = 10 m/s<sup>2</sup>)`,
        expl: `Portée : D = v<sub>0</sub><sup>2</sup> sin(2α) / g = ${v0 * v0} × sin ${2 * al}° / 10 = ${fmt(D, 2)} m.`, figure: fig(projectile(al, 'v0')) }); },
    (r) => { const v0 = pick(r, [10, 12, 15, 20, 25, 30]); const al = pick(r, [30, 45, 60, 90]); const t = (2 * v0 * Math.sin(rad(al))) / 10;
      return numq({ k: 'tflight', p: { v0, al }, dec: 2, unit: 's', val: t, wrong: [t / 2, (2 * v0 * Math.cos(rad(al))) / 10 || t * 2, (2 * v0) / 10 === t ? t * 1.5 : (2 * v0) / 10], text: `Un objet est lancé du sol avec une vitesse de ${v0} m/s faisant ${al}° avec l’horizontale. Combien de temps dure le vol jusqu’au retour au sol ? (g = 10 m/s<sup>2</sup>)`, expl: `y(t) = −5t<sup>2</sup> + v<sub>0</sub> sin α · t = 0 ⇒ t = 2 v<sub>0</sub> sin α / g = ${fmt(t, 2)} s.` }); },
    (r) => { const h = pick(r, [1.8, 3.2, 5, 20, 45, 80, 125]);
      return numq({ k: 'vfall', p: { h }, dec: 1, unit: 'm/s', val: Math.sqrt(20 * h), wrong: [20 * h, Math.sqrt(10 * h), 10 * h], text: `Un objet est lâché sans vitesse initiale d’une hauteur de ${nz(h)} m. Avec quelle vitesse atteint-il le sol ? (g = 10 m/s<sup>2</sup>, chute libre)`, expl: `v<sup>2</sup> = 2gh ⇒ v = √(2 × 10 × ${nz(h)}) = ${fmt(Math.sqrt(20 * h), 1)} m/s.` }); },
    (r) => { const h = pick(r, [5, 20, 45, 80, 125, 180]);
      return numq({ k: 'tfall', p: { h }, dec: 2, unit: 's', val: Math.sqrt(h / 5), wrong: [h / 5, Math.sqrt(h / 10), (2 * h) / 10 === Math.sqrt(h / 5) ? h : h / 10], text: `Combien de temps dure la chute libre d’une bille lâchée sans vitesse d’une hauteur de ${h} m ? (g = 10 m/s<sup>2</sup>)`, expl: `h = ½gt<sup>2</sup> ⇒ t = √(2h/g) = √(${2 * h}/10) = ${fmt(Math.sqrt(h / 5), 2)} s.` }); },
    (r) => { const v0 = pick(r, [2, 3, 5, 8, 10]); const H = pick(r, [1.25, 5, 20, 45, 80]);
      return numq({ k: 'xhoriz', p: { v0, H }, dec: 2, unit: 'm', val: v0 * Math.sqrt(H / 5), wrong: [v0 * (H / 5), v0 * Math.sqrt(H / 10), Math.sqrt(H / 5)], text: `Une bille quitte le bord d’une table de hauteur ${nz(H)} m avec une vitesse horizontale de ${v0} m/s. À quelle distance horizontale du pied de la table touche-t-elle le sol ? (g = 10 m/s<sup>2</sup>)`, expl: `Durée de chute t = √(2H/g) = ${fmt(Math.sqrt(H / 5), 2)} s ; x = v<sub>0</sub>·t = ${fmt(v0 * Math.sqrt(H / 5), 2)} m.` }); },
  ];
  const fixed = concepts([
    ['Pour un projectile (frottements négligés), la composante horizontale de la vitesse…', 'reste constante', 'augmente', 'diminue jusqu’à s’annuler', 'est nulle', 'a<sub>x</sub> = 0 car le poids est vertical.'],
    ['Pour une vitesse de lancement donnée, quel angle donne la plus grande portée sur un sol horizontal ?', '45°', '30°', '60°', '90°', 'sin(2α) est maximal pour α = 45°.'],
    ['Quel est le vecteur accélération d’un solide en chute libre ?', 'Le vecteur champ de pesanteur g', 'Nul', 'Proportionnel à la masse', 'Horizontal', 'ΣF = m·g = m·a ⇒ a = g, indépendant de la masse.'],
  ]);
  return build(8003, 28, mk, fixed);
}

function particles() {
  const mk = [
    (r) => { const U = pick(r, [100, 200, 500, 1000, 2000, 5000]); const v = Math.sqrt((2 * E * U) / ME);
      return numq({ k: 'vacc', p: { q: E, U, m: ME }, dec: 's3', unit: 'm/s', val: v, wrong: [Math.sqrt((E * U) / ME), Math.sqrt((4 * E * U) / ME), (2 * E * U) / ME], text: `Un électron, sans vitesse initiale, est accéléré par une tension U = ${U} V. Quelle est sa vitesse finale ? (e = 1,6 × 10<sup>−19</sup> C, m = 9,1 × 10<sup>−31</sup> kg)`, expl: `Théorème de l’énergie cinétique : ½mv<sup>2</sup> = eU ⇒ v = √(2eU/m) ≈ ${sz(v)} m/s.` }); },
    (r) => { const U = pick(r, [100, 200, 500, 1000, 2000, 5000]); const v = Math.sqrt((2 * E * U) / MP);
      return numq({ k: 'vacc', p: { q: E, U, m: MP }, dec: 's3', unit: 'm/s', val: v, wrong: [Math.sqrt((E * U) / MP), Math.sqrt((2 * E * U) / ME), (2 * E * U) / MP], text: `Un proton, sans vitesse initiale, est accéléré sous une tension de ${U} V. Quelle vitesse atteint-il ? (e = 1,6 × 10<sup>−19</sup> C, m<sub>p</sub> = 1,67 × 10<sup>−27</sup> kg)`, expl: `½m<sub>p</sub>v<sup>2</sup> = eU ⇒ v = √(2eU/m<sub>p</sub>) ≈ ${sz(v)} m/s.` }); },
    (r) => { const U = pick(r, [150, 300, 600, 1200, 2500, 4000]);
      return numq({ k: 'EcJ', p: { U }, dec: 's3', unit: 'J', val: U * E, wrong: [U / E, (U * E) / 2, U * E * 1000], text: `Quelle énergie cinétique (en joules) acquiert une particule de charge e = 1,6 × 10<sup>−19</sup> C, partie du repos, accélérée sous ${U} V ?`, expl: `E<sub>c</sub> = eU = 1,6 × 10<sup>−19</sup> × ${U} = ${sz(U * E)} J (soit ${U} eV).` }); },
    (r) => { const v = pick(r, [1e7, 2e7, 3e7, 5e6]); const B = pick(r, [1e-3, 2e-3, 5e-3, 1e-2]); const R = (100 * ME * v) / (E * B);
      return numq({ k: 'radius', p: { m: ME, v, q: E, B }, dec: 2, unit: 'cm', val: R, wrong: [R / 100, (E * B) / (ME * v), R * 2], text: `Un électron pénètre avec une vitesse v = ${sz(v)} m/s perpendiculaire à un champ magnétique uniforme B = ${sz(B)} T. Quel est le rayon de sa trajectoire circulaire, en cm ? (e = 1,6 × 10<sup>−19</sup> C, m = 9,1 × 10<sup>−31</sup> kg)`, expl: `R = mv / (|q|B) = 9,1 × 10<sup>−31</sup> × ${sz(v)} / (1,6 × 10<sup>−19</sup> × ${sz(B)}) = ${fmt(R, 2)} cm.` }); },
    (r) => { const U = pick(r, [100, 200, 400, 500, 1000]); const dcm = pick(r, [1, 2, 4, 5, 10]); const F = (E * U) / (dcm / 100);
      return numq({ k: 'Fel', p: { U, dcm }, dec: 's3', unit: 'N', val: F, wrong: [(E * U) / dcm, E * U * (dcm / 100), U / (dcm / 100)], text: `Deux plaques parallèles distantes de ${dcm} cm sont soumises à une tension de ${U} V. Quelle force électrique subit un électron entre les plaques ? (e = 1,6 × 10<sup>−19</sup> C)`, expl: `E = U/d = ${U} / ${nz(dcm / 100)} = ${fmt(U / (dcm / 100))} V/m ; F = eE = ${sz(F)} N.` }); },
    (r) => { const B = pick(r, [0.01, 0.05, 0.1, 0.5, 1]); const [m, nm] = pick(r, [[ME, 'un électron (m = 9,1 × 10<sup>−31</sup> kg)'], [MP, 'un proton (m = 1,67 × 10<sup>−27</sup> kg)']]);
      const T = (2 * Math.PI * m) / (E * B);
      return numq({ k: 'Tcyc', p: { m, q: E, B }, dec: 's3', unit: 's', val: T, wrong: [m / (E * B), (E * B) / (2 * Math.PI * m), T * 2], text: `Quelle est la période du mouvement circulaire uniforme d’${nm} dans un champ magnétique B = ${nz(B)} T ? (e = 1,6 × 10<sup>−19</sup> C)`, expl: `T = 2πR/v = 2πm / (|q|B) = ${sz(T)} s ; elle ne dépend pas de la vitesse.` }); },
    (r) => { const v = pick(r, [1e6, 2e6, 5e6, 1e7]); const B = pick(r, [0.01, 0.02, 0.1, 0.5]);
      return numq({ k: 'Florentz', p: { v, B }, dec: 's3', unit: 'N', val: E * v * B, wrong: [E * v, v * B, E * B], text: `Une particule de charge e = 1,6 × 10<sup>−19</sup> C se déplace à ${sz(v)} m/s perpendiculairement à un champ magnétique de ${nz(B)} T. Quelle est la valeur de la force de Lorentz ?`, expl: `F = |q|·v·B·sin 90° = ${sz(E * v * B)} N.` }); },
  ];
  const fixed = concepts([
    ['Quelle est l’expression vectorielle de la force de Lorentz ?', 'F = q v ∧ B', 'F = q E', 'F = I l ∧ B', 'F = m g', 'Elle est perpendiculaire à v et à B.'],
    ['Pourquoi la force magnétique ne modifie-t-elle pas la vitesse (en valeur) d’une particule ?', 'Elle est toujours perpendiculaire à la vitesse : sa puissance est nulle', 'Elle est nulle', 'Elle est parallèle à la vitesse', 'Elle compense le poids', 'Le mouvement est donc uniforme.'],
    ['Dans un champ électrique uniforme, un électron lancé perpendiculairement aux lignes de champ décrit…', 'une parabole', 'un cercle', 'une droite', 'une hélice', 'L’accélération eE/m est constante, comme g pour un projectile.'],
    ['Dans un champ électrique uniforme, le vecteur force sur un électron est…', 'de sens opposé au champ E', 'dans le sens du champ E', 'perpendiculaire au champ E', 'nul', 'F = qE avec q = −e < 0.'],
    ['Le poids d’un électron dans un oscilloscope est généralement…', 'négligeable devant la force électrique', 'prépondérant', 'égal à la force électrique', 'dirigé vers le haut', 'mg ≈ 10<sup>−29</sup> N, très petit devant eE.'],
  ]);
  return build(8004, 30, mk, fixed);
}

function satellites() {
  const mk = [
    (r) => { const h = pick(r, [300, 400, 600, 800, 1000, 20000, 35800]); const v = S.vsat({ h });
      return numq({ k: 'vsat', p: { h }, dec: 2, unit: 'km/s', val: v, wrong: [Math.sqrt((G * 6e24) / (h * 1000)) / 1000, Math.sqrt((G * 6e24) / 6.4e6) / 1000, v * Math.SQRT2], text: `Un satellite décrit une orbite circulaire à l’altitude h = ${fmt(h)} km. Quelle est sa vitesse ? (G = 6,67 × 10<sup>−11</sup> SI, M<sub>T</sub> = 6,0 × 10<sup>24</sup> kg, R<sub>T</sub> = 6 400 km)`, expl: `v = √(GM<sub>T</sub>/(R<sub>T</sub> + h)) avec R<sub>T</sub> + h = ${fmt(6400 + h)} km : v ≈ ${fmt(v, 2)} km/s.` }); },
    (r) => { const h = pick(r, [300, 500, 800, 1000, 2000, 20000]); const T = S.Tsat({ h });
      return numq({ k: 'Tsat', p: { h }, dec: 0, unit: 'min', val: T, wrong: [T / (2 * Math.PI), T * 60, T / 2], text: `Quelle est la période de révolution (en minutes) d’un satellite en orbite circulaire à ${fmt(h)} km d’altitude ? (G = 6,67 × 10<sup>−11</sup> SI, M<sub>T</sub> = 6,0 × 10<sup>24</sup> kg, R<sub>T</sub> = 6 400 km)`, expl: `T = 2π√(r<sup>3</sup>/(GM<sub>T</sub>)) avec r = ${fmt(6400 + h)} km, soit T ≈ ${fmt(T)} min.` }); },
    (r) => { const h = pick(r, [400, 1000, 3200, 6400, 12800]); const g = S.galt({ h });
      return numq({ k: 'galt', p: { h }, dec: 2, unit: 'N/kg', val: g, wrong: [9.8 / (1 + h / 6400), 9.8, 9.8 / (1 + h / 6400) ** 3], text: `L’intensité de la pesanteur vaut g<sub>0</sub> = 9,8 N/kg au sol. Que vaut-elle à l’altitude h = ${fmt(h)} km ? (R<sub>T</sub> = 6 400 km)`, expl: `g = g<sub>0</sub>·R<sub>T</sub><sup>2</sup>/(R<sub>T</sub> + h)<sup>2</sup> = 9,8 × (6 400/${fmt(6400 + h)})<sup>2</sup> = ${fmt(g, 2)} N/kg.` }); },
    (r) => { const [m1, m2, d, txt] = pick(r, [[5.97e24, 7.35e22, 3.84e8, 'la Terre (5,97 × 10<sup>24</sup> kg) et la Lune (7,35 × 10<sup>22</sup> kg), distantes de 3,84 × 10<sup>8</sup> m'], [1.99e30, 5.97e24, 1.5e11, 'le Soleil (1,99 × 10<sup>30</sup> kg) et la Terre (5,97 × 10<sup>24</sup> kg), distants de 1,5 × 10<sup>11</sup> m'], [50, 60, 1, 'deux élèves de 50 kg et 60 kg distants de 1 m'], [1000, 1000, 10, 'deux masses de 1 000 kg distantes de 10 m'], [5.97e24, 70, 6.4e6, 'la Terre (5,97 × 10<sup>24</sup> kg) et une personne de 70 kg à sa surface (R = 6,4 × 10<sup>6</sup> m)']]);
      const F = (G * m1 * m2) / (d * d);
      return numq({ k: 'Fgrav', p: { m1, m2, d }, dec: 's3', unit: 'N', val: F, wrong: [(G * m1 * m2) / d, F * 2, (m1 * m2) / (d * d)], text: `Quelle est la force d’attraction gravitationnelle entre ${txt} ? (G = 6,67 × 10<sup>−11</sup> N·m<sup>2</sup>/kg<sup>2</sup>)`, expl: `F = G·m<sub>1</sub>·m<sub>2</sub>/d<sup>2</sup> ≈ ${sz(F)} N.` }); },
  ];
  const fixed = concepts([
    ['Quelle est la période de révolution d’un satellite géostationnaire ?', 'Celle de la rotation de la Terre sur elle-même (environ 24 h)', '12 h', '1 h 30 min', '365 jours', 'Il reste à la verticale d’un même point de l’équateur.'],
    ['Le plan de l’orbite d’un satellite géostationnaire est…', 'le plan de l’équateur', 'un plan passant par les pôles', 'le plan de l’écliptique', 'quelconque', 'Il tourne dans le même sens que la Terre, au-dessus de l’équateur.'],
    ['Que dit la 3<sup>e</sup> loi de Kepler pour des satellites d’un même astre ?', 'T<sup>2</sup>/r<sup>3</sup> est constant', 'T/r est constant', 'T·r<sup>2</sup> est constant', 'T<sup>3</sup>/r<sup>2</sup> est constant', 'T<sup>2</sup>/r<sup>3</sup> = 4π<sup>2</sup>/(GM).'],
    ['Le mouvement d’un satellite en orbite circulaire est étudié dans quel référentiel ?', 'Le référentiel géocentrique', 'Le référentiel terrestre', 'Le référentiel lié au satellite', 'Le référentiel d’un passager', 'Origine au centre de la Terre, axes vers des étoiles lointaines.'],
    ['La vitesse d’un satellite en orbite circulaire dépend-elle de sa masse ?', 'Non, seulement de l’astre attracteur et du rayon de l’orbite', 'Oui, elle est proportionnelle à sa masse', 'Oui, elle diminue avec sa masse', 'Oui, seulement pour les gros satellites', 'v = √(GM/r).'],
    ['Plus un satellite est éloigné de la Terre, plus sa vitesse orbitale est…', 'faible', 'grande', 'constante', 'nulle', 'v = √(GM/r) diminue quand r augmente.'],
  ]);
  return build(8005, 24, mk, fixed);
}

function oscillators() {
  const fig = figNamer('phys-t-oscillateur');
  const mk = [
    (r) => { const m = pick(r, [0.1, 0.2, 0.25, 0.4, 0.5, 1]); const k = pick(r, [10, 20, 25, 40, 50, 100]); const T = 2 * Math.PI * Math.sqrt(m / k);
      return numq({ k: 'T0spring', p: { m, k }, dec: 3, unit: 's', val: T, wrong: [2 * Math.PI * Math.sqrt(k / m), Math.sqrt(m / k), (2 * Math.PI * m) / k], text: `Un pendule élastique horizontal (figure) est formé d’un solide de masse m = ${nz(m)} kg et d’un ressort de raideur k = ${k} N/m. Quelle est sa période propre (au millième) ?`, expl: `T<sub>0</sub> = 2π√(m/k) = 2π√(${nz(m)}/${k}) = ${fmt(T, 3)} s.`, figure: fig(springMass(`k = ${k} N/m`, `${nz(m)} kg`)) }); },
    (r) => { const m = pick(r, [0.1, 0.2, 0.5, 1]); const k = pick(r, [10, 20, 40, 80]); const f = Math.sqrt(k / m) / (2 * Math.PI);
      return numq({ k: 'f0spring', p: { m, k }, dec: 2, unit: 'Hz', val: f, wrong: [Math.sqrt(k / m), 1 / f, Math.sqrt(m / k) / (2 * Math.PI)], text: `Quelle est la fréquence propre d’un oscillateur élastique de masse ${nz(m)} kg et de raideur ${k} N/m ?`, expl: `f<sub>0</sub> = (1/2π)√(k/m) = ${fmt(f, 2)} Hz (√(k/m) = ${fmt(Math.sqrt(k / m), 2)} rad/s est la pulsation).` }); },
    (r) => { const m = pick(r, [0.1, 0.2, 0.25, 0.5]); const T = pick(r, [0.4, 0.5, 0.628, 0.8, 1]); const k = (4 * Math.PI * Math.PI * m) / (T * T);
      return numq({ k: 'kFromT', p: { m, T }, dec: 1, unit: 'N/m', val: k, wrong: [(4 * Math.PI * Math.PI * m) / T, (2 * Math.PI * m) / (T * T), m / (T * T)], text: `Un solide de masse ${nz(m)} kg accroché à un ressort oscille avec une période de ${nz(T)} s. Quelle est la raideur du ressort ?`, expl: `T<sub>0</sub> = 2π√(m/k) ⇒ k = 4π<sup>2</sup>m/T<sub>0</sub><sup>2</sup> = ${fmt(k, 1)} N/m.`, figure: fig(springMass('k = ?', `${nz(m)} kg`)) }); },
    (r) => { const l = pick(r, [0.25, 0.5, 0.8, 1, 1.5, 2]); const T = 2 * Math.PI * Math.sqrt(l / 9.8);
      return numq({ k: 'T0pend', p: { l }, dec: 2, unit: 's', val: T, wrong: [2 * Math.PI * Math.sqrt(9.8 / l), Math.sqrt(l / 9.8), (2 * Math.PI * l) / 9.8], text: `Quelle est la période des petites oscillations d’un pendule simple de longueur ${nz(l)} m ? (g = 9,8 m/s<sup>2</sup>)`, expl: `T<sub>0</sub> = 2π√(l/g) = 2π√(${nz(l)}/9,8) = ${fmt(T, 2)} s.` }); },
    (r) => { const k = pick(r, [20, 40, 50, 100, 200]); const xcm = pick(r, [2, 3, 4, 5, 10]); const Em = 0.5 * k * (xcm / 100) ** 2;
      return numq({ k: 'Emspring', p: { k, xcm }, dec: 3, unit: 'J', val: Em, wrong: [k * (xcm / 100) ** 2, 0.5 * k * (xcm / 100), 0.5 * k * xcm * xcm], text: `Un oscillateur élastique de raideur ${k} N/m oscille avec une amplitude de ${xcm} cm, sans frottement. Quelle est son énergie mécanique ?`, expl: `E = ½kX<sub>m</sub><sup>2</sup> = 0,5 × ${k} × ${nz(xcm / 100)}<sup>2</sup> = ${fmt(Em, 3)} J.` }); },
    (r) => { const k = pick(r, [20, 40, 50, 80]); const m = pick(r, [0.2, 0.5, 0.8]); const xcm = pick(r, [2, 4, 5, 10]); const v = (xcm / 100) * Math.sqrt(k / m);
      return numq({ k: 'vmaxSpring', p: { k, m, xcm }, dec: 2, unit: 'm/s', val: v, wrong: [xcm * Math.sqrt(k / m), (xcm / 100) * Math.sqrt(m / k), (xcm / 100) * (k / m)], text: `Un solide de ${nz(m)} kg, fixé à un ressort de raideur ${k} N/m, oscille avec une amplitude de ${xcm} cm. Quelle est sa vitesse maximale ?`, expl: `v<sub>max</sub> = ω<sub>0</sub>X<sub>m</sub> = √(${k}/${nz(m)}) × ${nz(xcm / 100)} = ${fmt(v, 2)} m/s.` }); },
  ];
  const fixed = concepts([
    ['Quelle est l’équation différentielle d’un oscillateur élastique horizontal non amorti ?', 'ẍ + (k/m)x = 0', 'ẍ − (k/m)x = 0', 'ẋ + (k/m)x = 0', 'ẍ + (m/k)x = 0', 'Sa solution est sinusoïdale de pulsation ω<sub>0</sub> = √(k/m).'],
    ['La période propre d’un pendule simple (petites oscillations) dépend…', 'de sa longueur et de g', 'de sa masse', 'de l’amplitude', 'de la couleur du fil', 'T<sub>0</sub> = 2π√(l/g).'],
    ['En l’absence de frottements, l’énergie mécanique d’un oscillateur…', 'se conserve', 'diminue', 'augmente', 's’annule à chaque demi-période', 'Il y a échange permanent entre énergie cinétique et énergie potentielle.'],
    ['Qu’appelle-t-on un régime pseudo-périodique ?', 'Des oscillations amorties d’amplitude décroissante', 'Des oscillations d’amplitude constante', 'Un retour à l’équilibre sans oscillation', 'Un mouvement rectiligne uniforme', 'Il apparaît quand les frottements sont faibles.'],
    ['À quelle position la vitesse d’un oscillateur élastique est-elle maximale ?', 'À la position d’équilibre', 'Aux positions extrêmes', 'À mi-amplitude', 'Elle est constante', 'L’énergie potentielle y est nulle, l’énergie cinétique maximale.'],
  ]);
  return build(8006, 30, mk, fixed);
}

function rcrl() {
  const fig = figNamer('phys-t-rc-rl');
  const mk = [
    (r) => { const Rk = pick(r, [1, 2.2, 4.7, 10, 22, 47, 100]); const Cu = pick(r, [1, 2.2, 4.7, 10, 47, 100]); const tau = Rk * Cu;
      return numq({ k: 'tauRC', p: { Rk, Cu }, dec: 's3', unit: 's', val: tau * 1e-3, wrong: [tau, 5 * tau * 1e-3, (Rk / Cu) * 1e-3], text: `Un condensateur de capacité C = ${nz(Cu)} μF se charge à travers un conducteur ohmique R = ${nz(Rk)} kΩ (figure). Quelle est la constante de temps du circuit ?`, expl: `τ = RC = ${nz(Rk)} × 10<sup>3</sup> × ${nz(Cu)} × 10<sup>−6</sup> = ${sz(tau * 1e-3)} s.`, figure: fig(seriesCircuit([['K', 'K'], ['R', 'R'], ['C', 'C']], 'E')) }); },
    (r) => { const Ev = pick(r, [5, 6, 9, 10, 12]);
      return numq({ k: 'uTau', p: { E: Ev }, dec: 2, unit: 'V', val: Ev * (1 - Math.exp(-1)), wrong: [Ev * Math.exp(-1), Ev / 2, Ev], text: `Un condensateur initialement déchargé est chargé par un générateur de tension E = ${Ev} V à travers une résistance. Quelle est la tension à ses bornes à l’instant t = τ ?`, expl: `u<sub>C</sub>(t) = E(1 − e<sup>−t/τ</sup>) ; à t = τ : u<sub>C</sub> = ${Ev} × (1 − e<sup>−1</sup>) ≈ ${fmt(Ev * (1 - Math.exp(-1)), 2)} V (63 % de E).` }); },
    (r) => { const Cu = pick(r, [10, 47, 100, 220, 470, 1000]); const U = pick(r, [5, 6, 9, 12]); const W = 0.5 * Cu * U * U * 1e-3;
      return numq({ k: 'WC', p: { Cu, U }, dec: 2, unit: 'mJ', val: W, wrong: [2 * W, 0.5 * Cu * U * 1e-3, W * 1000], text: `Quelle énergie emmagasine un condensateur de ${Cu} μF chargé sous ${U} V (en mJ) ?`, expl: `W = ½CU<sup>2</sup> = 0,5 × ${Cu} × 10<sup>−6</sup> × ${U * U} = ${fmt(W, 2)} mJ.` }); },
    (r) => { const Lm = pick(r, [10, 20, 50, 100, 200, 500]); const R = pick(r, [10, 20, 50, 100]);
      return numq({ k: 'tauRL', p: { Lm, R }, dec: 2, unit: 'ms', val: Lm / R, wrong: [R / Lm, (Lm * R) / 1000, Lm / R / 1000], text: `Une bobine d’inductance L = ${Lm} mH est en série avec une résistance totale R = ${R} Ω (figure). Quelle est la constante de temps du dipôle RL ?`, expl: `τ = L/R = ${nz(Lm / 1000)} / ${R} = ${fmt(Lm / R, 2)} ms.`, figure: fig(seriesCircuit([['K', 'K'], ['R', 'R'], ['B', 'L']], 'E')) }); },
    (r) => { const Ev = pick(r, [6, 9, 12]); const R = pick(r, [10, 20, 40, 50, 100]);
      return numq({ k: 'IRL', p: { E: Ev, R }, dec: 3, unit: 'A', val: Ev / R, wrong: [R / Ev, Ev * R, (Ev / R) * 0.63], text: `Un dipôle RL (R = ${R} Ω, résistance de la bobine comprise) est soumis à un échelon de tension E = ${Ev} V. Quelle est l’intensité du courant en régime permanent ?`, expl: `En régime permanent di/dt = 0, la bobine se comporte comme un fil : I = E/R = ${fmt(Ev / R, 3)} A.` }); },
    (r) => { const Lm = pick(r, [50, 100, 200, 500]); const I = pick(r, [0.1, 0.2, 0.5, 1]); const W = 0.5 * Lm * I * I;
      return numq({ k: 'WL', p: { Lm, I }, dec: 2, unit: 'mJ', val: W, wrong: [Lm * I * I, 0.5 * Lm * I, W / 1000], text: `Quelle énergie magnétique est stockée dans une bobine de ${Lm} mH parcourue par un courant de ${nz(I)} A ?`, expl: `W = ½LI<sup>2</sup> = 0,5 × ${nz(Lm / 1000)} × ${nz(I * I)} = ${fmt(W / 1000, 5)} J = ${fmt(W, 2)} mJ.` }); },
    (r) => { const Cu = pick(r, [2.2, 4.7, 10, 22, 47]); const U = pick(r, [5, 6, 9, 12]);
      return numq({ k: 'QC', p: { Cu, U }, dec: 1, unit: 'μC', val: Cu * U, wrong: [Cu / U, U / Cu, 0.5 * Cu * U * U], text: `Quelle charge porte l’armature positive d’un condensateur de ${nz(Cu)} μF chargé sous ${U} V ?`, expl: `q = C·U = ${nz(Cu)} μF × ${U} V = ${fmt(Cu * U, 1)} μC.` }); },
  ];
  const fixed = concepts([
    ['Quelle grandeur est continue aux bornes d’un condensateur ?', 'La tension u<sub>C</sub>', 'L’intensité du courant', 'La dérivée de la tension', 'La puissance', 'La charge q = Cu<sub>C</sub> ne peut varier instantanément.'],
    ['Quelle grandeur est continue dans une bobine ?', 'L’intensité du courant', 'La tension à ses bornes', 'La charge', 'La résistance', 'L’énergie ½Li<sup>2</sup> ne peut varier instantanément.'],
    ['Au bout de combien de temps considère-t-on un condensateur pratiquement chargé ?', 'Environ 5τ', 'τ', 'τ/2', '2τ', 'À 5τ, u<sub>C</sub> ≈ 99 % de E.'],
    ['Quelle est la tension aux bornes d’une bobine idéale ?', 'u = L di/dt', 'u = L·i', 'u = i/L', 'u = L/i', 'Avec une résistance interne r : u = ri + L di/dt.'],
    ['L’unité de l’inductance est…', 'le henry (H)', 'le farad (F)', 'le tesla (T)', 'le weber par ampère carré', 'L s’exprime en henrys.'],
  ]);
  return build(8007, 30, mk, fixed);
}

function lc() {
  const mk = [
    (r) => { const Lm = pick(r, [10, 20, 50, 100, 200]); const Cu = pick(r, [0.1, 0.47, 1, 2.2, 10]); const f = S.f0LC({ Lm, Cu });
      return numq({ k: 'f0LC', p: { Lm, Cu }, dec: 0, unit: 'Hz', val: f, wrong: [1 / Math.sqrt(Lm * 1e-3 * Cu * 1e-6), f * 2 * Math.PI * 2 * Math.PI, 1 / (2 * Math.PI * Lm * 1e-3 * Cu * 1e-6)], text: `Un circuit LC idéal comporte une bobine de ${Lm} mH et un condensateur de ${nz(Cu)} μF. Quelle est la fréquence propre des oscillations (à l’unité) ?`, expl: `f<sub>0</sub> = 1/(2π√(LC)) = ${fmt(f)} Hz.` }); },
    (r) => { const Lm = pick(r, [10, 50, 100, 400]); const Cu = pick(r, [1, 2.5, 4, 10, 25]); const T = S.T0LC({ Lm, Cu });
      return numq({ k: 'T0LC', p: { Lm, Cu }, dec: 3, unit: 'ms', val: T, wrong: [T / (2 * Math.PI), T * 2 * Math.PI, 1000 / T], text: `Quelle est la période propre d’un circuit LC avec L = ${Lm} mH et C = ${nz(Cu)} μF (en ms, au millième) ?`, expl: `T<sub>0</sub> = 2π√(LC) = 2π√(${nz(Lm / 1000)} × ${sz(Cu * 1e-6)}) = ${fmt(T, 3)} ms.` }); },
    (r) => { const Lm = pick(r, [10, 50, 100]); const f = pick(r, [500, 1000, 2000, 5000]); const Cuf = S.CfromF({ f, Lm });
      return numq({ k: 'CfromF', p: { f, Lm }, dec: 3, unit: 'μF', val: Cuf, wrong: [Cuf * 2 * Math.PI, Cuf * 1000, Cuf * 4 * Math.PI * Math.PI], text: `Quelle capacité faut-il associer à une bobine de ${Lm} mH pour obtenir une fréquence propre de ${fmt(f)} Hz (en μF, au millième) ?`, expl: `C = 1/(4π<sup>2</sup>f<sub>0</sub><sup>2</sup>L) = ${fmt(Cuf, 3)} μF.` }); },
    (r) => { const U = pick(r, [2, 5, 6, 10]); const R = pick(r, [10, 20, 50, 100]);
      return numq({ k: 'Ires', p: { U, R }, dec: 3, unit: 'A', val: U / R, wrong: [U * R, R / U, U / R / Math.SQRT2], text: `Un circuit RLC série (R = ${R} Ω) est alimenté par une tension sinusoïdale de valeur efficace ${U} V à la fréquence de résonance. Quelle est l’intensité efficace ?`, expl: `À la résonance d’intensité, Lω = 1/(Cω) : l’impédance vaut Z = R, donc I = U/R = ${fmt(U / R, 3)} A.` }); },
    (r) => { const R = pick(r, [20, 50, 100]); const Lm = pick(r, [100, 200]); const Cu = pick(r, [1, 10]); const f = pick(r, [50, 100, 500]); const Z = S.Zrlc({ R, Lm, Cu, f });
      return numq({ k: 'Zrlc', p: { R, Lm, Cu, f }, dec: 1, unit: 'Ω', val: Z, wrong: [R + 2 * Math.PI * f * Lm * 1e-3 + 1 / (2 * Math.PI * f * Cu * 1e-6), R, Math.hypot(R, 2 * Math.PI * f * Lm * 1e-3 + 1 / (2 * Math.PI * f * Cu * 1e-6))], text: `Quelle est l’impédance d’un dipôle RLC série (R = ${R} Ω, L = ${Lm} mH, C = ${Cu} μF) à la fréquence ${f} Hz (au dixième) ?`, expl: `Z = √(R<sup>2</sup> + (Lω − 1/(Cω))<sup>2</sup>) avec ω = 2π × ${f} rad/s : Z ≈ ${fmt(Z, 1)} Ω.` }); },
  ];
  const fixed = concepts([
    ['Dans un circuit LC idéal, l’énergie totale…', 'se conserve et s’échange entre le condensateur et la bobine', 'diminue exponentiellement', 'augmente à chaque période', 'reste dans la bobine', 'E = ½Cu<sup>2</sup> + ½Li<sup>2</sup> = constante.'],
    ['Pourquoi les oscillations d’un circuit RLC libre sont-elles amorties ?', 'La résistance dissipe de l’énergie par effet Joule', 'La bobine crée de l’énergie', 'Le condensateur se décharge instantanément', 'La fréquence augmente', 'L’amplitude diminue au cours du temps.'],
    ['À la résonance d’intensité d’un RLC série, la tension et l’intensité sont…', 'en phase', 'en quadrature', 'en opposition de phase', 'nulles', 'Le dipôle se comporte comme une résistance pure.'],
    ['Quelle est la pulsation de résonance d’un circuit RLC série ?', 'ω<sub>0</sub> = 1/√(LC)', 'ω<sub>0</sub> = √(LC)', 'ω<sub>0</sub> = R/L', 'ω<sub>0</sub> = 1/(RC)', 'Elle ne dépend pas de R.'],
    ['Plus la résistance d’un RLC série est grande, plus la résonance est…', 'floue (bande passante large)', 'aiguë', 'à haute fréquence', 'à basse fréquence', 'Le facteur de qualité Q = Lω<sub>0</sub>/R diminue.'],
  ]);
  return build(8008, 22, mk, fixed);
}

function waves() {
  const fig = figNamer('phys-t-ondes');
  const mk = [
    (r) => { const [v, what] = pick(r, [[340, 'le son dans l’air (v = 340 m/s)'], [1500, 'le son dans l’eau (v = 1 500 m/s)'], [2, 'une onde le long d’une corde (v = 2 m/s)'], [0.5, 'une onde à la surface de l’eau (v = 0,5 m/s)'], [6, 'une onde le long d’un ressort (v = 6 m/s)']]); const f = pick(r, [5, 10, 20, 50, 100, 200, 440, 1000]);
      return numq({ k: 'lambda', p: { v, f }, dec: 3, unit: 'm', val: v / f, wrong: [v * f, f / v, v / (2 * f)], text: `Quelle est la longueur d’onde d’une onde sinusoïdale de fréquence ${f} Hz pour ${what} ?`, expl: `λ = v/f = v·T = ${nz(v)} / ${f} = ${fmt(v / f, 3)} m.`, figure: r() < 0.35 ? fig(wave('λ', 2)) : undefined }); },
    (r) => { const l = pick(r, [0.2, 0.5, 0.8, 1.2, 2]); const f = pick(r, [5, 10, 20, 50]);
      return numq({ k: 'vwave', p: { l, f }, dec: 1, unit: 'm/s', val: l * f, wrong: [l / f, f / l, l * f * 2], text: `La figure représente l’aspect d’une corde à un instant ; la distance indiquée vaut λ = ${nz(l)} m. La source vibre à ${f} Hz. Quelle est la célérité de l’onde ?`, expl: `v = λ·f = ${nz(l)} × ${f} = ${fmt(l * f, 1)} m/s.`, figure: fig(wave(`λ = ${nz(l)} m`, 2)) }); },
    (r) => { const v = pick(r, [2, 4, 10, 340]); const l = pick(r, [0.1, 0.2, 0.4, 0.5, 0.85, 1.7]);
      return numq({ k: 'fwave', p: { v, l }, dec: 1, unit: 'Hz', val: v / l, wrong: [v * l, l / v, v / (2 * l)], text: `Une onde progressive sinusoïdale se propage à ${v} m/s avec une longueur d’onde de ${nz(l)} m. Quelle est sa fréquence ?`, expl: `f = v/λ = ${v} / ${nz(l)} = ${fmt(v / l, 1)} Hz.` }); },
    (r) => { const lnm = pick(r, [450, 500, 550, 589, 633, 650]); const D = pick(r, [1, 1.5, 2, 2.5]); const amm = pick(r, [0.2, 0.5, 1]); const i = S.interf({ lnm, D, amm });
      return numq({ k: 'interf', p: { lnm, D, amm }, dec: 2, unit: 'mm', val: i, wrong: [(lnm * 1e-9 * amm * 1e-3) / D * 1e3 * 1e6, i / 1000, (lnm * 1e-9 * D) / (amm * 1e-3 * 2) * 1000], text: `Fentes de Young : λ = ${lnm} nm, distance entre les fentes a = ${nz(amm)} mm, distance fentes–écran D = ${nz(D)} m. Quel est l’interfrange ?`, expl: `i = λD/a = ${lnm} × 10<sup>−9</sup> × ${nz(D)} / (${nz(amm)} × 10<sup>−3</sup>) = ${fmt(i, 2)} mm.` }); },
    (r) => { const v = pick(r, [340, 1500, 5000]); const d = pick(r, [17, 34, 170, 680, 1020, 1500, 3000]);
      return numq({ k: 'delay', p: { d, v }, dec: 3, unit: 's', val: d / v, wrong: [v / d, d * v / 1e6, (2 * d) / v], text: `Un signal sonore se propage à ${fmt(v)} m/s. Quel retard présente-t-il en un point situé à ${fmt(d)} m de la source ?`, expl: `τ = d/v = ${fmt(d)} / ${fmt(v)} = ${fmt(d / v, 3)} s.` }); },
  ];
  const fixed = concepts([
    ['Une onde mécanique progressive transporte…', 'de l’énergie sans transport de matière', 'de la matière', 'de la matière et de l’énergie', 'uniquement de la lumière', 'Les points du milieu vibrent autour de leur position d’équilibre.'],
    ['Une onde est transversale lorsque…', 'la perturbation est perpendiculaire à la direction de propagation', 'la perturbation est parallèle à la direction de propagation', 'elle se propage dans le vide', 'sa fréquence est élevée', 'Ex. : onde le long d’une corde.'],
    ['Le son dans l’air est une onde…', 'longitudinale', 'transversale', 'électromagnétique', 'qui se propage dans le vide', 'Compressions et dilatations se propagent dans la direction de l’onde.'],
    ['Quand la diffraction d’une onde par une fente est-elle importante ?', 'Quand la largeur de la fente est de l’ordre de la longueur d’onde ou plus petite', 'Quand la fente est très large', 'Seulement pour la lumière blanche', 'Jamais pour les ondes mécaniques', 'L’écart angulaire vaut θ ≈ λ/a.'],
    ['Quel phénomène met en évidence le caractère ondulatoire de la lumière ?', 'Les interférences (fentes de Young)', 'L’effet photoélectrique', 'La réflexion sur un miroir', 'La propagation rectiligne', 'L’effet photoélectrique révèle au contraire son aspect corpusculaire.'],
    ['Deux points d’un milieu distants d’une longueur d’onde vibrent…', 'en phase', 'en opposition de phase', 'en quadrature', 'sans relation', 'Ils sont distants d’un nombre entier de λ.'],
    ['Deux points distants d’une demi-longueur d’onde vibrent…', 'en opposition de phase', 'en phase', 'en quadrature', 'à des fréquences différentes', 'd = (2k + 1)λ/2.'],
    ['Que représente la période temporelle T d’une onde ?', 'La durée d’une vibration complète d’un point du milieu', 'La distance entre deux crêtes', 'La vitesse de l’onde', 'L’amplitude de l’onde', 'λ est la période spatiale : λ = vT.'],
  ]);
  return build(8009, 32, mk, fixed);
}

function photo() {
  const mk = [
    (r) => { const lnm = pick(r, [250, 300, 400, 450, 500, 550, 600, 650, 700]); const Ev = S.Ephot({ lnm });
      return numq({ k: 'Ephot', p: { lnm }, dec: 2, unit: 'eV', val: Ev, wrong: [Ev * 1.6, Ev / 1.6, Ev / 2], text: `Quelle est l’énergie (en eV) d’un photon de longueur d’onde ${lnm} nm ? (h = 6,63 × 10<sup>−34</sup> J·s, c = 3 × 10<sup>8</sup> m/s, 1 eV = 1,6 × 10<sup>−19</sup> J)`, expl: `E = hc/λ = ${sz(Ev * E)} J = ${fmt(Ev, 2)} eV.` }); },
    (r) => { const [W0, met] = pick(r, [[1.9, 'césium'], [2.3, 'sodium'], [2.2, 'potassium'], [1.6, 'un métal']]); const lnm = pick(r, [300, 350, 400, 450]); const Ec = S.Ecmax({ lnm, W0 });
      return numq({ k: 'Ecmax', p: { lnm, W0 }, dec: 2, unit: 'eV', val: Ec, wrong: [Ec + 2 * W0, S.Ephot({ lnm }), W0], text: `Une radiation de ${lnm} nm éclaire une cathode de ${met === 'un métal' ? 'travail d’extraction' : `${met} (travail d’extraction`} W<sub>0</sub> = ${nz(W0)} eV${met === 'un métal' ? '' : ')'}. Quelle est l’énergie cinétique maximale des électrons émis ? (h = 6,63 × 10<sup>−34</sup> J·s, c = 3 × 10<sup>8</sup> m/s, 1 eV = 1,6 × 10<sup>−19</sup> J)`, expl: `E<sub>photon</sub> = hc/λ = ${fmt(S.Ephot({ lnm }), 2)} eV ; E<sub>c max</sub> = E − W<sub>0</sub> = ${fmt(Ec, 2)} eV.` }); },
    (r) => { const W0 = pick(r, [1.9, 2.2, 2.3, 3.7, 4.3, 4.5]); const l0 = S.lambda0({ W0 });
      return numq({ k: 'lambda0', p: { W0 }, dec: 0, unit: 'nm', val: l0, wrong: [l0 * 1.6, l0 / 1.6, l0 / 2], text: `Quelle est la longueur d’onde seuil d’un métal dont le travail d’extraction est ${nz(W0)} eV ? (h = 6,63 × 10<sup>−34</sup> J·s, c = 3 × 10<sup>8</sup> m/s, 1 eV = 1,6 × 10<sup>−19</sup> J)`, expl: `λ<sub>0</sub> = hc/W<sub>0</sub> = 6,63 × 10<sup>−34</sup> × 3 × 10<sup>8</sup> / (${nz(W0)} × 1,6 × 10<sup>−19</sup>) ≈ ${fmt(l0)} nm.` }); },
    (r) => { const [n, m] = pick(r, [[1, 2], [1, 3], [2, 3], [2, 4], [2, 5], [1, 4], [3, 4]]); const dE = S.Htrans({ n, m });
      return numq({ k: 'Htrans', p: { n, m }, dec: 2, unit: 'eV', val: dE, wrong: [13.6 / (n * n) + 13.6 / (m * m), 13.6 / n - 13.6 / m, 13.6 / (m * m)], text: `Les niveaux d’énergie de l’atome d’hydrogène sont E<sub>n</sub> = −13,6/n<sup>2</sup> (eV). Quelle énergie a le photon émis lors de la transition du niveau ${m} au niveau ${n} ?`, expl: `E = E<sub>${m}</sub> − E<sub>${n}</sub> = −13,6/${m * m} + 13,6/${n * n} = ${fmt(dE, 2)} eV.` }); },
    (r) => { const [n, m] = pick(r, [[2, 3], [2, 4], [2, 5], [1, 2]]); const l = S.Hlambda({ n, m });
      return numq({ k: 'Hlambda', p: { n, m }, dec: 0, unit: 'nm', val: l, wrong: [l * 1.6, l / 2, l / 1.6], text: `Quelle est la longueur d’onde de la radiation émise par l’atome d’hydrogène passant du niveau ${m} au niveau ${n} ? (E<sub>n</sub> = −13,6/n<sup>2</sup> eV ; h = 6,63 × 10<sup>−34</sup> J·s ; c = 3 × 10<sup>8</sup> m/s ; 1 eV = 1,6 × 10<sup>−19</sup> J)`, expl: `ΔE = ${fmt(S.Htrans({ n, m }), 2)} eV ; λ = hc/ΔE ≈ ${fmt(l)} nm.` }); },
    (r) => { const lnm = pick(r, [400, 500, 600, 750, 300]); return numq({ k: 'nu', p: { lnm }, dec: 's3', unit: 'Hz', val: C / (lnm * 1e-9), wrong: [C * lnm * 1e-9, C / lnm, (lnm * 1e-9) / C], text: `Quelle est la fréquence d’une radiation lumineuse de longueur d’onde ${lnm} nm dans le vide ? (c = 3 × 10<sup>8</sup> m/s)`, expl: `ν = c/λ = 3 × 10<sup>8</sup> / (${lnm} × 10<sup>−9</sup>) = ${sz(C / (lnm * 1e-9))} Hz.` }); },
  ];
  const fixed = concepts([
    ['L’effet photoélectrique se produit si…', 'la fréquence de la lumière dépasse la fréquence seuil du métal', 'la lumière est assez intense, quelle que soit sa fréquence', 'le métal est chauffé', 'la lumière est rouge', 'Chaque photon doit avoir une énergie hν ≥ W<sub>0</sub>.'],
    ['Augmenter l’intensité lumineuse (au-dessus du seuil) augmente…', 'le nombre d’électrons émis', 'l’énergie cinétique maximale des électrons', 'la fréquence seuil', 'le travail d’extraction', 'Plus de photons, mais chacun a la même énergie.'],
    ['L’effet photoélectrique montre que la lumière…', 'est constituée de photons, quanta d’énergie hν', 'est une onde mécanique', 'ne transporte pas d’énergie', 'se propage instantanément', 'Einstein (1905) a interprété cet effet.'],
    ['Pourquoi le spectre d’émission de l’atome d’hydrogène est-il formé de raies ?', 'Les niveaux d’énergie de l’atome sont quantifiés', 'L’atome émet toutes les fréquences', 'Les électrons sont immobiles', 'La lumière est une onde mécanique', 'Chaque raie correspond à une transition entre deux niveaux.'],
    ['Quelle est l’énergie d’ionisation de l’atome d’hydrogène pris dans son état fondamental ?', '13,6 eV', '3,4 eV', '1,51 eV', '10,2 eV', 'Il faut amener l’électron de E<sub>1</sub> = −13,6 eV à E = 0.'],
  ]);
  return build(8010, 28, mk, fixed);
}

const NUCL = [[238, 92, 'α', 'U'], [226, 88, 'α', 'Ra'], [210, 84, 'α', 'Po'], [14, 6, 'β−', 'C'], [60, 27, 'β−', 'Co'], [131, 53, 'β−', 'I'], [32, 15, 'β−', 'P'], [90, 38, 'β−', 'Sr'], [234, 90, 'β−', 'Th'], [22, 11, 'β+', 'Na'], [18, 9, 'β+', 'F']];
function radio() {
  const mk = [
    (r) => { const [A, Z, type, sym] = pick(r, NUCL); const ans = S.nuclide({ A, Z, type });
      const alt = [[A, Z + (type === 'α' ? 2 : type === 'β−' ? -1 : 1)], [A - (type === 'α' ? 2 : 1), Z], [A - (type === 'α' ? 4 : 0), Z + (type === 'α' ? -4 : type === 'β−' ? 2 : -2)]].filter(([, z]) => SYMB[z]).map(([a, z]) => `<sup>${a}</sup><sub>${z}</sub>${SYMB[z]}`);
      return { question: `Quel noyau fils donne la désintégration ${type} du noyau <sup>${A}</sup><sub>${Z}</sub>${sym} ?`, answers: [ans, ...alt, `<sup>${A}</sup><sub>${Z}</sub>${sym}`].filter((x, i, a) => a.indexOf(x) === i).slice(0, 4), check: { k: 'nuclide', p: { A, Z, type } },
        explanation: `Conservation du nombre de masse et du nombre de charge ; ${type === 'α' ? 'particule α = <sup>4</sup><sub>2</sub>He : A − 4, Z − 2' : type === 'β−' ? 'particule β<sup>−</sup> = <sup>0</sup><sub>−1</sub>e : A inchangé, Z + 1' : 'positon <sup>0</sup><sub>1</sub>e : A inchangé, Z − 1'}.` }; },
    (r) => { const m0 = pick(r, [1, 2, 4, 8, 10, 16, 20, 100]); const T = pick(r, [5, 8, 12, 30, 138]); const k = int(r, 2, 5); const unit = pick(r, ['jours', 'ans']);
      return numq({ k: 'remain', p: { m0, t: k * T, T }, dec: 3, unit: 'g', val: m0 / 2 ** k, wrong: [m0 / (2 * k), m0 - m0 / 2 ** k, m0 / 2 ** (k + 1)], text: `Un échantillon contient ${m0} g d’un nucléide radioactif de demi-vie ${T} ${unit}. Quelle masse de ce nucléide reste-t-il au bout de ${k * T} ${unit} (au milligramme) ?`, expl: `${k * T} ${unit} = ${k} demi-vies : m = m<sub>0</sub>/2<sup>${k}</sup> = ${m0}/${2 ** k} = ${fmt(m0 / 2 ** k, 3)} g.` }); },
    (r) => { const T = pick(r, [5730, 8, 30, 5.3, 1600, 138]); const k = int(r, 2, 6); const ratio = 2 ** k;
      return numq({ k: 'tdecay', p: { T, ratio }, dec: 1, unit: T === 5730 || T === 1600 || T === 5.3 || T === 30 ? 'ans' : 'jours', val: T * k, wrong: [T * ratio, T / k, (T * ratio) / 2], text: `La demi-vie d’un nucléide vaut ${nz(T)} ${T === 5730 || T === 1600 || T === 5.3 || T === 30 ? 'ans' : 'jours'}. Au bout de combien de temps l’activité d’un échantillon est-elle divisée par ${ratio} ?`, expl: `${ratio} = 2<sup>${k}</sup> : il faut ${k} demi-vies, soit ${k} × ${nz(T)} = ${fmt(T * k, 1)}.` }); },
    (r) => { const Td = pick(r, [8, 3.8, 138, 14.3, 5.27 * 365]); const lam = S.lambdaDec({ Td });
      return numq({ k: 'lambdaDec', p: { Td }, dec: 's3', unit: 's<sup>−1</sup>', val: lam, wrong: [1 / (Td * 86400), Math.LN2 / Td, (Td * 86400) / Math.LN2], text: `Quelle est la constante radioactive (en s<sup>−1</sup>) d’un nucléide de demi-vie ${nz(Td, 2)} jours ?`, expl: `λ = ln 2 / t<sub>1/2</sub> = 0,693 / (${nz(Td, 2)} × 86 400 s) = ${sz(lam)} s<sup>−1</sup>.` }); },
    (r) => { const Td = pick(r, [8, 3.8, 14.3]); const N = pick(r, [1e15, 2e16, 5e17, 1e18]); const A = S.activity({ Td, N });
      return numq({ k: 'activity', p: { Td, N }, dec: 's3', unit: 'Bq', val: A, wrong: [A * 86400, N / (Td * 86400), A / Math.LN2], text: `Un échantillon contient ${sz(N)} noyaux d’un nucléide de demi-vie ${nz(Td)} jours. Quelle est son activité ?`, expl: `A = λN = (ln 2 / t<sub>1/2</sub>)·N, avec t<sub>1/2</sub> en secondes : A ≈ ${sz(A)} Bq.` }); },
    (r) => { const dm = pick(r, [0.0186, 0.0304, 0.0052, 0.0188, 0.2]); return numq({ k: 'massEnergy', p: { dm }, dec: 1, unit: 'MeV', val: dm * 931.5, wrong: [dm * 931.5 * 1000, dm / 931.5 * 1000, dm * 931.5 * 2], text: `Au cours d’une réaction nucléaire, la perte de masse vaut Δm = ${nz(dm, 4)} u. Quelle énergie est libérée ? (1 u correspond à 931,5 MeV)`, expl: `E = |Δm|·c<sup>2</sup> = ${nz(dm, 4)} × 931,5 = ${fmt(dm * 931.5, 1)} MeV.` }); },
  ];
  const fixed = concepts([
    ['Qu’est-ce que la fission nucléaire ?', 'La cassure d’un noyau lourd en deux noyaux plus légers sous l’impact d’un neutron', 'La réunion de deux noyaux légers', 'L’émission d’un électron par le noyau', 'La perte d’électrons par un atome', 'Ex. : uranium 235 dans les centrales nucléaires.'],
    ['Qu’est-ce que la fusion nucléaire ?', 'La réunion de deux noyaux légers en un noyau plus lourd', 'La cassure d’un noyau lourd', 'Le passage de l’état solide à l’état liquide', 'Une désintégration α', 'Elle se produit dans les étoiles.'],
    ['Quelle est l’unité de l’activité d’une source radioactive ?', 'Le becquerel (Bq)', 'Le gray (Gy)', 'Le sievert (Sv)', 'Le curie par seconde', '1 Bq = 1 désintégration par seconde.'],
  ]);
  return build(8011, 28, mk, fixed);
}

export function topics() {
  const T = (id, file, topic, questions) => ({ class: 'f8', classes: [8, 9], id, file, topic, questions });
  return [
    T(8001, 'cinematique-du-point', 'Mécanique: Cinématique du point', kinematics()),
    T(8002, 'applications-des-lois-de-newton', 'Mécanique: Applications des lois de Newton', dynamics()),
    T(8003, 'mouvement-dans-le-champ-de-pesanteur', 'Mécanique: Mouvement dans le champ de pesanteur', gravityField()),
    T(8004, 'particules-chargees-dans-les-champs', 'Électromagnétisme: Particules chargées dans les champs E et B', particles()),
    T(8005, 'gravitation-et-satellites', 'Mécanique: Gravitation et satellites', satellites()),
    T(8006, 'oscillateurs-mecaniques', 'Oscillations: Oscillateurs mécaniques', oscillators()),
    T(8007, 'dipoles-rc-et-rl', 'Électricité: Dipôles RC et RL', rcrl()),
    T(8008, 'oscillations-electriques', 'Oscillations: Circuits LC et RLC', lc()),
    T(8009, 'les-ondes', 'Ondes: Ondes mécaniques et lumineuses', waves()),
    T(8010, 'effet-photoelectrique', 'Physique quantique: Effet photoélectrique et niveaux d’énergie', photo()),
    T(8011, 'decroissance-radioactive', 'Physique nucléaire: Décroissance radioactive et réactions nucléaires', radio()),
  ];
}
