// Informatique: tracing small algorithms written in the French pseudo-code of
// the classroom (←, Pour … FinPour, Tant que … FinTantQue, Si … FinSi,
// Répéter … Jusqu'à), sorting and searching. The generator computes each key
// directly (closed formulas or a direct simulation); solve() runs the printed
// algorithm through its own small interpreter, or re-does the sort or search
// its own way.
import { int, pick, shuffle, choices, collect, topic } from './_lib.mjs';

export const subject = 'Informatique';

const show = (lines) => lines.join('<br>');
const near = (r, v, extra = []) => shuffle(r, [v + 1, v - 1, v + 2, v * 2, ...extra].filter((x) => x !== v && Number.isFinite(x))).map(String);

/** Question asking for a variable's final value (or a count) after the program. */
function traceQ(r, lines, ask, value, wrong, expl, intro) {
  const what = ask === '#out' ? 'Combien de fois l’instruction Écrire est-elle exécutée' : `Quelle est la valeur de ${ask} à la fin`;
  return {
    question: `${intro ?? ''}${what} ?<br>${show(lines)}`,
    answers: choices(String(value), wrong),
    explanation: expl,
    check: { op: 'run', lines, ask },
  };
}

// ---------------------------------------------------------------------------
// Programs, each returning a question. `r` is the seeded generator.
const P = {
  affect(r) {
    const x = int(r, 2, 15);
    const y = int(r, 2, 9);
    const op = pick(r, ['+', '-', '*']);
    const lines = [`a ← ${x}`, `b ← ${y}`, `a ← a ${op} b`, 'b ← a + b'];
    const a = op === '+' ? x + y : op === '-' ? x - y : x * y;
    const ask = pick(r, ['a', 'b']);
    const v = ask === 'a' ? a : a + y;
    return traceQ(r, lines, ask, v, near(r, v, [ask === 'a' ? x : x + y, a + x]),
      `On suit les affectations dans l'ordre : a prend ${a}, puis b prend ${a} + ${y} = ${a + y}. Donc ${ask} = ${v}.`);
  },
  swap(r) {
    const x = int(r, 1, 30);
    let y = int(r, 1, 30);
    if (y === x) y += 3;
    const lines = [`a ← ${x}`, `b ← ${y}`, 'c ← a', 'a ← b', 'b ← c'];
    const ask = pick(r, ['a', 'b']);
    const v = ask === 'a' ? y : x;
    return traceQ(r, lines, ask, v, [String(ask === 'a' ? x : y), String(x + y), '0'],
      `c garde l'ancienne valeur de a (${x}), a reçoit b (${y}), puis b reçoit c (${x}) : les valeurs sont échangées, donc ${ask} = ${v}.`);
  },
  sequence(r) {
    const x = int(r, 2, 9);
    const lines = [`x ← ${x}`, 'x ← x * 2', 'x ← x + 3', 'y ← x - 1', 'x ← y * 2'];
    const v = ((x * 2 + 3) - 1) * 2;
    return traceQ(r, lines, 'x', v, near(r, v, [x * 2 + 3, (x * 2 + 3) * 2]),
      `x = ${x} → ${x * 2} → ${x * 2 + 3} ; y = ${x * 2 + 2} ; x = ${x * 2 + 2} × 2 = ${v}.`);
  },
  cond(r) {
    const x = int(r, 1, 30);
    const k = int(r, 8, 20);
    const lines = [`x ← ${x}`, `Si x > ${k} alors`, `y ← x - ${k}`, 'Sinon', `y ← ${k} - x`, 'FinSi'];
    const v = x > k ? x - k : k - x;
    return traceQ(r, lines, 'y', v, near(r, v, [x - k, x + k, x]),
      `${x} > ${k} est ${x > k ? 'vrai' : 'faux'}, on exécute donc ${x > k ? `y ← x − ${k}` : `y ← ${k} − x`} : y = ${v}.`);
  },
  cond2(r) {
    const n = int(r, 0, 20);
    const lines = [`note ← ${n}`, 'Si note ≥ 14 alors', 'm ← 3', 'Sinon', 'Si note ≥ 10 alors', 'm ← 2', 'Sinon', 'm ← 1', 'FinSi', 'FinSi'];
    const v = n >= 14 ? 3 : n >= 10 ? 2 : 1;
    return traceQ(r, lines, 'm', v, ['1', '2', '3', '0'].filter((x) => x !== String(v)),
      `note = ${n} : ${n >= 14 ? 'la première condition (≥ 14) est vraie' : n >= 10 ? 'la première condition est fausse mais la seconde (≥ 10) est vraie' : 'les deux conditions sont fausses'}, donc m = ${v}.`);
  },
  modDiv(r) {
    const x = int(r, 17, 99);
    const y = int(r, 3, 9);
    const lines = [`a ← ${x} div ${y}`, `b ← ${x} mod ${y}`, 'c ← a * 10 + b'];
    const ask = pick(r, ['a', 'b', 'c']);
    const a = Math.floor(x / y);
    const b = x % y;
    const v = { a, b, c: a * 10 + b }[ask];
    return traceQ(r, lines, ask, v, near(r, v, ask === 'a' ? [b] : ask === 'b' ? [a] : [a + b]).filter((w) => Number(w) >= 0),
      `div donne le quotient entier et mod le reste : ${x} = ${a} × ${y} + ${b}, donc a = ${a}, b = ${b} et c = ${a * 10 + b}.`);
  },
  sumFor(r) {
    const a = int(r, 1, 3);
    const n = int(r, 4, 10);
    const lines = ['s ← 0', `Pour i allant de ${a} à ${n} faire`, 's ← s + i', 'FinPour'];
    const v = (n * (n + 1)) / 2 - ((a - 1) * a) / 2;
    return traceQ(r, lines, 's', v, near(r, v, [v - n, v + n + 1, n]),
      `s additionne les entiers de ${a} à ${n} : ${Array.from({ length: n - a + 1 }, (_, i) => a + i).join(' + ')} = ${v}.`);
  },
  powFor(r) {
    const b = int(r, 2, 3);
    const n = int(r, 2, 6);
    const lines = ['p ← 1', `Pour i allant de 1 à ${n} faire`, `p ← p * ${b}`, 'FinPour'];
    const v = b ** n;
    return traceQ(r, lines, 'p', v, near(r, v, [b * n, b ** (n - 1), b ** (n + 1)]),
      `La boucle fait ${n} tours et multiplie p par ${b} à chaque tour : p = ${b}<sup>${n}</sup> = ${v}.`);
  },
  countFor(r) {
    const a = int(r, 0, 5);
    const b = a + int(r, 3, 15);
    const lines = [`Pour i allant de ${a} à ${b} faire`, 'Écrire("Bonjour")', 'FinPour'];
    const v = b - a + 1;
    return traceQ(r, lines, '#out', v, near(r, v, [b - a, b]),
      `i prend toutes les valeurs de ${a} à ${b} : ${b} − ${a} + 1 = ${v} tours de boucle.`);
  },
  halve(r) {
    const x = int(r, 5, 200);
    const lines = [`x ← ${x}`, 'c ← 0', 'Tant que x > 1 faire', 'x ← x div 2', 'c ← c + 1', 'FinTantQue'];
    let y = x; let c = 0; const seq = [x];
    while (y > 1) { y = Math.floor(y / 2); c++; seq.push(y); }
    return traceQ(r, lines, 'c', c, near(r, c, [Math.floor(x / 2)]),
      `x prend les valeurs ${seq.join(' → ')} : la boucle s'exécute ${c} fois.`);
  },
  untilSum(r) {
    const L = int(r, 10, 60);
    const lines = ['s ← 0', 'i ← 0', `Tant que s < ${L} faire`, 'i ← i + 1', 's ← s + i', 'FinTantQue'];
    let s = 0; let i = 0;
    while (s < L) { i++; s += i; }
    const ask = pick(r, ['i', 's']);
    const v = ask === 'i' ? i : s;
    return traceQ(r, lines, ask, v, near(r, v, ask === 'i' ? [s] : [L, s - i]),
      `On ajoute 1, 2, 3… jusqu'à atteindre au moins ${L} : s = ${Array.from({ length: i }, (_, k) => k + 1).join(' + ')} = ${s}, avec i = ${i}.`);
  },
  repeat(r) {
    const x = int(r, 2, 9);
    const L = int(r, 40, 400);
    const lines = [`x ← ${x}`, 'n ← 0', 'Répéter', 'x ← x * 2', 'n ← n + 1', `Jusqu'à x > ${L}`];
    let y = x; let n = 0;
    do { y *= 2; n++; } while (!(y > L));
    const ask = pick(r, ['n', 'x']);
    const v = ask === 'n' ? n : y;
    return traceQ(r, lines, ask, v, near(r, v, ask === 'n' ? [n - 1 > 0 ? n - 1 : n + 3] : [y / 2, y * 2]),
      `x double à chaque tour : ${Array.from({ length: n + 1 }, (_, k) => x * 2 ** k).join(' → ')} ; on s'arrête dès que x > ${L}, après ${n} tour${n > 1 ? 's' : ''}.`);
  },
  countIf(r) {
    const n = int(r, 8, 20);
    const m = int(r, 2, 5);
    const lines = ['c ← 0', `Pour i allant de 1 à ${n} faire`, `Si i mod ${m} = 0 alors`, 'c ← c + 1', 'FinSi', 'FinPour'];
    const v = Math.floor(n / m);
    return traceQ(r, lines, 'c', v, near(r, v, [n, n - v]),
      `c compte les multiples de ${m} entre 1 et ${n} : ${Array.from({ length: v }, (_, k) => m * (k + 1)).join(', ')}, soit ${v}.`);
  },
  // Première: one-dimensional arrays (indices from 1).
  arraySum(r) {
    const t = Array.from({ length: int(r, 4, 6) }, () => int(r, 1, 20));
    const lines = [`T ← [${t.join(', ')}]`, 's ← 0', `Pour i allant de 1 à ${t.length} faire`, 's ← s + T[i]', 'FinPour'];
    const v = t.reduce((a, b) => a + b, 0);
    return traceQ(r, lines, 's', v, near(r, v, [v - t[0], v - t.at(-1), t.length]),
      `La boucle additionne toutes les cases de T : ${t.join(' + ')} = ${v}.`);
  },
  arrayMax(r) {
    const t = shuffle(r, Array.from({ length: 30 }, (_, i) => i + 1)).slice(0, int(r, 4, 6));
    const lines = [`T ← [${t.join(', ')}]`, 'm ← T[1]', `Pour i allant de 2 à ${t.length} faire`, 'Si T[i] > m alors', 'm ← T[i]', 'FinSi', 'FinPour'];
    const v = Math.max(...t);
    return traceQ(r, lines, 'm', v, [Math.min(...t), t[0] === v ? t[1] : t[0], t.at(-1) === v ? t.at(-2) : t.at(-1)].map(String),
      `m garde la plus grande valeur rencontrée : c'est le maximum du tableau, ${v}.`);
  },
  arrayIndex(r) {
    const t = shuffle(r, Array.from({ length: 30 }, (_, i) => i + 1)).slice(0, int(r, 5, 6));
    const lines = [`T ← [${t.join(', ')}]`, 'p ← 1', `Pour i allant de 2 à ${t.length} faire`, 'Si T[i] < T[p] alors', 'p ← i', 'FinSi', 'FinPour'];
    const v = t.indexOf(Math.min(...t)) + 1;
    return traceQ(r, lines, 'p', v, near(r, v, [Math.min(...t), v - 2]).filter((x) => Number(x) >= 1 && Number(x) <= 30),
      `p est l'indice de la plus petite valeur (${Math.min(...t)}), qui est dans la case ${v} (les indices commencent à 1).`);
  },
  arrayCount(r) {
    const t = Array.from({ length: int(r, 5, 7) }, () => int(r, 2, 19));
    const k = int(r, 8, 12);
    const lines = [`T ← [${t.join(', ')}]`, 'c ← 0', `Pour i allant de 1 à ${t.length} faire`, `Si T[i] ≥ ${k} alors`, 'c ← c + 1', 'FinSi', 'FinPour'];
    const v = t.filter((x) => x >= k).length;
    return traceQ(r, lines, 'c', v, near(r, v, [t.length - v, t.filter((x) => x > k).length]).filter((x) => Number(x) >= 0),
      `c compte les cases supérieures ou égales à ${k} : ${t.filter((x) => x >= k).join(', ') || 'aucune'}, soit ${v}.`);
  },
  arrayShift(r) {
    const t = Array.from({ length: 5 }, () => int(r, 1, 9));
    const j = int(r, 2, 4);
    const lines = [`T ← [${t.join(', ')}]`, 'Pour i allant de 2 à 5 faire', 'T[i] ← T[i] + T[i - 1]', 'FinPour'];
    const u = [...t];
    for (let i = 1; i < 5; i++) u[i] += u[i - 1];
    return traceQ(r, lines, `T[${j + 1}]`, u[j], near(r, u[j], [t[j] + t[j - 1], t[j]]),
      `Chaque case reçoit la somme cumulée : T devient [${u.join(', ')}], donc T[${j + 1}] = ${u[j]}.`);
  },
  // Terminale: counting iterations (simple complexity).
  nested(r) {
    const n = int(r, 3, 12);
    const m = int(r, 2, 10);
    const tri = r() < 0.5;
    const lines = ['c ← 0', `Pour i allant de 1 à ${n} faire`, tri ? `Pour j allant de i à ${n} faire` : `Pour j allant de 1 à ${m} faire`, 'c ← c + 1', 'FinPour', 'FinPour'];
    const v = tri ? (n * (n + 1)) / 2 : n * m;
    return traceQ(r, lines, 'c', v, near(r, v, tri ? [n * n, n * (n - 1) / 2] : [n + m, n * m - 1]),
      tri ? `Pour i = 1 la boucle interne fait ${n} tours, pour i = 2, ${n - 1} tours… jusqu'à 1 : ${n} + ${n - 1} + … + 1 = ${n}×${n + 1}/2 = ${v}.`
        : `La boucle interne fait ${m} tours pour chacune des ${n} valeurs de i : ${n} × ${m} = ${v}.`);
  },
  doubling(r) {
    const n = int(r, 10, 1000);
    const lines = ['i ← 1', 'c ← 0', `Tant que i ≤ ${n} faire`, 'i ← i * 2', 'c ← c + 1', 'FinTantQue'];
    let i = 1; let c = 0;
    while (i <= n) { i *= 2; c++; }
    return traceQ(r, lines, 'c', c, near(r, c, [n, Math.floor(n / 2)]),
      `i vaut 1, 2, 4, 8… ; la boucle s'arrête quand i dépasse ${n}, c'est-à-dire à i = ${i} = 2<sup>${c}</sup> : ${c} tours. Le nombre de tours croît comme log<sub>2</sub>(n).`);
  },
};

// ---------------------------------------------------------------------------
// Sorting and searching.
function bubblePasses(t, k) {
  const a = [...t];
  for (let p = 0; p < k; p++) for (let j = 0; j < a.length - 1 - p; j++) if (a[j] > a[j + 1]) [a[j], a[j + 1]] = [a[j + 1], a[j]];
  return a;
}
function selectionPasses(t, k) {
  const a = [...t];
  for (let p = 0; p < k; p++) {
    let m = p;
    for (let j = p + 1; j < a.length; j++) if (a[j] < a[m]) m = j;
    [a[p], a[m]] = [a[m], a[p]];
  }
  return a;
}
const arr = (a) => `[${a.join(', ')}]`;
function sortQ(r) {
  const t = shuffle(r, Array.from({ length: 20 }, (_, i) => i + 1)).slice(0, int(r, 5, 6));
  const kind = pick(r, ['bulles', 'sélection']);
  const k = int(r, 1, 2);
  const res = kind === 'bulles' ? bubblePasses(t, k) : selectionPasses(t, k);
  const other = kind === 'bulles' ? selectionPasses(t, k) : bubblePasses(t, k);
  const sorted = [...t].sort((a, b) => a - b);
  return {
    question: `On trie par ordre croissant le tableau ${arr(t)} avec le tri ${kind === 'bulles' ? 'à bulles (comparaison et échange de voisins, de gauche à droite)' : 'par sélection (on place à chaque passage le plus petit élément restant au début)'}. Quel est le tableau après ${k === 1 ? 'le premier passage' : 'le deuxième passage'} ?`,
    answers: choices(arr(res), [arr(other), arr(k === 1 ? (kind === 'bulles' ? bubblePasses(t, 2) : selectionPasses(t, 2)) : (kind === 'bulles' ? bubblePasses(t, 1) : selectionPasses(t, 1))), arr(sorted), arr(t)]),
    explanation: kind === 'bulles'
      ? `Chaque passage fait remonter le plus grand élément restant à la fin. Après ${k} passage${k > 1 ? 's' : ''} : ${arr(res)}.`
      : `Chaque passage échange le plus petit élément restant avec la première case non triée. Après ${k} passage${k > 1 ? 's' : ''} : ${arr(res)}.`,
    check: { op: kind === 'bulles' ? 'bubble' : 'selection', t, k },
  };
}
function dichoSteps(t, x) {
  let g = 0; let d = t.length - 1; const mids = [];
  while (g <= d) {
    const m = Math.floor((g + d) / 2);
    mids.push(t[m]);
    if (t[m] === x) break;
    if (t[m] < x) g = m + 1; else d = m - 1;
  }
  return mids;
}
function searchQ(r, i) {
  const n = int(r, 7, 15);
  const t = [];
  let v = int(r, 1, 5);
  for (let k = 0; k < n; k++) { t.push(v); v += int(r, 1, 6); }
  const x = pick(r, t);
  if (i % 3 === 2) {
    const c = t.indexOf(x) + 1;
    return {
      question: `Avec une recherche séquentielle (on compare x à chaque case en partant de la première), combien de comparaisons faut-il pour trouver x = ${x} dans T = ${arr(t)} ?`,
      answers: choices(String(c), near(r, c, [n, dichoSteps(t, x).length])),
      explanation: `${x} est dans la case ${c} : on l'atteint après ${c} comparaison${c > 1 ? 's' : ''}.`,
      check: { op: 'seq', t, x },
    };
  }
  const mids = dichoSteps(t, x);
  return {
    question: `Recherche dichotomique de x = ${x} dans le tableau trié T = ${arr(t)} (indices 1 à ${n}, milieu = (début + fin) div 2). Combien de cases du milieu faut-il examiner en tout, en comptant celle qui contient x ?`,
    answers: choices(String(mids.length), near(r, mids.length, [t.indexOf(x) + 1])),
    explanation: `Les milieux examinés sont successivement ${mids.join(', ')} : ${mids.length} examen${mids.length > 1 ? 's' : ''}, le dernier étant x lui-même. On garde à chaque fois la moitié qui peut contenir x.`,
    check: { op: 'dicho', t, x },
  };
}
function worstCaseQ(r) {
  // No exact power of two: there the usual rule of thumb log2(n) and the true worst case ⌊log2(n)⌋ + 1 differ by one.
  const n = pick(r, [7, 15, 30, 31, 50, 63, 100, 127, 200, 255, 500, 1000, 1023, 1500, 2000, 4095]);
  const dicho = r() < 0.6;
  const v = dicho ? Math.floor(Math.log2(n)) + 1 : n;
  return {
    question: `Au pire, combien de comparaisons fait une recherche ${dicho ? 'dichotomique dans un tableau trié' : 'séquentielle dans un tableau'} de ${n} éléments ?`,
    answers: choices(String(v), dicho ? near(r, v, [n, Math.floor(n / 2)]) : near(r, v, [Math.floor(Math.log2(n)) + 1, Math.floor(n / 2)])),
    explanation: dicho ? `Chaque comparaison divise la zone de recherche par 2 : il en faut au plus ⌊log<sub>2</sub>(${n})⌋ + 1 = ${v}.` : `Au pire, l'élément est en dernière position ou absent : on compare avec les ${n} cases.`,
    check: { op: dicho ? 'worstDicho' : 'worstSeq', n },
  };
}

// ---------------------------------------------------------------------------
// solve(): a small interpreter for the printed pseudo-code, and its own sorts.
function run(lines) {
  const V = {};
  let out = 0;
  const expr = (e) => {
    const js = e
      .replace(/\[([^\]]*)\]/g, (m, inside) => (/^\s*-?\d+(\s*,\s*-?\d+)*\s*$/.test(inside) ? `[null,${inside}]` : `[${inside}]`))
      .replace(/\bdiv\b/g, '÷').replace(/\bmod\b/g, '%')
      .replace(/≤/g, '<=').replace(/≥/g, '>=').replace(/≠/g, '!=')
      .replace(/([^<>!=])=([^=])/g, '$1==$2')
      .replace(/\bET\b/g, '&&').replace(/\bOU\b/g, '||').replace(/\bNON\b/g, '!')
      .replace(/\b([a-zA-Z_]\w*)\b/g, (m) => (m === 'null' ? m : `V.${m}`))
      .replace(/(\S+)\s*÷\s*(\S+)/g, 'Math.floor($1 / $2)');
    // eslint-disable-next-line no-new-func
    return new Function('V', `return (${js});`)(V);
  };
  // Find the line that closes a block opened at i.
  const close = (i, open, end) => {
    let depth = 0;
    for (let j = i; j < lines.length; j++) {
      if (open.test(lines[j])) depth++;
      if (end.test(lines[j])) { depth--; if (depth === 0) return j; }
    }
    throw new Error(`block at line ${i} is not closed`);
  };
  const exec = (from, to) => {
    for (let i = from; i < to; i++) {
      const l = lines[i].trim();
      let m;
      if ((m = /^Pour (\w+) allant de (.+) à (.+) faire$/.exec(l))) {
        const end = close(i, /^Pour /, /^FinPour$/);
        const hi = expr(m[3]);
        for (V[m[1]] = expr(m[2]); V[m[1]] <= hi; V[m[1]]++) exec(i + 1, end);
        i = end;
      } else if ((m = /^Tant que (.+) faire$/.exec(l))) {
        const end = close(i, /^Tant que /, /^FinTantQue$/);
        let guard = 0;
        while (expr(m[1])) { exec(i + 1, end); if (++guard > 1e5) throw new Error('endless loop'); }
        i = end;
      } else if (l === 'Répéter') {
        const end = close(i, /^Répéter$/, /^Jusqu'à /);
        const cond = lines[end].replace(/^Jusqu'à /, '');
        do exec(i + 1, end); while (!expr(cond));
        i = end;
      } else if ((m = /^Si (.+) alors$/.exec(l))) {
        const end = close(i, /^Si /, /^FinSi$/);
        let depth = 0; let sinon = -1;
        for (let j = i + 1; j < end; j++) {
          if (/^Si /.test(lines[j])) depth++;
          else if (/^FinSi$/.test(lines[j])) depth--;
          else if (lines[j] === 'Sinon' && depth === 0) { sinon = j; break; }
        }
        if (expr(m[1])) exec(i + 1, sinon < 0 ? end : sinon);
        else if (sinon >= 0) exec(sinon + 1, end);
        i = end;
      } else if (/^Écrire\(/.test(l)) {
        out++;
      } else if ((m = /^(\w+)(\[.+\])? ← (.+)$/.exec(l))) {
        const v = expr(m[3]);
        if (m[2]) V[m[1]][expr(m[2].slice(1, -1))] = v; else V[m[1]] = v;
      } else throw new Error(`cannot read line "${l}"`);
    }
  };
  exec(0, lines.length);
  return { V, out, expr };
}

export function solve(c) {
  switch (c.op) {
    case 'run': {
      const { out, expr } = run(c.lines);
      return String(c.ask === '#out' ? out : expr(c.ask));
    }
    case 'bubble': {
      const a = [...c.t];
      let passes = 0;
      let end = a.length;
      while (passes < c.k) {
        let j = 1;
        while (j < end) { if (a[j - 1] > a[j]) { const t = a[j]; a[j] = a[j - 1]; a[j - 1] = t; } j++; }
        end--; passes++;
      }
      return `[${a.join(', ')}]`;
    }
    case 'selection': {
      const a = [...c.t];
      for (let p = 0; p < c.k; p++) {
        const rest = a.slice(p);
        const m = p + rest.indexOf(Math.min(...rest));
        const t = a[m]; a[m] = a[p]; a[p] = t;
      }
      return `[${a.join(', ')}]`;
    }
    case 'seq': return String(c.t.findIndex((v) => v === c.x) + 1);
    case 'dicho': {
      const step = (lo, hi, n) => { const m = (lo + hi) >> 1; return c.t[m] === c.x ? n : c.t[m] < c.x ? step(m + 1, hi, n + 1) : step(lo, m - 1, n + 1); };
      return String(step(0, c.t.length - 1, 1));
    }
    case 'worstDicho': { let n = c.n; let k = 0; while (n > 0) { n >>= 1; k++; } return String(k); }
    case 'worstSeq': return String(c.n);
    default: throw new Error(`unknown check ${c.op}`);
  }
}

const from = (names) => (r, i) => P[names[i % names.length]](r);

export function topics() {
  const f3 = new Set(); const f4 = new Set(); const f5 = new Set(); const f6 = new Set();
  const f7 = new Set(); const f8 = new Set(); const f10 = new Set();
  return [
    topic('f4', 'executer-un-algorithme-simple', 4004, 'Algorithmique: Exécuter un algorithme simple',
      collect(30, 4004, from(['affect', 'swap', 'sequence', 'cond', 'sumFor', 'countFor']), f4)),
    topic('f3', 'premiers-algorithmes', 3007, 'Algorithmique: Premiers algorithmes',
      collect(20, 3007, from(['affect', 'swap', 'sequence', 'cond']), f3)),
    topic('f5', 'variables-affectations-et-conditions', 5003, 'Algorithmique: Variables, affectations et conditions',
      collect(32, 5003, from(['affect', 'swap', 'sequence', 'cond', 'cond2', 'modDiv']), f5), [5, 12]),
    topic('f5', 'les-boucles', 5004, 'Algorithmique: Les boucles',
      collect(32, 5004, from(['sumFor', 'powFor', 'countFor', 'halve', 'untilSum', 'countIf']), f5), [5, 12]),
    topic('f6', 'algorithmes-simples', 6002, 'Algorithmique: Algorithmes simples',
      collect(30, 6002, from(['affect', 'cond', 'cond2', 'sumFor', 'countFor', 'countIf']), f6)),
    topic('f7', 'lire-et-executer-un-algorithme', 7002, 'Algorithmique: Lire et exécuter un algorithme',
      collect(35, 7002, from(['affect', 'swap', 'cond2', 'sumFor', 'countFor', 'untilSum', 'countIf']), f7)),
    topic('f10', 'structures-de-controle', 10001, 'Algorithmique: Structures conditionnelles et répétitives',
      collect(36, 10001, from(['cond2', 'modDiv', 'halve', 'untilSum', 'repeat', 'countIf', 'powFor']), f10), [10, 11]),
    topic('f10', 'les-tableaux', 10002, 'Programmation: Les tableaux à une dimension',
      collect(32, 10002, from(['arraySum', 'arrayMax', 'arrayIndex', 'arrayCount', 'arrayShift']), f10), [10, 11]),
    topic('f8', 'algorithmes-de-tri', 8001, 'Algorithmique avancée: Les algorithmes de tri',
      collect(30, 8001, (r) => sortQ(r), f8), [8, 9]),
    topic('f8', 'algorithmes-de-recherche', 8002, 'Algorithmique avancée: Recherche séquentielle et dichotomique',
      collect(36, 8002, (r, i) => (i % 4 === 3 ? worstCaseQ(r) : searchQ(r, i)), f8), [8, 9]),
    topic('f8', 'complexite-et-nombre-d-iterations', 8003, "Algorithmique avancée: Complexité et nombre d'itérations",
      collect(32, 8003, from(['nested', 'doubling', 'nested', 'repeat', 'halve']), f8), [8, 9]),
  ];
}
