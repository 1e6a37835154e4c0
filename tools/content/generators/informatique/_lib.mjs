// Shared helpers of the Informatique generators: a seeded pseudo-random
// generator, choice building and table-driven question templates.

import { mulberry32 as rng, int, pick, shuffle } from '../kit/random.mjs';
import { distinctChoices, questionKey as key } from '../kit/choices.mjs';
import { de, deArticle as deArt } from '../kit/french.mjs';
export { rng, int, pick, shuffle, de, deArt };

/**
 * Right answer first, then up to three distinct wrong answers taken in order
 * from `wrongs` (those equal to the right one or to each other are skipped).
 * Returns null when fewer than one wrong answer remains.
 */
export function choices(right, wrongs, max = 4) {
  const out = distinctChoices(String(right), wrongs.filter((w) => w !== undefined && w !== null).map(String), max);
  return out.length >= 2 ? out : null;
}

/**
 * Collects questions from `make(r, i)` until `n` distinct texts are found
 * (texts already in `taken` — a Set shared by the topics of one class — are refused).
 */
export function collect(n, seed, make, taken = new Set(), tries = 4000) {
  const r = rng(seed);
  const out = [];
  for (let i = 0; out.length < n && i < tries; i++) {
    const q = make(r, i);
    if (!q || !q.answers) continue;
    const k = key(q.question);
    if (taken.has(k)) continue;
    taken.add(k);
    out.push(q);
  }
  if (out.length < n) throw new Error(`only ${out.length} of ${n} distinct questions (seed ${seed})`);
  return out;
}

/** Keeps the distinct questions of a fixed list (in order), refusing texts in `taken`. */
export function distinct(list, taken = new Set()) {
  const out = [];
  for (const q of list) {
    if (!q || !q.answers) continue;
    const k = key(q.question);
    if (taken.has(k)) continue;
    taken.add(k);
    out.push(q);
  }
  return out;
}

/** A topic record for the content pipeline; `classes` is optional. */
export function topic(cls, file, id, name, questions, classes) {
  if (questions.length < 10 || questions.length > 99) throw new Error(`topic ${id}: ${questions.length} questions`);
  const t = { class: cls, file, id, topic: name, questions };
  if (classes) t.classes = classes;
  return t;
}

/**
 * Questions from a fact table where each row belongs to exactly one group.
 * rows: [{ n: name, g: group, e: explanation }]: "À quel groupe appartient <n> ?"
 * with the other groups as wrong answers.
 */
export function groupQuestions(r, rows, { ask, groupWord }) {
  const labels = [...new Set(rows.map((x) => x.g))];
  return rows.map((row) => ({
    question: ask(row),
    answers: choices(groupWord(row.g), shuffle(r, labels.filter((g) => g !== row.g)).map(groupWord)),
    explanation: row.e,
  }));
}

/**
 * Questions from a table of distinct pairs (k -> v): "k ?" -> v and "v ?" -> k,
 * wrong answers taken from the other rows.
 */
export function pairQuestions(r, rows, { fwd, back }) {
  const qs = [];
  for (const row of rows) {
    if (fwd) {
      qs.push({
        question: fwd(row),
        answers: choices(row.v, shuffle(r, rows.filter((x) => x !== row && x.v !== row.v && !(row.clash && x.clash === row.clash))).map((x) => x.v)),
        explanation: row.e,
      });
    }
  }
  for (const row of rows) {
    if (back && !row.noBack) {
      qs.push({
        question: back(row),
        answers: choices(row.k, shuffle(r, rows.filter((x) => x !== row && x.k !== row.k && x.v !== row.v && !(row.clash && x.clash === row.clash))).map((x) => x.k)),
        explanation: row.e,
      });
    }
  }
  return qs;
}
