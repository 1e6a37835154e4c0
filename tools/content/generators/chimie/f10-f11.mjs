// Chimie of Première C and D (f10, f11): alkanes, alkenes and alkynes,
// alcohols, oxidation numbers, redox titrations and cells.
import { build, concepts, choices, numq, qty, pick, int, fmt, nz, de, du, le, figNamer, titration } from '../kit/physique-chimie.mjs';
import { MASS, molar, massData, formula, ALKANE_NAMES, PREFIX } from './_chem.mjs';
/** "du méthane", "de l’éthanol": the partitive article with elision. */
const duName = (w) => du(le(w));

export const subject = 'Chimie';

// Oxidation numbers: species, element, count of that element, other atoms [count, n.o.], charge, expected n.o.
const OX = [
  ['SO<sub>4</sub><sup>2−</sup>', 'S', 1, [[4, -2]], -2, 6], ['H<sub>2</sub>SO<sub>4</sub>', 'S', 1, [[2, 1], [4, -2]], 0, 6], ['SO<sub>2</sub>', 'S', 1, [[2, -2]], 0, 4], ['H<sub>2</sub>S', 'S', 1, [[2, 1]], 0, -2],
  ['MnO<sub>2</sub>', 'Mn', 1, [[2, -2]], 0, 4], ['Cr<sub>2</sub>O<sub>7</sub><sup>2−</sup>', 'Cr', 2, [[7, -2]], -2, 6],
  ['NO<sub>3</sub><sup>−</sup>', 'N', 1, [[3, -2]], -1, 5], ['NO<sub>2</sub>', 'N', 1, [[2, -2]], 0, 4], ['NO', 'N', 1, [[1, -2]], 0, 2], ['NH<sub>3</sub>', 'N', 1, [[3, 1]], 0, -3], ['NH<sub>4</sub><sup>+</sup>', 'N', 1, [[4, 1]], 1, -3],
  ['CO<sub>2</sub>', 'C', 1, [[2, -2]], 0, 4], ['CH<sub>4</sub>', 'C', 1, [[4, 1]], 0, -4], ['CO', 'C', 1, [[1, -2]], 0, 2], ['Fe<sub>2</sub>O<sub>3</sub>', 'Fe', 2, [[3, -2]], 0, 3],
  ['ClO<sup>−</sup>', 'Cl', 1, [[1, -2]], -1, 1], ['ClO<sub>3</sub><sup>−</sup>', 'Cl', 1, [[3, -2]], -1, 5], ['HCl', 'Cl', 1, [[1, 1]], 0, -1], ['Cu<sub>2</sub>O', 'Cu', 2, [[1, -2]], 0, 1],
  ['S<sub>2</sub>O<sub>3</sub><sup>2−</sup>', 'S', 2, [[3, -2]], -2, 2], ['H<sub>2</sub>O<sub>2</sub>', 'O', 2, [[2, 1]], 0, -1], ['CrO<sub>4</sub><sup>2−</sup>', 'Cr', 1, [[4, -2]], -2, 6], ['PO<sub>4</sub><sup>3−</sup>', 'P', 1, [[4, -2]], -3, 5],
];
const roman = (n) => `${n < 0 ? '−' : n > 0 ? '+' : ''}${['0', 'I', 'II', 'III', 'IV', 'V', 'VI', 'VII'][Math.abs(n)]}`;

// Redox titrations: titrant, titrated, ratio n(titrated)/n(titrant), equation.
const TITR = [
  ['permanganate de potassium', 'MnO<sub>4</sub><sup>−</sup>', 'ions fer II Fe<sup>2+</sup>', 5, 'MnO<sub>4</sub><sup>−</sup> + 5 Fe<sup>2+</sup> + 8 H<sup>+</sup> → Mn<sup>2+</sup> + 5 Fe<sup>3+</sup> + 4 H<sub>2</sub>O'],
  ['dichromate de potassium', 'Cr<sub>2</sub>O<sub>7</sub><sup>2−</sup>', 'ions fer II Fe<sup>2+</sup>', 6, 'Cr<sub>2</sub>O<sub>7</sub><sup>2−</sup> + 6 Fe<sup>2+</sup> + 14 H<sup>+</sup> → 2 Cr<sup>3+</sup> + 6 Fe<sup>3+</sup> + 7 H<sub>2</sub>O'],
  ['thiosulfate de sodium', 'S<sub>2</sub>O<sub>3</sub><sup>2−</sup>', 'diiode I<sub>2</sub>', 0.5, 'I<sub>2</sub> + 2 S<sub>2</sub>O<sub>3</sub><sup>2−</sup> → 2 I<sup>−</sup> + S<sub>4</sub>O<sub>6</sub><sup>2−</sup>'],
  ['permanganate de potassium', 'MnO<sub>4</sub><sup>−</sup>', 'eau oxygénée H<sub>2</sub>O<sub>2</sub>', 2.5, '2 MnO<sub>4</sub><sup>−</sup> + 5 H<sub>2</sub>O<sub>2</sub> + 6 H<sup>+</sup> → 2 Mn<sup>2+</sup> + 5 O<sub>2</sub> + 8 H<sub>2</sub>O'],
  ['permanganate de potassium', 'MnO<sub>4</sub><sup>−</sup>', 'acide oxalique H<sub>2</sub>C<sub>2</sub>O<sub>4</sub>', 2.5, '2 MnO<sub>4</sub><sup>−</sup> + 5 H<sub>2</sub>C<sub>2</sub>O<sub>4</sub> + 6 H<sup>+</sup> → 2 Mn<sup>2+</sup> + 10 CO<sub>2</sub> + 8 H<sub>2</sub>O'],
];
const EO = [['Ag<sup>+</sup>/Ag', 'Ag', 'argent', 0.8, 'Ag<sup>+</sup>'], ['Cu<sup>2+</sup>/Cu', 'Cu', 'cuivre', 0.34, 'Cu<sup>2+</sup>'], ['Pb<sup>2+</sup>/Pb', 'Pb', 'plomb', -0.13, 'Pb<sup>2+</sup>'], ['Fe<sup>2+</sup>/Fe', 'Fe', 'fer', -0.44, 'Fe<sup>2+</sup>'], ['Zn<sup>2+</sup>/Zn', 'Zn', 'zinc', -0.76, 'Zn<sup>2+</sup>'], ['Al<sup>3+</sup>/Al', 'Al', 'aluminium', -1.66, 'Al<sup>3+</sup>'], ['Mg<sup>2+</sup>/Mg', 'Mg', 'magnésium', -2.37, 'Mg<sup>2+</sup>']];

// Alcohols: name, condensed formula, n carbons, class, product of mild oxidation.
const ALC = [
  ['éthanol', 'CH<sub>3</sub>–CH<sub>2</sub>–OH', 2, 'primaire', 'éthanal (puis acide éthanoïque)'], ['propan-1-ol', 'CH<sub>3</sub>–CH<sub>2</sub>–CH<sub>2</sub>–OH', 3, 'primaire', 'propanal (puis acide propanoïque)'],
  ['propan-2-ol', 'CH<sub>3</sub>–CH(OH)–CH<sub>3</sub>', 3, 'secondaire', 'propanone'], ['butan-1-ol', 'CH<sub>3</sub>–(CH<sub>2</sub>)<sub>2</sub>–CH<sub>2</sub>–OH', 4, 'primaire', 'butanal (puis acide butanoïque)'],
  ['butan-2-ol', 'CH<sub>3</sub>–CH(OH)–CH<sub>2</sub>–CH<sub>3</sub>', 4, 'secondaire', 'butanone'], ['2-méthylpropan-2-ol', '(CH<sub>3</sub>)<sub>3</sub>C–OH', 4, 'tertiaire', 'aucun produit : pas d’oxydation ménagée'],
  ['2-méthylpropan-1-ol', '(CH<sub>3</sub>)<sub>2</sub>CH–CH<sub>2</sub>–OH', 4, 'primaire', '2-méthylpropanal (puis acide 2-méthylpropanoïque)'], ['pentan-3-ol', 'CH<sub>3</sub>–CH<sub>2</sub>–CH(OH)–CH<sub>2</sub>–CH<sub>3</sub>', 5, 'secondaire', 'pentan-3-one'],
  ['2-méthylbutan-2-ol', 'CH<sub>3</sub>–C(CH<sub>3</sub>)(OH)–CH<sub>2</sub>–CH<sub>3</sub>', 5, 'tertiaire', 'aucun produit : pas d’oxydation ménagée'],
];

const S = {
  alkF: (p) => `C${p.n > 1 ? `<sub>${p.n}</sub>` : ''}H<sub>${2 * p.n + 2 + p.dh}</sub>`,
  Mhc: (p) => p.n * 12 + (2 * p.n + 2 + p.dh) * 1,
  alkName: (p) => ALKANE_NAMES[p.n - 1],
  O2comb: (p) => p.x * (p.n + (2 * p.n + 2 + p.dh) / 4),
  CO2mass: (p) => (p.m / (p.n * 12 + (2 * p.n + 2 + p.dh))) * p.n * 44,
  Br2mass: (p) => (p.m / (12 * p.n + 2 * p.n)) * 160,
  polyN: (p) => p.M / p.Mm,
  alcClass: (p) => ALC.find((a) => a[0] === p.name)[3],
  alcOx: (p) => ALC.find((a) => a[0] === p.name)[4],
  Malc: (p) => 12 * p.n + 2 * p.n + 2 + 16,
  no: (p) => (p.charge - p.others.reduce((s, [c, v]) => s + c * v, 0)) / p.count,
  titr: (p) => (p.ratio * p.C * p.VE) / p.V0,
  VE: (p) => (p.c0 * p.V0) / (p.ratio * p.C),
  fem: (p) => Math.abs(p.e1 - p.e2),
  negPole: (p) => (p.e1 < p.e2 ? p.m1 : p.m2),
  reacts: (p) => (p.eIon > p.eMetal ? 'Oui' : 'Non'),
};
export function solve(c) { const v = S[c.k](c.p); return typeof v === 'string' ? v : qty(v, c.dec, c.unit); }

function alkanes() {
  const mk = [
    (r) => { const n = int(r, 1, 10); const right = S.alkF({ n, dh: 0 }); return { question: `Quelle est la formule brute de l’alcane à ${n} atome${n > 1 ? 's' : ''} de carbone (${ALKANE_NAMES[n - 1]}) ?`, answers: choices(right, [S.alkF({ n, dh: -2 }), S.alkF({ n, dh: -4 }), S.alkF({ n, dh: 2 })]), check: { k: 'alkF', p: { n, dh: 0 } }, explanation: `Alcanes : C<sub>n</sub>H<sub>2n+2</sub> ; n = ${n} ⇒ ${right}.` }; },
    (r) => { const n = int(r, 1, 10); return { question: `Quel est le nom de l’alcane linéaire de formule ${S.alkF({ n, dh: 0 })} ?`, answers: choices(ALKANE_NAMES[n - 1], [ALKANE_NAMES[(n) % 10], ALKANE_NAMES[(n + 8) % 10], `${PREFIX[n - 1]}ène`]), check: { k: 'alkName', p: { n } }, explanation: `Le préfixe « ${PREFIX[n - 1]} » indique ${n} atome${n > 1 ? 's' : ''} de carbone, la terminaison « ane » un alcane.` }; },
    (r) => { const n = int(r, 1, 8); const M = 14 * n + 2; return numq({ k: 'Mhc', p: { n, dh: 0 }, dec: 0, unit: 'g/mol', val: M, wrong: [14 * n, 13 * n + 2, 12 * n + 2], text: `Quelle est la masse molaire ${duName(ALKANE_NAMES[n - 1])} ? (C = 12 ; H = 1 g/mol)`, expl: `${S.alkF({ n, dh: 0 })} : M = 12 × ${n} + 1 × ${2 * n + 2} = ${M} g/mol (M = 14n + 2).` }); },
    (r) => { const n = int(r, 1, 8); const x = pick(r, [1, 2, 0.5, 3]); const v = x * (n + (2 * n + 2) / 4);
      return numq({ k: 'O2comb', p: { n, x, dh: 0 }, dec: 1, unit: 'mol', val: v, wrong: [x * n, x * (2 * n + 2), x * (n + (2 * n + 2) / 2)], text: `Quelle quantité de dioxygène faut-il pour la combustion complète de ${nz(x)} mol ${de(ALKANE_NAMES[n - 1])} ?`, expl: `${S.alkF({ n, dh: 0 })} + ${nz((3 * n + 1) / 2)} O<sub>2</sub> → ${n} CO<sub>2</sub> + ${n + 1} H<sub>2</sub>O : n(O<sub>2</sub>) = ${nz(x)} × ${nz((3 * n + 1) / 2)} = ${fmt(v, 1)} mol.` }); },
    (r) => { const n = int(r, 1, 6); const M = 14 * n + 2; const m = Math.round(M * pick(r, [0.1, 0.5, 1, 2])); const v = (m / M) * n * 44;
      return numq({ k: 'CO2mass', p: { m, n, dh: 0 }, dec: 1, unit: 'g', val: v, wrong: [(m / M) * 44, m * n, (m / M) * (n + 1) * 18], text: `Quelle masse de dioxyde de carbone produit la combustion complète de ${m} g ${de(ALKANE_NAMES[n - 1])} ? (C = 12 ; H = 1 ; O = 16 g/mol)`, expl: `n(alcane) = ${m}/${M} = ${fmt(m / M, 3)} mol ; n(CO<sub>2</sub>) = ${n} × n(alcane) ; m = n(CO<sub>2</sub>) × 44 = ${fmt(v, 1)} g.` }); },
  ];
  const fixed = concepts([
    ['Quel est le nom de l’alcane ramifié CH<sub>3</sub>–CH(CH<sub>3</sub>)–CH<sub>3</sub> ?', '2-méthylpropane', 'butane', '1-méthylpropane', '2-méthylbutane', 'Chaîne principale de 3 C, un méthyle sur le carbone 2.'],
    ['Quel est le nom de CH<sub>3</sub>–CH(CH<sub>3</sub>)–CH<sub>2</sub>–CH<sub>3</sub> ?', '2-méthylbutane', '3-méthylbutane', 'pentane', '2-éthylpropane', 'On numérote pour donner le plus petit indice au substituant.'],
    ['Quel est le nom de C(CH<sub>3</sub>)<sub>4</sub> ?', '2,2-diméthylpropane', '2,2-diméthylbutane', '2-méthylbutane', 'pentane', 'Chaîne de 3 C, deux méthyles sur le carbone 2.'],
    ['Combien d’isomères de constitution possède la formule C<sub>4</sub>H<sub>10</sub> ?', '2', '1', '3', '4', 'Le butane et le 2-méthylpropane.'],
    ['Quelle est la géométrie autour d’un atome de carbone tétragonal dans un alcane ?', 'Tétraédrique (angles d’environ 109°)', 'Plane (120°)', 'Linéaire (180°)', 'Carrée (90°)', 'Le carbone forme 4 liaisons simples.'],
    ['Quelle réaction caractérise les alcanes en présence de dichlore et de lumière ?', 'La substitution', 'L’addition', 'La polymérisation', 'L’estérification', 'Un atome H est remplacé par un atome Cl.'],
    ['Le gaz naturel est principalement constitué de…', 'méthane', 'butane', 'éthylène', 'dihydrogène', 'CH<sub>4</sub>.'],
  ]);
  return build(10001, 32, mk, fixed);
}

function alkenes() {
  const mk = [
    (r) => { const n = int(r, 2, 8); const right = S.alkF({ n, dh: -2 }); return { question: `Quelle est la formule brute d’un alcène à ${n} atomes de carbone ?`, answers: choices(right, [S.alkF({ n, dh: 0 }), S.alkF({ n, dh: -4 }), S.alkF({ n, dh: -6 })]), check: { k: 'alkF', p: { n, dh: -2 } }, explanation: `Alcènes : C<sub>n</sub>H<sub>2n</sub> (une double liaison C=C) ⇒ ${right}.` }; },
    (r) => { const n = int(r, 2, 8); const right = S.alkF({ n, dh: -4 }); return { question: `Quelle est la formule brute d’un alcyne à ${n} atomes de carbone ?`, answers: choices(right, [S.alkF({ n, dh: -2 }), S.alkF({ n, dh: 0 }), S.alkF({ n, dh: -6 })]), check: { k: 'alkF', p: { n, dh: -4 } }, explanation: `Alcynes : C<sub>n</sub>H<sub>2n−2</sub> (une triple liaison C≡C) ⇒ ${right}.` }; },
    (r) => { const n = int(r, 2, 6); const M = 14 * n; const m = Math.round(M * pick(r, [0.1, 0.2, 0.5, 1])); const v = (m / M) * 160;
      return numq({ k: 'Br2mass', p: { m, n }, dec: 1, unit: 'g', val: v, wrong: [(m / M) * 80, m * 160 / (M + 2), (m / M) * 320], text: `Quelle masse de dibrome Br<sub>2</sub> peut fixer ${m} g d’un alcène de formule ${S.alkF({ n, dh: -2 })} (addition totale) ? (C = 12 ; H = 1 ; Br = 80 g/mol)`, expl: `n(alcène) = ${m}/${M} = ${fmt(m / M, 3)} mol ; une mole de Br<sub>2</sub> par double liaison : m = ${fmt(m / M, 3)} × 160 = ${fmt(v, 1)} g.` }); },
    (r) => { const [name, Mm] = pick(r, [['éthylène (M = 28 g/mol)', 28], ['propène (M = 42 g/mol)', 42], ['chlorure de vinyle (M = 62,5 g/mol)', 62.5]]); const N = pick(r, [500, 1000, 1500, 2000, 4000]); const M = N * Mm;
      return numq({ k: 'polyN', p: { M, Mm }, dec: 0, unit: '', val: N, wrong: [M * Mm / 1e6, N * 2, N / 2], text: `Un polymère issu ${duName(name)} a une masse molaire moyenne de ${fmt(M)} g/mol. Quel est son degré de polymérisation moyen ?`, expl: `n = M(polymère)/M(monomère) = ${fmt(M)} / ${nz(Mm)} = ${fmt(N)}.` }); },
    (r) => { const n = int(r, 2, 8); const M = 14 * n; return numq({ k: 'Mhc', p: { n, dh: -2 }, dec: 0, unit: 'g/mol', val: M, wrong: [14 * n + 2, 14 * n - 2, 12 * n], text: `Quelle est la masse molaire d’un alcène à ${n} atomes de carbone ? (C = 12 ; H = 1 g/mol)`, expl: `C<sub>${n}</sub>H<sub>${2 * n}</sub> : M = 14n = ${M} g/mol.` }); },
  ];
  const fixed = concepts([
    ['Quel est le nom de CH<sub>2</sub>=CH–CH<sub>2</sub>–CH<sub>3</sub> ?', 'but-1-ène', 'but-2-ène', 'butane', 'butyne', 'La double liaison part du carbone 1.'],
    ['Quel est le nom de CH<sub>3</sub>–CH=CH–CH<sub>3</sub> ?', 'but-2-ène', 'but-1-ène', 'butadiène', 'propène', 'La double liaison est entre C2 et C3.'],
    ['Le but-2-ène présente une isomérie…', 'Z/E (géométrique)', 'optique uniquement', 'de fonction', 'aucune', 'Chaque carbone de la double liaison porte deux groupes différents.'],
    ['Quelle est la géométrie de la molécule d’éthylène ?', 'Plane (angles d’environ 120°)', 'Tétraédrique', 'Linéaire', 'Pyramidale', 'Les 6 atomes sont dans un même plan.'],
    ['Quelle est la géométrie de la molécule d’acétylène (éthyne) ?', 'Linéaire', 'Plane à 120°', 'Tétraédrique', 'Coudée', 'H–C≡C–H : les 4 atomes sont alignés.'],
    ['L’hydratation de l’éthylène donne…', 'l’éthanol', 'l’éthane', 'l’acide éthanoïque', 'l’éthanal', 'CH<sub>2</sub>=CH<sub>2</sub> + H<sub>2</sub>O → CH<sub>3</sub>–CH<sub>2</sub>OH.'],
    ['L’hydrogénation de l’éthylène (catalyseur : nickel) donne…', 'l’éthane', 'l’éthyne', 'l’éthanol', 'le méthane', 'Addition de H<sub>2</sub> sur la double liaison.'],
    ['Le PVC est obtenu par polymérisation…', 'du chlorure de vinyle CH<sub>2</sub>=CHCl', 'de l’éthylène', 'du propène', 'du styrène', 'Polychlorure de vinyle.'],
    ['Le benzène C<sub>6</sub>H<sub>6</sub> participe surtout à des réactions…', 'de substitution', 'd’addition faciles', 'de polymérisation', 'd’estérification', 'Le noyau aromatique est très stable.'],
  ]);
  return build(10002, 28, mk, fixed);
}

function alcohols() {
  const CLASSES = ['primaire', 'secondaire', 'tertiaire'];
  const mk = [
    (r) => { const a = pick(r, ALC); return { question: `Quelle est la classe de l’alcool ${a[0]}, ${a[1]} ?`, answers: [a[3], ...CLASSES.filter((c) => c !== a[3])], check: { k: 'alcClass', p: { name: a[0] } }, explanation: `Le carbone fonctionnel (qui porte OH) est lié à ${a[3] === 'primaire' ? 'un seul' : a[3] === 'secondaire' ? 'deux' : 'trois'} atome${a[3] === 'primaire' ? '' : 's'} de carbone : alcool ${a[3]}.` }; },
    (r) => { const a = pick(r, ALC); const others = [...new Set(ALC.map((x) => x[4]).filter((x) => x !== a[4]))]; return { question: `Quel produit donne l’oxydation ménagée ${duName(a[0])} par le dichromate de potassium en milieu acide ?`, answers: [a[4], others[int(r, 0, others.length - 1)], others[(int(r, 0, others.length - 1) + 3) % others.length]].filter((x, i, arr) => arr.indexOf(x) === i), check: { k: 'alcOx', p: { name: a[0] } }, explanation: `Le ${a[0]} est un alcool ${a[3]} : ${a[3] === 'primaire' ? 'il donne un aldéhyde, puis un acide carboxylique si l’oxydant est en excès' : a[3] === 'secondaire' ? 'il donne une cétone' : 'il ne subit pas d’oxydation ménagée'}.` }; },
    (r) => { const n = int(r, 1, 6); const M = 14 * n + 18; return numq({ k: 'Malc', p: { n }, dec: 0, unit: 'g/mol', val: M, wrong: [14 * n + 2, 14 * n + 16, 14 * n + 17], text: `Quelle est la masse molaire d’un alcool saturé à ${n} atome${n > 1 ? 's' : ''} de carbone, C<sub>${n}</sub>H<sub>${2 * n + 1}</sub>OH ? (C = 12 ; H = 1 ; O = 16 g/mol)`.replace('C<sub>1</sub>', 'C'), expl: `C<sub>n</sub>H<sub>2n+2</sub>O : M = 14n + 18 = ${M} g/mol.` }); },
  ];
  const fixed = concepts([
    ['Quel réactif met en évidence le groupe carbonyle des aldéhydes et des cétones ?', 'La 2,4-DNPH (précipité jaune-orangé)', 'L’eau de chaux', 'Le sulfate de cuivre anhydre', 'Le papier pH', 'Les aldéhydes et les cétones donnent le même test positif.'],
    ['Quel test distingue un aldéhyde d’une cétone ?', 'La liqueur de Fehling (précipité rouge brique avec l’aldéhyde)', 'La 2,4-DNPH', 'L’eau de brome', 'Le test à la flamme', 'Les cétones ne réagissent pas avec la liqueur de Fehling.'],
    ['Le réactif de Schiff rosit en présence…', 'd’un aldéhyde', 'd’une cétone', 'd’un alcane', 'd’un alcool tertiaire', 'C’est un test caractéristique des aldéhydes.'],
    ['Quel est le groupe caractéristique des alcools ?', 'Le groupe hydroxyle –OH lié à un carbone tétragonal', 'Le groupe carboxyle –COOH', 'Le groupe carbonyle C=O', 'Le groupe amine –NH<sub>2</sub>', 'Le carbone qui le porte est le carbone fonctionnel.'],
    ['Quelle est la formule générale des alcools saturés non cycliques ?', 'C<sub>n</sub>H<sub>2n+1</sub>OH', 'C<sub>n</sub>H<sub>2n</sub>OH', 'C<sub>n</sub>H<sub>2n+2</sub>', 'C<sub>n</sub>H<sub>2n</sub>O<sub>2</sub>', 'Formule brute C<sub>n</sub>H<sub>2n+2</sub>O.'],
    ['Comment obtient-on l’éthanol des boissons fermentées ?', 'Par fermentation alcoolique des sucres', 'Par oxydation de l’éthane', 'Par distillation du pétrole brut', 'Par hydrolyse de l’éthanal', 'Les levures transforment le glucose en éthanol et CO<sub>2</sub>.'],
    ['La déshydratation intramoléculaire de l’éthanol (vers 170 °C) donne…', 'l’éthylène', 'l’éthanal', 'l’éthane', 'l’acide éthanoïque', 'CH<sub>3</sub>–CH<sub>2</sub>OH → CH<sub>2</sub>=CH<sub>2</sub> + H<sub>2</sub>O.'],
  ]);
  return build(10003, 30, mk, fixed);
}

function oxnum() {
  const mk = OX.map((row) => () => { const [sp, el, count, others, charge, exp] = row;
    return { question: `Quel est le nombre d’oxydation de l’élément ${el} dans ${sp} ?`, answers: choices(roman(exp), [roman(-exp), roman(exp + 1 > 7 ? exp - 2 : exp + 1), roman(exp - 1 < -4 ? exp + 2 : exp - 1 || exp + 2)]), check: { k: 'noR', p: { count, others, charge } },
      explanation: `La somme des n.o. est égale à la charge (${charge}) : ${count > 1 ? `${count}x` : 'x'} ${others.map(([c, v]) => `+ ${c} × (${v > 0 ? '+' : ''}${v})`).join(' ')} = ${charge} ⇒ x = ${roman(exp)}.` }; });
  const fixed = concepts([
    ['Quel est le nombre d’oxydation d’un corps simple (Fe, O<sub>2</sub>, Cl<sub>2</sub>…) ?', '0', '+I', '−I', 'Il dépend de l’élément', 'Dans un corps simple, les électrons sont partagés également.'],
    ['Le nombre d’oxydation d’un ion monoatomique est égal…', 'à sa charge', 'à son numéro atomique', 'à zéro', 'au nombre de ses électrons', 'Ex. : Fe<sup>3+</sup> : n.o.(Fe) = +III.'],
    ['Au cours d’une oxydation, le nombre d’oxydation de l’élément…', 'augmente', 'diminue', 'reste constant', 's’annule', 'Une oxydation est une perte d’électrons.'],
    ['Au cours d’une réduction, le nombre d’oxydation de l’élément…', 'diminue', 'augmente', 'reste constant', 'double', 'Une réduction est un gain d’électrons.'],
    ['Un réducteur est une espèce capable…', 'de céder des électrons', 'de capter des électrons', 'de céder des protons', 'de capter des protons', 'Il est oxydé au cours de la réaction.'],
  ]);
  return build(10004, 34, mk, fixed);
}
S.noR = (p) => roman((p.charge - p.others.reduce((s, [c, v]) => s + c * v, 0)) / p.count);

function titrations() {
  const fig = figNamer('chim-p-dosage-redox');
  const mk = [
    (r) => { const [tname, tion, what, ratio, eq] = pick(r, TITR); const C = pick(r, [0.01, 0.02, 0.05, 0.1]); const VE = pick(r, [8, 10, 12.5, 15, 16, 20]); const V0 = pick(r, [10, 20, 25]); const c0 = (ratio * C * VE) / V0; const drawn = r() < 0.5;
      return numq({ k: 'titr', p: { ratio, C, VE, V0 }, dec: 's3', unit: 'mol/L', val: c0, wrong: [(C * VE) / V0, (C * VE) / (ratio * V0), (ratio * C * V0) / VE], text: `On dose V<sub>0</sub> = ${V0} mL d’une solution d’${what} par une solution de ${tname} (${tion}) à ${nz(C)} mol/L ; l’équivalence est obtenue pour V<sub>E</sub> = ${nz(VE)} mL${drawn ? ' (figure)' : ''}. Équation : ${eq}. Quelle est la concentration de la solution dosée ?`.replace('solution d’ions', 'solution d’ions').replace('d’diiode', 'de diiode').replace('d’eau', 'd’eau').replace('d’acide', 'd’acide'),
        expl: `À l’équivalence, les réactifs sont dans les proportions stœchiométriques : n(dosé) = ${nz(ratio)} × C × V<sub>E</sub>, donc c = ${nz(ratio)} × ${nz(C)} × ${nz(VE)} / ${V0} = ${qty(c0, 's3', 'mol/L')}.`, figure: drawn ? fig(titration(tion.replace(/<[^>]+>/g, ''), what.replace(/<[^>]+>/g, '').split(' ').slice(-1)[0])) : undefined }); },
    (r) => { const [tname, tion, what, ratio, eq] = pick(r, TITR); const C = pick(r, [0.01, 0.02, 0.05]); const V0 = pick(r, [10, 20]); const VE0 = pick(r, [8, 10, 12, 15, 20]); const c0 = (ratio * C * VE0) / V0;
      return numq({ k: 'VE', p: { c0, V0, ratio, C }, dec: 1, unit: 'mL', val: VE0, wrong: [(c0 * V0 * ratio) / C, (c0 * V0) / C, VE0 * 2], text: `Quel volume de ${tname} à ${nz(C)} mol/L faut-il verser pour atteindre l’équivalence du dosage de ${V0} mL de solution ${what.startsWith('ions') ? 'd’' : 'd’'}${what} à ${qty(c0, 's3', 'mol/L')} ? Équation : ${eq}.`.replace('d’diiode', 'de diiode'), expl: `V<sub>E</sub> = c × V<sub>0</sub> / (${nz(ratio)} × C) = ${fmt(VE0, 1)} mL.` }); },
  ];
  const fixed = concepts([
    ['Comment repère-t-on l’équivalence d’un dosage par le permanganate de potassium ?', 'Par la persistance de la teinte violette des ions MnO<sub>4</sub><sup>−</sup>', 'Par le virage de la phénolphtaléine', 'Par un dégagement gazeux', 'Par l’apparition d’un précipité blanc', 'Avant l’équivalence, les ions MnO<sub>4</sub><sup>−</sup> versés sont décolorés.'],
    ['Pourquoi acidifie-t-on la solution lors d’un dosage par le permanganate ?', 'Les ions H<sup>+</sup> sont des réactifs de la réaction', 'Pour colorer la solution', 'Pour éviter toute réaction', 'Pour diluer le permanganate', 'MnO<sub>4</sub><sup>−</sup> + 8 H<sup>+</sup> + 5 e<sup>−</sup> → Mn<sup>2+</sup> + 4 H<sub>2</sub>O.'],
    ['Quel indicateur utilise-t-on pour repérer la disparition du diiode lors d’un dosage par le thiosulfate ?', 'L’empois d’amidon (ou le thiodène)', 'La phénolphtaléine', 'L’hélianthine', 'Le BBT', 'Le diiode forme un complexe bleu foncé avec l’amidon.'],
    ['Quelle est la demi-équation du couple MnO<sub>4</sub><sup>−</sup>/Mn<sup>2+</sup> ?', 'MnO<sub>4</sub><sup>−</sup> + 8 H<sup>+</sup> + 5 e<sup>−</sup> ⇄ Mn<sup>2+</sup> + 4 H<sub>2</sub>O', 'MnO<sub>4</sub><sup>−</sup> + 5 e<sup>−</sup> ⇄ Mn<sup>2+</sup>', 'MnO<sub>4</sub><sup>−</sup> + 4 H<sup>+</sup> + 3 e<sup>−</sup> ⇄ Mn<sup>2+</sup> + 2 H<sub>2</sub>O', 'Mn<sup>2+</sup> + 5 e<sup>−</sup> ⇄ MnO<sub>4</sub><sup>−</sup>', 'n.o. de Mn : +VII → +II, soit 5 électrons.'],
  ]);
  return build(10005, 28, mk, fixed);
}

function cells() {
  const mk = [
    (r) => { let a = pick(r, EO); let b = pick(r, EO); if (a === b) return null; if (a[3] > b[3]) [a, b] = [b, a]; const f = Math.abs(a[3] - b[3]);
      return numq({ k: 'fem', p: { e1: a[3], e2: b[3] }, dec: 2, unit: 'V', val: f, wrong: [Math.abs(a[3] + b[3]), a[3] + b[3] > 0 ? a[3] + b[3] : Math.max(a[3], b[3]) || f / 2, f / 2], text: `Quelle est la force électromotrice de la pile ${a[1]}/${a[4]} // ${b[4]}/${b[1]} ? (E°(${a[0]}) = ${fmt(a[3], 2)} V ; E°(${b[0]}) = ${fmt(b[3], 2)} V)`, expl: `E = E°(pôle +) − E°(pôle −) = ${fmt(Math.max(a[3], b[3]), 2)} − (${fmt(Math.min(a[3], b[3]), 2)}) = ${fmt(f, 2)} V.` }); },
    (r) => { const a = pick(r, EO); const b = pick(r, EO); if (a === b) return null; const neg = a[3] < b[3] ? a : b; const pos = neg === a ? b : a;
      return { question: `Dans la pile formée des couples ${a[0]} (E° = ${fmt(a[3], 2)} V) et ${b[0]} (E° = ${fmt(b[3], 2)} V), quelle électrode constitue le pôle négatif ?`, answers: [`L’électrode ${de(neg[2])}`, `L’électrode ${de(pos[2])}`], check: { k: 'negPoleT', p: { e1: a[3], e2: b[3], m1: a[2], m2: b[2] } }, explanation: `Le pôle négatif est le métal du couple de plus petit potentiel standard (${neg[2]}) : il est oxydé et fournit les électrons au circuit extérieur.` }; },
    (r) => { const m = pick(r, EO); const ion = pick(r, EO); if (m === ion) return null; const yes = ion[3] > m[3];
      return { question: `On plonge une lame ${de(m[2])} dans une solution contenant des ions ${ion[4]}. Observe-t-on une réaction ? (E°(${m[0]}) = ${fmt(m[3], 2)} V ; E°(${ion[0]}) = ${fmt(ion[3], 2)} V)`, answers: [yes ? 'Oui' : 'Non', yes ? 'Non' : 'Oui'], check: { k: 'reacts', p: { eIon: ion[3], eMetal: m[3] } }, explanation: yes ? `L’oxydant ${ion[4]} (E° plus grand) réagit avec le réducteur ${m[1]} (E° plus petit) : règle du gamma ; ${/^[aeiouy]/.test(ion[2]) ? `de l’${ion[2]}` : `du ${ion[2]}`} se dépose.` : `L’oxydant ${ion[4]} a un E° plus petit que celui du couple du métal : pas de réaction spontanée.` }; },
  ];
  const fixed = concepts([
    ['Dans une pile, à quelle électrode se produit l’oxydation ?', 'À l’anode, pôle négatif', 'À la cathode, pôle positif', 'Aux deux électrodes', 'Dans le pont salin', 'Le métal anodique perd des électrons.'],
    ['Quel est le rôle du pont salin dans une pile ?', 'Assurer la continuité électrique et la neutralité des solutions', 'Fournir des électrons', 'Empêcher toute réaction', 'Mesurer la tension', 'Les ions du pont salin migrent entre les compartiments.'],
    ['Quelle est l’électrode de référence des potentiels standard ?', 'L’électrode standard à hydrogène (E° = 0 V)', 'L’électrode de cuivre', 'L’électrode de zinc', 'L’électrode de platine seule', 'Couple H<sup>+</sup>/H<sub>2</sub>.'],
    ['Pourquoi l’acide chlorhydrique attaque-t-il le fer mais pas le cuivre ?', 'E°(H<sup>+</sup>/H<sub>2</sub>) = 0 V est supérieur à E°(Fe<sup>2+</sup>/Fe) mais inférieur à E°(Cu<sup>2+</sup>/Cu)', 'Le cuivre est plus léger', 'Le fer est un non-métal', 'Le cuivre est recouvert d’oxyde protecteur', 'Règle du gamma avec les potentiels standard.'],
  ]);
  return build(10006, 30, mk, fixed);
}
S.negPoleT = (p) => `L’électrode ${de(p.e1 < p.e2 ? p.m1 : p.m2)}`;

export function topics() {
  const T = (id, file, topic, questions) => ({ class: 'f10', classes: [10, 11], id, file, topic, questions });
  return [
    T(10001, 'les-alcanes', 'Chimie organique: Les alcanes', alkanes()),
    T(10002, 'alcenes-et-alcynes', 'Chimie organique: Alcènes, alcynes et polymères', alkenes()),
    T(10003, 'les-alcools', 'Chimie organique: Les alcools et leur oxydation ménagée', alcohols()),
    T(10004, 'nombres-d-oxydation', 'Oxydoréduction: Nombres d’oxydation', oxnum()),
    T(10005, 'dosages-d-oxydoreduction', 'Oxydoréduction: Dosages d’oxydoréduction', titrations()),
    T(10006, 'piles-et-potentiels', 'Oxydoréduction: Piles et potentiels standard', cells()),
  ];
}
