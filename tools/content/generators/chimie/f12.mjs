// Chimie of Seconde C (f12): atom structure, periodic table, ions and bonds,
// the mole, molar volume, solutions and balanced equations.
import { build, concepts, choices, numq, qty, pick, int, fmt, nz, sz, de, du } from '../kit/physique-chimie.mjs';
import { MASS, molar, massData, formula } from './_chem.mjs';

export const subject = 'Chimie';
const NA = 6.02e23;

// Z, symbol, name, A of the main isotope.
const EL = [[1, 'H', 'hydrogène', 1], [2, 'He', 'hélium', 4], [3, 'Li', 'lithium', 7], [4, 'Be', 'béryllium', 9], [5, 'B', 'bore', 11], [6, 'C', 'carbone', 12], [7, 'N', 'azote', 14], [8, 'O', 'oxygène', 16], [9, 'F', 'fluor', 19], [10, 'Ne', 'néon', 20], [11, 'Na', 'sodium', 23], [12, 'Mg', 'magnésium', 24], [13, 'Al', 'aluminium', 27], [14, 'Si', 'silicium', 28], [15, 'P', 'phosphore', 31], [16, 'S', 'soufre', 32], [17, 'Cl', 'chlore', 35], [18, 'Ar', 'argon', 40]];

// Electron configuration (K, L, M) for Z <= 18, computed shell by shell.
function shells(Z) { const cap = [2, 8, 8]; const out = []; let left = Z; for (const c of cap) { if (left <= 0) break; out.push(Math.min(c, left)); left -= c; } return out; }
const cfg = (arr) => arr.map((n, i) => `(${'KLM'[i]})<sup>${n}</sup>`).join('');
// Independent road: electrons placed one by one.
function shells2(Z) { const s = [0, 0, 0]; for (let e = 0; e < Z; e++) { if (s[0] < 2) s[0] += 1; else if (s[1] < 8) s[1] += 1; else s[2] += 1; } return s.filter((n) => n > 0); }
const period = (Z) => shells2(Z).length;
const group = (Z) => { const v = shells2(Z).at(-1); return Z === 2 ? 18 : v <= 2 ? v : v + 10; };
const ionCharge = (Z) => { const v = shells2(Z).at(-1); return v <= 3 ? v : v >= 5 && v < 8 ? v - 8 : 0; };
const sup = (c) => (c === 1 ? '+' : c === -1 ? '−' : c > 0 ? `${c}+` : `${-c}−`);

const S = {
  neutrons: (p) => p.A - p.Z,
  config: (p) => cfg(shells2(p.Z)),
  valence: (p) => shells2(p.Z).at(-1),
  atomMass: (p) => p.A * 1.67e-27,
  period: (p) => `${period(p.Z)}<sup>${period(p.Z) === 1 ? 're' : 'e'}</sup> période`,
  group: (p) => `Colonne ${group(p.Z)}`,
  ion: (p) => { const c = ionCharge(p.Z); return `${p.sym}<sup>${sup(c)}</sup>`; },
  ionic: (p) => { const a = Math.abs(p.ca); const b = Math.abs(p.cb); const g = a % b === 0 || b % a === 0 ? Math.min(a, b) : 1; const nA = b / g; const nB = a / g; return `${p.A}${nA > 1 ? `<sub>${nA}</sub>` : ''}${p.B}${nB > 1 ? `<sub>${nB}</sub>` : ''}`; },
  bonds: (p) => 8 - shells2(p.Z).at(-1) === 6 ? 2 : p.Z === 1 ? 1 : 8 - shells2(p.Z).at(-1),
  M: (p) => Object.entries(p.c).reduce((s, [el, n]) => s + n * MASS[el], 0),
  n: (p) => p.m / Object.entries(p.c).reduce((s, [el, n]) => s + n * MASS[el], 0),
  m: (p) => p.n * Object.entries(p.c).reduce((s, [el, n]) => s + n * MASS[el], 0),
  N: (p) => p.n * NA,
  nFromN: (p) => p.N / NA,
  nGas: (p) => p.V / p.Vm,
  VGas: (p) => p.n * p.Vm,
  VGasM: (p) => (p.m / Object.entries(p.c).reduce((s, [el, n]) => s + n * MASS[el], 0)) * p.Vm,
  conc: (p) => p.n / (p.VmL / 1000),
  cmass: (p) => p.C * Object.entries(p.c).reduce((s, [el, n]) => s + n * MASS[el], 0),
  mWeigh: (p) => p.C * (p.VmL / 1000) * Object.entries(p.c).reduce((s, [el, n]) => s + n * MASS[el], 0),
  dil: (p) => (p.C1 * p.V1) / p.V2,
  vPipette: (p) => (p.C2 * p.V2) / p.C1,
  stoich: (p) => (p.m / molar(p.cr)) * (p.b / p.a) * molar(p.cp),
};
export function solve(c) { const v = S[c.k](c.p); return typeof v === 'string' ? v : qty(v, c.dec, c.unit); }

function atom() {
  const mk = [
    (r) => { const [Z, sym, name, A] = pick(r, EL.slice(1).filter(([z]) => z !== 11)); return numq({ k: 'neutrons', p: { A, Z }, dec: 0, unit: 'neutrons', val: A - Z, wrong: [A, Z, A + Z], text: `Combien de neutrons contient le noyau <sup>${A}</sup><sub>${Z}</sub>${sym} ?`, expl: `N = A − Z = ${A} − ${Z} = ${A - Z}.` }); },
    (r) => { const [Z, sym, name] = pick(r, EL.slice(2).filter(([z]) => z !== 11)); const right = cfg(shells(Z)); const s = shells(Z);
      const cands = [[2, Z - 2], s.at(-1) > 1 ? [...s.slice(0, -1), s.at(-1) - 1, 1] : [...s.slice(0, -2), s.at(-2) - 1, 2], Z - 1 <= 8 ? [1, Z - 1] : [1, 8, Z - 9], s.length > 1 ? [s[1], s[0], ...s.slice(2)] : [Z], Z <= 10 ? [Z] : [2, 8, Z - 10 + 1]].filter((a) => a.length <= 3 && a.every((n) => n > 0)).map(cfg);
      return { question: `Quelle est la structure électronique de l’atome ${de(name)} (Z = ${Z}) ?`, answers: choices(right, cands), check: { k: 'config', p: { Z } }, explanation: `On remplit la couche K (2 électrons au plus), puis L (8), puis M : ${right}.` }; },
    (r) => { const [Z, sym, name] = pick(r, EL.slice(2)); const v = shells2(Z).at(-1);
      return numq({ k: 'valence', p: { Z }, dec: 0, unit: '', val: v, wrong: [Z, 8 - v, shells2(Z).length], text: `Combien d’électrons périphériques (de valence) possède l’atome ${de(name)} (Z = ${Z}) ?`, expl: `Structure ${cfg(shells2(Z))} : la couche externe porte ${v} électron${v > 1 ? 's' : ''}.` }); },
    (r) => { const [Z, sym, name, A] = pick(r, EL); return numq({ k: 'atomMass', p: { A }, dec: 's3', unit: 'kg', val: A * 1.67e-27, wrong: [Z * 1.67e-27, A * 9.1e-31, (A * 1.67e-27) / 1000], text: `Quelle est la masse approchée d’un atome <sup>${A}</sup><sub>${Z}</sub>${sym} ? (masse d’un nucléon : 1,67 × 10<sup>−27</sup> kg ; on néglige les électrons)`, expl: `m ≈ A × m<sub>nucléon</sub> = ${A} × 1,67 × 10<sup>−27</sup> = ${sz(A * 1.67e-27)} kg.` }); },
  ];
  const fixed = concepts([
    ['Que représente le nombre de masse A d’un noyau ?', 'Le nombre de nucléons (protons + neutrons)', 'Le nombre de protons', 'Le nombre d’électrons', 'La masse en grammes', 'A = Z + N.'],
    ['Deux isotopes d’un même élément ont…', 'le même nombre de protons mais des nombres de neutrons différents', 'le même nombre de neutrons', 'des numéros atomiques différents', 'le même nombre de masse', 'Ex. : <sup>12</sup>C et <sup>14</sup>C.'],
    ['Quelle est la charge d’un proton ?', '+e = +1,6 × 10<sup>−19</sup> C', '−e', '0', '+2e', 'Le neutron est neutre, l’électron porte −e.'],
    ['Où est concentrée presque toute la masse d’un atome ?', 'Dans le noyau', 'Dans le nuage électronique', 'Dans les électrons périphériques', 'Elle est répartie uniformément', 'Un nucléon est environ 1 800 fois plus lourd qu’un électron.'],
    ['Combien d’électrons la couche L peut-elle contenir au maximum ?', '8', '2', '18', '32', 'La couche n contient au plus 2n<sup>2</sup> électrons : 8 pour n = 2.'],
    ['L’atome a une structure…', 'lacunaire : le noyau est environ 100 000 fois plus petit que l’atome', 'pleine et compacte', 'sans noyau', 'formée uniquement de neutrons', 'Expérience de Rutherford.'],
  ]);
  return build(12001, 32, mk, fixed);
}

function table() {
  const mk = [
    (r) => { const [Z, sym, name] = pick(r, EL); const p = period(Z); return { question: `Dans quelle période du tableau périodique se trouve l’élément ${name} (Z = ${Z}) ?`, answers: [`${p}<sup>e</sup> période`, ...[1, 2, 3, 4].filter((x) => x !== p).slice(0, 3).map((x) => `${x}<sup>e</sup> période`)].map((s) => s.replace('1<sup>e</sup>', '1<sup>re</sup>')), check: { k: 'period', p: { Z } }, explanation: `Structure ${cfg(shells2(Z))} : ${p} couche${p > 1 ? 's' : ''} occupée${p > 1 ? 's' : ''}, donc ${p}<sup>${p === 1 ? 're' : 'e'}</sup> période.` }; },
    (r) => { const [Z, sym, name] = pick(r, EL); const g = group(Z); const opts = [g, ...[1, 2, 13, 14, 15, 16, 17, 18].filter((x) => x !== g)]; const w = [opts[1 + int(r, 0, 2)], opts[4 + int(r, 0, 1)], shells2(Z).at(-1) !== g ? shells2(Z).at(-1) : opts[7]];
      return { question: `Dans quelle colonne (groupe) du tableau périodique se trouve l’élément ${name} (Z = ${Z}) ?`, answers: [`Colonne ${g}`, ...w.map((x) => `Colonne ${x}`)].filter((x, i, a) => a.indexOf(x) === i), check: { k: 'group', p: { Z } }, explanation: `Structure ${cfg(shells2(Z))} : ${shells2(Z).at(-1)} électron(s) externe(s) ⇒ colonne ${g}${Z === 2 ? ' (l’hélium est placé avec les gaz nobles)' : ''}.` }; },
  ];
  const fixed = concepts([
    ['Comment sont classés les éléments dans le tableau périodique ?', 'Par numéro atomique Z croissant', 'Par masse croissante uniquement', 'Par ordre alphabétique', 'Par date de découverte', 'Classification actuelle, issue de celle de Mendeleïev.'],
    ['Comment appelle-t-on les éléments de la colonne 1 (sauf l’hydrogène) ?', 'Les métaux alcalins', 'Les halogènes', 'Les gaz nobles', 'Les alcalino-terreux', 'Li, Na, K… forment des ions M<sup>+</sup>.'],
    ['Comment appelle-t-on les éléments de la colonne 17 ?', 'Les halogènes', 'Les gaz nobles', 'Les métaux alcalins', 'Les alcalino-terreux', 'F, Cl, Br, I forment des ions X<sup>−</sup>.'],
    ['Comment appelle-t-on les éléments de la colonne 18 ?', 'Les gaz nobles (gaz rares)', 'Les halogènes', 'Les métaux alcalins', 'Les métalloïdes', 'Leur couche externe est saturée : ils sont très stables.'],
    ['Comment appelle-t-on les éléments de la colonne 2 ?', 'Les alcalino-terreux', 'Les alcalins', 'Les halogènes', 'Les gaz nobles', 'Be, Mg, Ca… forment des ions M<sup>2+</sup>.'],
    ['Qu’ont en commun les éléments d’une même période ?', 'Le même nombre de couches électroniques occupées', 'Le même nombre d’électrons externes', 'Les mêmes propriétés chimiques', 'La même masse', 'Ce sont les éléments d’une même colonne qui ont des propriétés voisines.'],
    ['Pourquoi les gaz nobles sont-ils chimiquement très peu réactifs ?', 'Leur couche externe est saturée (duet ou octet)', 'Ils n’ont pas d’électrons', 'Ils sont radioactifs', 'Ils sont très lourds', 'Ils n’ont pas tendance à gagner ou perdre des électrons.'],
    ['Le sodium et le potassium réagissent de façon semblable avec l’eau car…', 'ils ont le même nombre d’électrons externes (un seul)', 'ils ont la même masse', 'ils sont dans la même période', 'ils sont tous deux des gaz', 'Même colonne ⇒ propriétés chimiques voisines.'],
  ]);
  return build(12002, 30, mk, fixed);
}

const IONIC = [['Na', 1, 'Cl', -1], ['K', 1, 'Cl', -1], ['Mg', 2, 'Cl', -1], ['Ca', 2, 'Cl', -1], ['Al', 3, 'Cl', -1], ['Na', 1, 'O', -2], ['Mg', 2, 'O', -2], ['Ca', 2, 'O', -2], ['Al', 3, 'O', -2], ['K', 1, 'S', -2], ['Al', 3, 'S', -2], ['Li', 1, 'F', -1], ['Mg', 2, 'F', -1], ['Ca', 2, 'S', -2]];
function ions() {
  const mk = [
    (r) => { const [Z, sym, name] = pick(r, EL.filter(([z]) => [3, 4, 8, 9, 11, 13, 16].includes(z))); const c = ionCharge(Z);
      return { question: `Quel ion monoatomique l’atome ${de(name)} (Z = ${Z}) a-t-il tendance à former ?`, answers: [`${sym}<sup>${sup(c)}</sup>`, `${sym}<sup>${sup(-c)}</sup>`, `${sym}<sup>${sup(c > 0 ? c + 1 : c - 1)}</sup>`, `${sym}<sup>${sup(c > 0 ? 8 - c : -(8 + c))}</sup>`], check: { k: 'ion', p: { Z, sym } }, explanation: `Structure ${cfg(shells2(Z))} : il ${c > 0 ? `perd ${c}` : `gagne ${-c}`} électron${Math.abs(c) > 1 ? 's' : ''} pour acquérir la structure du gaz noble le plus proche (règle de l’octet${Z < 5 ? ' ou du duet' : ''}).` }; },
    (r) => { const [A, ca, B, cb] = pick(r, IONIC); const right = S.ionic({ A, B, ca, cb }); const w = [`${A}${B}`, `${A}${Math.abs(ca) > 1 ? `<sub>${Math.abs(ca)}</sub>` : ''}${B}${Math.abs(cb) > 1 ? `<sub>${Math.abs(cb)}</sub>` : ''}`, `${A}<sub>2</sub>${B}<sub>2</sub>`, `${A}${B}<sub>3</sub>`];
      return { question: `Quelle est la formule statistique du composé ionique formé des ions ${A}<sup>${sup(ca)}</sup> et ${B}<sup>${sup(cb)}</sup> ?`, answers: [right, ...w].filter((x, i, a) => a.indexOf(x) === i).slice(0, 4), check: { k: 'ionic', p: { A, B, ca, cb } }, explanation: `Le composé est électriquement neutre : autant de charges + que de charges −, d’où ${right}.` }; },
    (r) => { const [Z, sym, name] = pick(r, EL.filter(([z]) => [1, 6, 7, 8, 9, 16, 17].includes(z))); const b = S.bonds({ Z });
      return numq({ k: 'bonds', p: { Z }, dec: 0, unit: '', val: b, wrong: [shells2(Z).at(-1), b + 1, b === 1 ? 3 : b - 1], text: `Combien de liaisons covalentes l’atome ${de(name)} (Z = ${Z}) établit-il en général dans les molécules ?`, expl: `Il lui manque ${b} électron${b > 1 ? 's' : ''} pour atteindre ${Z === 1 ? 'le duet' : 'l’octet'} : il forme ${b} liaison${b > 1 ? 's' : ''} covalente${b > 1 ? 's' : ''}.` }); },
  ];
  const fixed = concepts([
    ['Qu’est-ce qu’une liaison covalente ?', 'La mise en commun de deux électrons par deux atomes', 'Le transfert d’un électron d’un atome à un autre', 'L’attraction entre deux noyaux', 'L’union de deux protons', 'Chaque atome apporte en général un électron au doublet liant.'],
    ['Que dit la règle de l’octet ?', 'Les atomes évoluent pour avoir 8 électrons sur leur couche externe', 'Les atomes ont toujours 8 protons', 'Une molécule contient 8 atomes', 'La couche K contient 8 électrons', 'Pour H, Li, Be : règle du duet (2 électrons).'],
    ['Combien de doublets non liants possède l’atome d’oxygène dans la molécule d’eau ?', '2', '1', '0', '4', 'O a 6 électrons externes : 2 liaisons + 2 doublets non liants.'],
    ['Quelle est la représentation de Lewis correcte de la molécule de dihydrogène ?', 'H–H', 'H=H', 'H≡H', 'H:H:H', 'Une liaison simple : chaque H atteint le duet.'],
    ['Combien de liaisons y a-t-il entre les deux atomes d’azote dans N<sub>2</sub> ?', 'Une liaison triple', 'Une liaison simple', 'Une liaison double', 'Aucune', 'N a 5 électrons externes : il lui en manque 3.'],
    ['Dans la molécule de dioxyde de carbone O=C=O, combien de liaisons forme le carbone ?', '4', '2', '3', '1', 'Deux liaisons doubles : le carbone est tétravalent.'],
  ]);
  return build(12003, 30, mk, fixed);
}

const CPDS = [['l’eau', { H: 2, O: 1 }], ['le dioxyde de carbone', { C: 1, O: 2 }], ['le méthane', { C: 1, H: 4 }], ['le glucose', { C: 6, H: 12, O: 6 }], ['l’éthanol', { C: 2, H: 6, O: 1 }], ['l’ammoniac', { N: 1, H: 3 }], ['l’acide sulfurique', { H: 2, S: 1, O: 4 }], ['le chlorure de sodium', { Na: 1, Cl: 1 }], ['le carbonate de calcium', { Ca: 1, C: 1, O: 3 }], ['l’hydroxyde de sodium', { Na: 1, O: 1, H: 1 }], ['le saccharose', { C: 12, H: 22, O: 11 }], ['le butane', { C: 4, H: 10 }], ['le dioxygène', { O: 2 }], ['le sulfate de cuivre', { Cu: 1, S: 1, O: 4 }], ['l’oxyde de fer', { Fe: 2, O: 3 }], ['l’acide nitrique', { H: 1, N: 1, O: 3 }], ['le propane', { C: 3, H: 8 }], ['l’acide éthanoïque', { C: 2, H: 4, O: 2 }]];
const nameOf = (n) => n.replace(/^l’|^le |^la /, '');
function mole() {
  const mk = [
    (r) => { const [name, c] = pick(r, CPDS.slice(2)); const M = molar(c); return numq({ k: 'M', p: { c }, dec: 1, unit: 'g/mol', val: M, wrong: [Object.keys(c).reduce((s, el) => s + MASS[el], 0), M + 16 === M ? M * 2 : M - MASS[Object.keys(c).at(-1)], M * 2], text: `Quelle est la masse molaire ${du(name)} ${formula(c)} ? (${massData(c)})`, expl: `M = ${Object.entries(c).map(([el, n]) => `${n} × ${fmt(MASS[el], MASS[el] % 1 ? 1 : 0)}`).join(' + ')} = ${fmt(M, 1)} g/mol.` }); },
    (r) => { const [name, c] = pick(r, CPDS.slice(1)); const M = molar(c); const m = Math.round(M * pick(r, [0.1, 0.2, 0.25, 0.5, 1.5, 2, 3]) * 10) / 10;
      return numq({ k: 'n', p: { m, c }, dec: 3, unit: 'mol', val: m / M, wrong: [m * M, M / m, m / (M * 10)], text: `Quelle quantité de matière contient un échantillon de ${fmt(m, 1)} g ${de(nameOf(name))} ${formula(c)} ? (${massData(c)})`, expl: `M = ${fmt(M, 1)} g/mol ; n = m/M = ${fmt(m, 1)} / ${fmt(M, 1)} = ${fmt(m / M, 3)} mol.` }); },
    (r) => { const [name, c] = pick(r, CPDS); const M = molar(c); const n = pick(r, [0.02, 0.05, 0.1, 0.25, 0.4, 2, 3]);
      return numq({ k: 'm', p: { n, c }, dec: 2, unit: 'g', val: n * M, wrong: [n / M, M / n, n * M * 1000], text: `Quelle est la masse de ${nz(n)} mol ${de(nameOf(name))} ${formula(c)} ? (${massData(c)})`, expl: `m = n × M = ${nz(n)} × ${fmt(M, 1)} = ${fmt(n * M, 2)} g.` }); },
    (r) => { const n = pick(r, [0.01, 0.1, 0.5, 2, 3, 0.25]); const [name] = pick(r, CPDS); const ionic = /^(chlorure|carbonate|hydroxyde|sulfate|oxyde)/.test(nameOf(name)); const what = ionic ? 'entités (groupes d’ions)' : 'molécules';
      return numq({ k: 'N', p: { n }, dec: 's3', unit: ionic ? 'entités' : 'molécules', val: n * NA, wrong: [n / NA, NA / n, n * NA * 1000], text: `Combien ${ionic ? 'd’' : 'de '}${what} y a-t-il dans ${nz(n)} mol ${de(nameOf(name))} ? (N<sub>A</sub> = 6,02 × 10<sup>23</sup> mol<sup>−1</sup>)`, expl: `N = n × N<sub>A</sub> = ${nz(n)} × 6,02 × 10<sup>23</sup> = ${sz(n * NA)}.` }); },
    (r) => { const N = pick(r, [3.01e23, 1.204e24, 6.02e22, 1.505e23, 3.01e22]);
      return numq({ k: 'nFromN', p: { N }, dec: 3, unit: 'mol', val: N / NA, wrong: [N * NA / 1e46, NA / N, N / NA * 10], text: `Un échantillon contient ${sz(N, 4)} atomes de fer. Quelle quantité de matière représente-t-il ? (N<sub>A</sub> = 6,02 × 10<sup>23</sup> mol<sup>−1</sup>)`, expl: `n = N/N<sub>A</sub> = ${sz(N, 4)} / 6,02 × 10<sup>23</sup> = ${fmt(N / NA, 3)} mol.` }); },
  ];
  const fixed = concepts([
    ['Qu’est-ce que la masse molaire d’une espèce chimique ?', 'La masse d’une mole de cette espèce', 'La masse d’une molécule', 'Le nombre de molécules dans un gramme', 'Le volume d’une mole', 'Elle s’exprime en g/mol.'],
    ['Que représente une mole ?', 'Un paquet de 6,02 × 10<sup>23</sup> entités identiques', 'Une masse de 1 g', 'Un volume de 22,4 mL', 'Une molécule', 'N<sub>A</sub> = 6,02 × 10<sup>23</sup> mol<sup>−1</sup>.'],
  ]);
  return build(12004, 40, mk, fixed);
}

const GASES = [['dioxygène', { O: 2 }], ['dioxyde de carbone', { C: 1, O: 2 }], ['méthane', { C: 1, H: 4 }], ['diazote', { N: 2 }], ['dihydrogène', { H: 2 }], ['butane', { C: 4, H: 10 }], ['ammoniac', { N: 1, H: 3 }]];
function gases() {
  const mk = [
    (r) => { const Vm = pick(r, [22.4, 24]); const V = pick(r, [2.24, 4.48, 6, 11.2, 12, 48, 1.2, 0.48]); const [g] = pick(r, GASES);
      return numq({ k: 'nGas', p: { V, Vm }, dec: 3, unit: 'mol', val: V / Vm, wrong: [V * Vm, Vm / V, V / Vm / 10], text: `Quelle quantité de matière ${de(g)} y a-t-il dans ${nz(V)} L de ce gaz, dans des conditions où V<sub>m</sub> = ${nz(Vm)} L/mol ?`, expl: `n = V/V<sub>m</sub> = ${nz(V)} / ${nz(Vm)} = ${fmt(V / Vm, 3)} mol.` }); },
    (r) => { const Vm = pick(r, [22.4, 24]); const n = pick(r, [0.1, 0.25, 0.5, 1.5, 2, 3]); const [g] = pick(r, GASES);
      return numq({ k: 'VGas', p: { n, Vm }, dec: 2, unit: 'L', val: n * Vm, wrong: [n / Vm, Vm / n, n * Vm * 1000], text: `Quel volume occupent ${nz(n)} mol ${de(g)} lorsque le volume molaire vaut ${nz(Vm)} L/mol ?`, expl: `V = n × V<sub>m</sub> = ${nz(n)} × ${nz(Vm)} = ${fmt(n * Vm, 2)} L.` }); },
    (r) => { const Vm = pick(r, [22.4, 24]); const [g, c] = pick(r, GASES); const M = molar(c); const m = Math.round(M * pick(r, [0.1, 0.5, 2]) * 10) / 10;
      return numq({ k: 'VGasM', p: { m, c, Vm }, dec: 2, unit: 'L', val: (m / M) * Vm, wrong: [m * Vm, (m / M) / Vm, (M / m) * Vm], text: `Quel volume occupent ${fmt(m, 1)} g ${de(g)} (${formula(c)}) dans des conditions où V<sub>m</sub> = ${nz(Vm)} L/mol ? (${massData(c)})`, expl: `n = ${fmt(m, 1)} / ${fmt(M, 1)} = ${fmt(m / M, 3)} mol ; V = n × V<sub>m</sub> = ${fmt((m / M) * Vm, 2)} L.` }); },
  ];
  const fixed = concepts([
    ['Que dit la loi d’Avogadro-Ampère ?', 'Dans les mêmes conditions de température et de pression, des volumes égaux de gaz contiennent le même nombre de molécules', 'Tous les gaz ont la même masse molaire', 'Le volume d’un gaz ne dépend pas de la pression', 'Un gaz occupe toujours 22,4 L', 'D’où la notion de volume molaire, le même pour tous les gaz.'],
    ['Le volume molaire d’un gaz dépend…', 'de la température et de la pression', 'de la nature du gaz', 'de la masse du gaz', 'de la couleur du gaz', 'Il est le même pour tous les gaz dans des conditions données.'],
  ]);
  return build(12005, 24, mk, fixed);
}

const SOLUTES = [['chlorure de sodium', { Na: 1, Cl: 1 }], ['glucose', { C: 6, H: 12, O: 6 }], ['sulfate de cuivre', { Cu: 1, S: 1, O: 4 }], ['hydroxyde de sodium', { Na: 1, O: 1, H: 1 }], ['saccharose', { C: 12, H: 22, O: 11 }], ['chlorure de potassium', { K: 1, Cl: 1 }]];
function solutions() {
  const mk = [
    (r) => { const n = pick(r, [0.01, 0.02, 0.05, 0.1, 0.2, 0.5]); const VmL = pick(r, [50, 100, 200, 250, 500, 1000]);
      return numq({ k: 'conc', p: { n, VmL }, dec: 3, unit: 'mol/L', val: n / (VmL / 1000), wrong: [n / VmL, n * (VmL / 1000), VmL / 1000 / n], text: `On dissout ${nz(n)} mol de soluté dans de l’eau pour obtenir ${VmL} mL de solution. Quelle est la concentration molaire ?`, expl: `C = n/V = ${nz(n)} / ${nz(VmL / 1000)} = ${fmt(n / (VmL / 1000), 3)} mol/L (V en litres).` }); },
    (r) => { const [name, c] = pick(r, SOLUTES); const C = pick(r, [0.01, 0.05, 0.1, 0.2, 0.5]); const M = molar(c);
      return numq({ k: 'cmass', p: { C, c }, dec: 2, unit: 'g/L', val: C * M, wrong: [C / M, M / C, C * M * 1000], text: `Une solution ${de(name)} (${formula(c)}) a une concentration molaire de ${nz(C)} mol/L. Quelle est sa concentration massique ? (${massData(c)})`, expl: `C<sub>m</sub> = C × M = ${nz(C)} × ${fmt(M, 1)} = ${fmt(C * M, 2)} g/L.` }); },
    (r) => { const [name, c] = pick(r, SOLUTES); const C = pick(r, [0.05, 0.1, 0.2, 0.5]); const VmL = pick(r, [100, 200, 250, 500]); const M = molar(c);
      return numq({ k: 'mWeigh', p: { C, VmL, c }, dec: 2, unit: 'g', val: C * (VmL / 1000) * M, wrong: [C * VmL * M, C * M, (C * (VmL / 1000)) / M], text: `Quelle masse ${de(name)} (${formula(c)}) faut-il peser pour préparer ${VmL} mL de solution à ${nz(C)} mol/L ? (${massData(c)})`, expl: `n = C × V = ${nz(C)} × ${nz(VmL / 1000)} = ${nz(C * (VmL / 1000), 4)} mol ; m = n × M = ${fmt(C * (VmL / 1000) * M, 2)} g.` }); },
    (r) => { const C1 = pick(r, [0.1, 0.2, 0.5, 1]); const V1 = pick(r, [5, 10, 20, 25, 50]); const V2 = V1 * pick(r, [2, 4, 5, 10, 20]);
      return numq({ k: 'dil', p: { C1, V1, V2 }, dec: 3, unit: 'mol/L', val: (C1 * V1) / V2, wrong: [(C1 * V2) / V1, C1 * V1 * V2, C1], text: `On prélève ${V1} mL d’une solution de concentration ${nz(C1)} mol/L que l’on complète à ${V2} mL avec de l’eau distillée. Quelle est la concentration de la solution obtenue ?`, expl: `Conservation de la quantité de soluté : C<sub>1</sub>V<sub>1</sub> = C<sub>2</sub>V<sub>2</sub> ⇒ C<sub>2</sub> = ${nz(C1)} × ${V1} / ${V2} = ${fmt((C1 * V1) / V2, 3)} mol/L.` }); },
    (r) => { const C1 = pick(r, [0.5, 1, 2]); const f = pick(r, [5, 10, 20, 25, 50]); const V2 = pick(r, [50, 100, 250, 500]); const C2 = C1 / f;
      return numq({ k: 'vPipette', p: { C1, C2, V2 }, dec: 1, unit: 'mL', val: (C2 * V2) / C1, wrong: [(C1 * V2) / C2, V2 / C1, V2 - (C2 * V2) / C1], text: `Quel volume de solution mère à ${nz(C1)} mol/L faut-il prélever pour préparer ${V2} mL de solution fille à ${nz(C2, 3)} mol/L ?`, expl: `V<sub>1</sub> = C<sub>2</sub>V<sub>2</sub>/C<sub>1</sub> = ${nz(C2, 3)} × ${V2} / ${nz(C1)} = ${fmt((C2 * V2) / C1, 1)} mL (facteur de dilution ${f}).` }); },
  ];
  const fixed = concepts([
    ['Quelle verrerie utilise-t-on pour préparer un volume précis de solution ?', 'La fiole jaugée', 'Le bécher', 'L’erlenmeyer', 'Le tube à essai', 'Le trait de jauge garantit un volume précis.'],
    ['Quelle verrerie utilise-t-on pour prélever un volume précis de solution mère lors d’une dilution ?', 'La pipette jaugée', 'Le bécher', 'L’éprouvette à pied', 'Le verre de montre', 'La pipette jaugée donne un volume précis (10,0 mL, 20,0 mL…).'],
    ['Quelle relation lie la concentration massique C<sub>m</sub> et la concentration molaire C ?', 'C<sub>m</sub> = C × M', 'C<sub>m</sub> = C / M', 'C<sub>m</sub> = M / C', 'C<sub>m</sub> = C + M', 'M est la masse molaire du soluté.'],
    ['Au cours d’une dilution, qu’est-ce qui se conserve ?', 'La quantité de matière de soluté', 'La concentration', 'Le volume de solution', 'La masse de solvant', 'n = C<sub>1</sub>V<sub>1</sub> = C<sub>2</sub>V<sub>2</sub>.'],
  ]);
  return build(12006, 35, mk, fixed);
}

const REACTIONS = [
  ['C + O<sub>2</sub> → CO<sub>2</sub>', { C: 1 }, 'carbone', { C: 1, O: 2 }, 'dioxyde de carbone', 1, 1],
  ['CH<sub>4</sub> + 2 O<sub>2</sub> → CO<sub>2</sub> + 2 H<sub>2</sub>O', { C: 1, H: 4 }, 'méthane', { H: 2, O: 1 }, 'eau', 1, 2],
  ['2 Mg + O<sub>2</sub> → 2 MgO', { Mg: 1 }, 'magnésium', { Mg: 1, O: 1 }, 'oxyde de magnésium', 2, 2],
  ['Fe + S → FeS', { Fe: 1 }, 'fer', { Fe: 1, S: 1 }, 'sulfure de fer', 1, 1],
  ['CaCO<sub>3</sub> → CaO + CO<sub>2</sub>', { Ca: 1, C: 1, O: 3 }, 'carbonate de calcium', { Ca: 1, O: 1 }, 'oxyde de calcium', 1, 1],
  ['Zn + 2 HCl → ZnCl<sub>2</sub> + H<sub>2</sub>', { Zn: 1 }, 'zinc', { H: 2 }, 'dihydrogène', 1, 1],
  ['2 Al + 3 S → Al<sub>2</sub>S<sub>3</sub>', { Al: 1 }, 'aluminium', { Al: 2, S: 3 }, 'sulfure d’aluminium', 2, 1],
  ['C<sub>3</sub>H<sub>8</sub> + 5 O<sub>2</sub> → 3 CO<sub>2</sub> + 4 H<sub>2</sub>O', { C: 3, H: 8 }, 'propane', { C: 1, O: 2 }, 'dioxyde de carbone', 1, 3],
];
function equations() {
  const mk = [
    (r) => { const [eq, cr, nr, cp, np, a, b] = pick(r, REACTIONS); const Mr = molar(cr); const m = Math.round(Mr * pick(r, [0.1, 0.2, 0.5, 1, 2]) * 10) / 10; const val = (m / Mr) * (b / a) * molar(cp);
      return numq({ k: 'stoich', p: { m, cr, cp, a, b }, dec: 2, unit: 'g', val, wrong: [(m / Mr) * molar(cp), (m / Mr) * (a / b) * molar(cp), m], text: `Réaction : ${eq}. Quelle masse ${de(np)} obtient-on à partir de ${fmt(m, 1)} g ${de(nr)} (réactif limitant, réaction totale) ? (${massData({ ...cr, ...cp })})`, expl: `n(${nr}) = ${fmt(m, 1)} / ${fmt(Mr, 1)} = ${fmt(m / Mr, 3)} mol ; n(${np}) = ${b}/${a} × n(${nr}) = ${fmt((m / Mr) * (b / a), 3)} mol ; m = ${fmt(val, 2)} g.` }); },
  ];
  const fixed = concepts([
    ['Quelle équation est correctement équilibrée ?', '2 H<sub>2</sub> + O<sub>2</sub> → 2 H<sub>2</sub>O', 'H<sub>2</sub> + O<sub>2</sub> → H<sub>2</sub>O', 'H<sub>2</sub> + O<sub>2</sub> → 2 H<sub>2</sub>O', '2 H<sub>2</sub> + 2 O<sub>2</sub> → 2 H<sub>2</sub>O', '4 H et 2 O de chaque côté.'],
    ['Quelle équation est correctement équilibrée ?', '4 Fe + 3 O<sub>2</sub> → 2 Fe<sub>2</sub>O<sub>3</sub>', 'Fe + O<sub>2</sub> → Fe<sub>2</sub>O<sub>3</sub>', '2 Fe + 3 O<sub>2</sub> → Fe<sub>2</sub>O<sub>3</sub>', '4 Fe + 2 O<sub>2</sub> → 2 Fe<sub>2</sub>O<sub>3</sub>', '4 Fe et 6 O de chaque côté.'],
    ['Quelle équation est correctement équilibrée ?', 'N<sub>2</sub> + 3 H<sub>2</sub> → 2 NH<sub>3</sub>', 'N<sub>2</sub> + H<sub>2</sub> → NH<sub>3</sub>', 'N<sub>2</sub> + 3 H<sub>2</sub> → NH<sub>3</sub>', 'N + 3 H → NH<sub>3</sub> + N', '2 N et 6 H de chaque côté.'],
    ['Quelle équation est correctement équilibrée ?', '2 Na + Cl<sub>2</sub> → 2 NaCl', 'Na + Cl<sub>2</sub> → NaCl', 'Na + Cl → NaCl<sub>2</sub>', '2 Na + 2 Cl<sub>2</sub> → 2 NaCl', '2 Na et 2 Cl de chaque côté.'],
    ['Quelle équation est correctement équilibrée ?', 'C<sub>2</sub>H<sub>6</sub>O + 3 O<sub>2</sub> → 2 CO<sub>2</sub> + 3 H<sub>2</sub>O', 'C<sub>2</sub>H<sub>6</sub>O + O<sub>2</sub> → CO<sub>2</sub> + H<sub>2</sub>O', 'C<sub>2</sub>H<sub>6</sub>O + 2 O<sub>2</sub> → 2 CO<sub>2</sub> + 3 H<sub>2</sub>O', 'C<sub>2</sub>H<sub>6</sub>O + 3 O<sub>2</sub> → 2 CO<sub>2</sub> + 2 H<sub>2</sub>O', '2 C, 6 H et 7 O de chaque côté.'],
    ['Qu’est-ce que le réactif limitant ?', 'Le réactif entièrement consommé, qui arrête la réaction', 'Le réactif en excès', 'Le produit formé en plus grande quantité', 'Le catalyseur', 'Il détermine les quantités de produits formés.'],
    ['Que dit la loi de Lavoisier ?', 'Au cours d’une réaction chimique, la masse totale se conserve', 'Le volume total se conserve', 'Le nombre de molécules se conserve', 'La température se conserve', '« Rien ne se perd, rien ne se crée, tout se transforme. »'],
    ['Un mélange est stœchiométrique lorsque…', 'les réactifs sont dans les proportions des coefficients de l’équation', 'les masses des réactifs sont égales', 'il y a un seul réactif', 'les volumes sont égaux', 'Tous les réactifs sont alors entièrement consommés.'],
  ]);
  return build(12007, 28, mk, fixed);
}

export function topics() {
  const T = (id, file, topic, questions) => ({ class: 'f12', id, file, topic, questions });
  return [
    T(12001, 'structure-de-l-atome', 'Structure de la matière: Noyau et structure électronique de l’atome', atom()),
    T(12002, 'classification-periodique', 'Structure de la matière: Classification périodique des éléments', table()),
    T(12003, 'ions-et-molecules', 'Structure de la matière: Ions, règle de l’octet et liaison covalente', ions()),
    T(12004, 'masses-molaires-et-quantite-de-matiere', 'Quantité de matière: Masses molaires et quantité de matière', mole()),
    T(12005, 'volume-molaire-des-gaz', 'Quantité de matière: Volume molaire des gaz', gases()),
    T(12006, 'solutions-et-concentrations', 'Solutions: Concentrations et dilution', solutions()),
    T(12007, 'equations-chimiques', 'Réaction chimique: Équations et stœchiométrie', equations()),
  ];
}
