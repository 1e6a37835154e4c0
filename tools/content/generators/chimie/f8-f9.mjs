// Chimie of Terminale C and D (f8, f9): reaction rates, pH, acid/base couples
// and pKa, acid-base titrations, esterification, α-amino acids.
import { build, concepts, choices, numq, qty, pick, int, fmt, nz, sz, de, le, figNamer, titration } from '../kit/physique-chimie.mjs';
import { ucfirst } from '../kit/french.mjs';

export const subject = 'Chimie';
const lg = Math.log10;

const COUPLES = [
  ['acide éthanoïque', 'CH<sub>3</sub>COOH', 'ion éthanoate', 'CH<sub>3</sub>COO<sup>−</sup>', 4.8], ['acide méthanoïque', 'HCOOH', 'ion méthanoate', 'HCOO<sup>−</sup>', 3.8],
  ['ion ammonium', 'NH<sub>4</sub><sup>+</sup>', 'ammoniac', 'NH<sub>3</sub>', 9.2], ['acide benzoïque', 'C<sub>6</sub>H<sub>5</sub>COOH', 'ion benzoate', 'C<sub>6</sub>H<sub>5</sub>COO<sup>−</sup>', 4.2],
  ['acide fluorhydrique', 'HF', 'ion fluorure', 'F<sup>−</sup>', 3.2], ['acide hypochloreux', 'HClO', 'ion hypochlorite', 'ClO<sup>−</sup>', 7.5],
  ['ion méthylammonium', 'CH<sub>3</sub>NH<sub>3</sub><sup>+</sup>', 'méthylamine', 'CH<sub>3</sub>NH<sub>2</sub>', 10.7],
];
const ACIDS = [['méthanoïque', 'méthanoate', 'HCOOH', 'H', 46], ['éthanoïque', 'éthanoate', 'CH<sub>3</sub>COOH', 'CH<sub>3</sub>', 60], ['propanoïque', 'propanoate', 'CH<sub>3</sub>CH<sub>2</sub>COOH', 'CH<sub>3</sub>CH<sub>2</sub>', 74], ['butanoïque', 'butanoate', 'CH<sub>3</sub>(CH<sub>2</sub>)<sub>2</sub>COOH', 'CH<sub>3</sub>(CH<sub>2</sub>)<sub>2</sub>', 88]];
const ALCS = [['méthanol', 'méthyle', 'CH<sub>3</sub>', 32], ['éthanol', 'éthyle', 'CH<sub>2</sub>CH<sub>3</sub>', 46], ['propan-1-ol', 'propyle', 'CH<sub>2</sub>CH<sub>2</sub>CH<sub>3</sub>', 60], ['butan-1-ol', 'butyle', 'CH<sub>2</sub>(CH<sub>2</sub>)<sub>2</sub>CH<sub>3</sub>', 74]];
// Article for a species name: L’acide…, L’ion…, La méthylamine.
const leA = (w) => (/^méthylamine/.test(w) ? `la ${w}` : le(w));
const art = (w) => ucfirst(leA(w));
const deA = de;
const esterName = (acid, alc) => `${acid[1]} ${de(alc[1])}`;
const AA = [['glycine', 'Gly', 'H', 75, 'acide aminoéthanoïque'], ['alanine', 'Ala', 'CH<sub>3</sub>', 89, 'acide 2-aminopropanoïque'], ['valine', 'Val', 'CH(CH<sub>3</sub>)<sub>2</sub>', 117, 'acide 2-amino-3-méthylbutanoïque'], ['leucine', 'Leu', 'CH<sub>2</sub>CH(CH<sub>3</sub>)<sub>2</sub>', 131, 'acide 2-amino-4-méthylpentanoïque'], ['sérine', 'Ser', 'CH<sub>2</sub>OH', 105, 'acide 2-amino-3-hydroxypropanoïque'], ['phénylalanine', 'Phe', 'CH<sub>2</sub>C<sub>6</sub>H<sub>5</sub>', 165, 'acide 2-amino-3-phénylpropanoïque']];
const IND = [['L’hélianthine', 3.1, 4.4], ['Le rouge de méthyle', 4.2, 6.2], ['Le bleu de bromothymol (BBT)', 6.0, 7.6], ['La phénolphtaléine', 8.2, 10.0]];

const S = {
  vform: (p) => (p.c2 - p.c1) / (p.t2 - p.t1),
  thalf: (p) => p.times[p.x.findIndex((v) => Math.abs(v - p.xf / 2) < 1e-9)],
  H2vol: (p) => (p.m / 24) * p.Vm * 1000,
  remainC: (p) => p.c0 / 2 ** p.k,
  pHacid: (p) => -lg(p.c),
  pHbase: (p) => 14 + lg(p.c),
  H3O: (p) => 10 ** -p.pH,
  HO: (p) => 10 ** (p.pH - 14),
  pHdil: (p) => p.pH + lg(p.f),
  pHmix: (p) => -lg((p.Ca * p.Va - p.Cb * p.Vb) / (p.Va + p.Vb)),
  Ka: (p) => 10 ** -p.pKa,
  pKa: (p) => -lg(p.Ka),
  major: (p) => (p.pH < p.pKa ? p.acid : p.base),
  ratio: (p) => 10 ** (p.pH - p.pKa),
  pHweak: (p) => 0.5 * (p.pKa - lg(p.c)),
  Kr: (p) => 10 ** (p.pKa2 - p.pKa1),
  stronger: (p) => (p.pKa1 < p.pKa2 ? p.a1 : p.a2),
  Ca: (p) => (p.Cb * p.VE) / p.Va,
  VE: (p) => (p.Ca * p.Va) / p.Cb,
  indicator: (p) => IND.find(([, lo, hi]) => p.pHE >= lo && p.pHE <= hi)[0],
  esterName: (p) => esterName(ACIDS[p.i], ALCS[p.j]),
  Mester: (p) => ACIDS[p.i][4] + ALCS[p.j][3] - 18,
  yieldE: (p) => (100 * p.m) / (ACIDS[p.i][4] + ALCS[p.j][3] - 18) / p.n0,
  mEq: (p) => (p.frac * p.n0 * (ACIDS[p.i][4] + ALCS[p.j][3] - 18)),
  Mdip: (p) => p.M1 + p.M2 - 18,
  aaName: (p) => AA.find((a) => a[0] === p.name)[4],
};
export function solve(c) { const v = S[c.k](c.p); return typeof v === 'string' ? v : qty(v, c.dec, c.unit); }

function kinetics() {
  const mk = [
    (r) => { const t1 = pick(r, [0, 2, 5, 10]); const t2 = t1 + pick(r, [5, 10, 20]); const c1 = pick(r, [0, 2, 5, 8]); const c2 = c1 + pick(r, [4, 6, 10, 12, 15]);
      return numq({ k: 'vform', p: { c1, c2, t1, t2 }, dec: 2, unit: 'mmol·L<sup>−1</sup>·min<sup>−1</sup>', val: (c2 - c1) / (t2 - t1), wrong: [c2 / t2, (c2 + c1) / (t2 - t1), (t2 - t1) / (c2 - c1)], text: `La concentration d’un produit passe de ${c1} mmol/L à t = ${t1} min à ${c2} mmol/L à t = ${t2} min. Quelle est la vitesse moyenne de formation du produit entre ces deux dates ?`, expl: `v = Δ[P]/Δt = (${c2} − ${c1}) / (${t2} − ${t1}) = ${fmt((c2 - c1) / (t2 - t1), 2)} mmol·L<sup>−1</sup>·min<sup>−1</sup>.` }); },
    (r) => { const T = pick(r, [2, 3, 4, 5, 8, 10]); const xf = pick(r, [4, 6, 8, 10, 12]); const times = [0, T / 2, T, 2 * T, 3 * T, 5 * T]; const x = times.map((t) => Math.round(xf * (1 - 2 ** (-t / T)) * 100) / 100);
      return numq({ k: 'thalf', p: { times, x, xf }, dec: 1, unit: 'min', val: T, wrong: [5 * T, 2 * T, T / 2], text: `L’avancement x d’une réaction totale est mesuré : ${times.map((t, i) => `t = ${nz(t)} min : ${nz(x[i], 2)} mmol`).join(' ; ')} ; x<sub>max</sub> = ${xf} mmol. Quel est le temps de demi-réaction ?`, expl: `t<sub>1/2</sub> est la date à laquelle x = x<sub>max</sub>/2 = ${nz(xf / 2)} mmol, soit t<sub>1/2</sub> = ${nz(T)} min.` }); },
    (r) => { const m = pick(r, [0.12, 0.24, 0.36, 0.48, 0.6]); const Vm = pick(r, [22.4, 24]);
      return numq({ k: 'H2vol', p: { m, Vm }, dec: 0, unit: 'mL', val: (m / 24) * Vm * 1000, wrong: [(m / 12) * Vm * 1000, (m / 48) * Vm * 1000, m * Vm * 1000], text: `On fait réagir ${nz(m)} g de magnésium avec un excès d’acide chlorhydrique : Mg + 2 H<sub>3</sub>O<sup>+</sup> → Mg<sup>2+</sup> + H<sub>2</sub> + 2 H<sub>2</sub>O. Quel volume de dihydrogène obtient-on en fin de réaction ? (Mg = 24 g/mol ; V<sub>m</sub> = ${nz(Vm)} L/mol)`, expl: `n(H<sub>2</sub>) = n(Mg) = ${nz(m)}/24 = ${fmt(m / 24, 3)} mol ; V = n × V<sub>m</sub> = ${fmt((m / 24) * Vm * 1000)} mL.` }); },
    (r) => { const c0 = pick(r, [0.1, 0.2, 0.4, 0.8]); const k = int(r, 2, 4); const T = pick(r, [10, 15, 20, 30]);
      return numq({ k: 'remainC', p: { c0, k }, dec: 4, unit: 'mol/L', val: c0 / 2 ** k, wrong: [c0 / (2 * k), c0 - c0 / 2 ** k, c0 / 2 ** (k + 1)], text: `Pour une réaction d’ordre 1, le temps de demi-réaction vaut ${T} min et ne dépend pas de la concentration initiale. La concentration initiale du réactif est ${nz(c0)} mol/L. Que vaut-elle au bout de ${k * T} min ?`, expl: `${k * T} min = ${k} t<sub>1/2</sub> : c = c<sub>0</sub>/2<sup>${k}</sup> = ${fmt(c0 / 2 ** k, 4)} mol/L.` }); },
  ];
  const fixed = concepts([
    ['Quel est l’effet d’une élévation de température sur la vitesse d’une réaction ?', 'Elle l’augmente en général', 'Elle la diminue', 'Elle n’a aucun effet', 'Elle arrête la réaction', 'La température est un facteur cinétique.'],
    ['Qu’est-ce qu’un catalyseur ?', 'Une espèce qui accélère une réaction sans figurer dans son bilan', 'Un réactif consommé par la réaction', 'Un produit de la réaction', 'Une espèce qui déplace l’équilibre', 'Il est régénéré en fin de réaction.'],
    ['Qu’appelle-t-on la trempe d’un mélange réactionnel ?', 'Un refroidissement brutal (ou une dilution) pour bloquer la réaction', 'L’ajout d’un catalyseur', 'Un chauffage à reflux', 'Une filtration', 'On fige la composition avant un dosage.'],
    ['Une catalyse est dite hétérogène lorsque…', 'le catalyseur et les réactifs ne sont pas dans la même phase', 'le catalyseur est une enzyme', 'tous sont en solution', 'il n’y a pas de catalyseur', 'Ex. : platine solide et gaz.'],
    ['Comment évolue en général la vitesse d’une réaction au cours du temps ?', 'Elle diminue car les réactifs s’épuisent', 'Elle augmente constamment', 'Elle reste constante', 'Elle est nulle au début', 'La concentration des réactifs diminue.'],
    ['Graphiquement, la vitesse volumique à une date t est…', 'la pente de la tangente à la courbe x(t)/V à cette date', 'l’ordonnée du point de la courbe', 'l’aire sous la courbe', 'l’abscisse du point d’inflexion', 'v = (1/V)·dx/dt.'],
    ['Qu’est-ce qu’une enzyme ?', 'Un catalyseur biologique, de nature protéique', 'Un réactif minéral', 'Un produit de combustion', 'Un acide fort', 'La catalyse enzymatique est très sélective.'],
  ]);
  return build(8001, 28, mk, fixed);
}

function strongPH() {
  const cs = [1e-1, 1e-2, 1e-3, 2e-2, 5e-3, 2.5e-3, 4e-2, 5e-4, 1e-4, 3e-3];
  const mk = [
    (r) => { const c = pick(r, cs); return numq({ k: 'pHacid', p: { c }, dec: 2, unit: '', val: -lg(c), wrong: [14 + lg(c), -lg(c) / 2, -lg(c * 10)], text: `Quel est le pH d’une solution d’acide chlorhydrique (acide fort) de concentration ${sz(c)} mol/L ? (25 °C, au centième)`, expl: `Acide fort totalement dissocié : [H<sub>3</sub>O<sup>+</sup>] = c ⇒ pH = −log(${sz(c)}) = ${fmt(-lg(c), 2)}.` }); },
    (r) => { const c = pick(r, cs); return numq({ k: 'pHbase', p: { c }, dec: 2, unit: '', val: 14 + lg(c), wrong: [-lg(c), 14 - lg(c) > 14 ? 7 + lg(c) + 7.5 : 14 - lg(c), 7 - lg(c) / 2], text: `Quel est le pH à 25 °C d’une solution d’hydroxyde de sodium (base forte) de concentration ${sz(c)} mol/L ? (K<sub>e</sub> = 10<sup>−14</sup>, au centième)`, expl: `[HO<sup>−</sup>] = c ⇒ [H<sub>3</sub>O<sup>+</sup>] = 10<sup>−14</sup>/c ⇒ pH = 14 + log c = ${fmt(14 + lg(c), 2)}.` }); },
    (r) => { const pH = pick(r, [2.5, 3.2, 4.7, 5.5, 8.3, 9.6, 11.2, 12.4]); return numq({ k: 'H3O', p: { pH }, dec: 's3', unit: 'mol/L', val: 10 ** -pH, wrong: [10 ** (pH - 14), 10 ** pH / 1e14 * 1e14 === 10 ** pH ? 10 ** -(pH + 1) : 10 ** -(pH + 1), pH / 10], text: `Une solution a un pH de ${nz(pH)}. Quelle est la concentration en ions oxonium H<sub>3</sub>O<sup>+</sup> ?`, expl: `[H<sub>3</sub>O<sup>+</sup>] = 10<sup>−pH</sup> = 10<sup>−${nz(pH)}</sup> = ${sz(10 ** -pH)} mol/L.` }); },
    (r) => { const pH = pick(r, [3.5, 8.5, 9.2, 10.4, 11.7, 12.8]); return numq({ k: 'HO', p: { pH }, dec: 's3', unit: 'mol/L', val: 10 ** (pH - 14), wrong: [10 ** -pH, 10 ** (14 - pH) / 1e14 * 1e-14 * 1e14, 10 ** (pH - 13)], text: `À 25 °C, une solution a un pH de ${nz(pH)}. Quelle est la concentration en ions hydroxyde HO<sup>−</sup> ? (K<sub>e</sub> = 10<sup>−14</sup>)`, expl: `[HO<sup>−</sup>] = K<sub>e</sub>/[H<sub>3</sub>O<sup>+</sup>] = 10<sup>${fmt(pH - 14, 1)}</sup> = ${sz(10 ** (pH - 14))} mol/L.` }); },
    (r) => { const pH = pick(r, [1, 1.5, 2, 2.3, 3]); const f = pick(r, [10, 100, 1000]); return numq({ k: 'pHdil', p: { pH, f }, dec: 1, unit: '', val: pH + lg(f), wrong: [pH - lg(f), pH * f > 14 ? pH + 2 * lg(f) : pH * f, pH], text: `On dilue ${f} fois une solution d’acide fort de pH ${nz(pH)}. Quel est le pH de la solution obtenue ?`, expl: `La concentration est divisée par ${f} : le pH augmente de log ${f} = ${lg(f)} ⇒ pH = ${fmt(pH + lg(f), 1)}.` }); },
    (r) => { const Ca = pick(r, [0.1, 0.05]); const Va = pick(r, [20, 25, 30]); const Cb = pick(r, [0.1, 0.05]); const Vb = Math.round(((Ca * Va) / Cb) * pick(r, [0.5, 0.6, 0.8])); if (Ca * Va - Cb * Vb <= 0) return null;
      const v = -lg((Ca * Va - Cb * Vb) / (Va + Vb));
      return numq({ k: 'pHmix', p: { Ca, Va, Cb, Vb }, dec: 2, unit: '', val: v, wrong: [-lg((Ca * Va - Cb * Vb) / Va), -lg(Ca), 7], text: `On mélange ${Va} mL d’acide chlorhydrique à ${nz(Ca)} mol/L et ${Vb} mL de soude à ${nz(Cb)} mol/L. Quel est le pH du mélange (au centième) ?`, expl: `n(H<sub>3</sub>O<sup>+</sup>) restant = ${nz(Ca * Va)} − ${nz(Cb * Vb)} = ${nz(Ca * Va - Cb * Vb)} mmol dans ${Va + Vb} mL ⇒ pH = −log(${fmt((Ca * Va - Cb * Vb) / (Va + Vb), 4)}) = ${fmt(v, 2)}.` }); },
  ];
  const fixed = concepts([
    ['Qu’est-ce qu’un acide fort ?', 'Un acide qui réagit totalement avec l’eau', 'Un acide très concentré', 'Un acide qui ne réagit pas avec l’eau', 'Un acide de pH toujours égal à 1', 'Ex. : HCl + H<sub>2</sub>O → H<sub>3</sub>O<sup>+</sup> + Cl<sup>−</sup>.'],
    ['Quelle est l’équation de l’autoprotolyse de l’eau ?', '2 H<sub>2</sub>O ⇄ H<sub>3</sub>O<sup>+</sup> + HO<sup>−</sup>', 'H<sub>2</sub>O → H<sub>2</sub> + O', 'H<sub>2</sub>O + H<sup>+</sup> → H<sub>3</sub>O<sup>+</sup> seulement', '2 H<sub>2</sub>O → 2 H<sub>2</sub> + O<sub>2</sub>', 'K<sub>e</sub> = [H<sub>3</sub>O<sup>+</sup>][HO<sup>−</sup>] = 10<sup>−14</sup> à 25 °C.'],
  ]);
  return build(8002, 32, mk, fixed);
}

function weak() {
  const mk = [
    (r) => { const c = pick(r, COUPLES); return numq({ k: 'Ka', p: { pKa: c[4] }, dec: 's3', unit: '', val: 10 ** -c[4], wrong: [10 ** c[4], 10 ** -(14 - c[4]), c[4] / 10], text: `Le pK<sub>a</sub> du couple ${c[1]}/${c[3]} vaut ${nz(c[4])}. Quelle est sa constante d’acidité K<sub>a</sub> ?`, expl: `K<sub>a</sub> = 10<sup>−pKa</sup> = 10<sup>−${nz(c[4])}</sup> = ${sz(10 ** -c[4])}.` }); },
    (r) => { const Ka = pick(r, [1.8e-5, 6.3e-5, 6.3e-10, 3.2e-8, 1.6e-4, 6.3e-4, 2e-11]); return numq({ k: 'pKa', p: { Ka }, dec: 2, unit: '', val: -lg(Ka), wrong: [lg(Ka) + 14, -lg(Ka) / 2, 14 + lg(Ka) === -lg(Ka) ? 7 : -Math.log(Ka)], text: `Un couple acide/base a une constante d’acidité K<sub>a</sub> = ${sz(Ka, 2)}. Quel est son pK<sub>a</sub> (au centième) ?`, expl: `pK<sub>a</sub> = −log K<sub>a</sub> = ${fmt(-lg(Ka), 2)}.` }); },
    (r) => { const c = pick(r, COUPLES); const d = pick(r, [-2, -1.5, -1, 1, 1.5, 2]); const pH = Math.round((c[4] + d) * 10) / 10; const acid = `${c[0]} ${c[1]}`; const base = `${c[2]} ${c[3]}`;
      return { question: `Le pK<sub>a</sub> du couple ${c[1]}/${c[3]} vaut ${nz(c[4])}. Quelle est l’espèce prédominante de ce couple dans une solution de pH = ${nz(pH)} ?`, answers: [art(pH < c[4] ? acid : base), art(pH < c[4] ? base : acid)], check: { k: 'majorT', p: { pH, pKa: c[4], acid, base } },
        explanation: `pH ${pH < c[4] ? '<' : '>'} pK<sub>a</sub> : la forme ${pH < c[4] ? 'acide' : 'basique'} prédomine.` }; },
    (r) => { const c = pick(r, COUPLES); const pH = Math.round((c[4] + pick(r, [-1, -0.5, 0.3, 0.5, 1, 1.2])) * 10) / 10; const v = 10 ** (pH - c[4]);
      return numq({ k: 'ratio', p: { pH, pKa: c[4] }, dec: 's3', unit: '', val: v, wrong: [1 / v, pH - c[4] > 0 ? pH - c[4] : c[4] - pH, v * 10], text: `Pour le couple ${c[1]}/${c[3]} (pK<sub>a</sub> = ${nz(c[4])}), que vaut le rapport [${c[3]}]/[${c[1]}] dans une solution de pH ${nz(pH)} ?`, expl: `pH = pK<sub>a</sub> + log([base]/[acide]) ⇒ rapport = 10<sup>pH − pKa</sup> = 10<sup>${fmt(pH - c[4], 1)}</sup> = ${sz(v)}.` }); },
    (r) => { const c = pick(r, COUPLES.filter((x) => x[0].startsWith('acide') && x[4] >= 3.8)); const conc = pick(r, [0.1, 0.01, 0.05, 0.02]); const v = 0.5 * (c[4] - lg(conc));
      return numq({ k: 'pHweak', p: { pKa: c[4], c: conc }, dec: 2, unit: '', val: v, wrong: [-lg(conc), c[4] - lg(conc), 0.5 * (c[4] + lg(conc))], text: `Quel est le pH d’une solution d’${c[0]} de concentration ${nz(conc)} mol/L (pK<sub>a</sub> = ${nz(c[4])}) ? On admet que l’acide est faiblement dissocié : pH = ½(pK<sub>a</sub> − log c).`, expl: `pH = ½(${nz(c[4])} − log ${nz(conc)}) = ${fmt(v, 2)} ; supérieur à −log c car l’acide est faible.` }); },
    (r) => { const a = pick(r, COUPLES); const b = pick(r, COUPLES); if (a === b || a[4] >= b[4]) return null; const K = 10 ** (b[4] - a[4]);
      return numq({ k: 'Kr', p: { pKa1: a[4], pKa2: b[4] }, dec: 's3', unit: '', val: K, wrong: [1 / K, b[4] - a[4], 10 ** (a[4] + b[4])], text: `Quelle est la constante de la réaction entre l’acide ${a[1]} (pK<sub>a1</sub> = ${nz(a[4])}) et la base ${b[3]} (pK<sub>a2</sub> = ${nz(b[4])}) ?`, expl: `K = K<sub>a1</sub>/K<sub>a2</sub> = 10<sup>pKa2 − pKa1</sup> = 10<sup>${fmt(b[4] - a[4], 1)}</sup> = ${sz(K)}.` }); },
    (r) => { const a = pick(r, COUPLES); const b = pick(r, COUPLES); if (a === b) return null; const w = a[4] < b[4] ? a : b; const l = w === a ? b : a;
      return { question: `Quel est l’acide le plus fort : ${a[1]} (pK<sub>a</sub> = ${nz(a[4])}) ou ${b[1]} (pK<sub>a</sub> = ${nz(b[4])}) ?`, answers: [w[1], l[1]], check: { k: 'stronger', p: { pKa1: a[4], pKa2: b[4], a1: a[1], a2: b[1] } }, explanation: `L’acide le plus fort a le plus petit pK<sub>a</sub> (la plus grande K<sub>a</sub>) : ${w[1]}.` }; },
  ];
  const fixed = concepts([
    ['Qu’est-ce qu’un acide faible ?', 'Un acide dont la réaction avec l’eau est limitée (équilibre)', 'Un acide très dilué', 'Un acide qui ne change pas le pH', 'Un acide de pH supérieur à 7', 'Sa solution contient encore des molécules d’acide non dissociées.'],
    ['Qu’est-ce qu’une solution tampon ?', 'Une solution dont le pH varie peu par ajout modéré d’acide, de base ou par dilution', 'Une solution de pH 7', 'Une solution d’acide fort concentré', 'Une solution sans ions', 'On la prépare avec un mélange équimolaire d’acide et de base conjuguée.'],
    ['Qu’est-ce qu’un ampholyte (espèce amphotère) ?', 'Une espèce qui est l’acide d’un couple et la base d’un autre', 'Un acide fort', 'Une base forte', 'Un sel insoluble', 'Ex. : l’eau, ou l’ion hydrogénocarbonate HCO<sub>3</sub><sup>−</sup>.'],
  ]);
  return build(8003, 34, mk, fixed);
}
S.majorT = (p) => art(p.pH < p.pKa ? p.acid : p.base);

function titrations() {
  const fig = figNamer('chim-t-dosage');
  const mk = [
    (r) => { const Cb = pick(r, [0.05, 0.1, 0.2]); const VE = pick(r, [8, 10, 12, 12.5, 15, 16, 20]); const Va = pick(r, [10, 20, 25]); const [acid, base] = pick(r, [['d’acide chlorhydrique', 'soude'], ['d’acide éthanoïque', 'soude'], ['d’acide benzoïque', 'soude'], ['d’acide méthanoïque', 'potasse']]);
      const drawn = r() < 0.6;
      return numq({ k: 'Ca', p: { Cb, VE, Va }, dec: 3, unit: 'mol/L', val: (Cb * VE) / Va, wrong: [(Cb * Va) / VE, Cb * VE * Va / 1000, (Cb * VE) / (2 * Va)], text: `On dose ${Va} mL d’une solution ${acid} par la ${base} à ${nz(Cb)} mol/L. L’équivalence est atteinte pour V<sub>bE</sub> = ${nz(VE)} mL${drawn ? ' (figure)' : ''}. Quelle est la concentration de l’acide (au millième) ?`, expl: `À l’équivalence n(acide) = n(HO<sup>−</sup>) versé : C<sub>a</sub>V<sub>a</sub> = C<sub>b</sub>V<sub>bE</sub> ⇒ C<sub>a</sub> = ${nz(Cb)} × ${nz(VE)} / ${Va} = ${fmt((Cb * VE) / Va, 3)} mol/L.`, figure: drawn ? fig(titration(`${base} ${nz(Cb)} mol/L`, `acide, ${Va} mL`)) : undefined }); },
    (r) => { const Ca = pick(r, [0.02, 0.05, 0.08, 0.1]); const Va = pick(r, [10, 20, 25]); const Cb = pick(r, [0.05, 0.1, 0.2]);
      return numq({ k: 'VE', p: { Ca, Va, Cb }, dec: 1, unit: 'mL', val: (Ca * Va) / Cb, wrong: [(Cb * Va) / Ca, Ca * Va * Cb, Va], text: `Quel volume de soude à ${nz(Cb)} mol/L faut-il verser pour atteindre l’équivalence du dosage de ${Va} mL d’acide chlorhydrique à ${nz(Ca)} mol/L ?`, expl: `V<sub>bE</sub> = C<sub>a</sub>V<sub>a</sub>/C<sub>b</sub> = ${nz(Ca)} × ${Va} / ${nz(Cb)} = ${fmt((Ca * Va) / Cb, 1)} mL.` }); },
    (r) => { const pHE = pick(r, [5.0, 5.3, 5.6, 7.0, 8.4, 8.7, 9.0]); const right = S.indicator({ pHE });
      return { question: `Le pH à l’équivalence d’un dosage vaut ${nz(pHE)}. Quel indicateur coloré convient le mieux ? (zones de virage : hélianthine 3,1–4,4 ; rouge de méthyle 4,2–6,2 ; BBT 6,0–7,6 ; phénolphtaléine 8,2–10,0)`, answers: [right, ...IND.map((x) => x[0]).filter((x) => x !== right)], check: { k: 'indicator', p: { pHE } }, explanation: `La zone de virage doit contenir le pH à l’équivalence (${nz(pHE)}).` }; },
    (r) => { const c = pick(r, COUPLES.filter((x) => x[0].startsWith('acide'))); const VE = pick(r, [10, 12, 16, 20]);
      return numq({ k: 'pKa', p: { Ka: 10 ** -c[4] }, dec: 2, unit: '', val: c[4], wrong: [14 - c[4], c[4] / 2, 7], text: `Lors du dosage de l’${c[0]} par la soude, V<sub>bE</sub> = ${VE} mL ; pour V<sub>b</sub> = ${VE / 2} mL, le pH-mètre indique ${fmt(c[4], 2)}. Quel est le pK<sub>a</sub> du couple ?`, expl: `À la demi-équivalence, [acide] = [base conjuguée] : pH = pK<sub>a</sub> = ${fmt(c[4], 2)}.` }); },
  ];
  const fixed = concepts([
    ['Quel est le pH à l’équivalence du dosage d’un acide faible par une base forte ?', 'Supérieur à 7', 'Égal à 7', 'Inférieur à 7', 'Égal au pK<sub>a</sub>', 'La base conjuguée de l’acide faible est présente à l’équivalence.'],
    ['Quel est le pH à l’équivalence du dosage d’une base faible par un acide fort ?', 'Inférieur à 7', 'Supérieur à 7', 'Égal à 7', 'Égal à 14', 'L’acide conjugué de la base faible est présent à l’équivalence.'],
    ['Quelle méthode permet de repérer l’équivalence sur la courbe pH = f(V<sub>b</sub>) ?', 'La méthode des tangentes parallèles', 'La lecture de l’ordonnée à l’origine', 'La mesure de la pente initiale', 'La lecture du pH final', 'Le point d’équivalence est au milieu du saut de pH.'],
    ['Pourquoi ajoute-t-on de l’eau distillée dans le bécher avant un dosage pH-métrique ?', 'Pour immerger l’électrode ; cela ne change pas le volume équivalent', 'Pour changer la quantité d’acide', 'Pour diminuer le volume équivalent', 'Pour augmenter le pH initial jusqu’à 7', 'La quantité de matière d’acide à doser n’est pas modifiée.'],
    ['Quelle est l’équation de la réaction de dosage de l’acide éthanoïque par la soude ?', 'CH<sub>3</sub>COOH + HO<sup>−</sup> → CH<sub>3</sub>COO<sup>−</sup> + H<sub>2</sub>O', 'H<sub>3</sub>O<sup>+</sup> + HO<sup>−</sup> → 2 H<sub>2</sub>O', 'CH<sub>3</sub>COOH + H<sub>2</sub>O → CH<sub>3</sub>COO<sup>−</sup> + H<sub>3</sub>O<sup>+</sup>', 'CH<sub>3</sub>COO<sup>−</sup> + H<sub>3</sub>O<sup>+</sup> → CH<sub>3</sub>COOH + H<sub>2</sub>O', 'Réaction totale entre l’acide faible et la base forte.'],
  ]);
  return build(8004, 32, mk, fixed);
}

function esters() {
  const mk = [
    (r) => { const i = int(r, 0, 3); const j = int(r, 0, 3); const right = esterName(ACIDS[i], ALCS[j]); const sw = j !== i ? esterName(ACIDS[j], ALCS[i]) : null;
      return { question: `Quel ester obtient-on par réaction de l’acide ${ACIDS[i][0]} avec ${leA(ALCS[j][0])} ?`, answers: choices(right, [sw, esterName(ACIDS[(i + 1) % 4], ALCS[j]), esterName(ACIDS[i], ALCS[(j + 1) % 4])].filter(Boolean)), check: { k: 'esterName', p: { i, j } }, explanation: `Le nom de l’ester vient de l’acide (${ACIDS[i][1]}) puis du groupe alkyle de l’alcool (${ALCS[j][1]}) : ${right}, ${ACIDS[i][3]}–COO–${ALCS[j][2]}.` }; },
    (r) => { const i = int(r, 0, 3); const j = int(r, 0, 3); const M = ACIDS[i][4] + ALCS[j][3] - 18;
      return numq({ k: 'Mester', p: { i, j }, dec: 0, unit: 'g/mol', val: M, wrong: [M + 18, ACIDS[i][4] + ALCS[j][3], M - 16], text: `Quelle est la masse molaire de l’${esterName(ACIDS[i], ALCS[j])}, obtenu à partir de l’acide ${ACIDS[i][0]} (M = ${ACIDS[i][4]} g/mol) et ${leA(ALCS[j][0]).replace(/^le /, 'du ').replace(/^l’/, 'de l’')} (M = ${ALCS[j][3]} g/mol) ?`.replace('de l’méthanoate', 'du méthanoate').replace('de l’propanoate', 'du propanoate').replace('de l’butanoate', 'du butanoate'), expl: `Acide + alcool → ester + eau : M = ${ACIDS[i][4]} + ${ALCS[j][3]} − 18 = ${M} g/mol.` }); },
    (r) => { const i = int(r, 0, 3); const j = int(r, 1, 3); const M = ACIDS[i][4] + ALCS[j][3] - 18; const n0 = pick(r, [0.1, 0.2, 0.5, 1]); const y = pick(r, [0.6, 0.62, 0.65, 0.67, 0.7]); const m = Math.round(y * n0 * M * 10) / 10;
      return numq({ k: 'yieldE', p: { i, j, n0, m }, dec: 1, unit: '%', val: (100 * m) / M / n0, wrong: [(100 * m) / (n0 * (M + 18)), 100 - (100 * m) / M / n0, (m / M) * 100], text: `On chauffe un mélange de ${nz(n0)} mol d’acide ${ACIDS[i][0]} et ${nz(n0)} mol ${deA(ALCS[j][0])}. On obtient ${fmt(m, 1)} g d’ester (M = ${M} g/mol). Quel est le rendement ?`, expl: `n(ester) = ${fmt(m, 1)} / ${M} = ${fmt(m / M, 3)} mol ; r = n(ester)/n<sub>0</sub> = ${fmt((100 * m) / M / n0, 1)} %.` }); },
    (r) => { const i = int(r, 0, 3); const j = int(r, 1, 3); const M = ACIDS[i][4] + ALCS[j][3] - 18; const n0 = pick(r, [0.3, 0.6, 1.5, 3]);
      return numq({ k: 'mEq', p: { i, j, n0, frac: 2 / 3 }, dec: 1, unit: 'g', val: (2 / 3) * n0 * M, wrong: [n0 * M, (1 / 3) * n0 * M, 0.5 * n0 * M], text: `Un mélange équimolaire de ${nz(n0)} mol d’acide ${ACIDS[i][0]} et de ${nz(n0)} mol ${deA(ALCS[j][0])} (alcool primaire) atteint l’équilibre d’estérification (rendement 67 %, soit 2/3). Quelle masse d’ester obtient-on ? (M<sub>ester</sub> = ${M} g/mol)`, expl: `n(ester) = 2/3 × ${nz(n0)} = ${fmt((2 / 3) * n0, 3)} mol ; m = ${fmt((2 / 3) * n0 * M, 1)} g.` }); },
  ];
  const fixed = concepts([
    ['Quelles sont les caractéristiques de l’hydrolyse d’un ester ?', 'Lente, limitée et athermique', 'Rapide et totale', 'Lente et totale', 'Rapide et exothermique', 'C’est la réaction inverse de l’estérification.'],
    ['Comment rendre totale la synthèse d’un ester ?', 'Remplacer l’acide carboxylique par un anhydride d’acide ou un chlorure d’acyle', 'Ajouter de l’eau', 'Refroidir le mélange', 'Diminuer la quantité d’alcool', 'Ces dérivés d’acide réagissent totalement avec l’alcool.'],
    ['La saponification d’un ester par la soude est…', 'lente et totale', 'rapide et limitée', 'lente et limitée', 'impossible', 'Elle donne un ion carboxylate et un alcool.'],
    ['Quel est le rendement d’estérification d’un mélange équimolaire acide + alcool secondaire ?', 'Environ 60 %', 'Environ 67 %', 'Environ 5 %', '100 %', 'Environ 67 % pour un alcool primaire, 5 % pour un alcool tertiaire.'],
    ['Quel est le rôle du chauffage à reflux lors d’une estérification ?', 'Accélérer la réaction sans perte de matière', 'Déplacer l’équilibre vers l’ester', 'Rendre la réaction totale', 'Éliminer l’alcool', 'La température est un facteur cinétique ; le réfrigérant condense les vapeurs.'],
    ['Quelle est la formule de l’éthanoate de méthyle ?', 'CH<sub>3</sub>–COO–CH<sub>3</sub>', 'H–COO–CH<sub>2</sub>CH<sub>3</sub>', 'CH<sub>3</sub>–CO–CH<sub>3</sub>', 'CH<sub>3</sub>–CH<sub>2</sub>–COOH', 'Il est isomère du méthanoate d’éthyle et de l’acide propanoïque.'],
  ]);
  return build(8005, 36, mk, fixed);
}

function aminoAcids() {
  const mk = [
    (r) => { const a = pick(r, AA); const b = pick(r, AA); return numq({ k: 'Mdip', p: { M1: a[3], M2: b[3] }, dec: 0, unit: 'g/mol', val: a[3] + b[3] - 18, wrong: [a[3] + b[3], a[3] + b[3] - 36, a[3] + b[3] + 18], text: `Quelle est la masse molaire du dipeptide ${a[1]}-${b[1]} ? (M(${a[0]}) = ${a[3]} g/mol ; M(${b[0]}) = ${b[3]} g/mol)`.replace(/ ; M\((\w+)\) = (\d+) g\/mol ; M\(\1\) = \2 g\/mol/, ' ; M($1) = $2 g/mol').replace(/\(M\((\w+)\) = (\d+) g\/mol ; M\(\1\) = \2 g\/mol\)/, '(M($1) = $2 g/mol)'), expl: `La formation de la liaison peptidique libère une molécule d’eau : M = ${a[3]} + ${b[3]} − 18 = ${a[3] + b[3] - 18} g/mol.` }); },
    (r) => { const a = pick(r, AA); const others = AA.filter((x) => x !== a).map((x) => x[4]); return { question: `Quel est le nom systématique ${/^[aeiouyé]/.test(a[0]) ? 'de l’' : 'de la '}${a[0]}, H<sub>2</sub>N–CH(${a[2]})–COOH ?`.replace('CH(H)', 'CH<sub>2</sub>'), answers: [a[4], others[0], others[2], others[4]], check: { k: 'aaName', p: { name: a[0] } }, explanation: `La chaîne principale contient le carbone du groupe carboxyle (C1) ; le groupe amino est porté par C2 (carbone α).` }; },
  ];
  const fixed = concepts([
    ['Qu’est-ce qu’un acide α-aminé ?', 'Une molécule dont le groupe amino et le groupe carboxyle sont portés par le même carbone', 'Un acide carboxylique sans azote', 'Une amine tertiaire', 'Un ester d’acide aminé', 'Formule générale H<sub>2</sub>N–CHR–COOH.'],
    ['Quel acide α-aminé naturel ne possède pas de carbone asymétrique ?', 'La glycine', 'L’alanine', 'La valine', 'La sérine', 'Son carbone α porte deux atomes d’hydrogène (R = H).'],
    ['Qu’est-ce qu’un carbone asymétrique ?', 'Un carbone tétragonal lié à quatre atomes ou groupes tous différents', 'Un carbone doublement lié', 'Un carbone lié à quatre hydrogènes', 'Un carbone d’un cycle benzénique', 'Il rend la molécule chirale.'],
    ['Sous quelle forme un acide α-aminé existe-t-il majoritairement en solution aqueuse près de la neutralité ?', 'L’amphion (zwitterion) H<sub>3</sub>N<sup>+</sup>–CHR–COO<sup>−</sup>', 'H<sub>2</sub>N–CHR–COOH non ionisé', 'H<sub>3</sub>N<sup>+</sup>–CHR–COOH', 'H<sub>2</sub>N–CHR–COO<sup>−</sup>', 'Le groupe carboxyle a cédé un proton au groupe amino.'],
    ['Comment appelle-t-on le groupe –CO–NH– formé entre deux acides α-aminés ?', 'La liaison peptidique (groupe amide)', 'La liaison ester', 'La liaison hydrogène', 'La liaison ionique', 'Elle résulte de l’élimination d’une molécule d’eau.'],
    ['Combien de dipeptides différents peut-on former avec la glycine et l’alanine (en comptant Gly-Gly et Ala-Ala) ?', '4', '2', '1', '3', 'Gly-Gly, Gly-Ala, Ala-Gly et Ala-Ala.'],
    ['Combien de liaisons peptidiques contient un tripeptide ?', '2', '3', '1', '4', 'n acides aminés liés en chaîne forment n − 1 liaisons peptidiques.'],
    ['Pour synthétiser sélectivement le dipeptide Gly-Ala, que faut-il faire ?', 'Bloquer le groupe amino de Gly et le groupe carboxyle de Ala, puis activer le carboxyle de Gly', 'Mélanger simplement Gly et Ala', 'Bloquer les deux groupes amino', 'Bloquer le carboxyle de Gly', 'Sans protection, on obtiendrait un mélange de dipeptides.'],
    ['Deux énantiomères sont…', 'images l’un de l’autre dans un miroir et non superposables', 'identiques et superposables', 'des isomères de constitution', 'des isomères Z et E', 'Ex. : L-alanine et D-alanine.'],
    ['Dans la représentation de Fischer d’un acide α-aminé de la série L, le groupe NH<sub>2</sub> est…', 'à gauche', 'à droite', 'en haut', 'en bas', 'Le groupe COOH est placé en haut et la chaîne R en bas.'],
    ['Quel est l’acide α-aminé de formule H<sub>2</sub>N–CH(CH<sub>3</sub>)–COOH ?', 'L’alanine', 'La glycine', 'La valine', 'La leucine', 'R = CH<sub>3</sub> : acide 2-aminopropanoïque.'],
    ['Les protéines sont…', 'des polymères d’acides α-aminés (polypeptides)', 'des polymères de glucose', 'des esters d’acides gras', 'des alcanes lourds', 'Leurs monomères sont liés par des liaisons peptidiques.'],
  ]);
  return build(8006, 30, mk, fixed);
}

export function topics() {
  const T = (id, file, topic, questions) => ({ class: 'f8', classes: [8, 9], id, file, topic, questions });
  return [
    T(8001, 'cinetique-chimique', 'Cinétique chimique: Vitesse de réaction et facteurs cinétiques', kinetics()),
    T(8002, 'ph-des-acides-et-bases-forts', 'Solutions aqueuses: pH des acides et bases forts', strongPH()),
    T(8003, 'couples-acide-base-et-pka', 'Solutions aqueuses: Couples acide/base, K<sub>a</sub> et pK<sub>a</sub>'.replace('K<sub>a</sub> et pK<sub>a</sub>', 'Ka et pKa'), weak()),
    T(8004, 'dosages-acido-basiques', 'Solutions aqueuses: Dosages acido-basiques', titrations()),
    T(8005, 'esterification-et-hydrolyse', 'Chimie organique: Estérification, hydrolyse et saponification', esters()),
    T(8006, 'acides-alpha-amines', 'Chimie organique: Acides α-aminés et peptides', aminoAcids()),
  ];
}
