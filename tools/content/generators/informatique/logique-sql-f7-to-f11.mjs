// Informatique: Boolean logic (truth tables, laws) and simple SQL queries on a
// small table. The generator evaluates its own expression trees and filters
// rows in JavaScript; solve() reads the printed expression or query back and
// evaluates it by itself.
import { int, pick, shuffle, choices, collect, topic } from './_lib.mjs';

export const subject = 'Informatique';

// ---------------------------------------------------------------------------
// Boolean expressions: trees { v } | { not } | { op: 'ET'|'OU', a, b }.
function randomExpr(r, vars, depth) {
  if (depth === 0 || r() < 0.25) {
    const leaf = { v: pick(r, vars) };
    return r() < 0.3 ? { not: leaf } : leaf;
  }
  const e = { op: pick(r, ['ET', 'OU']), a: randomExpr(r, vars, depth - 1), b: randomExpr(r, vars, depth - 1) };
  return r() < 0.2 ? { not: e } : e;
}
const text = (e, top = true) => {
  if (e.v) return e.v;
  if (e.not) return `NON ${e.not.v ? e.not.v : `(${text(e.not, true)})`}`;
  const s = `${text(e.a, false)} ${e.op} ${text(e.b, false)}`;
  return top ? s : `(${s})`;
};
const val = (e, env) => (e.v ? env[e.v] : e.not ? !val(e.not, env) : e.op === 'ET' ? val(e.a, env) && val(e.b, env) : val(e.a, env) || val(e.b, env));
const varsOf = (e, s = new Set()) => { if (e.v) s.add(e.v); else if (e.not) varsOf(e.not, s); else { varsOf(e.a, s); varsOf(e.b, s); } return s; };

function evalQ(r) {
  const e = randomExpr(r, ['A', 'B', 'C'], 2);
  if ((!e.op && !(e.not && e.not.op)) || /\b([A-C]) (ET|OU) (NON )?\1\b/.test(text(e))) return null;
  const env = { A: int(r, 0, 1) === 1, B: int(r, 0, 1) === 1, C: int(r, 0, 1) === 1 };
  const used = [...varsOf(e)].sort();
  const given = used.map((v) => `${v} = ${env[v] ? 1 : 0}`).join(', ');
  const v = val(e, env) ? 1 : 0;
  return {
    question: `Pour ${given}, que vaut S = ${text(e)} ?`,
    answers: [String(v), String(1 - v)],
    explanation: `On remplace chaque variable par sa valeur : S = ${text(e).replace(/\b([A-C])\b/g, (m) => (env[m] ? 1 : 0))} ; on calcule les parenthèses d'abord, NON avant ET et OU : S = ${v}.`,
    check: { op: 'bool', expr: text(e), env: Object.fromEntries(used.map((k) => [k, env[k] ? 1 : 0])) },
  };
}
function countQ(r) {
  const e = randomExpr(r, ['A', 'B', 'C'], 2);
  const used = [...varsOf(e)].sort();
  if (used.length < 2 || !(e.op || e.not?.op) || /\b([A-C]) (ET|OU) (NON )?\1\b/.test(text(e))) return null;
  const rows = 2 ** used.length;
  let n = 0;
  for (let k = 0; k < rows; k++) {
    const env = Object.fromEntries(used.map((v, i) => [v, ((k >> (used.length - 1 - i)) & 1) === 1]));
    if (val(e, env)) n++;
  }
  return {
    question: `Dans la table de vérité de S = ${text(e)}, combien de lignes donnent S = 1 ?`,
    answers: choices(String(n), shuffle(r, [rows - n, n + 1, n - 1, rows].filter((x) => x >= 0 && x !== n)).map(String)),
    explanation: `La table a ${rows} lignes (${used.length} variables : ${used.join(', ')}) ; S vaut 1 sur ${n} d'entre elles et 0 sur les ${rows - n} autres.`,
    check: { op: 'count', expr: text(e), vars: used },
  };
}
// Laws of Boole's algebra: each target has one equivalent form among candidates.
const LAWS = [
  ['NON (A ET B)', 'NON A OU NON B', ['NON A ET NON B', 'A OU B', 'NON A ET B'], 'Loi de De Morgan : NON (A ET B) = NON A OU NON B.'],
  ['NON (A OU B)', 'NON A ET NON B', ['NON A OU NON B', 'A ET B', 'A OU NON B'], 'Loi de De Morgan : NON (A OU B) = NON A ET NON B.'],
  ['A ET (B OU C)', '(A ET B) OU (A ET C)', ['(A OU B) ET C', '(A ET B) OU C', 'A OU (B ET C)'], 'ET se distribue sur OU, comme la multiplication sur l’addition.'],
  ['A OU (B ET C)', '(A OU B) ET (A OU C)', ['(A ET B) OU C', 'A ET (B OU C)', '(A OU B) ET C'], 'OU se distribue aussi sur ET : A + B·C = (A + B)·(A + C).'],
  ['A OU (A ET B)', 'A', ['B', 'A ET B', 'NON A'], 'Loi d’absorption : A + A·B = A.'],
  ['A ET (A OU B)', 'A', ['B', 'A OU B', 'NON B'], 'Loi d’absorption : A·(A + B) = A.'],
  ['NON (NON A)', 'A', ['NON A', 'A ET NON A', 'A OU NON A'], 'La double négation redonne A.'],
  ['A OU NON A', 'VRAI', ['FAUX', 'A', 'NON A'], 'Une variable ou son contraire : l’un des deux vaut toujours 1 (tiers exclu).'],
  ['A ET NON A', 'FAUX', ['VRAI', 'A', 'NON A'], 'Une variable et son contraire ne valent jamais 1 en même temps.'],
  ['A ET A', 'A', ['VRAI', 'NON A', 'FAUX'], 'Idempotence : A·A = A.'],
  ['A OU VRAI', 'VRAI', ['A', 'FAUX', 'NON A'], 'VRAI (1) est l’élément absorbant du OU.'],
  ['A ET FAUX', 'FAUX', ['A', 'VRAI', 'NON A'], 'FAUX (0) est l’élément absorbant du ET.'],
  ['(A ET B) OU (A ET NON B)', 'A', ['B', 'A ET B', 'NON B'], 'On factorise : A·(B + NON B) = A·1 = A.'],
  ['NON A ET NON B', 'NON (A OU B)', ['NON (A ET B)', 'A OU B', 'A ET B'], 'Loi de De Morgan lue de droite à gauche.'],
];
function lawQ(r, i) {
  const [target, right, wrongs, expl] = LAWS[i % LAWS.length];
  return {
    question: `Quelle expression est équivalente à ${target} ?`,
    answers: choices(right, wrongs),
    explanation: expl,
    check: { op: 'equiv', target, candidates: shuffle(r, [right, ...wrongs]) },
  };
}
function gateQ(r) {
  const gates = [
    ['ET', (a, b) => a && b], ['OU', (a, b) => a || b], ['NON-ET (NAND)', (a, b) => !(a && b)],
    ['NON-OU (NOR)', (a, b) => !(a || b)], ['OU exclusif (XOR)', (a, b) => a !== b],
  ];
  const [name, f] = pick(r, gates);
  const a = r() < 0.5; const b = r() < 0.5;
  const v = f(a, b) ? 1 : 0;
  return {
    question: `Une porte ${name} reçoit les entrées A = ${a ? 1 : 0} et B = ${b ? 1 : 0}. Que vaut sa sortie ?`,
    answers: [String(v), String(1 - v)],
    explanation: {
      ET: 'La sortie d’une porte ET vaut 1 seulement si les deux entrées valent 1.',
      OU: 'La sortie d’une porte OU vaut 1 dès qu’une entrée vaut 1.',
      'NON-ET (NAND)': 'NAND est le contraire de ET : la sortie vaut 0 seulement si les deux entrées valent 1.',
      'NON-OU (NOR)': 'NOR est le contraire de OU : la sortie vaut 1 seulement si les deux entrées valent 0.',
      'OU exclusif (XOR)': 'XOR vaut 1 quand les deux entrées sont différentes.',
    }[name] + ` Ici la sortie vaut ${v}.`,
    check: { op: 'gate', name, a: a ? 1 : 0, b: b ? 1 : 0 },
  };
}

// ---------------------------------------------------------------------------
// SQL: a small ELEVE table given in the question.
const NAMES = ['Ali', 'Bella', 'Carine', 'Didier', 'Esther', 'Fadimatou', 'Gaston', 'Hamidou', 'Inès', 'Joël', 'Kevin', 'Larissa', 'Moussa', 'Nadège'];
const TOWNS = ['Douala', 'Yaoundé', 'Garoua', 'Bafoussam', 'Bamenda', 'Ngaoundéré'];
function table(r, n) {
  const names = shuffle(r, NAMES).slice(0, n);
  const towns = shuffle(r, TOWNS).slice(0, 3);
  const notes = shuffle(r, Array.from({ length: 17 }, (_, i) => i + 3)).slice(0, n);
  return names.map((nom, i) => ({ nom, ville: pick(r, towns), moyenne: notes[i] }));
}
const tableText = (rows) => `La table ELEVE (nom, ville, moyenne) contient : ${rows.map((x) => `(${x.nom}, ${x.ville}, ${x.moyenne})`).join(', ')}.`;

function sqlQ(r, kind) {
  const rows = table(r, int(r, 5, 6));
  const k = int(r, 8, 14);
  const town = pick(r, rows).ville;
  const op = pick(r, ['>=', '<', '>']);
  const test = (x) => (op === '>=' ? x.moyenne >= k : op === '<' ? x.moyenne < k : x.moyenne > k);
  let query; let right; let wrong; let expl;
  const notes = rows.map((x) => x.moyenne);
  switch (kind) {
    case 0: {
      const n = rows.filter(test).length;
      query = `SELECT nom FROM ELEVE WHERE moyenne ${op} ${k};`;
      right = String(n); wrong = [rows.length - n, n + 1, n - 1, rows.length].filter((x) => x >= 0 && x !== n).map(String);
      expl = `Les lignes retenues sont celles où moyenne ${op} ${k} : ${rows.filter(test).map((x) => x.nom).join(', ') || 'aucune'}.`;
      return { q: `${tableText(rows)} Combien de lignes renvoie la requête « ${query} » ?`, right, wrong, expl, query, rows };
    }
    case 1: {
      const n = rows.filter((x) => x.ville === town).length;
      query = `SELECT COUNT(*) FROM ELEVE WHERE ville = '${town}';`;
      right = String(n); wrong = [rows.length, n + 1, rows.length - n, n - 1].filter((x) => x >= 0 && x !== n).map(String);
      expl = `COUNT(*) compte les lignes dont la ville est ${town} : ${rows.filter((x) => x.ville === town).map((x) => x.nom).join(', ')}, soit ${n}.`;
      return { q: `${tableText(rows)} Quel résultat donne la requête « ${query} » ?`, right, wrong, expl, query, rows };
    }
    case 2: {
      const f = pick(r, ['MAX', 'MIN', 'SUM']);
      const v = f === 'MAX' ? Math.max(...notes) : f === 'MIN' ? Math.min(...notes) : notes.reduce((a, b) => a + b, 0);
      query = `SELECT ${f}(moyenne) FROM ELEVE;`;
      right = String(v);
      wrong = [Math.max(...notes), Math.min(...notes), notes.reduce((a, b) => a + b, 0), notes[0], notes.length].filter((x) => x !== v).map(String);
      expl = `${f === 'MAX' ? 'MAX donne la plus grande valeur' : f === 'MIN' ? 'MIN donne la plus petite valeur' : 'SUM additionne les valeurs'} de la colonne moyenne${f === 'SUM' ? ` : ${notes.join(' + ')}` : ''} : ${v}.`;
      return { q: `${tableText(rows)} Quel résultat donne la requête « ${query} » ?`, right, wrong, expl, query, rows };
    }
    case 3: {
      const desc = r() < 0.5;
      const sorted = [...rows].sort((a, b) => (desc ? b.moyenne - a.moyenne : a.moyenne - b.moyenne));
      query = `SELECT nom FROM ELEVE ORDER BY moyenne ${desc ? 'DESC' : 'ASC'};`;
      right = sorted[0].nom;
      wrong = [sorted.at(-1).nom, rows[0].nom, sorted[1].nom, [...rows].sort((a, b) => a.nom.localeCompare(b.nom))[0].nom];
      expl = `ORDER BY moyenne ${desc ? 'DESC trie de la plus grande à la plus petite moyenne' : 'ASC trie de la plus petite à la plus grande moyenne'} : la première ligne est ${right} (${sorted[0].moyenne}).`;
      return { q: `${tableText(rows)} Quel nom apparaît en premier avec la requête « ${query} » ?`, right, wrong, expl, query, rows };
    }
    default: {
      const both = rows.filter((x) => x.ville === town && x.moyenne >= k);
      const conj = r() < 0.6 ? 'AND' : 'OR';
      const set = conj === 'AND' ? both : rows.filter((x) => x.ville === town || x.moyenne >= k);
      query = `SELECT nom FROM ELEVE WHERE ville = '${town}' ${conj} moyenne >= ${k};`;
      right = String(set.length);
      const alt = conj === 'AND' ? rows.filter((x) => x.ville === town || x.moyenne >= k).length : both.length;
      wrong = [alt, set.length + 1, set.length - 1, rows.length].filter((x) => x >= 0 && x !== set.length).map(String);
      expl = `${conj === 'AND' ? 'AND exige les deux conditions' : 'OR retient une ligne dès qu’une condition est vraie'} : ${set.map((x) => x.nom).join(', ') || 'aucune ligne'}, soit ${set.length}.`;
      return { q: `${tableText(rows)} Combien de lignes renvoie la requête « ${query} » ?`, right, wrong, expl, query, rows };
    }
  }
}
function sqlQuestion(r, kinds, i) {
  const k = kinds[i % kinds.length];
  const s = sqlQ(r, k);
  return { question: s.q, answers: choices(s.right, shuffle(r, s.wrong)), explanation: s.expl, check: { op: 'sql', query: s.query, rows: s.rows, ask: k === 3 ? 'first' : k === 0 || k === 4 ? 'rows' : 'value' } };
}

// ---------------------------------------------------------------------------
function boolEval(expr, env) {
  const js = expr.replace(/\bVRAI\b/g, 'true').replace(/\bFAUX\b/g, 'false')
    .replace(/\bNON\b/g, '!').replace(/\bET\b/g, '&&').replace(/\bOU\b/g, '||')
    .replace(/\b([A-C])\b/g, (m) => `E.${m}`);
  // eslint-disable-next-line no-new-func
  return new Function('E', `return !!(${js});`)(env);
}
function sqlRun(query, rows) {
  const m = /^SELECT (.+?) FROM ELEVE(?: WHERE (.+?))?(?: ORDER BY (\w+) (ASC|DESC))?;$/.exec(query);
  if (!m) throw new Error(`cannot read ${query}`);
  const cond = (x, w) => {
    if (!w) return true;
    const or = w.split(' OR ');
    if (or.length > 1) return or.some((p) => cond(x, p));
    const and = w.split(' AND ');
    if (and.length > 1) return and.every((p) => cond(x, p));
    const [, col, op, raw] = /^(\w+) (>=|<=|<>|=|<|>) (.+)$/.exec(w);
    const v = raw.startsWith("'") ? raw.slice(1, -1) : Number(raw);
    const a = x[col];
    return { '>=': a >= v, '<=': a <= v, '<>': a !== v, '=': a === v, '<': a < v, '>': a > v }[op];
  };
  let out = rows.filter((x) => cond(x, m[2]));
  if (m[3]) out = [...out].sort((a, b) => (m[4] === 'DESC' ? b[m[3]] - a[m[3]] : a[m[3]] - b[m[3]]));
  const agg = /^(COUNT|MAX|MIN|SUM)\((\*|\w+)\)$/.exec(m[1]);
  if (agg) {
    const col = out.map((x) => x[agg[2]]);
    return { value: agg[1] === 'COUNT' ? out.length : agg[1] === 'MAX' ? Math.max(...col) : agg[1] === 'MIN' ? Math.min(...col) : col.reduce((a, b) => a + b, 0), out };
  }
  return { out };
}

export function solve(c) {
  switch (c.op) {
    case 'bool': return boolEval(c.expr, Object.fromEntries(Object.entries(c.env).map(([k, v]) => [k, v === 1]))) ? '1' : '0';
    case 'count': {
      let n = 0;
      for (let k = 0; k < 2 ** c.vars.length; k++) {
        const env = {};
        c.vars.forEach((v, i) => { env[v] = Boolean(k & (1 << i)); });
        if (boolEval(c.expr, env)) n++;
      }
      return String(n);
    }
    case 'equiv': {
      const envs = [];
      for (let k = 0; k < 8; k++) envs.push({ A: !!(k & 1), B: !!(k & 2), C: !!(k & 4) });
      return c.candidates.find((cand) => envs.every((e) => boolEval(cand, e) === boolEval(c.target, e)));
    }
    case 'gate': {
      const t = { ET: [0, 0, 0, 1], OU: [0, 1, 1, 1], 'NON-ET (NAND)': [1, 1, 1, 0], 'NON-OU (NOR)': [1, 0, 0, 0], 'OU exclusif (XOR)': [0, 1, 1, 0] };
      return String(t[c.name][c.a * 2 + c.b]);
    }
    case 'sql': {
      const res = sqlRun(c.query, c.rows);
      if (c.ask === 'first') return res.out[0].nom;
      if (c.ask === 'rows') return String(res.out.length);
      return String(res.value);
    }
    default: throw new Error(`unknown check ${c.op}`);
  }
}

export function topics() {
  const f10 = new Set(); const f7 = new Set();
  return [
    topic('f10', 'algebre-de-boole-et-tables-de-verite', 10003, 'Logique: Algèbre de Boole et tables de vérité',
      collect(40, 10003, (r, i) => [evalQ, countQ, (rr) => lawQ(rr, i >> 2), gateQ][i % 4](r), f10), [10, 11]),
    topic('f10', 'requetes-sql-simples', 10004, 'Bases de données: Requêtes SQL simples',
      collect(30, 10004, (r, i) => sqlQuestion(r, [0, 1, 3, 4], i), f10), [10, 11]),
    topic('f7', 'requetes-sql-de-selection', 7004, 'Bases de données: Requêtes SQL de sélection et d’agrégation',
      collect(36, 7004, (r, i) => sqlQuestion(r, [0, 1, 2, 3, 4], i), f7), [7, 8, 9]),
  ];
}
