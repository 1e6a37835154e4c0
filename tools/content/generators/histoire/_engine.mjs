// Shared engine of the Histoire generators (histoire/*.mjs): turns readable
// fact tables into multiple-choice questions.
//
// A topic is described by tables; every row is one reviewed fact:
//   dates:  [year, 'noun phrase of the event', 'optional extra explanation']
//           → "En quelle année situe-t-on <event> ?" (key: the year, distractors:
//             nearby years and other years of the table),
//             "Quel événement date de <year> ?" (key: the event, distractors:
//             events of the table from other years),
//             "Lequel de ces événements s'est produit avant/après <event> ?"
//             (key: an event of the table on the right side, distractors:
//             events on the other side).
//   people: ['Name', 'role, a noun phrase held by nobody else of the table', 'extra']
//           (a fourth cell may give the question text, e.g. "Qui est …" for a living person)
//           → "Qui fut <role> ?" and "Quel rôle historique associe-t-on à <Name> ?"
//   terms:  ['term', 'definition as a noun phrase', 'extra']
//           → "Comment appelle-t-on <definition> ?" and "Que désigne « term » ?"
//   facts:  ['question', 'right answer', ['wrong', 'wrong', 'wrong'], 'explanation']
//           → written as is.
// Distractors drawn from a table are never equal to the key, and the rows of
// a table hold facts that exclude each other (one year per event, one person
// per role, one term per definition). The draw is seeded by the topic id.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { mulberry32, shuffled } from '../kit/random.mjs';
import { drawDistinct as pick } from '../kit/choices.mjs';
import { ucfirst } from '../kit/french.mjs';

export const SUBJECT = 'Histoire';

export { mulberry32, ucfirst };

const endDot = (s) => (/[.!?»)]$/.test(s) ? s : `${s}.`);
const join = (...parts) => parts.filter(Boolean).map(endDot).join(' ');

// Question texts already used by the hand-written Histoire topic files, per class number.
const CONTENT_DIR = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../../content/questions');
function existingTexts() {
  const byClass = new Map();
  if (!fs.existsSync(CONTENT_DIR)) return byClass;
  for (const key of fs.readdirSync(CONTENT_DIR)) {
    const dir = path.join(CONTENT_DIR, key, SUBJECT);
    if (!fs.existsSync(dir)) continue;
    for (const f of fs.readdirSync(dir)) {
      if (!f.endsWith('.txt')) continue;
      const text = fs.readFileSync(path.join(dir, f), 'utf8');
      const cl = /^classes:\s*(.+)$/m.exec(text);
      const classes = cl ? cl[1].split(',').map((x) => Number(x.trim())) : [Number(key.slice(1))];
      for (const m of text.matchAll(/^\d+\.\s+(.*)$/gm)) {
        for (const c of classes) {
          if (!byClass.has(c)) byClass.set(c, new Set());
          byClass.get(c).add(m[1].trim().toLowerCase());
        }
      }
    }
  }
  return byClass;
}

/** Keeps question texts unique per class across the topics of one generator module. */
export class TextRegistry {
  constructor() { this.byClass = existingTexts(); }
  take(classes, text) {
    const k = text.trim().toLowerCase();
    if (classes.some((c) => this.byClass.get(c)?.has(k))) return false;
    for (const c of classes) {
      if (!this.byClass.has(c)) this.byClass.set(c, new Set());
      this.byClass.get(c).add(k);
    }
    return true;
  }
}

function yearLabel(y) { return y < 0 ? `${-y} av. J.-C.` : String(y); }

// Nearby years stay at least 3 years away, so that an event whose date is
// sometimes given one year apart (e.g. 732 or 733 for Poitiers) never has
// its other date among the wrong choices.
function nearbyYears(y, rnd, tableYears) {
  const shifts = y < 0 ? [100, 200, 300, 500, -100, -200, -300, -500] : [3, 4, 5, 6, 8, 10, 12, 15, 20, -3, -4, -5, -6, -8, -10, -12, -15, -20];
  const near = shuffled(shifts, rnd).map((s) => y + s).filter((v) => v !== 0 && v <= 2025 && (y < 0) === (v < 0));
  const fromTable = tableYears.filter((v) => v !== y).sort((a, b) => Math.abs(a - y) - Math.abs(b - y)).slice(0, 4);
  const out = [];
  const add = (v) => { if (v !== y && !out.includes(v)) out.push(v); };
  // one or two years of the table (other events learners mix up), the rest nearby years
  for (const v of shuffled(fromTable, rnd).slice(0, 2)) add(v);
  for (const v of near) { if (out.length >= 3) break; add(v); }
  return out.slice(0, 3);
}

/**
 * Builds one topic. spec: { cls: 'f4', classes: [4] (optional), id, file, topic,
 * dates, people, terms, facts, chrono (default true), max (default 99) }.
 */
export function buildTopic(spec, registry) {
  const rnd = mulberry32(spec.id * 7919 + 17);
  const classes = spec.classes ?? [Number(spec.cls.slice(1))];
  const questions = [];
  const add = (question, answers, explanation) => {
    if (new Set(answers.map((a) => a.toLowerCase())).size !== answers.length) {
      throw new Error(`topic ${spec.id}: repeated choice in "${question}"`);
    }
    if (answers.length < 2) throw new Error(`topic ${spec.id}: too few choices in "${question}"`);
    if (!registry.take(classes, question)) return;
    questions.push({ question, answers, explanation });
  };

  const facts = spec.facts ?? [];
  const dates = (spec.dates ?? []).map(([y, ev, x]) => ({ y, ev, x }));
  const people = (spec.people ?? []).map(([n, r, x, q]) => ({ n, r, x, q }));
  const terms = (spec.terms ?? []).map(([t, d, x]) => ({ t, d, x }));

  for (const [q, a, wrong, x] of facts) add(q, [a, ...wrong], x);

  const years = dates.map((d) => d.y);
  const yearCount = (y) => years.filter((v) => v === y).length;
  for (const d of dates) {
    const label = yearLabel(d.y);
    const expl = join(`${ucfirst(d.ev)} date de ${label}`, d.x);
    add(`En quelle année situe-t-on ${d.ev} ?`, [label, ...nearbyYears(d.y, rnd, years).map(yearLabel)], expl);
    if (yearCount(d.y) === 1) {
      const others = dates.filter((o) => o.y !== d.y).map((o) => ucfirst(o.ev));
      const w = pick(others, 3, rnd, [ucfirst(d.ev)]);
      if (w.length >= 2) add(`Quel événement date de ${label} ?`, [ucfirst(d.ev), ...w], expl);
    }
  }
  if (spec.chrono !== false && dates.length >= 5) {
    for (const d of dates) {
      const before = dates.filter((o) => o.y < d.y);
      const after = dates.filter((o) => o.y > d.y);
      const sideBefore = rnd() < 0.5;
      const tries = sideBefore ? [['avant', before, after], ['après', after, before]] : [['après', after, before], ['avant', before, after]];
      for (const [word, good, bad] of tries) {
        if (good.length < 1 || bad.length < 2) continue;
        const key = good[Math.floor(rnd() * good.length)];
        const wrong = shuffled(bad, rnd).slice(0, 3);
        const expl = `${ucfirst(key.ev)} date de ${yearLabel(key.y)}, ${d.ev} de ${yearLabel(d.y)}.`;
        add(`Lequel de ces événements s'est produit ${word} ${d.ev} ?`, [ucfirst(key.ev), ...wrong.map((o) => ucfirst(o.ev))], expl);
        break;
      }
    }
  }
  for (const p of people) {
    const expl = join(`${p.n} : ${p.r}`, p.x);
    add(p.q ?? `Qui fut ${p.r} ?`, [p.n, ...pick(people.map((o) => o.n).concat(spec.extraPeople ?? []), 3, rnd, [p.n])], expl);
    if (spec.roleQuestions !== false) {
      add(`Quel rôle historique associe-t-on à ${p.n} ?`, [ucfirst(p.r), ...pick(people.map((o) => ucfirst(o.r)), 3, rnd, [ucfirst(p.r)])], expl);
    }
  }
  for (const t of terms) {
    const expl = join(`${ucfirst(t.t)} : ${t.d}`, t.x);
    const named = /^(le titre|le nom|le mot|l'orthographe) /.exec(t.d);
    const ask = named ? `${named[1] === 'l\'orthographe' ? 'Quelle' : 'Quel'} est ${t.d} ?` : `Comment appelle-t-on ${t.d} ?`;
    add(ask, [ucfirst(t.t), ...pick(terms.map((o) => ucfirst(o.t)).concat(spec.extraTerms ?? []), 3, rnd, [ucfirst(t.t)])], expl);
    add(`Que désigne le terme « ${t.t} » ?`, [ucfirst(t.d), ...pick(terms.map((o) => ucfirst(o.d)), 3, rnd, [ucfirst(t.d)])], expl);
  }

  const max = spec.max ?? 99;
  return {
    class: spec.cls,
    file: spec.file,
    id: spec.id,
    topic: spec.topic,
    ...(spec.classes ? { classes: spec.classes } : {}),
    questions: questions.slice(0, max),
  };
}

/** Builds the topics of one module; `defaults` are spec options applied to every topic (e.g. roleQuestions: false). */
export function buildAll(specs, defaults = {}) {
  const registry = new TextRegistry();
  return specs.map((s) => buildTopic({ ...defaults, ...s }, registry));
}
