// SVT genetics exercises: Mendelian crosses (phenotype ratios, probabilities,
// expected numbers), human heredity (ABO groups, recessive and X-linked
// traits) and chromosome counts through mitosis and meiosis.
// The questions compute their keys from ratio tables; solve() recomputes
// each key by listing the gametes (Punnett square) or by following the
// chromosomes step by step through the divisions.
import { rng, distinct, frac, num } from './_engine.mjs';

export const subject = 'SVT';

// ---------------------------------------------------------------- tables

// One gene, complete dominance. ph: [dominant phenotype, recessive phenotype]; sym: [dominant allele, recessive allele].
const MONO = [
  { of: 'de pois', two: 'deux pieds de pois', a: 'un pied de pois', ph: ['à graines lisses', 'à graines ridées'], sym: ['L', 'l'] },
  { of: 'de pois', two: 'deux pieds de pois', a: 'un pied de pois', ph: ['à graines jaunes', 'à graines vertes'], sym: ['J', 'j'] },
  { of: 'de pois', two: 'deux pieds de pois', a: 'un pied de pois', ph: ['à fleurs violettes', 'à fleurs blanches'], sym: ['V', 'v'] },
  { of: 'de pois', two: 'deux pieds de pois', a: 'un pied de pois', ph: ['à tige longue', 'à tige naine'], sym: ['T', 't'] },
  { of: 'de drosophiles', two: 'deux drosophiles', a: 'une drosophile', ph: ['aux ailes longues', 'aux ailes vestigiales'], sym: ['vg<sup>+</sup>', 'vg'] },
  { of: 'de drosophiles', two: 'deux drosophiles', a: 'une drosophile', ph: ['au corps gris', 'au corps ébène'], sym: ['e<sup>+</sup>', 'e'] },
  { of: 'de souris', two: 'deux souris', a: 'une souris', ph: ['au pelage coloré', 'albinos'], sym: ['C', 'c'] },
  { of: 'de cobayes', two: 'deux cobayes', a: 'un cobaye', ph: ['au pelage noir', 'au pelage blanc'], sym: ['N', 'n'] },
  { of: 'de maïs', two: 'deux pieds de maïs', a: 'un pied de maïs', ph: ['à grains lisses', 'à grains ridés'], sym: ['S', 's'] },
];

// One gene, codominance. ph: [homozygote 1, heterozygote, homozygote 2].
const CODOM = [
  { of: 'de belles-de-nuit', one: 'belle-de-nuit', ph: ['à fleurs rouges', 'à fleurs roses', 'à fleurs blanches'], sym: ['R', 'B'] },
  { of: 'de bovins Shorthorn', one: 'bovin Shorthorn', ph: ['à robe rouge', 'à robe rouanne', 'à robe blanche'], sym: ['R', 'B'] },
];

// Two independent genes.
const DI = [
  { of: 'de pois', one: 'pois', w: [['lisses', 'ridées'], ['jaunes', 'vertes']], label: (a, b) => `à graines ${a} et ${b}` },
  { of: 'de drosophiles', one: 'drosophile', w: [['gris', 'ébène'], ['longues', 'vestigiales']], label: (a, b) => `au corps ${a} et aux ailes ${b}` },
  { of: 'de cobayes', one: 'cobaye', w: [['noir', 'blanc'], ['courts', 'longs']], label: (a, b) => `au pelage ${a} et à poils ${b}` },
];

// 2n of well-known species.
const SPECIES = [
  ["l'Homme", 46], ['le chimpanzé', 48], ['la drosophile', 8], ['le pois', 14], ['le maïs', 20], ['le chien', 78],
  ['le chat', 38], ['la souris', 40], ["l'oignon", 16], ['la tomate', 24], ['le riz', 24], ['le cheval', 64],
  ['le bœuf', 60], ['le haricot', 22], ['le lapin', 44], ['le rat', 42],
];

// --------------------------------------------------- formatting (shared)

function ratioText(labels, fr) {
  const parts = labels.map((l, i) => [l, fr[i]]).filter(([, f]) => f !== '0');
  if (parts.length === 1) return `100 % ${parts[0][0]}`;
  const t = parts.map(([l, f]) => `${f} ${l}`);
  return t.length === 2 ? `${t[0]} et ${t[1]}` : `${t.slice(0, -1).join(', ')} et ${t[t.length - 1]}`;
}
const geno = (sym, g) => g.split('').map((x) => sym[x === 'A' ? 0 : 1]).join('/');
const cross = (sym, g1, g2) => `${geno(sym, g1)} × ${geno(sym, g2)}`;
const ABO_ORDER = ['A', 'B', 'AB', 'O'];
function groupsText(list) {
  const g = ABO_ORDER.filter((x) => list.includes(x));
  if (g.length === 1) return `Groupe ${g[0]} uniquement`;
  return `Groupes ${g.slice(0, -1).join(', ')} et ${g[g.length - 1]}`;
}
const pct = (x) => `${String(x).replace('.', ',')} %`;

// ------------------------------------------- generator roads (by tables)

// Offspring genotype shares (AA, Aa, aa) in quarters for each cross of one gene.
const MONO_QUARTERS = { 'AA×AA': [4, 0, 0], 'AA×Aa': [2, 2, 0], 'AA×aa': [0, 4, 0], 'Aa×Aa': [1, 2, 1], 'Aa×aa': [0, 2, 2], 'aa×aa': [0, 0, 4] };
function monoShares(g1, g2, codom) {
  const q = MONO_QUARTERS[`${g1}×${g2}`] ?? MONO_QUARTERS[`${g2}×${g1}`];
  return codom ? q.map((x) => frac(x, 4)) : [frac(q[0] + q[1], 4), frac(q[2], 4)];
}

// ------------------------------------------------------------ questions

function monoTopic(r, rows, types, seedNote) {
  const qs = [];
  rows.forEach((row, i) => {
    const [D, R] = row.ph;
    const base = `On croise deux lignées pures ${row.of}, l'une ${D}, l'autre ${R} ; toute la F1 est ${D}.`;
    if (types.includes('f1g')) {
      qs.push({
        question: `${base} Quel est le génotype des individus de la F1 ?`,
        answers: [geno(row.sym, 'Aa'), geno(row.sym, 'AA'), geno(row.sym, 'aa')],
        explanation: `Chaque parent de lignée pure donne un seul type de gamète (${row.sym[0]} ou ${row.sym[1]}) : la F1 est hétérozygote et montre le phénotype dominant.`,
        check: { k: 'f1g', set: 'mono', row: i },
      });
    }
    if (types.includes('f2')) {
      qs.push({
        question: `${base} Quelles proportions de phénotypes attend-on en F2 (F1 × F1) ?`,
        answers: [ratioText(row.ph, monoShares('Aa', 'Aa')), ratioText(row.ph, ['1/2', '1/2']), `100 % ${D}`, ratioText(row.ph, ['1/4', '3/4'])],
        explanation: `${cross(row.sym, 'Aa', 'Aa')} : l'échiquier de croisement donne 1/4 ${geno(row.sym, 'AA')}, 1/2 ${geno(row.sym, 'Aa')} et 1/4 ${geno(row.sym, 'aa')} ; seuls les ${geno(row.sym, 'aa')} sont ${R}.`,
        check: { k: 'ratio', set: 'mono', row: i, g: ['Aa', 'Aa'] },
      });
    }
    if (types.includes('tc')) {
      qs.push({
        question: `${base} On croise un individu de la F1 avec le parent ${R}. Quelles proportions de phénotypes attend-on ?`,
        answers: [ratioText(row.ph, monoShares('Aa', 'aa')), ratioText(row.ph, ['3/4', '1/4']), `100 % ${D}`, `100 % ${R}`],
        explanation: `C'est un test-cross : ${cross(row.sym, 'Aa', 'aa')}. La F1 donne deux types de gamètes à parts égales, le parent récessif un seul : 1/2 ${D}, 1/2 ${R}.`,
        check: { k: 'ratio', set: 'mono', row: i, g: ['Aa', 'aa'] },
      });
    }
    if (types.includes('n')) {
      const N = [400, 480, 600, 640, 720, 800, 960, 1000, 1200][Math.floor(r() * 9)];
      const key = N / 4;
      qs.push({
        question: `${base} La F2 compte ${num(N)} individus. Combien d'individus ${R} peut-on attendre ?`,
        answers: [num(key), ...distinct(r, [N / 2, (3 * N) / 4, N / 8, N / 16].filter(Number.isInteger), 3, [key]).map(num)],
        explanation: `En F2, 1/4 des individus sont ${R} (génotype ${geno(row.sym, 'aa')}) : ${num(N)} ÷ 4 = ${num(key)}.`,
        check: { k: 'count', set: 'mono', row: i, g: ['Aa', 'Aa'], N, which: 1 },
      });
    }
    if (types.includes('het')) {
      qs.push({
        question: `${base} Quelle est la probabilité qu'un individu ${D} de la F2 soit hétérozygote ?`,
        answers: ['2/3', '1/2', '1/4', '3/4'],
        explanation: `Parmi les F2 ${D}, on compte 1 ${geno(row.sym, 'AA')} pour 2 ${geno(row.sym, 'Aa')} : 2 sur 3 sont hétérozygotes.`,
        check: { k: 'het', set: 'mono', row: i },
      });
    }
    if (types.includes('infer')) {
      const three = i % 2 === 0;
      const N = 200 + Math.floor(r() * 500);
      const d = three ? Math.round(N * 0.75 + (r() - 0.5) * N * 0.04) : Math.round(N * 0.5 + (r() - 0.5) * N * 0.04);
      const rcount = N - d;
      const text = three
        ? `Le croisement de ${row.two} ${D} donne ${num(d)} descendants ${D} et ${num(rcount)} ${R}. Quels sont les génotypes des parents ?`
        : `Le croisement d'${row.a} ${D} et d'${row.a} ${R} donne ${num(d)} descendants ${D} et ${num(rcount)} ${R}. Quels sont les génotypes des parents ?`;
      const key = three ? cross(row.sym, 'Aa', 'Aa') : cross(row.sym, 'Aa', 'aa');
      qs.push({
        question: text,
        answers: [key, ...distinct(r, [cross(row.sym, 'AA', 'aa'), cross(row.sym, 'AA', 'Aa'), cross(row.sym, 'Aa', 'Aa'), cross(row.sym, 'Aa', 'aa')], 3, [key])],
        explanation: three
          ? `Environ 3/4 – 1/4 : c'est la répartition d'un croisement entre deux hétérozygotes ; des descendants ${R} ne peuvent naître que si chaque parent porte l'allèle ${row.sym[1]}.`
          : `Environ 1/2 – 1/2 : c'est un test-cross ; le parent ${D} est hétérozygote, sinon tous les descendants seraient ${D}.`,
        check: { k: 'infer', set: 'mono', row: i, d, r: rcount, ph: three ? ['D', 'D'] : ['D', 'R'] },
      });
    }
  });
  return qs;
}

function codomTopic(r) {
  const qs = [];
  CODOM.forEach((row, i) => {
    const [P1, H, P2] = row.ph;
    const base = `On croise deux lignées pures ${row.of}, l'une ${P1}, l'autre ${P2} ; toute la F1 est ${H}.`;
    qs.push({
      question: `${base} Quelles proportions de phénotypes attend-on en F2 ?`,
      answers: [ratioText(row.ph, monoShares('Aa', 'Aa', true)), ratioText([P1, P2], ['3/4', '1/4']), ratioText(row.ph, ['1/3', '1/3', '1/3']), `100 % ${H}`],
      explanation: `Les deux allèles sont codominants : chaque génotype a son phénotype. ${cross(row.sym, 'Aa', 'Aa')} donne 1/4 ${geno(row.sym, 'AA')}, 1/2 ${geno(row.sym, 'Aa')}, 1/4 ${geno(row.sym, 'aa')}.`,
      check: { k: 'ratio', set: 'codom', row: i, g: ['Aa', 'Aa'] },
    });
    qs.push({
      question: `${base} On croise un individu de la F1 avec le parent ${P1}. Quelles proportions de phénotypes attend-on ?`,
      answers: [ratioText(row.ph, monoShares('AA', 'Aa', true)), `100 % ${P1}`, `100 % ${H}`, ratioText([P1, H], ['3/4', '1/4'])],
      explanation: `${cross(row.sym, 'AA', 'Aa')} : la moitié des descendants reçoit deux allèles ${row.sym[0]}, l'autre moitié un allèle de chaque sorte.`,
      check: { k: 'ratio', set: 'codom', row: i, g: ['AA', 'Aa'] },
    });
    qs.push({
      question: `${base} Que montre le phénotype de la F1 ?`,
      answers: ['Les deux allèles sont codominants', `L'allèle ${P1.replace(/^à (fleurs|robe) /, '« ')} » est dominant`, 'Les parents n\'étaient pas de lignée pure'],
      explanation: `La F1 a un phénotype intermédiaire, différent de celui des deux parents : aucun des deux allèles ne domine l'autre.`,
    });
  });
  return qs;
}

const DI_PH = (row, x, y) => row.label(row.w[0][x], row.w[1][y]);
function diTopic(r) {
  const qs = [];
  DI.forEach((row, i) => {
    const DD = DI_PH(row, 0, 0), dd = DI_PH(row, 1, 1), Dd = DI_PH(row, 0, 1), dD = DI_PH(row, 1, 0);
    const base = `Deux gènes indépendants : on croise deux lignées pures ${row.of}, l'une ${DD}, l'autre ${dd} ; toute la F1 est ${DD}.`;
    const fr = ['9/16', '3/16', '1/16', '1/4', '1/2', '3/4'];
    const item = (ph, x, y, key, expl) => qs.push({
      question: `${base} Quelle proportion de la F2 sera ${ph} ?`,
      answers: [key, ...distinct(r, fr, 3, [key])],
      explanation: expl,
      check: { k: 'di', row: i, g: ['AaBb', 'AaBb'], ph: [x, y] },
    });
    item(dd, 1, 1, '1/16', `Il faut être récessif pour les deux gènes : 1/4 × 1/4 = 1/16.`);
    item(DD, 0, 0, '9/16', `Chaque caractère dominant apparaît avec la probabilité 3/4, et les gènes sont indépendants : 3/4 × 3/4 = 9/16.`);
    item(Dd, 0, 1, '3/16', `Phénotype recombiné : 3/4 (dominant pour le premier gène) × 1/4 (récessif pour le second) = 3/16.`);
    qs.push({
      question: `${base} On croise un individu de la F1 avec le parent ${dd}. Quelles proportions attend-on ?`,
      answers: ['Quatre phénotypes, chacun en proportion 1/4', 'Quatre phénotypes en proportions 9/16, 3/16, 3/16 et 1/16', `Deux phénotypes, chacun en proportion 1/2`, `100 % ${DD}`],
      explanation: `La F1 produit quatre types de gamètes équiprobables (brassage interchromosomique) ; le parent double récessif n'en produit qu'un, qui laisse s'exprimer ceux de la F1.`,
      check: { k: 'ditc', row: i, g: ['AaBb', 'aabb'] },
    });
    const N = [320, 480, 640, 800, 960, 1120, 1280, 1600][Math.floor(r() * 8)];
    const n1 = (N * 9) / 16, n3 = (N * 3) / 16, n0 = N / 16;
    qs.push({
      question: `${base} Sur ${num(N)} individus de F2, combien peut-on attendre d'individus ${dD} ?`,
      answers: [num(n3), ...distinct(r, [n1, n0, N / 4, N / 2].filter(Number.isInteger), 3, [n3]).map(num)],
      explanation: `Phénotype ${dD} : 1/4 × 3/4 = 3/16 de la F2, soit ${num(N)} × 3/16 = ${num(n3)}.`,
      check: { k: 'dicount', row: i, g: ['AaBb', 'AaBb'], ph: [1, 0], N },
    });
    const M = [200, 400, 600, 800, 1000][Math.floor(r() * 5)];
    qs.push({
      question: `${base} Un test-cross de la F1 donne ${num(M)} descendants. Combien peut-on attendre d'individus ${dd} ?`,
      answers: [num(M / 4), ...distinct(r, [M / 16, M / 2, (M * 9) / 16, M / 8, (M * 3) / 4].filter(Number.isInteger), 3, [M / 4]).map(num)],
      explanation: `Le test-cross d'un double hétérozygote à gènes indépendants donne quatre phénotypes à 1/4 chacun : ${num(M)} ÷ 4 = ${num(M / 4)}.`,
      check: { k: 'dicount', row: i, g: ['AaBb', 'aabb'], ph: [1, 1], N: M },
    });
  });
  // Linked or independent? Test-cross counts of F1 females (drosophila body colour and wing length).
  const L = ['gris', 'noir'], W = ['longues', 'vestigiales'];
  const lab = (a, b, E = L) => `[${E[a]}, ${W[b]}]`;
  const E2 = ['gris', 'ébène'];
  const indText = (c) => `Le test-cross de drosophiles de F1 [gris, longues], hétérozygotes pour le gène ebony (couleur du corps) et le gène vestigial (longueur des ailes), donne : ${lab(0, 0, E2)} ${num(c[0])}, ${lab(1, 1, E2)} ${num(c[1])}, ${lab(0, 1, E2)} ${num(c[2])}, ${lab(1, 0, E2)} ${num(c[3])}.`;
  const tcText = (c) => `Le test-cross de drosophiles femelles de F1 (issues de parents [gris, longues] × [noir, vestigiales]) donne : ${lab(0, 0)} ${num(c[0])}, ${lab(1, 1)} ${num(c[1])}, ${lab(0, 1)} ${num(c[2])}, ${lab(1, 0)} ${num(c[3])}.`;
  const sets = [[1000, 17], [1200, 15], [800, 20], [2000, 18], [1600, 16], [500, 12]];
  sets.forEach(([N, rate], j) => {
    const R = (N * rate) / 100, P = N - R;
    const a = Math.ceil(R / 2) + (j % 2), b = R - a, c = Math.floor(P / 2) - (j % 3), d = P - c;
    const counts = [c, d, a, b];
    const other = [N / 4 + (j % 3) - 1, N / 4 - (j % 2), N / 4 + 1, 0];
    other[3] = N - other[0] - other[1] - other[2];
    if (j < 3) {
      qs.push({
        question: `${tcText(counts)} Quel est le pourcentage de recombinaison ?`,
        answers: [pct(rate), pct(100 - rate), pct(rate / 2), pct(50)],
        explanation: `Les recombinés sont les phénotypes minoritaires : (${num(a)} + ${num(b)}) ÷ ${num(N)} × 100 = ${pct(rate)}.`,
        check: { k: 'recomb', counts },
      });
    } else {
      qs.push({
        question: `${tcText(counts)} Quelle est la distance entre les deux gènes sur le chromosome ?`,
        answers: [`${rate} cM`, `${100 - rate} cM`, `${rate / 2} cM`.replace('.', ','), '50 cM'],
        explanation: `1 % de recombinaison = 1 centimorgan : (${num(a)} + ${num(b)}) ÷ ${num(N)} × 100 = ${rate} %, soit ${rate} cM.`,
        check: { k: 'cm', counts },
      });
    }
    const linked = 'Les deux gènes sont liés : les phénotypes recombinés sont minoritaires';
    const indep = 'Les deux gènes sont indépendants : les quatre phénotypes sont équiprobables';
    const wrong = 'Les allèles « noir » et « vestigiales » sont dominants';
    if (j % 2 === 0) {
      qs.push({
        question: `${tcText(counts)} Que peut-on conclure ?`,
        answers: [linked, indep, wrong],
        explanation: `Avec des gènes indépendants, on aurait environ 1/4 de chaque phénotype ; ici les types parentaux dominent : les gènes sont sur le même chromosome et les recombinés viennent de crossing-over.`,
        check: { k: 'link', counts },
      });
    } else {
      qs.push({
        question: `${indText(other)} Que peut-on conclure ?`,
        answers: [indep, linked, 'Les allèles « ébène » et « vestigiales » sont dominants'],
        explanation: `Les quatre phénotypes sont en proportions presque égales (1/4 chacun) : c'est le résultat du brassage interchromosomique de deux gènes indépendants.`,
        check: { k: 'link', counts: other },
      });
    }
  });
  [2, 3, 4, 5].forEach((n) => {
    const key = 2 ** n;
    qs.push({
      question: `Combien de types de gamètes génétiquement différents produit un individu hétérozygote pour ${n} gènes indépendants ?`,
      answers: [String(key), ...distinct(r, [2 * n, n, n * n, 2 ** (n + 1), 2 ** n / 2], 3, [key]).map(String)],
      explanation: `Chaque gène donne 2 possibilités, indépendamment des autres : 2<sup>${n}</sup> = ${key}.`,
      check: { k: 'gametes', n },
    });
  });
  return qs;
}

// Chromosome counts. Formula road: value from 2n.
const STAGES = {
  gam: { t: 'combien de chromosomes contient un gamète ?', f: (d) => d / 2 },
  zyg: { t: 'combien de chromosomes contient la cellule-œuf ?', f: (d) => d },
  pro: { t: 'combien de chromatides compte une cellule en prophase de mitose ?', f: (d) => 2 * d },
  met: { t: 'combien de chromosomes compte une cellule en métaphase de mitose ?', f: (d) => d },
  ana: { t: "combien de chromosomes une cellule en anaphase de mitose contient-elle au total (avant sa division) ?", f: (d) => 2 * d },
  dau: { t: "combien de chromosomes contient chacune des cellules filles à la fin d'une mitose ?", f: (d) => d },
  biv: { t: 'combien de bivalents (paires de chromosomes homologues appariés) observe-t-on en prophase I de méiose ?', f: (d) => d / 2 },
  m1: { t: 'combien de chromatides contient chaque cellule issue de la première division de méiose ?', f: (d) => d },
  an1: { t: "combien de chromosomes migrent vers chaque pôle en anaphase I de méiose ?", f: (d) => d / 2 },
  an2: { t: "combien de chromosomes une cellule en anaphase II de méiose contient-elle au total ?", f: (d) => d },
  sp1: { t: 'combien de chromosomes contient un spermatocyte I ?', f: (d) => d },
  sp2: { t: 'combien de chromosomes contient un spermatocyte II ?', f: (d) => d / 2 },
  spt: { t: 'combien de chromatides contient un spermatocyte II ?', f: (d) => d },
  og: { t: 'combien de chromosomes contient un premier globule polaire ?', f: (d) => d / 2 },
};
const STAGE_EXPL = {
  gam: 'La méiose réduit de moitié le nombre de chromosomes : un gamète contient n chromosomes.',
  zyg: 'La fécondation réunit deux gamètes à n chromosomes : la cellule-œuf retrouve 2n chromosomes.',
  pro: "En prophase, chacun des 2n chromosomes, déjà dupliqué, a deux chromatides : 2 × 2n chromatides.",
  met: 'En métaphase, les 2n chromosomes à deux chromatides sont alignés sur la plaque équatoriale.',
  ana: "En anaphase, les chromatides de chaque chromosome se séparent : la cellule contient un moment 2 × 2n chromosomes à une chromatide.",
  dau: 'La mitose conserve le nombre de chromosomes : chaque cellule fille reçoit 2n chromosomes.',
  biv: 'En prophase I, les homologues s\'apparient : il y a autant de bivalents que de paires, soit n.',
  m1: 'La division I sépare les homologues : chaque cellule reçoit n chromosomes à deux chromatides, soit 2n chromatides.',
  an1: "En anaphase I, les homologues se séparent : n chromosomes à deux chromatides vont à chaque pôle.",
  an2: "En anaphase II, les chromatides des n chromosomes se séparent : la cellule contient un moment 2 × n chromosomes.",
  sp1: "Le spermatocyte I n'a pas encore fait de méiose : il a 2n chromosomes (à deux chromatides).",
  sp2: 'Le spermatocyte II est issu de la division I : il a n chromosomes à deux chromatides.',
  spt: 'Le spermatocyte II a n chromosomes, chacun à deux chromatides : 2 × n chromatides.',
  og: 'Le premier globule polaire est issu de la division I, comme l\'ovocyte II : il reçoit n chromosomes.',
};
function chromoQuestions(r, stages, speciesIdx) {
  const qs = [];
  let k = 0;
  for (const st of stages) {
    for (let j = 0; j < speciesIdx.length; j++) {
      const [sp, d] = SPECIES[speciesIdx[(j + k) % speciesIdx.length]];
      if (j >= 2) break;
      const key = STAGES[st].f(d);
      const pool = [d / 2, d, 2 * d, 4 * d, d / 4].filter((x) => Number.isInteger(x) && x > 0);
      qs.push({
        question: `Chez ${sp} (2n = ${d}), ${STAGES[st].t}`,
        answers: [String(key), ...distinct(r, pool, 3, [key]).map(String)],
        explanation: `${STAGE_EXPL[st]} Ici : ${key}.`,
        check: { k: 'chromo', st, d },
      });
    }
    k += 2;
  }
  return qs;
}

// Human heredity. ABO written as two alleles; X-linked as [mother alleles], father allele.
const ABO_CASES = [
  [['A', 'O'], ['B', 'O']], [['A', 'B'], ['O', 'O']], [['A', 'A'], ['B', 'B']], [['A', 'O'], ['O', 'O']],
  [['A', 'B'], ['A', 'B']], [['A', 'O'], ['A', 'O']], [['A', 'B'], ['B', 'O']], [['B', 'O'], ['O', 'O']],
];
const ABO_PROB = [
  [0, 'O', '1/4'], [0, 'AB', '1/4'], [4, 'AB', '1/2'], [1, 'A', '1/2'], [3, 'O', '1/2'], [5, 'O', '1/4'], [6, 'B', '1/2'], [7, 'B', '1/2'],
];
const g2 = (g) => g.join('/');
function humanTopic(r, light = false) {
  const qs = [];
  const allGroups = ['Groupes A, B, AB et O', 'Groupes A et B', 'Groupe AB uniquement', 'Groupes A et O', 'Groupes A, B et AB', 'Groupes B et O', 'Groupe O uniquement'];
  ABO_CASES.forEach(([f, m], i) => {
    if (light && i > 4) return;
    const kids = new Set();
    const keyRaw = { 'A/O|B/O': ['A', 'B', 'AB', 'O'], 'A/B|O/O': ['A', 'B'], 'A/A|B/B': ['AB'], 'A/O|O/O': ['A', 'O'], 'A/B|A/B': ['A', 'B', 'AB'], 'A/O|A/O': ['A', 'O'], 'A/B|B/O': ['A', 'B', 'AB'], 'B/O|O/O': ['B', 'O'] }[`${g2(f)}|${g2(m)}`];
    keyRaw.forEach((x) => kids.add(x));
    const key = groupsText([...kids]);
    qs.push({
      question: `Un père de génotype ${g2(f)} et une mère de génotype ${g2(m)} : quels groupes sanguins peuvent avoir leurs enfants ?`,
      answers: [key, ...distinct(r, allGroups, 3, [key])],
      explanation: `Les allèles A et B sont codominants et dominent O. Le père donne ${f[0]} ou ${f[1]}, la mère ${m[0]} ou ${m[1]} : on combine ces gamètes.`,
      check: { k: 'abo', f, m },
    });
  });
  ABO_PROB.forEach(([i, grp, p], j) => {
    if (light && j > 3) return;
    const [f, m] = ABO_CASES[i];
    qs.push({
      question: `Un père ${g2(f)} et une mère ${g2(m)} attendent un enfant. Quelle est la probabilité qu'il soit de groupe ${grp} ?`,
      answers: [p, ...distinct(r, ['1/4', '1/2', '3/4', '0', '1', '1/8'], 3, [p])],
      explanation: `Échiquier : 2 gamètes du père × 2 gamètes de la mère = 4 combinaisons équiprobables ; on compte celles qui donnent le groupe ${grp}.`,
      check: { k: 'aboP', f, m, grp },
    });
  });
  // Autosomal recessive traits.
  const rec = [
    { name: 'La drépanocytose est due', sick: 'drépanocytaire', A: 'HbA', a: 'HbS' },
    { name: "L'albinisme est dû", sick: 'albinos', A: 'N', a: 'a' },
  ];
  rec.forEach((t) => {
    const G = (x) => x.split('').map((c) => (c === 'A' ? t.A : t.a)).join('/');
    const cases = [
      ['Aa', 'Aa', 'sick', '1/4', `Chaque parent transmet l'allèle ${t.a} avec la probabilité 1/2 : 1/2 × 1/2 = 1/4.`],
      ['Aa', 'AA', 'sick', '0', `Le parent ${G('AA')} transmet toujours ${t.A}, dominant : aucun enfant ne peut être malade.`],
      ['aa', 'Aa', 'sick', '1/2', `Le parent malade transmet toujours ${t.a} ; l'autre transmet ${t.a} une fois sur deux.`],
      ['Aa', 'AA', 'carrier', '1/2', `Le parent hétérozygote transmet ${t.a} une fois sur deux ; l'autre transmet toujours ${t.A}.`],
      ['Aa', 'Aa', 'carrierAmongHealthy', '2/3', `Parmi les enfants sains, on compte 1 ${G('AA')} pour 2 ${G('Aa')}.`],
    ];
    cases.forEach(([f, m, what, p, ex], j) => {
      if (light && j > 2) return;
      const ask = { sick: `soit ${t.sick}`, carrier: `soit hétérozygote (porteur sain)`, carrierAmongHealthy: `soit porteur de l'allèle ${t.a}, sachant qu'il est sain` }[what];
      qs.push({
        question: `${t.name} à un allèle récessif ${t.a}. Un père ${G(f)} et une mère ${G(m)} attendent un enfant : quelle est la probabilité qu'il ${ask} ?`,
        answers: [p, ...distinct(r, ['1/4', '1/2', '3/4', '0', '1', '2/3'], 3, [p])],
        explanation: ex,
        check: { k: 'rec', f, m, what },
      });
    });
  });
  // X-linked recessive traits: mother genotype (N normal, m mutant), father allele.
  const xl = [
    { name: "L'hémophilie est due", sick: 'hémophile', sickF: 'hémophile', sym: ['N', 'h'] },
    { name: 'Le daltonisme est dû', sick: 'daltonien', sickF: 'daltonienne', sym: ['N', 'd'] },
  ];
  xl.forEach((t, ti) => {
    const X = (c) => `X<sup>${c === 'N' ? t.sym[0] : t.sym[1]}</sup>`;
    const cases = [
      ['Nm', 'N', 'sonSick', '1/2', 'La mère transmet X<sup>' + t.sym[1] + '</sup> une fois sur deux ; un garçon reçoit son X de sa mère et le Y de son père.'],
      ['Nm', 'N', 'boySick', '1/4', "Probabilité d'un garçon (1/2) × probabilité qu'il reçoive l'X muté de sa mère (1/2) = 1/4."],
      ['Nm', 'N', 'daughterSick', '0', "Une fille reçoit l'X normal de son père : elle ne peut pas être atteinte (au plus conductrice)."],
      ['NN', 'm', 'daughterCarrier', '1', "Le père transmet son X muté à toutes ses filles, la mère un X normal : toutes sont conductrices."],
      ['NN', 'm', 'sonSick', '0', "Les garçons reçoivent le Y de leur père et un X normal de leur mère."],
      ['Nm', 'm', 'daughterSick', '1/2', "Une fille reçoit l'X muté du père, et l'X muté de la mère une fois sur deux."],
    ];
    cases.forEach(([mo, fa, what, p, ex], j) => {
      if (light && j > 3) return;
      const ask = { sonSick: `qu'un fils de ce couple soit ${t.sick}`, boySick: `que leur enfant à naître soit un garçon ${t.sick}`, daughterSick: `qu'une fille de ce couple soit ${t.sickF}`, daughterCarrier: `qu'une fille de ce couple soit conductrice` }[what];
      qs.push({
        question: `${t.name} à un allèle récessif porté par le chromosome X. Une mère ${X(mo[0])}${X(mo[1])} et un père ${X(fa)}Y : quelle est la probabilité ${ask} ?`,
        answers: [p, ...distinct(r, ['1/4', '1/2', '3/4', '0', '1'], 3, [p])],
        explanation: ex,
        check: { k: 'xl', mo, fa, what },
      });
    });
  });
  return qs;
}

// --------------------------------------------------------------- figures

// Cross table (échiquier de croisement): gametes of parent 1 across, of parent 2 down.
function punnettSvg(top, left, cell) {
  const n = top.length;
  const c = n === 2 ? 64 : 50;
  const fs = n === 2 ? 16 : 12;
  const w = c * (n + 1) + 2;
  const parts = [`<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${w} ${w}" width="${w}" height="${w}" font-family="sans-serif" font-size="${fs}" text-anchor="middle">`,
    `<rect x="1" y="1" width="${c}" height="${c}" fill="#eee" stroke="#333"/>`,
    `<text x="${1 + c / 2}" y="${1 + c / 2 + fs / 3}" font-size="${fs - 3}">♂ \\ ♀</text>`];
  top.forEach((g, i) => {
    const x = 1 + c * (i + 1);
    parts.push(`<rect x="${x}" y="1" width="${c}" height="${c}" fill="#dde8f5" stroke="#333"/>`, `<text x="${x + c / 2}" y="${1 + c / 2 + fs / 3}" font-weight="bold">${g}</text>`);
  });
  left.forEach((g, j) => {
    const y = 1 + c * (j + 1);
    parts.push(`<rect x="1" y="${y}" width="${c}" height="${c}" fill="#f5e6dd" stroke="#333"/>`, `<text x="${1 + c / 2}" y="${y + c / 2 + fs / 3}" font-weight="bold">${g}</text>`);
    top.forEach((_, i) => {
      const x = 1 + c * (i + 1);
      parts.push(`<rect x="${x}" y="${y}" width="${c}" height="${c}" fill="#fff" stroke="#333"/>`, `<text x="${x + c / 2}" y="${y + c / 2 + fs / 3}">${cell(i, j)}</text>`);
    });
  });
  parts.push('</svg>');
  return parts.join('');
}

// Genotype written gene by gene, dominant allele first ("Ll", "LlJj").
const pairText = (sym, x, y) => (x === sym[0] ? x + y : y + x);

function monoFigures(r) {
  const qs = [];
  const rows = [0, 1, 6, 7];
  const asks = [
    ['quelle proportion des individus de F2 sera PHR ?', 'rec'],
    ['quelle proportion des individus de F2 est hétérozygote ?', 'het'],
    ['quelle proportion des individus de F2 sera PHD ?', 'dom'],
    ['quelle proportion des individus de F2 est homozygote ?', 'homo'],
  ];
  rows.forEach((ri, k) => {
    const row = MONO[ri];
    const [A, a] = row.sym;
    const name = `svt-f4-echiquier-${k + 1}.svg`;
    const svg = punnettSvg([A, a], [A, a], (i, j) => pairText(row.sym, [A, a][i], [A, a][j]));
    const [text, what] = asks[k];
    const key = { rec: '1/4', het: '1/2', dom: '3/4', homo: '1/2' }[what];
    qs.push({
      question: `L'échiquier ci-contre donne la F2 d'un croisement de deux lignées pures ${row.of} (${A} : ${row.ph[0].replace(/^(à|au|aux) /, '')}, dominant ; ${a} : ${row.ph[1].replace(/^(à|au|aux) /, '')}). D'après cet échiquier, ${text.replace('PHR', row.ph[1]).replace('PHD', row.ph[0])}`,
      answers: [key, ...distinct(r, ['1/4', '1/2', '3/4', '1/3', '2/3', '1'], 3, [key])],
      explanation: `Sur les 4 cases équiprobables : 1 case ${A}${A}, 2 cases ${A}${a}, 1 case ${a}${a}. Seuls les ${a}${a} sont ${row.ph[1]}.`,
      figure: { name, svg },
      check: { k: 'fig1', g: ['Aa', 'Aa'], what },
    });
  });
  return qs;
}

function diFigures(r) {
  const qs = [];
  const sets = [
    { of: 'de pois', sym: [['L', 'l'], ['J', 'j']], w: DI[0].w, label: DI[0].label },
    { of: 'de cobayes', sym: [['N', 'n'], ['C', 'c']], w: DI[2].w, label: DI[2].label },
  ];
  const asks = [[1, 1], [0, 0], [1, 0], [0, 1]];
  sets.forEach((st, k) => {
    const [[A, a], [B, b]] = st.sym;
    const gam = [A + B, A + b, a + B, a + b];
    const name = `svt-f8-echiquier-${k + 1}.svg`;
    const svg = punnettSvg(gam, gam, (i, j) => `${pairText([A, a], gam[i][0], gam[j][0])}${pairText([B, b], gam[i][1], gam[j][1])}`);
    asks.forEach(([x, y], n) => {
      const ph = st.label(st.w[0][x], st.w[1][y]);
      const key = frac((x ? 1 : 3) * (y ? 1 : 3), 16);
      qs.push({
        question: `L'échiquier ci-contre donne la F2 d'un dihybridisme ${st.of} (gènes indépendants ; ${A} et ${B} dominants). D'après cet échiquier, quelle proportion de la F2 est ${ph} ?`,
        answers: [key, ...distinct(r, ['9/16', '3/16', '1/16', '1/4', '1/2', '3/4'], 3, [key])],
        explanation: `On compte les cases dont le phénotype est ${ph} parmi les 16 cases équiprobables : ${key}.`,
        ...(n === 0 ? { figure: { name, svg } } : { img: name }),
        check: { k: 'di', row: k === 0 ? 0 : 2, g: ['AaBb', 'AaBb'], ph: [x, y] },
      });
    });
  });
  return qs;
}

// ---------------------------------------------------------------- topics

export function topics() {
  const r = rng(20261215);
  const all = [...MONO.keys()];
  const species = [...SPECIES.keys()];
  return [
    {
      class: 'f8', classes: [8, 9], file: 'genetique-le-monohybridisme', id: 8001,
      topic: 'Génétique: Le monohybridisme et les lois de Mendel',
      questions: [...monoTopic(r, MONO, ['f2', 'tc', 'n', 'infer', 'het', 'f1g'].slice(0, 6)).filter((q, i) => !(q.check?.k === 'het' && q.check.row > 3) && !(q.check?.k === 'f1g' && q.check.row > 4)), ...codomTopic(r)],
    },
    {
      class: 'f8', classes: [8, 9], file: 'genetique-le-dihybridisme-et-le-brassage', id: 8002,
      topic: 'Génétique: Le dihybridisme et le brassage génétique',
      questions: [...diTopic(r), ...diFigures(r)],
    },
    {
      class: 'f8', classes: [8, 9], file: 'genetique-chromosomes-mitose-et-meiose', id: 8003,
      topic: 'Génétique: Les chromosomes dans la mitose et la méiose',
      questions: [...chromoQuestions(r, ['pro', 'met', 'ana', 'dau', 'gam', 'biv', 'm1', 'an1', 'an2', 'zyg'], species),
        ...[23, 4, 7, 10, 3].map((n) => ({
          question: `Par le seul brassage interchromosomique, combien de combinaisons de chromosomes différentes peut produire une espèce à ${n} paires de chromosomes ?`,
          answers: [`2<sup>${n}</sup>`, `${2 * n}`, n * n === 2 ** n ? `${n}` : `${n}<sup>2</sup>`, `2<sup>${2 * n}</sup>`],
          explanation: `Pour chaque paire, l'un ou l'autre homologue part dans le gamète, indépendamment des autres paires : 2 × 2 × … (${n} fois) = 2<sup>${n}</sup>.`,
          check: { k: 'comb', n },
        }))],
    },
    {
      class: 'f8', classes: [8, 9], file: 'genetique-l-heredite-humaine', id: 8004,
      topic: "Génétique: L'hérédité humaine",
      questions: humanTopic(r),
    },
    {
      class: 'f4', file: 'genetique-les-croisements-simples', id: 4001,
      topic: 'Génétique: Les croisements simples',
      questions: [...monoTopic(r, MONO.slice(0, 8), ['f1g', 'f2', 'n']), ...monoFigures(r)],
    },
    {
      class: 'f4', file: 'genetique-chromosomes-gametes-et-cellule-oeuf', id: 4002,
      topic: 'Génétique: Chromosomes, gamètes et cellule-œuf',
      questions: chromoQuestions(r, ['gam', 'zyg', 'dau', 'met', 'gam', 'zyg'], [2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15]).filter((q, i, a) => a.findIndex((x) => x.question === q.question) === i),
    },
    {
      class: 'f5', classes: [5, 12], file: 'cellule-la-mitose-et-les-chromosomes', id: 5001,
      topic: 'Cellule: La mitose et le nombre de chromosomes',
      questions: chromoQuestions(r, ['pro', 'met', 'ana', 'dau', 'pro', 'ana'], [0, 3, 4, 8, 9, 2, 5, 13]).filter((q, i, a) => a.findIndex((x) => x.question === q.question) === i),
    },
    {
      class: 'f10', classes: [10, 11], file: 'reproduction-meiose-et-gametogenese', id: 10001,
      topic: 'Reproduction: Méiose et gamétogenèse',
      questions: chromoQuestions(r, ['sp1', 'sp2', 'spt', 'og', 'gam', 'biv', 'an1', 'zyg'], [0, 1, 5, 6, 7, 11, 12, 14]),
    },
    {
      class: 'f7', file: 'genetique-l-heredite-humaine', id: 7001,
      topic: "Génétique: L'hérédité humaine",
      questions: humanTopic(r, true),
    },
  ];
}

// ------------------------------------------------- solve: own road

// Gametes of a genotype written as a string of alleles, two per gene ("AaBb").
function gametes(g) {
  let out = [''];
  for (let i = 0; i < g.length; i += 2) {
    const next = [];
    for (const pre of out) for (const al of [g[i], g[i + 1]]) next.push(pre + al);
    out = next;
  }
  return out;
}
function offspring(g1, g2) {
  const kids = [];
  for (const x of gametes(g1)) for (const y of gametes(g2)) {
    let z = '';
    for (let i = 0; i < x.length; i++) z += [x[i], y[i]].sort().join('');
    kids.push(z);
  }
  return kids; // 'AA' sorts before 'Aa' ('A' < 'a')
}
function tally(kids, phen, n) {
  const c = new Array(n).fill(0);
  for (const k of kids) c[phen(k)]++;
  return c.map((x) => frac(x, kids.length));
}
const dom = (g) => (/[A-Z]/.test(g) ? 0 : 1);
const codomPh = (g) => ({ AA: 0, Aa: 1, aa: 2 }[g]);

const SOLVERS = {
  f1g: (c) => geno(MONO[c.row].sym, offspring('AA', 'aa')[0]),
  ratio: (c) => {
    const kids = offspring(...c.g);
    if (c.set === 'codom') return ratioText(CODOM[c.row].ph, tally(kids, codomPh, 3));
    return ratioText(MONO[c.row].ph, tally(kids, dom, 2));
  },
  count: (c) => {
    const kids = offspring(...c.g);
    return num((c.N * kids.filter((k) => dom(k) === c.which).length) / kids.length);
  },
  het: () => {
    const kids = offspring('Aa', 'Aa').filter((k) => dom(k) === 0);
    return frac(kids.filter((k) => k === 'Aa').length, kids.length);
  },
  infer: (c) => {
    const cands = ['AA', 'Aa', 'aa'];
    let best = null;
    for (const x of cands) for (const y of cands) {
      if (dom(x) !== (c.ph[0] === 'D' ? 0 : 1) || dom(y) !== (c.ph[1] === 'D' ? 0 : 1)) continue;
      const kids = offspring(x, y);
      const share = kids.filter((k) => dom(k) === 0).length / kids.length;
      const err = Math.abs(share - c.d / (c.d + c.r)) + (c.r > 0 && share === 1 ? 1 : 0);
      if (!best || err < best.err) best = { err, x, y };
    }
    return cross(MONO[c.row].sym, best.x, best.y);
  },
  di: (c) => {
    const kids = offspring(...c.g);
    const hit = kids.filter((k) => dom(k.slice(0, 2)) === c.ph[0] && dom(k.slice(2)) === c.ph[1]).length;
    return frac(hit, kids.length);
  },
  ditc: (c) => {
    const kids = offspring(...c.g);
    const classes = new Map();
    for (const k of kids) {
      const key = `${dom(k.slice(0, 2))}${dom(k.slice(2))}`;
      classes.set(key, (classes.get(key) ?? 0) + 1);
    }
    const shares = [...new Set([...classes.values()].map((v) => frac(v, kids.length)))];
    return classes.size === 4 && shares.length === 1 ? `Quatre phénotypes, chacun en proportion ${shares[0]}` : 'autre';
  },
  dicount: (c) => {
    const kids = offspring(...c.g);
    const hit = kids.filter((k) => dom(k.slice(0, 2)) === c.ph[0] && dom(k.slice(2)) === c.ph[1]).length;
    return num((c.N * hit) / kids.length);
  },
  recomb: (c) => {
    const sorted = c.counts.slice().sort((x, y) => x - y);
    const total = c.counts.reduce((s, x) => s + x, 0);
    return pct(Math.round(((sorted[0] + sorted[1]) * 1000) / total) / 10);
  },
  cm: (c) => SOLVERS.recomb(c).replace(' %', ' cM'),
  link: (c) => {
    const total = c.counts.reduce((s, x) => s + x, 0);
    const spread = Math.max(...c.counts.map((x) => Math.abs(x / total - 0.25)));
    return spread < 0.05
      ? 'Les deux gènes sont indépendants : les quatre phénotypes sont équiprobables'
      : 'Les deux gènes sont liés : les phénotypes recombinés sont minoritaires';
  },
  fig1: (c) => {
    const kids = offspring(...c.g);
    const test = { rec: (k) => dom(k) === 1, dom: (k) => dom(k) === 0, het: (k) => k[0] !== k[1], homo: (k) => k[0] === k[1] }[c.what];
    return frac(kids.filter(test).length, kids.length);
  },
  gametes: (c) => String(gametes('Aa'.repeat(c.n)).length),
  comb: (c) => {
    let count = 1;
    for (let i = 0; i < c.n; i++) count *= 2;
    return count === 2 ** c.n ? `2<sup>${c.n}</sup>` : '?';
  },
  chromo: (c) => {
    // Follow one cell: [number of chromosomes, chromatids per chromosome].
    let cell = [c.d, 1];
    const replicate = () => { cell = [cell[0], 2]; };
    const splitChromatids = () => { cell = [cell[0] * 2, 1]; };
    const halve = () => { cell = [cell[0] / 2, cell[1]]; };
    const chromosomes = () => cell[0];
    const chromatids = () => cell[0] * cell[1];
    const road = {
      gam: () => { replicate(); halve(); splitChromatids(); halve(); return chromosomes(); },
      zyg: () => { replicate(); halve(); splitChromatids(); halve(); return chromosomes() * 2; },
      pro: () => { replicate(); return chromatids(); },
      met: () => { replicate(); return chromosomes(); },
      ana: () => { replicate(); splitChromatids(); return chromosomes(); },
      dau: () => { replicate(); splitChromatids(); halve(); return chromosomes(); },
      biv: () => { replicate(); return chromosomes() / 2; },
      m1: () => { replicate(); halve(); return chromatids(); },
      an1: () => { replicate(); halve(); return chromosomes(); },
      an2: () => { replicate(); halve(); splitChromatids(); return chromosomes(); },
      sp1: () => { replicate(); return chromosomes(); },
      sp2: () => { replicate(); halve(); return chromosomes(); },
      spt: () => { replicate(); halve(); return chromatids(); },
      og: () => { replicate(); halve(); return chromosomes(); },
    }[c.st];
    return String(road());
  },
  abo: (c) => {
    const groups = new Set();
    for (const x of c.f) for (const y of c.m) {
      const s = new Set([x, y]);
      groups.add(s.has('A') && s.has('B') ? 'AB' : s.has('A') ? 'A' : s.has('B') ? 'B' : 'O');
    }
    return groupsText([...groups]);
  },
  aboP: (c) => {
    let hit = 0;
    for (const x of c.f) for (const y of c.m) {
      const s = new Set([x, y]);
      const g = s.has('A') && s.has('B') ? 'AB' : s.has('A') ? 'A' : s.has('B') ? 'B' : 'O';
      if (g === c.grp) hit++;
    }
    return frac(hit, 4);
  },
  rec: (c) => {
    const kids = offspring(c.f, c.m);
    if (c.what === 'sick') return frac(kids.filter((k) => k === 'aa').length, kids.length);
    if (c.what === 'carrier') return frac(kids.filter((k) => k === 'Aa').length, kids.length);
    const healthy = kids.filter((k) => k !== 'aa');
    return frac(healthy.filter((k) => k === 'Aa').length, healthy.length);
  },
  xl: (c) => {
    const kids = [];
    for (const x of c.mo) for (const y of [c.fa, 'Y']) kids.push({ boy: y === 'Y', sick: y === 'Y' ? x === 'm' : x === 'm' && y === 'm', carrier: y !== 'Y' && (x === 'm') !== (y === 'm') });
    const of = (list, p) => frac(list.filter(p).length, list.length);
    const sons = kids.filter((k) => k.boy), daughters = kids.filter((k) => !k.boy);
    return {
      sonSick: () => of(sons, (k) => k.sick),
      boySick: () => of(kids, (k) => k.boy && k.sick),
      daughterSick: () => of(daughters, (k) => k.sick),
      daughterCarrier: () => of(daughters, (k) => k.carrier),
    }[c.what]();
  },
};

export function solve(check) {
  return SOLVERS[check.k](check);
}
