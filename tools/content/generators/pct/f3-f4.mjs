// PCT (Physique-Chimie-Technologie) of Quatrième (f3) and Troisième (f4):
// computed problems (masse volumique, électricité, forces, pression, conversions,
// combustions) and reviewed tables of definitions and laws.
import { build, concepts, numq, qty, pick, int, de, du, le, nz, figNamer, seriesCircuit, parallelCircuit, cylinder, liquidDepth, lensDiagram, fmt } from '../kit/physique-chimie.mjs';

export const subject = 'PCT';

// Independent recomputation of every computed key (check.k -> value or text).
const S = {
  rho: (p) => p.m / p.V,
  rhoKg: (p) => (p.m / p.V) * 1000,
  mass: (p) => p.rho * p.V,
  vol: (p) => p.m / p.rho,
  immersion: (p) => p.m / (p.v2 - p.v1),
  volImm: (p) => p.v2 - p.v1,
  ident: (p) => DENS.reduce((best, d) => (Math.abs(d[1] - p.m / p.V) < Math.abs(best[1] - p.m / p.V) ? d : best))[0],
  floats: (p) => (p.m / p.V < p.liq ? 'Il flotte' : 'Il coule'),
  conv: (p) => Number(((p.x * p.from) / p.to).toPrecision(12)),
  serI: (p) => p.I,
  serU: (p) => p.UG - p.U.reduce((s, u) => s + u, 0),
  parI: (p) => p.I - p.Is.reduce((s, u) => s + u, 0),
  parIsum: (p) => p.Is.reduce((s, u) => s + u, 0),
  parU: (p) => p.U,
  weight: (p) => (p.g * p.mg) / 1000,
  massFromW: (p) => p.P / p.g,
  gFrom: (p) => p.P / p.m,
  light: (p) => (p.d * 1000) / 3e8,
  lightDist: (p) => (3e5 * p.t),
  shadow: (p) => (p.D * p.h) / p.d,
  atoms: (p) => Object.values(p.f).reduce((s, n) => s + n, 0),
  atomsN: (p) => p.n * Object.values(p.f).reduce((s, n) => s + n, 0),
  airO2: (p) => p.V / 5,
  airN2: (p) => (p.V * 4) / 5,
  ohmU: (p) => p.R * p.I,
  ohmI: (p) => p.U / p.R,
  ohmR: (p) => p.U / p.I,
  ohmImA: (p) => (1000 * p.U) / p.R,
  pUI: (p) => p.U * p.I,
  pIfromP: (p) => p.P / p.U,
  energyWh: (p) => p.P * p.h,
  energyKWh: (p) => (p.P * p.h * p.days) / 1000,
  energyJ: (p) => p.P * p.t,
  cost: (p) => Math.round(((p.P * p.h * p.days) / 1000) * p.price),
  Rser: (p) => p.R.reduce((s, x) => s + x, 0),
  Rpar: (p) => 1 / p.R.reduce((s, x) => s + 1 / x, 0),
  press: (p) => p.F / p.S,
  pressMass: (p) => (p.m * 10) / p.S,
  pressForce: (p) => p.p * p.S,
  hydro: (p) => p.rho * 10 * p.h,
  hydroTot: (p) => 100000 + p.rho * 10 * p.h,
  vergence: (p) => 100 / p.fcm,
  focal: (p) => 100 / p.C,
  electrons: (p) => p.Z - p.charge,
  neutrons: (p) => p.A - p.Z,
  ionCharge: (p) => p.Z - p.e,
  combO2: (p) => (p.V * p.o2) / p.fuel,
  combCO2: (p) => (p.V * p.co2) / p.fuel,
  dilution: (p) => (p.c * p.v) / p.V,
  cmass: (p) => p.m / p.V,
  msolute: (p) => p.c * p.V,
};

export function solve(c) {
  const v = S[c.k](c.p);
  return typeof v === 'string' ? v : qty(v, c.dec, c.unit);
}

// --- Tables ----------------------------------------------------------------
const DENS = [
  ['L’aluminium', 2.7], ['Le fer', 7.8], ['Le cuivre', 8.9], ['Le plomb', 11.3], ['L’or', 19.3], ['L’argent', 10.5],
];
const LIQ = [['eau', 1], ['huile', 0.9], ['éthanol', 0.8], ['mercure', 13.6]];
const G3 = 'g/cm<sup>3</sup>';
const KG3 = 'kg/m<sup>3</sup>';

// ===========================================================================
// Quatrième (f3)
// ===========================================================================
function t3Density() {
  const fig = figNamer('pct-f3-masse-volumique');
  const makers = [
    (r) => { const V = int(r, 2, 40) * 5; const rho = pick(r, [0.8, 0.9, 1, 1.2, 2.7, 7.8, 8.9, 11.3]); const m = Math.round(rho * V);
      return numq({ k: 'rho', p: { m, V }, dec: 2, unit: G3, val: m / V, wrong: [V / m, (m * V) / 1000, m / V / 10],
        text: `Un corps de masse m = ${m} g occupe un volume V = ${V} cm<sup>3</sup>. Quelle est sa masse volumique (arrondie à 0,01 près) ?`,
        expl: `ρ = m / V = ${m} / ${V} ≈ ${fmt(m / V, 2)} g/cm<sup>3</sup>.` }); },
    (r) => { const [name, rho] = pick(r, LIQ); const V = int(r, 1, 30) * 10;
      return numq({ k: 'mass', p: { rho, V }, dec: 1, unit: 'g', val: rho * V, wrong: [V / rho, rho / V * 100, rho * V * 10],
        text: `La masse volumique ${name === 'mercure' ? 'du mercure' : `de l’${name}`} est ${fmt(rho, 1)} g/cm<sup>3</sup>. Quelle est la masse de ${V} cm<sup>3</sup> ${de(name)} (au dixième de gramme) ?`,
        expl: `m = ρ × V = ${fmt(rho, 1)} × ${V} = ${fmt(rho * V, 1)} g.` }); },
    (r) => { const [name, rho] = pick(r, DENS); const V = int(r, 2, 25); const m = Math.round(rho * V * 10) / 10;
      return numq({ k: 'vol', p: { m, rho }, dec: 1, unit: 'cm<sup>3</sup>', val: m / rho, wrong: [m * rho, rho / m * 100, m / rho * 10],
        text: `${name.replace(/^L’|^Le /, (x) => (x === 'L’' ? 'Un objet en ' : 'Un objet en ')).replace(/^Un objet en (.)/, (x, c) => `Un objet en ${c.toLowerCase()}`)} (ρ = ${fmt(rho, 1)} g/cm<sup>3</sup>) a une masse de ${fmt(m, 1)} g. Quel est son volume (au dixième) ?`,
        expl: `V = m / ρ = ${fmt(m, 1)} / ${fmt(rho, 1)} ≈ ${fmt(m / rho, 1)} cm<sup>3</sup>.` }); },
    (r) => { const rho = pick(r, [0.7, 0.8, 0.9, 1.2, 1.5, 2.7, 7.8, 8.9, 13.6]);
      return numq({ k: 'rhoKg', p: { m: rho * 10, V: 10 }, dec: 0, unit: KG3, val: rho * 1000, wrong: [rho * 10000, rho * 100, rho * 10],
        text: `Exprimer en kg/m<sup>3</sup> une masse volumique de ${fmt(rho, 1)} g/cm<sup>3</sup>.`,
        expl: `1 g/cm<sup>3</sup> = 1 000 kg/m<sup>3</sup>, donc ${fmt(rho, 1)} g/cm<sup>3</sup> = ${fmt(rho * 1000)} kg/m<sup>3</sup>.` }); },
    (r) => { const max = pick(r, [100, 200]); const v1 = (max / 10) * int(r, 3, 5); const dv = (max / 20) * int(r, 1, 4); const v2 = v1 + dv; const rho = pick(r, [2.7, 7.8, 8.9, 11.3]); const m = Math.round(rho * dv);
      return numq({ k: 'immersion', p: { m, v1, v2 }, dec: 2, unit: G3, val: m / dv, wrong: [m / v2, m / v1, dv / m],
        text: `Une éprouvette contient ${v1} mL d’eau. On y plonge un solide de masse ${m} g : le niveau monte à la valeur lue sur la figure. Quelle est la masse volumique du solide (à 0,01 près) ?`,
        expl: `Volume du solide : ${v2} − ${v1} = ${dv} cm<sup>3</sup> (1 mL = 1 cm<sup>3</sup>). ρ = ${m} / ${dv} ≈ ${fmt(m / dv, 2)} g/cm<sup>3</sup>.`,
        figure: fig(cylinder(v2, max, true, `${v2} mL`)) }); },
    (r) => { const max = pick(r, [50, 100, 200]); const v1 = (max / 10) * int(r, 2, 5); const dv = (max / 10) * int(r, 1, 3); const v2 = v1 + dv;
      return numq({ k: 'volImm', p: { v1, v2 }, dec: 0, unit: 'cm<sup>3</sup>', val: dv, wrong: [v2, v1, v1 + v2],
        text: `Le niveau de l’eau d’une éprouvette passe de ${v1} mL à ${v2} mL (figure) quand on y plonge un caillou. Quel est le volume du caillou ?`,
        expl: `V = ${v2} − ${v1} = ${dv} mL = ${dv} cm<sup>3</sup>.`, figure: fig(cylinder(v2, max, true)) }); },
    (r) => { const d = pick(r, DENS); const V = int(r, 2, 12); const m = Math.round(d[1] * V * 10) / 10;
      const others = DENS.filter((x) => x[0] !== d[0]).map((x) => x[0]);
      return { question: `Un objet plein a une masse de ${fmt(m, 1)} g et un volume de ${V} cm<sup>3</sup>. Avec le tableau : aluminium 2,7 ; fer 7,8 ; cuivre 8,9 ; argent 10,5 ; plomb 11,3 ; or 19,3 (g/cm<sup>3</sup>), de quel métal est-il fait ?`,
        answers: [d[0], others[int(r, 0, 1)], others[int(r, 2, 3)], others[4]], check: { k: 'ident', p: { m, V } },
        explanation: `ρ = ${fmt(m, 1)} / ${V} ≈ ${fmt(m / V, 1)} g/cm<sup>3</sup> : c’est la masse volumique ${d[0].replace('L’', 'de l’').replace('Le ', 'du ')}.` }; },
    (r) => { const V = int(r, 5, 60); const rho = pick(r, [0.5, 0.6, 0.7, 0.9, 1.3, 2.5, 2.7, 7.8]); const m = Math.round(rho * V);
      return { question: `Un objet de masse ${m} g et de volume ${V} cm<sup>3</sup> est posé dans l’eau (ρ = 1 g/cm<sup>3</sup>). Que fait-il ?`,
        answers: [S.floats({ m, V, liq: 1 }), S.floats({ m, V, liq: 1 }) === 'Il flotte' ? 'Il coule' : 'Il flotte'], check: { k: 'floats', p: { m, V, liq: 1 } },
        explanation: `ρ = ${m} / ${V} ≈ ${fmt(m / V, 2)} g/cm<sup>3</sup>, ${m / V < 1 ? 'inférieure' : 'supérieure'} à celle de l’eau.` }; },
  ];
  const fixed = concepts([
    ['Quelle est l’unité légale (SI) de la masse volumique ?', 'Le kilogramme par mètre cube (kg/m<sup>3</sup>)', 'Le gramme (g)', 'Le newton par kilogramme (N/kg)', 'Le litre (L)', 'Dans le Système international, ρ s’exprime en kg/m<sup>3</sup>.'],
    ['Un liquide non miscible à l’eau et moins dense qu’elle se place…', 'au-dessus de l’eau', 'au fond du récipient', 'au milieu de l’eau', 'à parts égales dans l’eau', 'Le liquide de plus faible masse volumique surnage (cas de l’huile).'],
    ['Quel instrument mesure le volume d’un liquide au laboratoire ?', 'L’éprouvette graduée', 'La balance', 'Le dynamomètre', 'Le thermomètre', 'L’éprouvette graduée se lit en mL au bas du ménisque.'],
    ['Quelle méthode permet de mesurer le volume d’un petit solide de forme irrégulière ?', 'Le déplacement d’eau dans une éprouvette graduée', 'La pesée sur une balance', 'La mesure au dynamomètre', 'La mesure au double décimètre seulement', 'Le volume du solide est égal à la montée du niveau de l’eau.'],
  ]);
  return build(3002, 46, makers, fixed);
}

function t3Circuits() {
  const fig = figNamer('pct-f3-circuits');
  const makers = [
    (r) => { const I = pick(r, [0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.5, 0.6]); const n = int(r, 2, 3); const which = int(r, 1, n);
      const parts = [['A', '']]; for (let i = 1; i <= n; i++) parts.push(['L', `L${i}`]);
      return numq({ k: 'serI', p: { I }, dec: 2, unit: 'A', val: I, wrong: [I * n, I / n, I * (n + 1)],
        text: `Dans le circuit série de la figure, l’ampèremètre indique ${fmt(I, 2)} A. Quelle est l’intensité du courant qui traverse la lampe L${which} ?`,
        expl: 'Dans un circuit série, l’intensité est la même en tout point (loi d’unicité de l’intensité).', figure: fig(seriesCircuit(parts, 'G')) }); },
    (r) => { const UG = pick(r, [4.5, 6, 9, 12]); const n = int(r, 2, 3); const U = []; let left = UG;
      for (let i = 1; i < n; i++) { const u = Math.round((UG / n) * (0.5 + r() * 0.6) * 10) / 10; U.push(u); left -= u; }
      left = Math.round(left * 10) / 10; if (left <= 0) return null;
      const parts = []; for (let i = 1; i <= n; i++) parts.push(['L', `L${i}`]);
      const known = U.map((u, i) => `U<sub>${i + 1}</sub> = ${fmt(u, 1)} V`).join(' et ');
      return numq({ k: 'serU', p: { UG, U }, dec: 1, unit: 'V', val: left, wrong: [UG, UG + U.reduce((s, u) => s + u, 0), U[0]],
        text: `Les lampes de la figure sont en série. La tension aux bornes du générateur est ${fmt(UG, 1)} V ; ${known}. Quelle est la tension U<sub>${n}</sub> aux bornes de L${n} ?`,
        expl: `Loi d’additivité des tensions en série : U<sub>G</sub> = somme des tensions, donc U<sub>${n}</sub> = ${fmt(UG, 1)} − ${U.map((u) => fmt(u, 1)).join(' − ')} = ${fmt(left, 1)} V.`, figure: fig(seriesCircuit(parts, 'G')) }); },
    (r) => { const n = int(r, 2, 3); const Is = []; for (let i = 1; i < n; i++) Is.push(pick(r, [0.1, 0.15, 0.2, 0.25, 0.3, 0.4])); const In = pick(r, [0.1, 0.2, 0.3, 0.45, 0.5]);
      const I = Math.round((Is.reduce((s, x) => s + x, 0) + In) * 100) / 100; const br = []; for (let i = 1; i <= n; i++) br.push([['L', `L${i}`]]);
      return numq({ k: 'parI', p: { I, Is }, dec: 2, unit: 'A', val: In, wrong: [I, I + Is[0], Is[0]],
        text: `Dans le montage en dérivation de la figure, l’ampèremètre de la branche principale indique ${fmt(I, 2)} A ; ${Is.map((x, i) => `I<sub>${i + 1}</sub> = ${fmt(x, 2)} A`).join(', ')}. Quelle est l’intensité I<sub>${n}</sub> dans L${n} ?`,
        expl: `Loi des nœuds : I = ${Is.map((_, i) => `I<sub>${i + 1}</sub>`).join(' + ')} + I<sub>${n}</sub>, donc I<sub>${n}</sub> = ${fmt(I, 2)} − ${Is.map((x) => fmt(x, 2)).join(' − ')} = ${fmt(In, 2)} A.`, figure: fig(parallelCircuit(br, ['A', ''], 'G')) }); },
    (r) => { const Is = [pick(r, [0.12, 0.2, 0.25, 0.3]), pick(r, [0.15, 0.35, 0.4, 0.5])];
      return numq({ k: 'parIsum', p: { Is }, dec: 2, unit: 'A', val: Is[0] + Is[1], wrong: [Math.abs(Is[0] - Is[1]), Is[0], (Is[0] + Is[1]) / 2],
        text: `Deux lampes sont montées en dérivation (figure). Elles sont traversées par ${fmt(Is[0], 2)} A et ${fmt(Is[1], 2)} A. Quelle intensité indique l’ampèremètre placé dans la branche principale ?`,
        expl: `En dérivation, l’intensité principale est la somme des intensités des branches : ${fmt(Is[0], 2)} + ${fmt(Is[1], 2)} = ${fmt(Is[0] + Is[1], 2)} A.`, figure: fig(parallelCircuit([[['L', 'L1']], [['L', 'L2']]], ['A', ''], 'G')) }); },
    (r) => { const U = pick(r, [1.5, 3, 4.5, 6, 9, 12]); const n = int(r, 2, 3); const br = []; for (let i = 1; i <= n; i++) br.push([['L', `L${i}`]]);
      return numq({ k: 'parU', p: { U }, dec: 1, unit: 'V', val: U, wrong: [U / n, U * n, U / 2 === U / n ? U * 1.5 : U / 2],
        text: `Le générateur de la figure impose ${fmt(U, 1)} V entre ses bornes ; les ${n} lampes sont en dérivation. Quelle est la tension aux bornes de la lampe L${n} ?`,
        expl: 'Des dipôles montés en dérivation ont la même tension à leurs bornes : celle du générateur.', figure: fig(parallelCircuit(br, null, 'G')) }); },
  ];
  const fixed = concepts([
    ['Comment branche-t-on un ampèremètre pour mesurer l’intensité du courant dans une lampe ?', 'En série avec la lampe', 'En dérivation aux bornes de la lampe', 'Seul aux bornes du générateur', 'En court-circuit de la lampe', 'L’ampèremètre est traversé par le courant à mesurer : il se place en série.'],
    ['Comment branche-t-on un voltmètre pour mesurer la tension aux bornes d’une lampe ?', 'En dérivation aux bornes de la lampe', 'En série avec la lampe', 'À la place de la lampe', 'En série avec le générateur', 'Le voltmètre se branche toujours en dérivation.'],
    ['Quelle est l’unité de l’intensité du courant électrique ?', 'L’ampère (A)', 'Le volt (V)', 'L’ohm (Ω)', 'Le watt (W)', 'L’intensité se mesure en ampères avec un ampèremètre.'],
    ['Quelle est l’unité de la tension électrique ?', 'Le volt (V)', 'L’ampère (A)', 'Le joule (J)', 'Le newton (N)', 'La tension se mesure en volts avec un voltmètre.'],
    ['Dans un circuit série, on dévisse une lampe. Que se passe-t-il pour les autres lampes ?', 'Elles s’éteignent toutes', 'Elles brillent davantage', 'Rien ne change', 'Seule la lampe suivante s’éteint', 'Le circuit série n’a qu’une boucle : ouvert en un point, le courant ne circule plus.'],
    ['Qu’appelle-t-on un court-circuit d’une lampe ?', 'Relier ses deux bornes par un fil conducteur', 'La brancher en série avec une autre lampe', 'La retirer du circuit', 'Ouvrir l’interrupteur', 'Le courant passe alors par le fil et la lampe s’éteint.'],
    ['Parmi ces matériaux, lequel est un isolant électrique ?', 'Le plastique', 'Le cuivre', 'L’aluminium', 'Le fer', 'Les métaux conduisent le courant ; le plastique, le verre, le bois sec sont isolants.'],
    ['Dans une installation domestique, comment sont montés les appareils ?', 'En dérivation', 'En série', 'En court-circuit', 'Un seul appareil à la fois', 'En dérivation chaque appareil reçoit la tension du secteur et fonctionne indépendamment.'],
    ['Quel est le rôle d’un fusible dans un circuit ?', 'Ouvrir le circuit si l’intensité devient trop grande', 'Augmenter la tension', 'Produire du courant', 'Mesurer l’intensité', 'Le fil du fusible fond et coupe le courant en cas de surintensité.'],
    ['Quel appareil est le seul à imposer une tension dans un circuit simple ?', 'Le générateur (pile)', 'La lampe', 'L’interrupteur', 'Le fil de connexion', 'Le générateur fait circuler le courant ; les récepteurs le reçoivent.'],
    ['Quelle est la tension aux bornes d’un interrupteur fermé ?', 'Pratiquement nulle (0 V)', 'Égale à celle du générateur', 'Le double de celle du générateur', 'Égale à celle d’une lampe', 'Un interrupteur fermé se comporte comme un fil : tension nulle.'],
    ['Quelle est la tension aux bornes d’un interrupteur ouvert dans un circuit série à une seule boucle ?', 'Celle du générateur', 'Zéro volt', 'La moitié de celle du générateur', 'Une tension négative infinie', 'Aucun courant ne passe ; toute la tension du générateur se retrouve aux bornes de l’interrupteur.'],
  ]);
  return build(3004, 55, makers, fixed);
}

const UNITS = {
  L: [['km', 1000], ['m', 1], ['dm', 0.1], ['cm', 0.01], ['mm', 0.001]],
  V: [['m<sup>3</sup>', 1000], ['dm<sup>3</sup>', 1], ['L', 1], ['cL', 0.01], ['mL', 0.001], ['cm<sup>3</sup>', 0.001]],
  M: [['t', 1e6], ['kg', 1000], ['g', 1], ['mg', 0.001]],
  T: [['h', 3600], ['min', 60], ['s', 1]],
};
function t3Units() {
  const makers = [
    (r) => { const fam = pick(r, Object.keys(UNITS)); const [a, b] = [pick(r, UNITS[fam]), pick(r, UNITS[fam])]; if (a[1] === b[1]) return null;
      const x = pick(r, [0.25, 0.5, 1.5, 2, 2.5, 3.2, 4, 7.5, 12, 25, 250, 1500]); const clean = (v) => Number(v.toPrecision(12)); const val = clean((x * a[1]) / b[1]); const exact3 = (v) => Math.abs(Math.round(v * 1000) - v * 1000) < 1e-6; if (!exact3(val)) return null;
      if (val < 0.001 || val > 1e7) return null;
      return numq({ k: 'conv', p: { x, from: a[1], to: b[1] }, dec: 'n', unit: b[0], val, wrong: [(x * b[1]) / a[1], val * 10, val / 10, val * 100].map(clean).filter((w) => w >= 1e-3 && w <= 1e9 && exact3(w)),
        text: `Convertir ${fmt(x, 2).replace(/,?0+$/, '')} ${a[0]} en ${b[0]}.`, expl: `1 ${a[0]} = ${nz(a[1] / b[1], 6)} ${b[0]}, donc ${fmt(x, 2).replace(/,?0+$/, '')} ${a[0]} = ${qty(val, 'n', b[0])}.` }); },
  ];
  const fixed = concepts([
    ['Quelle est l’unité légale de longueur ?', 'Le mètre (m)', 'Le litre (L)', 'Le kilogramme (kg)', 'La seconde (s)', 'Le mètre est l’unité de longueur du Système international.'],
    ['Quelle est l’unité légale de temps ?', 'La seconde (s)', 'La minute (min)', 'L’heure (h)', 'Le jour (j)', 'La seconde est l’unité SI de temps.'],
    ['À combien de litres correspond 1 m<sup>3</sup> ?', '1 000 L', '100 L', '10 L', '1 000 000 L', '1 m<sup>3</sup> = 1 000 dm<sup>3</sup> = 1 000 L.'],
    ['À quel volume correspond 1 mL ?', '1 cm<sup>3</sup>', '1 dm<sup>3</sup>', '1 m<sup>3</sup>', '10 cm<sup>3</sup>', '1 L = 1 dm<sup>3</sup> = 1 000 cm<sup>3</sup>, donc 1 mL = 1 cm<sup>3</sup>.'],
    ['Quel instrument mesure la masse d’un objet ?', 'La balance', 'Le dynamomètre', 'L’éprouvette graduée', 'Le chronomètre', 'La balance compare des masses ; le dynamomètre mesure des forces.'],
    ['Comment lire correctement le volume d’un liquide dans une éprouvette ?', 'L’œil à la hauteur du bas du ménisque', 'L’œil au-dessus de l’éprouvette', 'En lisant le haut du ménisque vu d’en bas', 'En inclinant l’éprouvette', 'On se place à l’horizontale du bas du ménisque pour éviter l’erreur de parallaxe.'],
    ['Quel instrument mesure la température ?', 'Le thermomètre', 'Le baromètre', 'Le voltmètre', 'Le manomètre', 'Le thermomètre se lit en degrés Celsius (°C).'],
  ]);
  return build(3010, 46, makers, fixed);
}

function t3Forces() {
  const makers = [
    (r) => { const mg = pick(r, [50, 120, 200, 250, 400, 500, 750, 1200, 1500, 2000, 3500, 60000, 45000]);
      return numq({ k: 'weight', p: { g: 10, mg }, dec: mg < 1000 ? 2 : 0, unit: 'N', val: mg / 100, wrong: [mg * 10, mg / 10000, mg / 1000],
        text: `Quel est le poids d’un objet de masse ${mg >= 1000 ? `${fmt(mg / 1000, 1).replace(',0', '')} kg` : `${mg} g`} sur la Terre ? (g = 10 N/kg)`,
        expl: `P = m × g = ${fmt(mg / 1000, 3).replace(/,?0+$/, '')} kg × 10 N/kg = ${fmt(mg / 100, 1).replace(',0', '')} N (la masse doit être en kg).` }); },
    (r) => { const m = pick(r, [6, 12, 30, 45, 60, 75, 80, 90]); const mg = m * 1000;
      return numq({ k: 'weight', p: { g: 1.6, mg }, dec: 1, unit: 'N', val: 1.6 * m, wrong: [10 * m, m / 1.6, m],
        text: m < 50 ? `Quel est, sur la Lune (g<sub>Lune</sub> = 1,6 N/kg), le poids d’un appareil de masse ${m} kg ?` : `Un astronaute de masse ${m} kg est sur la Lune (g<sub>Lune</sub> = 1,6 N/kg). Quel est son poids ?`,
        expl: `P = m × g<sub>Lune</sub> = ${m} × 1,6 = ${nz(1.6 * m, 1)} N. La masse, elle, reste ${m} kg.` }); },
    (r) => { const P = pick(r, [5, 12, 25, 40, 150, 300, 450, 600, 850]);
      return numq({ k: 'massFromW', p: { P, g: 10 }, dec: 1, unit: 'kg', val: P / 10, wrong: [P * 10, P, P / 100],
        text: `Un dynamomètre indique que le poids d’un sac est ${P} N. Quelle est la masse du sac ? (g = 10 N/kg)`, expl: `m = P / g = ${P} / 10 = ${fmt(P / 10, 1)} kg.` }); },
    (r) => { const m = pick(r, [2, 4, 5, 8, 10]); const g = pick(r, [1.6, 3.7, 9.8, 24.8]); const P = Math.round(m * g * 10) / 10;
      return numq({ k: 'gFrom', p: { P, m }, dec: 1, unit: 'N/kg', val: P / m, wrong: [m / P, P * m, P],
        text: `Sur un astre, un objet de masse ${m} kg a un poids de ${fmt(P, 1)} N. Quelle est l’intensité de la pesanteur sur cet astre ?`, expl: `g = P / m = ${fmt(P, 1)} / ${m} = ${fmt(P / m, 1)} N/kg.` }); },
  ];
  const fixed = concepts([
    ['Quelle est l’unité de l’intensité d’une force ?', 'Le newton (N)', 'Le kilogramme (kg)', 'Le joule (J)', 'Le pascal (Pa)', 'Une force s’exprime en newtons et se mesure au dynamomètre.'],
    ['Quel instrument mesure l’intensité d’une force ?', 'Le dynamomètre', 'La balance', 'Le thermomètre', 'L’ampèremètre', 'Le dynamomètre contient un ressort qui s’allonge sous l’effet de la force.'],
    ['Quelles sont les quatre caractéristiques d’une force ?', 'Point d’application, direction, sens, intensité', 'Masse, volume, couleur, forme', 'Vitesse, durée, distance, masse', 'Origine, longueur, unité, signe', 'Une force se représente par un vecteur défini par ces quatre éléments.'],
    ['Quelle est la direction du poids d’un corps ?', 'La verticale du lieu', 'L’horizontale', 'La direction du mouvement', 'Toujours perpendiculaire au sol incliné', 'Le poids est vertical, dirigé vers le bas (vers le centre de la Terre).'],
    ['Où est appliqué le poids d’un corps ?', 'En son centre de gravité', 'Au point de contact avec le sol', 'À la main qui le tient', 'Au centre de la Terre', 'Le poids est une force à distance appliquée au centre de gravité G.'],
    ['Laquelle de ces forces est une force à distance ?', 'L’attraction d’un aimant sur un clou', 'La poussée d’une main sur une porte', 'La traction d’une corde', 'La force d’un pied sur un ballon', 'L’aimant agit sans contact ; les autres sont des forces de contact.'],
    ['Quels sont les effets possibles d’une force sur un objet ?', 'Le mettre en mouvement, modifier son mouvement ou le déformer', 'Changer sa masse', 'Changer sa couleur', 'Modifier sa matière', 'Une force peut produire des effets dynamiques ou statiques (déformation).'],
    ['Sur un schéma, 1 cm représente 5 N. Quelle longueur a le vecteur d’une force de 20 N ?', '4 cm', '20 cm', '100 cm', '0,25 cm', '20 / 5 = 4 cm.'],
  ]);
  return build(3008, 40, makers, fixed);
}

function t3Light() {
  const makers = [
    (r) => { const d = pick(r, [150e6, 384000, 228e6, 108e6, 778e6, 1.5e6, 36000]);
      return numq({ k: 'light', p: { d }, dec: 2, unit: 's', val: (d * 1000) / 3e8, wrong: [d / 3e8, (d * 1000) / 3e5, (d * 3e8) / 1e12],
        text: `La lumière se propage à 300 000 km/s. Combien de temps met-elle pour parcourir ${fmt(d)} km (au centième de seconde) ?`, expl: `t = d / c = ${fmt(d)} km / 300 000 km/s = ${fmt(d / 3e5, 2)} s.` }); },
    (r) => { const t = pick(r, [2, 5, 8, 10, 20, 60, 120, 0.5]);
      return numq({ k: 'lightDist', p: { t }, dec: 0, unit: 'km', val: 3e5 * t, wrong: [3e5 / t, 3e8 * t, 300 * t],
        text: `Quelle distance la lumière parcourt-elle dans le vide en ${fmt(t, 1).replace(',0', '')} s ? (c = 300 000 km/s)`, expl: `d = c × t = 300 000 × ${fmt(t, 1).replace(',0', '')} = ${fmt(3e5 * t)} km.` }); },
    (r) => { const h = pick(r, [2, 3, 4, 5, 6]); const d = pick(r, [10, 15, 20, 25]); const D = d * pick(r, [2, 3, 4, 5]);
      return numq({ k: 'shadow', p: { h, d, D }, dec: 0, unit: 'cm', val: (D * h) / d, wrong: [(d * h) / D, h, D - d],
        text: `Une source ponctuelle éclaire un objet opaque de hauteur ${h} cm placé à ${d} cm d’elle. L’écran est à ${D} cm de la source. Quelle est la hauteur de l’ombre portée sur l’écran ?`,
        expl: `La lumière se propage en ligne droite : H / h = D / d, donc H = ${h} × ${D} / ${d} = ${fmt((D * h) / d)} cm.` }); },
  ];
  const fixed = concepts([
    ['Parmi ces objets, lequel est une source primaire de lumière ?', 'Le Soleil', 'La Lune', 'Un miroir', 'Un mur blanc', 'Une source primaire produit sa propre lumière ; la Lune ne fait que diffuser celle du Soleil.'],
    ['Parmi ces objets, lequel est un objet diffusant (source secondaire) ?', 'La Lune', 'Le Soleil', 'Une lampe allumée', 'Une flamme de bougie', 'La Lune renvoie la lumière reçue du Soleil.'],
    ['Comment se propage la lumière dans un milieu homogène et transparent ?', 'En ligne droite', 'En courbe', 'En zigzag', 'En cercle', 'C’est le principe de propagation rectiligne de la lumière.'],
    ['Quelle est la vitesse de la lumière dans le vide ?', 'Environ 300 000 km/s', 'Environ 340 m/s', 'Environ 300 km/h', 'Environ 3 000 km/s', 'c ≈ 3 × 10<sup>8</sup> m/s ; 340 m/s est la vitesse du son dans l’air.'],
    ['Comment représente-t-on le trajet de la lumière ?', 'Par un rayon lumineux : une droite fléchée', 'Par un point', 'Par un cercle', 'Par une courbe ondulée', 'La flèche indique le sens de propagation.'],
    ['Que désigne l’année-lumière ?', 'La distance parcourue par la lumière en une année', 'La durée d’une année sur le Soleil', 'La vitesse de la lumière', 'Le temps mis par la lumière pour aller de la Lune à la Terre', 'L’année-lumière est une unité de distance, environ 9,5 × 10<sup>12</sup> km.'],
    ['Un objet qui ne laisse pas passer la lumière est dit…', 'opaque', 'transparent', 'translucide', 'lumineux', 'Derrière un objet opaque éclairé se forme une ombre.'],
    ['Le verre à vitre ordinaire est un milieu…', 'transparent', 'opaque', 'lumineux', 'diffusant uniquement', 'On voit nettement les objets à travers une vitre.'],
    ['Quelle est la cause d’une éclipse de Soleil ?', 'La Lune passe entre le Soleil et la Terre', 'La Terre passe entre le Soleil et la Lune', 'Le Soleil s’éteint', 'Les nuages cachent le Soleil', 'L’ombre de la Lune atteint la Terre.'],
    ['Quelle est la cause d’une éclipse de Lune ?', 'La Lune entre dans l’ombre de la Terre', 'La Lune passe devant le Soleil', 'Le Soleil éclaire moins', 'La Lune s’éloigne de la Terre', 'Soleil, Terre et Lune sont alignés, la Terre au milieu.'],
    ['Pour voir un objet, que faut-il ?', 'Que de la lumière venant de l’objet entre dans l’œil', 'Que l’œil envoie de la lumière vers l’objet', 'Que l’objet soit une source primaire', 'Qu’il fasse nuit', 'L’œil est un récepteur de lumière.'],
    ['Qu’appelle-t-on la zone de pénombre ?', 'Une zone partiellement éclairée par une source étendue', 'La zone totalement éclairée', 'La zone derrière la source', 'L’ombre propre d’un objet', 'La pénombre reçoit de la lumière d’une partie seulement de la source.'],
  ]);
  return build(3007, 36, makers, fixed);
}

const MOLS = [
  ['eau', { H: 2, O: 1 }, 'H<sub>2</sub>O'], ['dioxyde de carbone', { C: 1, O: 2 }, 'CO<sub>2</sub>'], ['méthane', { C: 1, H: 4 }, 'CH<sub>4</sub>'],
  ['butane', { C: 4, H: 10 }, 'C<sub>4</sub>H<sub>10</sub>'], ['glucose', { C: 6, H: 12, O: 6 }, 'C<sub>6</sub>H<sub>12</sub>O<sub>6</sub>'],
  ['éthanol', { C: 2, H: 6, O: 1 }, 'C<sub>2</sub>H<sub>6</sub>O'], ['ammoniac', { N: 1, H: 3 }, 'NH<sub>3</sub>'], ['acide sulfurique', { H: 2, S: 1, O: 4 }, 'H<sub>2</sub>SO<sub>4</sub>'],
  ['propane', { C: 3, H: 8 }, 'C<sub>3</sub>H<sub>8</sub>'], ['dioxygène', { O: 2 }, 'O<sub>2</sub>'], ['saccharose', { C: 12, H: 22, O: 11 }, 'C<sub>12</sub>H<sub>22</sub>O<sub>11</sub>'],
  ['acide nitrique', { H: 1, N: 1, O: 3 }, 'HNO<sub>3</sub>'], ['dioxyde de soufre', { S: 1, O: 2 }, 'SO<sub>2</sub>'], ['monoxyde de carbone', { C: 1, O: 1 }, 'CO'],
];
const SYMB = [['hydrogène', 'H'], ['oxygène', 'O'], ['carbone', 'C'], ['azote', 'N'], ['sodium', 'Na'], ['chlore', 'Cl'], ['fer', 'Fe'], ['cuivre', 'Cu'], ['zinc', 'Zn'], ['aluminium', 'Al'], ['soufre', 'S'], ['calcium', 'Ca'], ['potassium', 'K'], ['magnésium', 'Mg'], ['plomb', 'Pb'], ['argent', 'Ag'], ['or', 'Au']];
function t3Atoms() {
  const makers = [
    (r) => { const [name, f, fo] = pick(r, MOLS); const tot = S.atoms({ f });
      return numq({ k: 'atoms', p: { f }, dec: 0, unit: 'atomes', val: tot, wrong: [Object.keys(f).length, tot + 1, tot - 1].filter((w) => w >= 2),
        text: `Combien d’atomes contient une molécule ${de(name)} de formule ${fo} ?`, expl: `${Object.entries(f).map(([e, n]) => `${n} ${e}`).join(' + ')} = ${tot} atomes.` }); },
    (r) => { const [name, f, fo] = pick(r, MOLS); const n = int(r, 2, 5); const tot = n * S.atoms({ f });
      return numq({ k: 'atomsN', p: { f, n }, dec: 0, unit: 'atomes', val: tot, wrong: [S.atoms({ f }), tot + n, n + S.atoms({ f })],
        text: `Combien d’atomes au total y a-t-il dans ${n} molécules ${de(name)} (${fo}) ?`, expl: `Une molécule compte ${S.atoms({ f })} atomes ; ${n} × ${S.atoms({ f })} = ${tot}.` }); },
    (r) => { const [name, sym] = pick(r, SYMB); const others = SYMB.filter((s) => s[1] !== sym);
      const near = others.filter((s) => s[1][0] === sym[0] || s[0][0] === name[0]).map((s) => s[1]);
      const ws = [...near, ...others.map((s) => s[1])];
      return { question: `Quel est le symbole de l’élément ${name} ?`, answers: [sym, ws[0], ws[1] === ws[0] ? ws[2] : ws[1], sym.length === 1 ? `${sym}${name[1]}`.replace(/^(.)(.)$/, (x, a, b) => a + b.toLowerCase()) : sym.toUpperCase()].filter((x, i, a) => a.indexOf(x) === i),
        explanation: `Le symbole de l’${name.match(/^[aeiouh]/) ? '' : 'élément '}${name} est ${sym}.`.replace('l’élément', 'l’élément') }; },
  ];
  const fixed = concepts([
    ['Qu’est-ce qu’une molécule ?', 'Un assemblage d’atomes liés entre eux', 'Un atome isolé', 'Un mélange de corps purs', 'Une particule chargée', 'Une molécule est un groupe d’atomes liés, représenté par une formule.'],
    ['Que représente le chiffre 2 dans la formule H<sub>2</sub>O ?', 'Deux atomes d’hydrogène dans la molécule', 'Deux molécules d’eau', 'Deux atomes d’oxygène', 'Deux liaisons', 'L’indice s’applique à l’atome qui le précède.'],
    ['Que représente 3 CO<sub>2</sub> ?', 'Trois molécules de dioxyde de carbone', 'Une molécule avec trois atomes de carbone', 'Trois atomes d’oxygène', 'Un atome de carbone et six d’oxygène liés ensemble', 'Le coefficient placé devant la formule compte les molécules.'],
    ['Un corps pur simple est formé…', 'd’atomes d’un seul élément', 'de plusieurs éléments différents', 'de plusieurs corps purs mélangés', 'uniquement d’eau', 'Ex. : le dioxygène O<sub>2</sub>, le fer Fe.'],
    ['Un corps pur composé est formé…', 'de molécules contenant des atomes d’éléments différents', 'd’un seul type d’atome', 'de plusieurs substances mélangées', 'uniquement de métaux', 'Ex. : l’eau H<sub>2</sub>O contient H et O.'],
    ['Lequel de ces corps est un corps pur simple ?', 'Le dioxygène O<sub>2</sub>', 'L’eau H<sub>2</sub>O', 'Le dioxyde de carbone CO<sub>2</sub>', 'Le méthane CH<sub>4</sub>', 'O<sub>2</sub> ne contient qu’un seul élément, l’oxygène.'],
    ['Au cours d’une transformation chimique, qu’est-ce qui se conserve ?', 'Les atomes (nature et nombre)', 'Les molécules', 'Le nombre de molécules', 'L’aspect des corps', 'Les atomes se réarrangent en de nouvelles molécules : la masse totale se conserve.'],
    ['Quelle est la formule de la molécule de dioxyde de carbone ?', 'CO<sub>2</sub>', 'CO', 'C<sub>2</sub>O', 'O<sub>2</sub>C<sub>2</sub>', 'Un atome de carbone et deux atomes d’oxygène.'],
  ]);
  return build(3003, 36, makers, fixed);
}

function t3Mixtures() {
  return concepts([
    ['Qu’est-ce qu’un mélange homogène ?', 'Un mélange dans lequel on ne distingue pas ses constituants à l’œil nu', 'Un mélange dont on voit les constituants', 'Un corps pur', 'Un mélange de deux solides seulement', 'Ex. : l’eau salée, l’eau sucrée.'],
    ['Lequel de ces mélanges est hétérogène ?', 'L’eau boueuse', 'L’eau sucrée', 'L’air filtré', 'L’eau salée', 'On distingue les particules de terre dans l’eau boueuse.'],
    ['Quelle technique sépare les particules solides d’un liquide après un repos ?', 'La décantation', 'La distillation', 'L’évaporation', 'La chromatographie', 'Les particules plus denses se déposent au fond du récipient.'],
    ['Quelle technique permet d’obtenir un liquide limpide à partir d’un liquide trouble ?', 'La filtration', 'La décantation seule', 'L’ébullition', 'La solidification', 'Le filtre retient les particules solides ; le filtrat est limpide.'],
    ['Quelle technique permet de récupérer l’eau pure d’une eau salée ?', 'La distillation', 'La filtration', 'La décantation', 'Le tamisage', 'Le sel dissous traverse le filtre ; la distillation vaporise l’eau puis la condense.'],
    ['Comment récupérer le sel dissous dans l’eau de mer ?', 'Par évaporation de l’eau', 'Par filtration', 'Par décantation', 'Par aimantation', 'C’est le principe des marais salants.'],
    ['Comment séparer de la limaille de fer mélangée à du sable ?', 'Avec un aimant', 'Par filtration', 'Par distillation', 'Par dissolution dans l’eau', 'Le fer est attiré par l’aimant, pas le sable.'],
    ['Comment appelle-t-on le liquide recueilli après une filtration ?', 'Le filtrat', 'Le distillat', 'Le résidu', 'Le décantat', 'Le résidu est ce qui reste sur le filtre.'],
    ['Comment appelle-t-on le liquide recueilli lors d’une distillation ?', 'Le distillat', 'Le filtrat', 'Le soluté', 'Le précipité', 'Les vapeurs refroidies dans le réfrigérant donnent le distillat.'],
    ['Dans l’eau sucrée, quel est le solvant ?', 'L’eau', 'Le sucre', 'L’eau sucrée', 'L’air', 'Le solvant dissout le soluté (le sucre).'],
    ['Dans l’eau salée, quel est le soluté ?', 'Le sel', 'L’eau', 'Le récipient', 'La vapeur d’eau', 'Le soluté est la substance dissoute.'],
    ['Une solution dans laquelle on ne peut plus dissoudre de soluté est dite…', 'saturée', 'diluée', 'pure', 'hétérogène par nature', 'Au-delà de la saturation, le soluté ajouté ne se dissout plus.'],
    ['Deux liquides qui ne se mélangent pas sont dits…', 'non miscibles', 'miscibles', 'solubles', 'saturés', 'Ex. : l’eau et l’huile forment deux couches.'],
    ['L’eau et l’alcool forment un mélange…', 'homogène : ils sont miscibles', 'hétérogène : ils ne se mélangent pas', 'qui se sépare par décantation', 'solide', 'L’eau et l’éthanol se mélangent en toutes proportions.'],
    ['Quel test met en évidence la présence d’eau ?', 'Le sulfate de cuivre anhydre blanc devient bleu', 'L’eau de chaux se trouble', 'Une allumette se rallume', 'Le papier pH devient rouge', 'Le sulfate de cuivre anhydre bleuit au contact de l’eau.'],
    ['L’eau minérale est-elle un corps pur ?', 'Non, c’est un mélange homogène (eau + sels minéraux dissous)', 'Oui, c’est de l’eau pure', 'Non, c’est un mélange hétérogène', 'Oui, car elle est limpide', 'Son étiquette indique les sels dissous ; limpide ne veut pas dire pur.'],
    ['Le lait est…', 'un mélange hétérogène à l’échelle du microscope (gouttelettes de matière grasse)', 'un corps pur', 'une solution aqueuse pure', 'un gaz', 'Au microscope on voit des gouttelettes dans un liquide.'],
    ['Quelle est la différence entre l’évaporation et l’ébullition ?', 'L’évaporation se fait en surface à toute température, l’ébullition dans tout le liquide à une température fixe', 'Ce sont deux mots pour la même chose', 'L’ébullition se fait sans chauffer', 'L’évaporation ne concerne que les solides', 'L’eau d’une flaque s’évapore sans bouillir.'],
    ['Quelle méthode sépare les colorants d’une encre ?', 'La chromatographie', 'La décantation', 'L’aimantation', 'Le tamisage', 'Chaque colorant migre à une vitesse différente sur le papier.'],
    ['Comment appelle-t-on ce qui reste sur le papier filtre après une filtration ?', 'Le résidu', 'Le filtrat', 'Le distillat', 'Le soluté', 'Le filtrat est le liquide qui a traversé le filtre.'],
    ['Lors d’une distillation, à quoi sert le réfrigérant ?', 'À refroidir les vapeurs pour les condenser en liquide', 'À chauffer le mélange', 'À filtrer le mélange', 'À peser le distillat', 'L’eau froide qui circule autour du tube condense les vapeurs.'],
    ['Le jus d’orange avec sa pulpe est…', 'un mélange hétérogène', 'un corps pur', 'un mélange homogène', 'un gaz', 'On distingue les morceaux de pulpe à l’œil nu.'],
    ['Le sable mélangé à l’eau forme…', 'un mélange hétérogène', 'une solution', 'un corps pur', 'un mélange homogène', 'Le sable ne se dissout pas dans l’eau.'],
    ['Que signifie « dissoudre » un solide dans l’eau ?', 'Le disperser dans l’eau jusqu’à ce qu’on ne le voie plus, en formant une solution', 'Le faire fondre en le chauffant', 'Le faire flotter', 'Le séparer de l’eau', 'La dissolution n’est pas une fusion : il n’y a pas de chauffage nécessaire.'],
    ['Pour accélérer la dissolution du sucre dans l’eau, on peut…', 'agiter le mélange', 'ajouter du sable', 'refroidir fortement l’eau', 'boucher le récipient', 'L’agitation (et une température plus élevée) accélère la dissolution.'],
    ['Une eau limpide est-elle forcément pure ?', 'Non, elle peut contenir des substances dissoutes invisibles', 'Oui, toujours', 'Oui, si elle est froide', 'Oui, si elle est en bouteille', 'Limpide signifie seulement sans particules en suspension.'],
    ['Quel est l’ordre logique pour rendre claire une eau boueuse ?', 'Décantation puis filtration', 'Filtration puis décantation obligatoire', 'Distillation puis décantation', 'Évaporation puis filtration', 'La décantation élimine les grosses particules, la filtration les plus fines.'],
    ['Quel appareil est utilisé pour une décantation de deux liquides non miscibles ?', 'L’ampoule à décanter', 'Le réfrigérant', 'Le bec Bunsen', 'Le dynamomètre', 'On fait couler le liquide inférieur par le robinet.'],
  ]);
}

function t3Air() {
  const makers = [
    (r) => { const V = pick(r, [5, 10, 15, 20, 25, 30, 40, 50, 60, 75, 100, 250]);
      return numq({ k: 'airO2', p: { V }, dec: 0, unit: 'L', val: V / 5, wrong: [(V * 4) / 5, V * 5, V / 4], text: `L’air contient environ 1/5 de dioxygène en volume. Quel volume de dioxygène y a-t-il dans ${V} L d’air ?`, expl: `V(O<sub>2</sub>) = ${V} / 5 = ${fmt(V / 5)} L.` }); },
    (r) => { const V = pick(r, [10, 20, 25, 35, 50, 80, 150, 500]);
      return numq({ k: 'airN2', p: { V }, dec: 0, unit: 'L', val: (V * 4) / 5, wrong: [V / 5, V / 4, V * 4], text: `L’air contient environ 4/5 de diazote en volume. Quel volume de diazote y a-t-il dans ${V} L d’air ?`, expl: `V(N<sub>2</sub>) = 4 × ${V} / 5 = ${fmt((V * 4) / 5)} L.` }); },
  ];
  const fixed = concepts([
    ['Quels sont les deux principaux constituants de l’air ?', 'Le diazote et le dioxygène', 'Le dioxygène et le dioxyde de carbone', 'Le diazote et la vapeur d’eau', 'Le dihydrogène et le dioxygène', 'Environ 78 % de diazote et 21 % de dioxygène en volume.'],
    ['Quel gaz de l’air entretient les combustions ?', 'Le dioxygène', 'Le diazote', 'Le dioxyde de carbone', 'L’argon', 'Le dioxygène est le comburant.'],
    ['Dans une combustion, comment appelle-t-on le corps qui brûle ?', 'Le combustible', 'Le comburant', 'Le produit', 'Le catalyseur', 'Le combustible (bois, charbon, butane) brûle dans le comburant (dioxygène).'],
    ['Quel test identifie le dioxyde de carbone ?', 'Il trouble l’eau de chaux', 'Il rallume une bûchette incandescente', 'Il bleuit le sulfate de cuivre anhydre', 'Il produit une détonation', 'L’eau de chaux devient laiteuse.'],
    ['Quel test identifie le dioxygène ?', 'Il rallume une bûchette présentant un point incandescent', 'Il trouble l’eau de chaux', 'Il éteint une flamme', 'Il détone à l’approche d’une flamme', 'Le dioxygène pur ravive la combustion.'],
    ['Quel est le produit de la combustion complète du carbone ?', 'Le dioxyde de carbone', 'Le monoxyde de carbone', 'L’eau', 'Le dioxygène', 'C + O<sub>2</sub> → CO<sub>2</sub>.'],
    ['Quels sont les produits de la combustion complète du butane ?', 'Le dioxyde de carbone et l’eau', 'Le carbone et le dioxygène', 'Le monoxyde de carbone seulement', 'Le diazote et l’eau', 'Un hydrocarbure brûle en donnant CO<sub>2</sub> et H<sub>2</sub>O.'],
    ['Quel gaz toxique peut se former lors d’une combustion incomplète ?', 'Le monoxyde de carbone', 'Le dioxygène', 'Le diazote', 'La vapeur d’eau', 'CO est inodore et mortel : bien aérer les pièces où l’on cuisine au gaz ou au charbon.'],
    ['Quel signe montre qu’une combustion de gaz est incomplète ?', 'Une flamme jaune qui dépose de la suie noire', 'Une flamme bleue sans fumée', 'L’absence de chaleur', 'Un bruit régulier', 'La suie est du carbone non brûlé.'],
    ['Quelle équation traduit la combustion complète du carbone ?', 'C + O<sub>2</sub> → CO<sub>2</sub>', 'C + O → CO<sub>2</sub>', 'C<sub>2</sub> + O<sub>2</sub> → 2 CO', 'CO<sub>2</sub> → C + O<sub>2</sub>', 'Un atome de carbone et une molécule de dioxygène donnent une molécule de CO<sub>2</sub>.'],
    ['Quelles sont les trois conditions nécessaires à une combustion (triangle du feu) ?', 'Un combustible, un comburant et une source de chaleur', 'De l’eau, de l’air et du sable', 'Un métal, un acide et de l’eau', 'Du bois, du vent et de la lumière', 'Supprimer un élément du triangle éteint le feu.'],
    ['Pourquoi ne doit-on pas éteindre un feu d’huile avec de l’eau ?', 'L’eau se vaporise brutalement et projette l’huile enflammée', 'L’eau est un combustible', 'L’eau alimente le dioxygène', 'L’huile est plus dense que l’eau', 'On étouffe le feu avec un couvercle ou un linge humide.'],
    ['Quelle est la formule du dioxygène ?', 'O<sub>2</sub>', 'O', 'CO<sub>2</sub>', 'H<sub>2</sub>O', 'La molécule de dioxygène contient deux atomes d’oxygène.'],
    ['Pendant la combustion d’une bougie sous une cloche, pourquoi la flamme finit-elle par s’éteindre ?', 'Le dioxygène de l’air enfermé est consommé', 'Le diazote est consommé', 'La cire devient liquide', 'La cloche refroidit la flamme', 'Sans comburant la combustion s’arrête.'],
    ['L’air est-il un corps pur ?', 'Non, c’est un mélange de gaz', 'Oui, c’est un gaz unique', 'Oui, c’est du dioxygène', 'Non, c’est un liquide', 'L’air est un mélange (diazote, dioxygène, argon, CO<sub>2</sub>…).'],
    ['Un litre d’air a une masse d’environ…', '1,3 g', '1 kg', '13 g', '0,013 g', 'L’air est pesant : environ 1,3 g par litre dans les conditions ordinaires.'],
  ]);
  return build(3009, 32, makers, fixed);
}

// ===========================================================================
// Troisième (f4)
// ===========================================================================
function t4Ohm() {
  const fig = figNamer('pct-f4-loi-d-ohm');
  const R_ = [10, 22, 33, 47, 50, 68, 100, 120, 150, 220, 330, 470, 1000];
  const makers = [
    (r) => { const R = pick(r, R_); const I = pick(r, [0.01, 0.02, 0.03, 0.05, 0.06, 0.1, 0.12, 0.2]);
      return numq({ k: 'ohmU', p: { R, I }, dec: 2, unit: 'V', val: R * I, wrong: [R / I, I / R, R * I * 1000],
        text: `Un conducteur ohmique de résistance R = ${R} Ω est traversé par I = ${fmt(I, 2)} A (figure). Quelle est la tension U à ses bornes (au centième) ?`,
        expl: `Loi d’Ohm : U = R × I = ${R} × ${fmt(I, 2)} = ${fmt(R * I, 2)} V.`, figure: fig(seriesCircuit([['A', ''], ['R', `R = ${R} Ω`]], 'G')) }); },
    (r) => { const R = pick(r, R_); const U = pick(r, [1.5, 3, 4.5, 6, 9, 12]);
      return numq({ k: 'ohmI', p: { U, R }, dec: 3, unit: 'A', val: U / R, wrong: [U * R, R / U, (U / R) * 1000],
        text: `On applique une tension de ${fmt(U, 1)} V aux bornes d’un conducteur ohmique de ${R} Ω. Quelle est l’intensité du courant ?`,
        expl: `I = U / R = ${fmt(U, 1)} / ${R} ≈ ${nz(U / R, 4)} A.` }); },
    (r) => { const R = pick(r, R_); const I = pick(r, [0.02, 0.04, 0.05, 0.1, 0.15, 0.2, 0.25]); const U = Math.round(R * I * 100) / 100;
      return numq({ k: 'ohmR', p: { U, I }, dec: 0, unit: 'Ω', val: U / I, wrong: [U * I, I / U, U / (I * 1000)],
        text: `Le voltmètre indique ${fmt(U, 2)} V aux bornes d’un conducteur ohmique et l’ampèremètre ${fmt(I, 2)} A (figure). Quelle est sa résistance ?`,
        expl: `R = U / I = ${fmt(U, 2)} / ${fmt(I, 2)} = ${fmt(U / I)} Ω.`, figure: fig(parallelCircuit([[['R', 'R']], [['V', '']]], ['A', ''], 'G')) }); },
    (r) => { const R = pick(r, [100, 150, 220, 330, 470, 680, 1000, 1500, 2200]); const U = pick(r, [3, 4.5, 5, 6, 9, 12]);
      return numq({ k: 'ohmImA', p: { U, R }, dec: 1, unit: 'mA', val: (1000 * U) / R, wrong: [U / R, (U * R) / 1000, R / U],
        text: `Quelle intensité, en milliampères (au dixième), traverse un conducteur ohmique de ${R} Ω soumis à ${fmt(U, 1)} V ?`,
        expl: `I = U / R = ${fmt(U, 1)} / ${R} = ${fmt(U / R, 4)} A = ${fmt((1000 * U) / R, 1)} mA.` }); },
    (r) => { const k = pick(r, [20, 40, 50, 80, 100, 200]); const U = pick(r, [2, 4, 5, 6, 8]);
      return numq({ k: 'ohmR', p: { U, I: U / k }, dec: 0, unit: 'Ω', val: k, wrong: [1 / k, U / k, k * U],
        text: `La caractéristique U = f(I) d’un dipôle est une droite passant par l’origine qui passe par le point (I = ${fmt(U / k, 3)} A ; U = ${U} V). Quelle est la résistance du dipôle ?`,
        expl: `La pente de la droite est R = U / I = ${U} / ${fmt(U / k, 3)} = ${k} Ω.` }); },
  ];
  const fixed = concepts([
    ['Quel est l’énoncé de la loi d’Ohm pour un conducteur ohmique ?', 'La tension à ses bornes est proportionnelle à l’intensité qui le traverse : U = R × I', 'L’intensité est la même en tout point du circuit', 'La tension est la même aux bornes de dipôles en dérivation', 'La puissance vaut U × I', 'Le coefficient de proportionnalité est la résistance R.'],
    ['Quelle est l’allure de la caractéristique U = f(I) d’un conducteur ohmique ?', 'Une droite passant par l’origine', 'Une courbe en cloche', 'Une droite horizontale', 'Une droite verticale', 'U et I sont proportionnels.'],
    ['Quel appareil mesure directement une résistance ?', 'L’ohmmètre', 'Le voltmètre', 'L’ampèremètre', 'Le wattmètre', 'On mesure R avec le dipôle hors du circuit.'],
    ['Dans un circuit série, si on augmente la résistance, l’intensité du courant…', 'diminue', 'augmente', 'reste la même', 'change de sens', 'Une résistance plus grande s’oppose davantage au passage du courant.'],
    ['Combien vaut 2,2 kΩ en ohms ?', '2 200 Ω', '220 Ω', '22 Ω', '22 000 Ω', '1 kΩ = 1 000 Ω.'],
    ['À quoi sert un conducteur ohmique placé en série avec une diode électroluminescente ?', 'À limiter l’intensité du courant qui la traverse', 'À augmenter la tension de la diode', 'À changer le sens du courant', 'À mesurer la tension', 'Il protège la DEL d’une intensité trop grande.'],
  ]);
  return build(4001, 38, makers, fixed);
}

const APPL = [['une lampe', [40, 60, 75, 100]], ['un téléviseur', [80, 120, 150]], ['un fer à repasser', [1000, 1200]], ['un ventilateur', [50, 60, 75]], ['un réfrigérateur', [150, 200]], ['un ordinateur portable', [45, 65, 90]], ['un chauffe-eau', [1500, 2000]]];
function t4Power() {
  const makers = [
    (r) => { const U = pick(r, [6, 12, 220, 230]); const I = pick(r, [0.2, 0.25, 0.5, 1.5, 2, 4.5, 5]);
      return numq({ k: 'pUI', p: { U, I }, dec: 1, unit: 'W', val: U * I, wrong: [U / I, I / U, U + I], text: `Un appareil fonctionne sous ${U} V et est traversé par ${fmt(I, 2)} A. Quelle est sa puissance ?`, expl: `P = U × I = ${U} × ${fmt(I, 2)} = ${fmt(U * I, 1)} W.` }); },
    (r) => { const U = pick(r, [220, 230]); const P = pick(r, [60, 100, 500, 1000, 1200, 1500, 2000, 2200]);
      return numq({ k: 'pIfromP', p: { P, U }, dec: 2, unit: 'A', val: P / U, wrong: [P * U, U / P, P / U / 1000], text: `Sur la plaque d’un appareil on lit « ${U} V – ${P} W ». Quelle intensité le traverse en fonctionnement normal (au centième) ?`, expl: `I = P / U = ${P} / ${U} ≈ ${fmt(P / U, 2)} A.` }); },
    (r) => { const [name, ps] = pick(r, APPL); const P = pick(r, ps); const h = pick(r, [2, 3, 4, 5, 6, 8]);
      return numq({ k: 'energyWh', p: { P, h }, dec: 0, unit: 'Wh', val: P * h, wrong: [P / h, (P * h) / 1000, P * h * 60], text: `Quelle énergie consomme ${name} de ${P} W qui fonctionne pendant ${h} h ? (en Wh)`, expl: `E = P × t = ${P} W × ${h} h = ${fmt(P * h)} Wh.` }); },
    (r) => { const [name, ps] = pick(r, APPL); const P = pick(r, ps); const h = pick(r, [2, 4, 5, 6, 10]); const days = 30;
      return numq({ k: 'energyKWh', p: { P, h, days }, dec: 1, unit: 'kWh', val: (P * h * days) / 1000, wrong: [(P * h) / 1000, P * h * days, (P * h * days) / 100], text: `${name[0].toUpperCase()}${name.slice(1)} de ${P} W fonctionne ${h} h par jour pendant ${days} jours. Quelle énergie consomme-t-il en kWh (au dixième) ?`.replace('Une lampe de', 'Une lampe de').replace('consomme-t-il', name.startsWith('une') ? 'consomme-t-elle' : 'consomme-t-il'),
        expl: `E = P × t = ${fmt(P / 1000, 3).replace(/,?0+$/, '')} kW × ${h * days} h = ${fmt((P * h * days) / 1000, 1)} kWh.` }); },
    (r) => { const P = pick(r, [60, 100, 500, 1000, 1500, 2000]); const t = pick(r, [10, 30, 60, 120, 300, 600]);
      return numq({ k: 'energyJ', p: { P, t }, dec: 0, unit: 'J', val: P * t, wrong: [P / t, (P * t) / 60, P * t * 60], text: `Quelle énergie électrique (en joules) reçoit un appareil de ${P} W en ${t} s ?`, expl: `E = P × t = ${P} × ${t} = ${fmt(P * t)} J.` }); },
    (r) => { const P = pick(r, [100, 500, 1000, 1500, 2000]); const h = pick(r, [1, 2, 3, 4]); const days = 30; const price = pick(r, [50, 75, 80, 100]);
      const kwh = (P * h * days) / 1000; const c = Math.round(kwh * price);
      return numq({ k: 'cost', p: { P, h, days, price }, dec: 0, unit: 'FCFA', val: c, wrong: [Math.round(P * h * days * price), Math.round((P * h * price) / 1000), Math.round(kwh * price * 10)],
        text: `Chez _name_, un appareil de ${P} W fonctionne ${h} h par jour pendant ${days} jours. Le kWh coûte ${price} FCFA. Quel est le coût de cette consommation ?`,
        expl: `E = ${fmt(P / 1000, 1)} kW × ${h * days} h = ${fmt(kwh, 1)} kWh ; coût = ${fmt(kwh, 1)} × ${price} = ${fmt(c)} FCFA.` }); },
  ];
  const fixed = concepts([
    ['Quelle est l’unité légale de puissance ?', 'Le watt (W)', 'Le joule (J)', 'Le kilowattheure (kWh)', 'Le volt (V)', 'La puissance s’exprime en watts.'],
    ['Quelle est l’unité légale de l’énergie ?', 'Le joule (J)', 'Le watt (W)', 'L’ampère (A)', 'Le newton (N)', 'Le kWh est une unité pratique : 1 kWh = 3,6 × 10<sup>6</sup> J.'],
    ['À combien de joules correspond 1 Wh ?', '3 600 J', '60 J', '1 000 J', '3,6 J', '1 Wh = 1 W × 3 600 s = 3 600 J.'],
    ['Quel appareil mesure l’énergie électrique consommée dans une maison ?', 'Le compteur électrique', 'Le disjoncteur', 'Le voltmètre', 'Le fusible', 'Le compteur affiche l’énergie en kWh.'],
    ['Que signifie l’indication « 220 V – 60 W » sur une lampe ?', 'Elle consomme 60 W quand elle est alimentée sous 220 V', 'Elle consomme 220 W sous 60 V', 'Elle produit 60 V', 'Elle est traversée par 60 A', 'Ce sont la tension et la puissance nominales.'],
    ['Quelle relation donne l’énergie électrique consommée par un appareil ?', 'E = P × t', 'E = P / t', 'E = U / I', 'E = P + t', 'L’énergie est le produit de la puissance par la durée de fonctionnement.'],
    ['Quel effet du courant est utilisé dans un fer à repasser ?', 'L’effet thermique (effet Joule)', 'L’effet magnétique', 'L’effet chimique', 'L’effet lumineux seulement', 'Le conducteur traversé par le courant s’échauffe.'],
    ['Pourquoi une surcharge d’une prise multiple est-elle dangereuse ?', 'L’intensité totale devient trop grande et échauffe les fils', 'La tension devient trop faible', 'Les appareils se mettent en série', 'Le courant change de sens', 'Les intensités des appareils en dérivation s’ajoutent.'],
  ]);
  return build(4002, 40, makers, fixed);
}

function t4Resist() {
  const fig = figNamer('pct-f4-resistances');
  const R_ = [10, 15, 20, 30, 40, 47, 60, 100, 120, 220];
  const makers = [
    (r) => { const n = int(r, 2, 3); const R = []; for (let i = 0; i < n; i++) R.push(pick(r, R_)); const s = R.reduce((a, b) => a + b, 0);
      return numq({ k: 'Rser', p: { R }, dec: 0, unit: 'Ω', val: s, wrong: [S.Rpar({ R }), s / n, R[0] * R[1]],
        text: `Quelle est la résistance équivalente des conducteurs ohmiques ${R.map((x) => `${x} Ω`).join(', ')} montés en série (figure) ?`, expl: `En série les résistances s’ajoutent : ${R.join(' + ')} = ${s} Ω.`,
        figure: fig(seriesCircuit(R.map((x, i) => ['R', `R${i + 1} = ${x} Ω`]), 'G')) }); },
    (r) => { const pairs = [[10, 10], [20, 20], [30, 60], [60, 30], [10, 40], [20, 30], [12, 6], [100, 100], [40, 60], [15, 30], [100, 25], [220, 220]]; const R = pick(r, pairs); const p = (R[0] * R[1]) / (R[0] + R[1]);
      return numq({ k: 'Rpar', p: { R }, dec: 1, unit: 'Ω', val: p, wrong: [R[0] + R[1], (R[0] + R[1]) / R[0] / R[1], Math.abs(R[0] - R[1]) || (R[0] * 2)],
        text: `Quelle est la résistance équivalente de ${R[0]} Ω et ${R[1]} Ω montés en dérivation (figure), au dixième ?`, expl: `1/R = 1/${R[0]} + 1/${R[1]}, donc R = ${R[0]} × ${R[1]} / (${R[0]} + ${R[1]}) = ${fmt(p, 1)} Ω.`,
        figure: fig(parallelCircuit([[['R', `${R[0]} Ω`]], [['R', `${R[1]} Ω`]]], null, 'G')) }); },
    (r) => { const R = [pick(r, R_), pick(r, R_)]; const U = pick(r, [6, 9, 12]); const I = U / (R[0] + R[1]);
      return numq({ k: 'ohmI', p: { U, R: R[0] + R[1] }, dec: 3, unit: 'A', val: I, wrong: [U / R[0], U / R[1], U * (R[0] + R[1]) / 1000], text: `Deux conducteurs ohmiques de ${R[0]} Ω et ${R[1]} Ω sont en série sous une tension de ${U} V. Quelle est l’intensité du courant ?`,
        expl: `R<sub>éq</sub> = ${R[0] + R[1]} Ω ; I = ${U} / ${R[0] + R[1]} ≈ ${nz(I, 4)} A.`, figure: fig(seriesCircuit([['R', `${R[0]} Ω`], ['R', `${R[1]} Ω`], ['A', '']], `${U} V`)) }); },
  ];
  const fixed = concepts([
    ['Quand on ajoute un conducteur ohmique en série dans un circuit, la résistance totale…', 'augmente', 'diminue', 'ne change pas', 'devient nulle', 'En série, R<sub>éq</sub> = R<sub>1</sub> + R<sub>2</sub> + …'],
    ['La résistance équivalente de deux résistances en dérivation est…', 'plus petite que la plus petite des deux', 'plus grande que la plus grande', 'égale à leur somme', 'égale à leur produit', '1/R = 1/R<sub>1</sub> + 1/R<sub>2</sub>.'],
  ]);
  return build(4003, 30, makers, fixed);
}

function t4Pressure() {
  const fig = figNamer('pct-f4-pression');
  const LQ = [['eau', 1000], ['eau de mer', 1030], ['huile', 900], ['mercure', 13600]];
  const makers = [
    (r) => { const F = pick(r, [50, 100, 200, 300, 500, 600, 800, 1200]); const S = pick(r, [0.01, 0.02, 0.05, 0.1, 0.2, 0.25, 0.5]);
      return numq({ k: 'press', p: { F, S }, dec: 0, unit: 'Pa', val: F / S, wrong: [F * S, S / F, F / (S * 10000)], text: `Une force pressante de ${F} N s’exerce perpendiculairement sur une surface de ${fmt(S, 2)} m<sup>2</sup>. Quelle est la pression ?`, expl: `p = F / S = ${F} / ${fmt(S, 2)} = ${fmt(F / S)} Pa.` }); },
    (r) => { const m = pick(r, [40, 50, 60, 70, 80]); const Scm = pick(r, [100, 150, 200, 250, 400]); const S = Scm / 10000;
      return numq({ k: 'pressMass', p: { m, S }, dec: 0, unit: 'Pa', val: (m * 10) / S, wrong: [(m * 10) / Scm, m / S, (m * 10 * Scm) / 10000], text: `_name_ a une masse de ${m} kg et se tient debout ; la surface de contact de ses chaussures avec le sol vaut ${Scm} cm<sup>2</sup>. Quelle pression exerce-t-il sur le sol ? (g = 10 N/kg)`, expl: `F = P = ${m} × 10 = ${m * 10} N ; S = ${Scm} cm<sup>2</sup> = ${fmt(S, 3)} m<sup>2</sup> ; p = ${m * 10} / ${fmt(S, 3)} = ${fmt((m * 10) / S)} Pa.` }); },
    (r) => { const p = pick(r, [2000, 5000, 10000, 25000, 100000]); const S = pick(r, [0.01, 0.02, 0.04, 0.5, 2]);
      return numq({ k: 'pressForce', p: { p, S }, dec: 0, unit: 'N', val: p * S, wrong: [p / S, S / p, p * S * 10000], text: `Une pression de ${fmt(p)} Pa s’exerce sur une surface de ${fmt(S, 2).replace(/,00$/, '')} m<sup>2</sup>. Quelle est la force pressante ?`, expl: `F = p × S = ${fmt(p)} × ${fmt(S, 2).replace(/,00$/, '')} = ${fmt(p * S)} N.` }); },
    (r) => { const [name, rho] = pick(r, LQ.slice(0, 3)); const h = pick(r, [0.5, 1, 2, 3, 5, 10, 20]);
      return numq({ k: 'hydro', p: { rho, h }, dec: 0, unit: 'Pa', val: rho * 10 * h, wrong: [rho * h, (rho * 10) / h, rho * 10 * h * 100], text: `Quelle est la pression due à l’${name} (ρ = ${fmt(rho)} kg/m<sup>3</sup>) au point M situé à ${fmt(h, 1).replace(',0', '')} m de profondeur (figure) ? (g = 10 N/kg)`.replace('l’huile', 'l’huile').replace('l’eau de mer', 'l’eau de mer'),
        expl: `p = ρ × g × h = ${fmt(rho)} × 10 × ${fmt(h, 1).replace(',0', '')} = ${fmt(rho * 10 * h)} Pa.`, figure: fig(liquidDepth(`h = ${fmt(h, 1).replace(',0', '')} m`, name)) }); },
    (r) => { const h = pick(r, [1, 2, 5, 10, 15, 20, 30]);
      return numq({ k: 'hydroTot', p: { rho: 1000, h }, dec: 0, unit: 'Pa', val: 100000 + 10000 * h, wrong: [10000 * h, 100000, 100000 + 1000 * h], text: `Un plongeur est à ${h} m sous la surface d’un lac. La pression atmosphérique vaut 100 000 Pa. Quelle est la pression totale qu’il subit ? (ρ<sub>eau</sub> = 1 000 kg/m<sup>3</sup>, g = 10 N/kg)`, expl: `p = p<sub>atm</sub> + ρgh = 100 000 + 1 000 × 10 × ${h} = ${fmt(100000 + 10000 * h)} Pa.` }); },
  ];
  const fixed = concepts([
    ['Quelle est l’unité légale de pression ?', 'Le pascal (Pa)', 'Le newton (N)', 'Le bar seulement', 'Le joule (J)', '1 Pa = 1 N/m<sup>2</sup> ; 1 bar = 100 000 Pa.'],
    ['Quelle relation définit la pression ?', 'p = F / S', 'p = F × S', 'p = S / F', 'p = m × g', 'La pression est la force pressante par unité de surface.'],
    ['Pourquoi les skis empêchent-ils de s’enfoncer dans la neige ?', 'Ils augmentent la surface pressée, donc diminuent la pression', 'Ils diminuent le poids du skieur', 'Ils augmentent la pression', 'Ils réchauffent la neige', 'À force égale, plus la surface est grande, plus la pression est faible.'],
    ['Pourquoi un couteau bien aiguisé coupe-t-il mieux ?', 'La surface de contact est plus petite, donc la pression est plus grande', 'Il est plus lourd', 'Il exerce une force plus petite', 'Il est plus froid', 'p = F / S augmente quand S diminue.'],
    ['Quel appareil mesure la pression atmosphérique ?', 'Le baromètre', 'Le thermomètre', 'L’hygromètre', 'L’anémomètre', 'Le manomètre mesure la pression d’un gaz enfermé.'],
    ['Dans un liquide au repos, la pression…', 'augmente avec la profondeur', 'diminue avec la profondeur', 'est la même partout', 'est nulle au fond', 'p = p<sub>atm</sub> + ρgh.'],
    ['Combien vaut 1 bar en pascals ?', '100 000 Pa', '1 000 Pa', '10 Pa', '1 000 000 Pa', '1 bar = 10<sup>5</sup> Pa ; la pression atmosphérique normale vaut environ 1 013 hPa.'],
    ['Dans des vases communicants contenant un même liquide au repos, les surfaces libres sont…', 'dans un même plan horizontal', 'à des hauteurs différentes', 'inclinées', 'toujours à la même hauteur que le fond', 'C’est le principe des vases communicants (château d’eau).'],
  ]);
  return build(4004, 35, makers, fixed);
}

function t4Lenses() {
  const fig = figNamer('pct-f4-lentilles');
  const makers = [
    (r) => { const fcm = pick(r, [5, 10, 20, 25, 50, 12.5, 40]);
      return numq({ k: 'vergence', p: { fcm }, dec: 0, unit: 'δ', val: 100 / fcm, wrong: [fcm, 1 / fcm, fcm / 100], text: `Quelle est la vergence d’une lentille convergente de distance focale ${fmt(fcm, 1).replace(',0', '')} cm ?`, expl: `C = 1 / f, avec f en mètres : C = 1 / ${fmt(fcm / 100, 3).replace(/0+$/, '')} = ${nz(100 / fcm, 2)} δ.` }); },
    (r) => { const C = pick(r, [2, 4, 5, 8, 10, 20, 25]);
      return numq({ k: 'focal', p: { C }, dec: 1, unit: 'cm', val: 100 / C, wrong: [C, 1 / C, C * 10], text: `Une lentille convergente a une vergence de ${C} δ. Quelle est sa distance focale ?`, expl: `f = 1 / C = 1 / ${C} = ${fmt(1 / C, 3)} m = ${fmt(100 / C, 1)} cm.` }); },
    (r) => { const f = pick(r, [2, 3, 4, 5]); const k = pick(r, [0.5, 1.5, 2, 3]); const oa = -f * k * 10; const fcm = f * 10;
      const where = k < 1 ? 'Entre F et la lentille' : k < 2 ? 'Entre F et 2F (avant F)' : k === 2 ? 'Exactement en 2F' : 'Au-delà de 2F';
      const nature = k < 1 ? 'Virtuelle, droite et plus grande que l’objet' : k < 2 ? 'Réelle, renversée et plus grande que l’objet' : k === 2 ? 'Réelle, renversée et de même taille que l’objet' : 'Réelle, renversée et plus petite que l’objet';
      const all = ['Virtuelle, droite et plus grande que l’objet', 'Réelle, renversée et plus grande que l’objet', 'Réelle, renversée et de même taille que l’objet', 'Réelle, renversée et plus petite que l’objet', 'Virtuelle, renversée et plus petite que l’objet'];
      return { question: `La figure montre un objet AB à ${fmt(-oa)} cm d’une lentille convergente de distance focale ${fcm} cm. Quelles sont les caractéristiques de l’image A′B′ ?`,
        answers: [nature, ...all.filter((x) => x !== nature).slice(0, 3)], explanation: `${where} : ${nature.toLowerCase()}. Le rayon passant par O n’est pas dévié ; celui parallèle à l’axe ressort par F′.`, figure: fig(lensDiagram(oa, fcm, true, 2)) }; },
  ];
  const fixed = concepts([
    ['Comment reconnaît-on au toucher une lentille convergente ?', 'Ses bords sont plus minces que son centre', 'Ses bords sont plus épais que son centre', 'Elle est plane des deux côtés', 'Elle est plus lourde', 'Lentille à bords minces = convergente ; à bords épais = divergente.'],
    ['Que devient un rayon parallèle à l’axe optique après une lentille convergente ?', 'Il passe par le foyer image F′', 'Il passe par le centre optique', 'Il reste parallèle à l’axe', 'Il revient en arrière', 'C’est la définition du foyer image.'],
    ['Que devient un rayon passant par le centre optique O d’une lentille ?', 'Il n’est pas dévié', 'Il passe par F′', 'Il devient parallèle à l’axe', 'Il est réfléchi', 'Au voisinage du centre, la lentille se comporte comme une lame à faces parallèles.'],
    ['Quelle est l’unité de la vergence ?', 'La dioptrie (δ)', 'Le mètre (m)', 'Le degré (°)', 'Le candela (cd)', 'C = 1 / f avec f en mètres ; 1 δ = 1 m<sup>−1</sup>.'],
    ['La vergence d’une lentille divergente est…', 'négative', 'positive', 'nulle', 'infinie', 'Une lentille divergente a une distance focale (algébrique) négative.'],
    ['Quel défaut de l’œil corrige-t-on avec des lentilles divergentes ?', 'La myopie', 'L’hypermétropie', 'La presbytie', 'Le daltonisme', 'L’œil myope est trop convergent.'],
    ['Quel défaut de l’œil corrige-t-on avec des lentilles convergentes ?', 'L’hypermétropie', 'La myopie', 'L’astigmatisme seulement', 'Le daltonisme', 'L’œil hypermétrope n’est pas assez convergent.'],
    ['Dans l’œil, quel élément joue le rôle de la lentille convergente ?', 'Le cristallin', 'La rétine', 'La pupille', 'Le nerf optique', 'La rétine joue le rôle de l’écran.'],
    ['Où se forme l’image d’un objet très éloigné donnée par une lentille convergente ?', 'Dans le plan focal image (en F′)', 'Au centre optique', 'Au foyer objet F', 'À l’infini', 'Les rayons venant de l’infini convergent au foyer image.'],
    ['Qu’appelle-t-on la loupe ?', 'Une lentille convergente utilisée avec l’objet entre F et la lentille', 'Une lentille divergente', 'Un miroir plan', 'Un prisme', 'L’image est alors virtuelle, droite et agrandie.'],
  ]);
  return build(4005, 32, makers, fixed);
}

const ATOMS = [['hydrogène', 'H', 1, 1], ['carbone', 'C', 6, 12], ['azote', 'N', 7, 14], ['oxygène', 'O', 8, 16], ['sodium', 'Na', 11, 23], ['magnésium', 'Mg', 12, 24], ['aluminium', 'Al', 13, 27], ['soufre', 'S', 16, 32], ['chlore', 'Cl', 17, 35], ['potassium', 'K', 19, 39], ['calcium', 'Ca', 20, 40], ['fer', 'Fe', 26, 56], ['cuivre', 'Cu', 29, 64], ['zinc', 'Zn', 30, 65]];
const IONS = [['Na', 11, 1, 'sodium'], ['K', 19, 1, 'potassium'], ['Mg', 12, 2, 'magnésium'], ['Ca', 20, 2, 'calcium'], ['Al', 13, 3, 'aluminium'], ['Cl', 17, -1, 'chlorure'], ['O', 8, -2, 'oxyde'], ['S', 16, -2, 'sulfure'], ['Fe', 26, 2, 'fer II'], ['Fe', 26, 3, 'fer III'], ['Cu', 29, 2, 'cuivre II'], ['Zn', 30, 2, 'zinc']];
const chargeSup = (c) => (c === 1 ? '+' : c === -1 ? '−' : c > 0 ? `${c}+` : `${-c}−`);
function t4Atoms() {
  const makers = [
    (r) => { const [name, sym, Z] = pick(r, ATOMS); return numq({ k: 'electrons', p: { Z, charge: 0 }, dec: 0, unit: 'électrons', val: Z, wrong: [Z + 1, Z * 2, Z - 1], text: `L’atome ${de(name)} (${sym}) a pour numéro atomique Z = ${Z}. Combien d’électrons possède-t-il ?`, expl: `Un atome est électriquement neutre : il a autant d’électrons que de protons, soit ${Z}.` }); },
    (r) => { const [sym, Z, c, name] = pick(r, IONS); const e = Z - c; return numq({ k: 'electrons', p: { Z, charge: c }, dec: 0, unit: 'électrons', val: e, wrong: [Z + c, Z, Z - 2 * c], text: `Combien d’électrons possède l’ion ${name} ${sym}<sup>${chargeSup(c)}</sup> (Z = ${Z}) ?`, expl: `L’ion ${sym}<sup>${chargeSup(c)}</sup> a ${c > 0 ? `perdu ${c}` : `gagné ${-c}`} électron${Math.abs(c) > 1 ? 's' : ''} : ${Z} ${c > 0 ? '−' : '+'} ${Math.abs(c)} = ${e}.` }); },
    (r) => { const [name, sym, Z, A] = pick(r, ATOMS); return numq({ k: 'neutrons', p: { A, Z }, dec: 0, unit: 'neutrons', val: A - Z, wrong: [A, Z, A + Z], text: `Le noyau de l’atome ${de(name)} contient ${A} nucléons et ${Z} protons. Combien contient-il de neutrons ?`, expl: `N = A − Z = ${A} − ${Z} = ${A - Z}.` }); },
    (r) => { const [sym, Z, c] = pick(r, IONS); const e = Z - c; return { question: `Un ion monoatomique issu de l’atome ${sym} (Z = ${Z}) possède ${e} électrons. Quelle est sa formule ?`, answers: [`${sym}<sup>${chargeSup(c)}</sup>`, `${sym}<sup>${chargeSup(-c)}</sup>`, `${sym}<sup>${chargeSup(c + (c > 0 ? 1 : -1))}</sup>`, sym], check: { k: 'ionF', p: { sym, Z, e } },
      explanation: `Charge = ${Z} − ${e} = ${c > 0 ? '+' : ''}${c} (en charge élémentaire) : ${c > 0 ? 'il a perdu' : 'il a gagné'} ${Math.abs(c)} électron${Math.abs(c) > 1 ? 's' : ''}.` }; },
  ];
  const fixed = concepts([
    ['De quoi est constitué un atome ?', 'D’un noyau chargé positivement et d’électrons chargés négativement', 'Uniquement d’électrons', 'D’ions positifs et négatifs', 'De molécules', 'Le noyau (protons et neutrons) est entouré d’un nuage d’électrons.'],
    ['Pourquoi un atome est-il électriquement neutre ?', 'Il a autant de protons que d’électrons', 'Il n’a pas de charges', 'Il a autant de neutrons que de protons', 'Ses électrons sont neutres', 'La charge du noyau compense celle des électrons.'],
    ['Un ion positif (cation) provient d’un atome qui a…', 'perdu un ou plusieurs électrons', 'gagné un ou plusieurs électrons', 'perdu des protons', 'gagné des protons', 'Il a alors plus de protons que d’électrons.'],
    ['Un ion négatif (anion) provient d’un atome qui a…', 'gagné un ou plusieurs électrons', 'perdu un ou plusieurs électrons', 'gagné des neutrons', 'perdu des protons', 'Ex. : Cl + e<sup>−</sup> → Cl<sup>−</sup>.'],
    ['Quelle est la formule de l’ion chlorure ?', 'Cl<sup>−</sup>', 'Cl<sup>+</sup>', 'Cl<sub>2</sub>', 'Cl<sup>2−</sup>', 'Le chlore gagne un électron.'],
    ['Quelle est la formule de l’ion sulfate ?', 'SO<sub>4</sub><sup>2−</sup>', 'SO<sub>4</sub><sup>−</sup>', 'SO<sub>3</sub><sup>2−</sup>', 'S<sup>2−</sup>', 'C’est un ion polyatomique portant deux charges négatives.'],
    ['Quelle est la formule de l’ion hydroxyde ?', 'HO<sup>−</sup>', 'H<sup>+</sup>', 'H<sub>3</sub>O<sup>+</sup>', 'O<sup>2−</sup>', 'Les ions hydroxyde caractérisent les solutions basiques.'],
    ['Quel réactif met en évidence les ions chlorure ?', 'Le nitrate d’argent (précipité blanc qui noircit à la lumière)', 'La soude (précipité bleu)', 'L’eau de chaux', 'Le sulfate de cuivre anhydre', 'Ag<sup>+</sup> + Cl<sup>−</sup> → AgCl.'],
    ['La soude donne un précipité bleu avec quel ion ?', 'Cu<sup>2+</sup>', 'Fe<sup>2+</sup>', 'Fe<sup>3+</sup>', 'Cl<sup>−</sup>', 'Fe<sup>2+</sup> donne un précipité vert, Fe<sup>3+</sup> un précipité rouille.'],
    ['La soude donne un précipité vert avec quel ion ?', 'Fe<sup>2+</sup>', 'Cu<sup>2+</sup>', 'Fe<sup>3+</sup>', 'Zn<sup>2+</sup>', 'Hydroxyde de fer II : précipité vert.'],
    ['La soude donne un précipité rouille avec quel ion ?', 'Fe<sup>3+</sup>', 'Fe<sup>2+</sup>', 'Cu<sup>2+</sup>', 'Na<sup>+</sup>', 'Hydroxyde de fer III : précipité rouille.'],
    ['Pourquoi une solution ionique conduit-elle le courant électrique ?', 'Elle contient des ions qui se déplacent', 'Elle contient des électrons libres', 'Elle contient des molécules d’eau', 'Elle est transparente', 'Dans une solution, le courant est dû au déplacement des ions.'],
    ['Une solution ionique est-elle électriquement neutre ?', 'Oui, les charges des cations compensent celles des anions', 'Non, elle est toujours positive', 'Non, elle est toujours négative', 'Seulement si elle est acide', 'Ex. : dans le chlorure de sodium, autant de Na<sup>+</sup> que de Cl<sup>−</sup>.'],
    ['Quelle est la formule du chlorure de sodium en solution ?', '(Na<sup>+</sup> + Cl<sup>−</sup>)', '(Na<sup>−</sup> + Cl<sup>+</sup>)', 'NaCl<sub>2</sub>', '(Na<sup>2+</sup> + 2 Cl<sup>−</sup>)', 'Un ion sodium pour un ion chlorure.'],
  ]);
  return build(4006, 40, makers, fixed);
}
S.ionF = (p) => { const c = p.Z - p.e; return `${p.sym}<sup>${c === 1 ? '+' : c === -1 ? '−' : c > 0 ? `${c}+` : `${-c}−`}</sup>`; };

const FUELS = [['méthane', 'CH<sub>4</sub> + 2 O<sub>2</sub> → CO<sub>2</sub> + 2 H<sub>2</sub>O', 1, 2, 1], ['propane', 'C<sub>3</sub>H<sub>8</sub> + 5 O<sub>2</sub> → 3 CO<sub>2</sub> + 4 H<sub>2</sub>O', 1, 5, 3], ['butane', '2 C<sub>4</sub>H<sub>10</sub> + 13 O<sub>2</sub> → 8 CO<sub>2</sub> + 10 H<sub>2</sub>O', 2, 13, 8], ['éthylène (éthène)', 'C<sub>2</sub>H<sub>4</sub> + 3 O<sub>2</sub> → 2 CO<sub>2</sub> + 2 H<sub>2</sub>O', 1, 3, 2]];
function t4Combustion() {
  const makers = [
    (r) => { const [name, eq, fuel, o2] = pick(r, FUELS); const V = pick(r, [2, 4, 5, 10, 12, 20, 30]);
      return numq({ k: 'combO2', p: { V, o2, fuel }, dec: 0, unit: 'L', val: (V * o2) / fuel, wrong: [V, (V * fuel) / o2, V * o2], text: `Combustion complète ${du(le(name))} : ${eq}. Quel volume de dioxygène faut-il pour brûler ${V} L ${de(name)} (volumes mesurés dans les mêmes conditions) ?`, expl: `Les volumes de gaz sont proportionnels aux coefficients : V(O<sub>2</sub>) = ${V} × ${o2} / ${fuel} = ${fmt((V * o2) / fuel)} L.` }); },
    (r) => { const [name, eq, fuel, , co2] = pick(r, FUELS); const V = pick(r, [2, 4, 6, 10, 15, 25]);
      return numq({ k: 'combCO2', p: { V, co2, fuel }, dec: 0, unit: 'L', val: (V * co2) / fuel, wrong: [V, (V * fuel) / co2 === V ? V * 2 : (V * fuel) / co2, V * co2 * 2], text: `Quel volume de dioxyde de carbone produit la combustion complète de ${V} L ${de(name)} ? Équation : ${eq}.`, expl: `V(CO<sub>2</sub>) = ${V} × ${co2} / ${fuel} = ${fmt((V * co2) / fuel)} L.` }); },
    (r) => { const [name, eq, fuel, o2] = pick(r, FUELS); const V = pick(r, [1, 2, 4, 5]);
      return numq({ k: 'combO2', p: { V: V * 5, o2, fuel }, dec: 0, unit: 'L', val: (V * 5 * o2) / fuel, wrong: [(V * o2) / fuel, V * 5, (V * 5 * o2) / fuel / 5], text: `On brûle ${V} L ${de(name)} (${eq}). Quel volume d’air (qui contient 1/5 de dioxygène) faut-il au minimum ?`, expl: `V(O<sub>2</sub>) = ${V} × ${o2} / ${fuel} = ${fmt((V * o2) / fuel, 1)} L ; V(air) = 5 × V(O<sub>2</sub>) = ${nz((V * 5 * o2) / fuel, 1)} L.` }); },
  ];
  const fixed = concepts([
    ['Quelle est la formule du méthane ?', 'CH<sub>4</sub>', 'C<sub>2</sub>H<sub>6</sub>', 'C<sub>4</sub>H<sub>10</sub>', 'CO<sub>2</sub>', 'Le méthane est le principal constituant du gaz naturel.'],
    ['Quelle est la formule du butane, gaz des bouteilles domestiques ?', 'C<sub>4</sub>H<sub>10</sub>', 'C<sub>3</sub>H<sub>8</sub>', 'CH<sub>4</sub>', 'C<sub>4</sub>H<sub>8</sub>', 'Le butane compte 4 atomes de carbone.'],
    ['Qu’est-ce qu’un hydrocarbure ?', 'Un composé formé uniquement de carbone et d’hydrogène', 'Un composé de carbone, d’hydrogène et d’oxygène', 'Un mélange d’eau et de carbone', 'Un métal', 'Ex. : méthane, propane, butane.'],
    ['Quelle équation est correctement équilibrée ?', 'CH<sub>4</sub> + 2 O<sub>2</sub> → CO<sub>2</sub> + 2 H<sub>2</sub>O', 'CH<sub>4</sub> + O<sub>2</sub> → CO<sub>2</sub> + H<sub>2</sub>O', 'CH<sub>4</sub> + 2 O<sub>2</sub> → CO<sub>2</sub> + H<sub>2</sub>O', 'CH<sub>4</sub> + 3 O<sub>2</sub> → CO<sub>2</sub> + 2 H<sub>2</sub>O', '1 C, 4 H et 4 O de chaque côté.'],
    ['Quel gaz produit par les combustions contribue à l’effet de serre ?', 'Le dioxyde de carbone', 'Le dioxygène', 'Le diazote', 'Le dihydrogène', 'L’augmentation du CO<sub>2</sub> renforce l’effet de serre.'],
    ['Quel est le danger d’un réchaud à gaz dans une pièce fermée ?', 'L’intoxication au monoxyde de carbone', 'L’excès de dioxygène', 'Le refroidissement de la pièce', 'La production de diazote', 'Le manque d’air rend la combustion incomplète.'],
    ['La combustion est une transformation…', 'chimique qui libère de l’énergie thermique', 'physique sans nouvelle substance', 'qui absorbe de la chaleur', 'qui ne concerne que les métaux', 'De nouvelles substances se forment et de la chaleur est dégagée.'],
    ['La combustion du fer dans le dioxygène donne…', 'de l’oxyde magnétique de fer Fe<sub>3</sub>O<sub>4</sub>', 'du dioxyde de carbone', 'de l’eau', 'du chlorure de fer', '3 Fe + 2 O<sub>2</sub> → Fe<sub>3</sub>O<sub>4</sub>.'],
  ]);
  return build(4007, 34, makers, fixed);
}

function t4Acids() {
  const makers = [
    (r) => { const c = pick(r, [2, 5, 10, 20, 40]); const v = pick(r, [10, 20, 25, 50]); const V = v * pick(r, [2, 4, 5, 10]);
      return numq({ k: 'dilution', p: { c, v, V }, dec: 2, unit: 'g/L', val: (c * v) / V, wrong: [(c * V) / v, c, c / 2], text: `On prélève ${v} mL d’une solution de concentration massique ${c} g/L et on complète avec de l’eau jusqu’à ${V} mL. Quelle est la nouvelle concentration massique (au centième) ?`, expl: `La masse de soluté se conserve : C′ = C × v / V = ${c} × ${v} / ${V} = ${fmt((c * v) / V, 2)} g/L.` }); },
    (r) => { const m = pick(r, [2, 4, 5, 8, 10, 20, 25]); const V = pick(r, [0.1, 0.2, 0.25, 0.5, 1, 2]);
      return numq({ k: 'cmass', p: { m, V }, dec: 1, unit: 'g/L', val: m / V, wrong: [m * V, V / m, m / (V * 1000)], text: `On dissout ${m} g de sel dans de l’eau pour obtenir ${fmt(V, 2).replace(/,?0+$/, '')} L de solution. Quelle est la concentration massique ?`, expl: `C<sub>m</sub> = m / V = ${m} / ${fmt(V, 2).replace(/,?0+$/, '')} = ${fmt(m / V, 1)} g/L.` }); },
    (r) => { const c = pick(r, [5, 10, 20, 40, 50]); const V = pick(r, [0.1, 0.25, 0.5, 2]);
      return numq({ k: 'msolute', p: { c, V }, dec: 1, unit: 'g', val: c * V, wrong: [c / V, V / c, c * V * 1000], text: `Quelle masse de soluté faut-il dissoudre pour préparer ${fmt(V, 2).replace(/,?0+$/, '')} L de solution à ${c} g/L ?`, expl: `m = C<sub>m</sub> × V = ${c} × ${fmt(V, 2).replace(/,?0+$/, '')} = ${fmt(c * V, 1)} g.` }); },
  ];
  const fixed = concepts([
    ['Quand on dilue une solution basique avec de l’eau, son pH…', 'diminue en se rapprochant de 7', 'augmente', 'devient inférieur à 7', 'reste égal', 'La solution devient moins basique.'],
    ['Quel métal n’est pas attaqué par l’acide chlorhydrique dilué ?', 'Le cuivre', 'Le fer', 'Le zinc', 'L’aluminium', 'Le cuivre résiste à l’acide chlorhydrique.'],
    ['Quels ions se forment quand l’acide chlorhydrique attaque le fer ?', 'Fe<sup>2+</sup>', 'Fe<sup>3+</sup>', 'Cu<sup>2+</sup>', 'Zn<sup>2+</sup>', 'Fe + 2 H<sup>+</sup> → Fe<sup>2+</sup> + H<sub>2</sub>.'],
    ['Quel est le test caractéristique du dihydrogène ?', 'Une légère détonation à l’approche d’une flamme', 'Le trouble de l’eau de chaux', 'Le ravivement d’une bûchette', 'Le bleuissement du sulfate de cuivre', 'Le dihydrogène brûle dans l’air avec une petite détonation.'],
    ['Que se forme-t-il lors de la réaction entre l’acide chlorhydrique et la soude ?', 'De l’eau salée (chlorure de sodium dissous)', 'Du dihydrogène', 'Du dioxyde de carbone', 'Du cuivre', 'H<sup>+</sup> + HO<sup>−</sup> → H<sub>2</sub>O ; il reste Na<sup>+</sup> et Cl<sup>−</sup>.'],
    ['Que signifie le pictogramme « corrosif » sur un flacon ?', 'Le produit détruit les tissus vivants et attaque les métaux', 'Le produit est inflammable', 'Le produit est explosif', 'Le produit est inoffensif', 'Les acides et bases concentrés sont corrosifs.'],
  ]);
  return build(4008, 30, makers, fixed);
}

export function topics() {
  const T = (cls, id, file, topic, questions) => ({ class: cls, id, file, topic, questions });
  return [
    T('f3', 3001, 'melanges-et-corps-purs', 'Matière: Mélanges et corps purs', t3Mixtures()),
    T('f3', 3002, 'la-masse-volumique', 'Matière: La masse volumique', t3Density()),
    T('f3', 3003, 'atomes-et-molecules', 'Matière: Atomes, molécules et formules', t3Atoms()),
    T('f3', 3004, 'circuits-serie-et-derivation', 'Électricité: Intensité et tension en série et en dérivation', t3Circuits()),
    T('f3', 3007, 'la-lumiere-et-sa-propagation', 'Optique: Sources de lumière et propagation rectiligne', t3Light()),
    T('f3', 3008, 'les-forces-et-le-poids', 'Mécanique: Les forces et le poids', t3Forces()),
    T('f3', 3009, 'l-air-et-les-combustions', 'Chimie: L’air et les combustions', t3Air()),
    T('f3', 3010, 'grandeurs-et-unites', 'Mesures: Grandeurs physiques et unités', t3Units()),
    T('f4', 4001, 'la-loi-d-ohm', 'Électricité: La loi d’Ohm', t4Ohm()),
    T('f4', 4002, 'puissance-et-energie-electriques', 'Électricité: Puissance et énergie électriques', t4Power()),
    T('f4', 4003, 'associations-de-resistances', 'Électricité: Associations de conducteurs ohmiques', t4Resist()),
    T('f4', 4004, 'la-pression', 'Mécanique: La pression', t4Pressure()),
    T('f4', 4005, 'les-lentilles', 'Optique: Les lentilles minces', t4Lenses()),
    T('f4', 4006, 'atomes-et-ions', 'Chimie: Atomes et ions', t4Atoms()),
    T('f4', 4007, 'combustion-des-hydrocarbures', 'Chimie: Combustion des hydrocarbures', t4Combustion()),
    T('f4', 4008, 'acides-bases-et-dilution', 'Chimie: Acides, bases, dilution et concentration', t4Acids()),
  ];
}
