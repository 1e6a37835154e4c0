// Informatique: spreadsheet formulas (Quatrième to Terminale A). The generator
// picks cell values and computes each result directly; solve() reads the
// formula text back, evaluates it on the cell values and, for copied formulas,
// shifts every reference that is not fixed by a "$".
import { int, pick, shuffle, choices, collect, topic } from './_lib.mjs';
import { number as fr } from '../kit/french.mjs';

export const subject = 'Informatique';

/** A number as a French spreadsheet shows it: comma decimals, at most two. */
export const num = (x) => fr(x, 2);
const COLS = 'ABCDEFGHIJKLMN';
const list = (cells) => {
  const parts = Object.entries(cells).map(([k, v]) => `${k} = ${typeof v !== 'string' ? num(v) : v.endsWith(' %') ? v : `« ${v} »`}`);
  return parts.length > 1 ? `${parts.slice(0, -1).join(', ')} et ${parts.at(-1)}` : parts[0];
};
const colRange = (c, r1, r2) => Array.from({ length: r2 - r1 + 1 }, (_, i) => `${c}${r1 + i}`);
const rowRange = (r, c1, c2) => Array.from({ length: c2 - c1 + 1 }, (_, i) => `${COLS[c1 + i]}${r}`);

function makeRange(r, n) {
  if (r() < 0.5) {
    const c = pick(r, 'ABCD');
    const r1 = int(r, 1, 3);
    return { cells: colRange(c, r1, r1 + n - 1), text: `${c}${r1}:${c}${r1 + n - 1}` };
  }
  const row = int(r, 1, 6);
  const c1 = int(r, 0, 2);
  return { cells: rowRange(row, c1, c1 + n - 1), text: `${COLS[c1]}${row}:${COLS[c1 + n - 1]}${row}` };
}

const sum = (a) => a.reduce((s, x) => s + x, 0);

/** One formula-evaluation question of the given kind. */
function evaluation(r, kind) {
  const q = (formula, cells, value, wrong, expl) => ({
    question: `Dans un tableur, ${list(cells)}. Quel résultat affiche la formule ${formula} ?`,
    answers: choices(typeof value === 'string' ? value : num(value), wrong.map((w) => (typeof w === 'string' ? w : num(w)))),
    explanation: expl,
    check: { op: 'eval', formula, cells },
  });
  const [x, y, z] = [int(r, 2, 20), int(r, 2, 12), int(r, 2, 9)];
  switch (kind) {
    case 0: return q('=A1+B1*C1', { A1: x, B1: y, C1: z }, x + y * z, [(x + y) * z, x + y + z, x * y + z],
      `La multiplication passe avant l'addition : ${x} + ${y} × ${z} = ${x} + ${y * z} = ${x + y * z}.`);
    case 1: return q('=(A1+B1)*C1', { A1: x, B1: y, C1: z }, (x + y) * z, [x + y * z, x + y + z, x * y * z],
      `Les parenthèses sont calculées d'abord : (${x} + ${y}) × ${z} = ${x + y} × ${z} = ${(x + y) * z}.`);
    case 2: case 3: {
      const n = int(r, 3, 5);
      const rg = makeRange(r, n);
      let vals = rg.cells.map(() => int(r, 1, 20));
      if (kind === 3) { const rest = sum(vals) % n; if (rest) vals[0] += n - rest; }
      const cells = Object.fromEntries(rg.cells.map((c, i) => [c, vals[i]]));
      const s = sum(vals);
      if (kind === 2) return q(`=SOMME(${rg.text})`, cells, s, [s - vals[n - 1], vals[0] + vals[n - 1], s / n],
        `SOMME(${rg.text}) additionne les ${n} cellules de la plage : ${vals.join(' + ')} = ${s}.`);
      return q(`=MOYENNE(${rg.text})`, cells, s / n, [s, s / (n - 1), (vals[0] + vals[n - 1]) / 2],
        `MOYENNE = somme ÷ nombre de cellules : ${s} ÷ ${n} = ${num(s / n)}.`);
    }
    case 4: {
      const n = int(r, 3, 5);
      const rg = makeRange(r, n);
      const vals = shuffle(r, Array.from({ length: 25 }, (_, i) => i + 1)).slice(0, n);
      const cells = Object.fromEntries(rg.cells.map((c, i) => [c, vals[i]]));
      const useMax = r() < 0.5;
      const v = useMax ? Math.max(...vals) : Math.min(...vals);
      return q(`=${useMax ? 'MAX' : 'MIN'}(${rg.text})`, cells, v, [useMax ? Math.min(...vals) : Math.max(...vals), vals[n - 1] === v ? vals[0] : vals[n - 1], sum(vals)],
        `${useMax ? 'MAX donne la plus grande' : 'MIN donne la plus petite'} valeur de la plage : ${v}.`);
    }
    case 5: {
      const a = int(r, 4, 17);
      const seuil = pick(r, [10, 12]);
      const res = a >= seuil ? 'Admis' : 'Ajourné';
      return q(`=SI(A2>=${seuil};"Admis";"Ajourné")`, { A2: a }, res, [res === 'Admis' ? 'Ajourné' : 'Admis', 'VRAI', String(a)],
        `La condition ${a} >= ${seuil} est ${a >= seuil ? 'vraie' : 'fausse'} : SI renvoie donc « ${res} ».`);
    }
    case 6: {
      const n = int(r, 4, 6);
      const rg = makeRange(r, n);
      const seuil = pick(r, [10, 12, 15]);
      const vals = rg.cells.map(() => int(r, 3, 19));
      const cells = Object.fromEntries(rg.cells.map((c, i) => [c, vals[i]]));
      const cnt = vals.filter((v) => v >= seuil).length;
      return q(`=NB.SI(${rg.text};">=${seuil}")`, cells, cnt, [cnt + 1, vals.filter((v) => v > seuil).length === cnt ? n - cnt : vals.filter((v) => v > seuil).length, n, sum(vals.filter((v) => v >= seuil))],
        `NB.SI compte les cellules qui remplissent la condition >= ${seuil} : ${vals.filter((v) => v >= seuil).join(', ') || 'aucune'}, soit ${cnt}.`);
    }
    case 7: {
      const n = int(r, 4, 5);
      const rg = makeRange(r, n);
      const seuil = int(r, 8, 14);
      const vals = rg.cells.map(() => int(r, 2, 20));
      const cells = Object.fromEntries(rg.cells.map((c, i) => [c, vals[i]]));
      const kept = vals.filter((v) => v > seuil);
      return q(`=SOMME.SI(${rg.text};">${seuil}")`, cells, sum(kept), [sum(vals), kept.length, sum(vals.filter((v) => v >= seuil)) === sum(kept) ? sum(vals) - sum(kept) : sum(vals.filter((v) => v >= seuil))],
        `SOMME.SI additionne seulement les valeurs > ${seuil} : ${kept.length ? `${kept.join(' + ')} = ${sum(kept)}` : 'aucune, donc 0'}.`);
    }
    case 8: {
      const a = int(r, 5, 18);
      const b = int(r, 5, 18);
      const res = a >= 10 && b >= 10 ? 'Oui' : 'Non';
      const or = a >= 10 || b >= 10 ? 'Oui' : 'Non';
      const useOr = r() < 0.4;
      const f = `=SI(${useOr ? 'OU' : 'ET'}(A2>=10;B2>=10);"Oui";"Non")`;
      const v = useOr ? or : res;
      return q(f, { A2: a, B2: b }, v, [v === 'Oui' ? 'Non' : 'Oui', 'FAUX', 'VRAI'],
        `${useOr ? 'OU est vrai si au moins une condition est vraie' : 'ET est vrai seulement si les deux conditions sont vraies'} : A2>=10 est ${a >= 10 ? 'vrai' : 'faux'}, B2>=10 est ${b >= 10 ? 'vrai' : 'faux'}, donc « ${v} ».`);
    }
    case 9: {
      const p = int(r, 2, 9) * 100;
      const qte = int(r, 2, 12);
      const t = pick(r, [10, 20, 25, 50]);
      const total = p * qte * (100 - t) / 100;
      return q('=B2*C2*(1-D2)', { B2: p, C2: qte, D2: `${t} %` }, total, [p * qte, p * qte * t / 100, p * qte - t],
        `D2 vaut ${t} % = ${num(t / 100)} : ${num(p)} × ${qte} × (1 − ${num(t / 100)}) = ${num(p * qte)} × ${num(1 - t / 100)} = ${num(total)}.`);
    }
    default: {
      const a = int(r, 2, 9);
      const b = int(r, 2, 3);
      return q('=A1^B1+C1', { A1: a, B1: b, C1: z }, a ** b + z, [a * b + z, a ** b, (a + z) ** b],
        `La puissance passe avant l'addition : ${a}<sup>${b}</sup> + ${z} = ${a ** b} + ${z} = ${a ** b + z}.`);
    }
  }
}

// ---------------------------------------------------------------------------
// Copying a formula: references { c: column index, r: row, ac: $ on column, ar: $ on row }.
const refText = (x) => `${x.ac ? '$' : ''}${COLS[x.c]}${x.ar ? '$' : ''}${x.r}`;
const shiftRef = (x, dc, dr, ignoreDollar = false) => ({ ...x, c: x.ac && !ignoreDollar ? x.c : x.c + dc, r: x.ar && !ignoreDollar ? x.r : x.r + dr });
const TEMPLATES = [
  // [pattern with {0},{1}…, refs builder given the row of the source cell]
  ['={0}*{1}', (row) => [{ c: 1, r: row }, { c: 2, r: row }]],
  ['={0}+{1}', (row) => [{ c: 1, r: row }, { c: 2, r: row }]],
  ['={0}*{1}', (row) => [{ c: 1, r: row }, { c: 5, r: 1, ac: true, ar: true }]],
  ['={0}/{1}', (row) => [{ c: 1, r: row }, { c: 1, r: 10, ar: true }]],
  ['={0}+{1}', (row) => [{ c: 0, r: row, ac: true }, { c: 1, r: row }]],
  ['=SOMME({0}:{1})', (row) => [{ c: 0, r: row }, { c: 2, r: row }]],
  ['={0}*(1+{1})', (row) => [{ c: 1, r: row }, { c: 6, r: 2, ac: true, ar: true }]],
  ['={0}-{1}', (row) => [{ c: 2, r: row }, { c: 1, r: row, ac: true }]],
];
const fill = (pattern, refs) => pattern.replace(/\{(\d)\}/g, (_, i) => refText(refs[Number(i)]));

function copyQuestion(r, withDollars) {
  const pool = withDollars ? TEMPLATES : TEMPLATES.filter(([, f]) => f(2).every((x) => !x.ac && !x.ar));
  const [pattern, build] = pick(r, pool);
  const row = int(r, 2, 4);
  const refs = build(row);
  const src = { c: 3, r: row };
  const down = r() < 0.65;
  const k = down ? int(r, 1, 5) : int(r, 1, 3);
  const dc = down ? 0 : k;
  const dr = down ? k : 0;
  const dst = `${COLS[src.c + dc]}${src.r + dr}`;
  const from = `${COLS[src.c]}${src.r}`;
  const formula = fill(pattern, refs);
  const right = fill(pattern, refs.map((x) => shiftRef(x, dc, dr)));
  // A formula never refers to its own cell (that would be a circular reference).
  if (refs.map((x) => shiftRef(x, dc, dr)).some((x) => `${COLS[x.c]}${x.r}` === dst)) return null;
  const wrong = [
    formula,
    fill(pattern, refs.map((x) => shiftRef(x, dc, dr, true))),
    fill(pattern, refs.map((x) => shiftRef(x, dr, dc))),
    fill(pattern, refs.map((x) => shiftRef(x, down ? 0 : k + 1, down ? k + 1 : 0))),
  ].filter((w) => !/[A-Z]0|[A-Z]-|undefined/.test(w));
  return {
    question: `La cellule ${from} contient la formule ${formula}. On la recopie ${down ? 'vers le bas' : 'vers la droite'} jusqu'en ${dst}. Quelle formule contient ${dst} ?`,
    answers: choices(right, shuffle(r, wrong)),
    explanation: `En recopiant de ${from} à ${dst}, les références relatives se décalent de ${k} ${down ? `ligne${k > 1 ? 's' : ''}` : `colonne${k > 1 ? 's' : ''}`} ; ce qui est précédé de $ ne bouge pas. On obtient ${right}.`,
    check: { op: 'copy', formula, from, to: dst },
  };
}

// ---------------------------------------------------------------------------
export function solve(c) {
  if (c.op === 'copy') {
    const pos = (ref) => ({ c: ref.charCodeAt(0) - 65, r: Number(ref.slice(1)) });
    const a = pos(c.from);
    const b = pos(c.to);
    return c.formula.replace(/(\$?)([A-Z])(\$?)(\d+)/g, (m, d1, col, d2, row) => {
      const nc = d1 ? col : String.fromCharCode(col.charCodeAt(0) + b.c - a.c);
      const nr = d2 ? row : String(Number(row) + b.r - a.r);
      return `${d1}${nc}${d2}${nr}`;
    });
  }
  if (c.op !== 'eval') throw new Error(`unknown check ${c.op}`);
  const value = (ref) => {
    const v = c.cells[ref];
    if (typeof v === 'string' && /^\d+ %$/.test(v)) return parseInt(v, 10) / 100;
    return v ?? 0;
  };
  const range = (a, b) => {
    [a, b] = [a.toUpperCase(), b.toUpperCase()];
    const out = [];
    for (let col = a.charCodeAt(0); col <= b.charCodeAt(0); col++) {
      for (let row = Number(a.slice(1)); row <= Number(b.slice(1)); row++) out.push(value(String.fromCharCode(col) + row));
    }
    return out;
  };
  const test = (v, crit) => {
    const [, op, n] = /^(>=|<=|<>|>|<|=)?(.*)$/.exec(crit);
    const k = Number(n);
    return { '>=': v >= k, '<=': v <= k, '<>': v !== k, '>': v > k, '<': v < k, '=': v === k, undefined: v === k }[op];
  };
  const F = {
    SOMME: (a) => a.reduce((s, x) => s + x, 0),
    MOYENNE: (a) => a.reduce((s, x) => s + x, 0) / a.length,
    MAX: (a) => a.reduce((m, x) => (x > m ? x : m)),
    MIN: (a) => a.reduce((m, x) => (x < m ? x : m)),
    NBSI: (a, crit) => a.filter((x) => test(x, crit)).length,
    SOMMESI: (a, crit) => a.filter((x) => test(x, crit)).reduce((s, x) => s + x, 0),
    SI: (cond, a, b) => (cond ? a : b),
    ET: (...xs) => xs.every(Boolean),
    OU: (...xs) => xs.some(Boolean),
  };
  const js = c.formula.slice(1)
    .replace(/([A-Z])(\d+):([A-Z])(\d+)/g, (m, a, b, x, y) => `R("${a.toLowerCase()}${b}","${x.toLowerCase()}${y}")`)
    .replace(/NB\.SI/g, 'NBSI').replace(/SOMME\.SI/g, 'SOMMESI')
    .replace(/\b([A-Z])(\d+)\b/g, 'V("$1$2")')
    .replace(/;/g, ',').replace(/\^/g, '**').replace(/<>/g, '!=')
    .replace(/([^<>!=])=([^=])/g, '$1==$2')
    .replace(/\b(SOMMESI|SOMME|MOYENNE|MAX|MIN|NBSI|SI|ET|OU)\(/g, 'F.$1(');
  // eslint-disable-next-line no-new-func
  const v = new Function('F', 'R', 'V', `return (${js});`)(F, range, value);
  return typeof v === 'string' ? v : num(v);
}

const evalTopic = (n, seed, kinds, taken) => collect(n, seed, (r, i) => evaluation(r, kinds[i % kinds.length]), taken);

export function topics() {
  const f3 = new Set();
  const f4 = new Set();
  const f5 = new Set();
  const f6 = new Set();
  const f7 = new Set();
  return [
    topic('f3', 'calculer-avec-des-formules', 3001, 'Tableur: Calculer avec des formules et des fonctions',
      evalTopic(40, 3001, [0, 1, 2, 3, 4, 10], f3), [3, 4]),
    topic('f4', 'references-relatives-et-absolues', 4003, 'Tableur: Références relatives et absolues',
      collect(30, 4003, (r, i) => copyQuestion(r, i % 3 !== 0), f4)),
    topic('f5', 'formules-fonctions-et-recopie', 5002, 'Tableur: Formules, fonctions et recopie',
      collect(36, 5002, (r, i) => (i % 3 === 2 ? copyQuestion(r, true) : evaluation(r, [0, 1, 3, 4, 5, 6, 9, 10][i % 8])), f5), [5, 12]),
    topic('f6', 'fonctions-et-recopie-de-formules', 6001, 'Tableur: Fonctions et recopie de formules',
      collect(36, 6001, (r, i) => (i % 3 === 2 ? copyQuestion(r, true) : evaluation(r, [2, 3, 4, 5, 6, 9][i % 6])), f6)),
    topic('f7', 'fonctions-logiques-et-conditionnelles', 7001, 'Tableur: Fonctions logiques et conditionnelles',
      collect(40, 7001, (r, i) => (i % 4 === 3 ? copyQuestion(r, true) : evaluation(r, [5, 6, 7, 8, 9, 3][i % 6])), f7)),
  ];
}
