// Reading categories: a question of a category that asks about a text carries
// that text (lib/passages.mjs), since a random or mock quiz draws it without
// the questions around it. A category is a reading one as soon as one of its
// questions carries a passage or talks about a text; then every question of it
// carries one, the same passage under the same title each time, and a question
// that names a text ("Text "…": …") carries that one.

import { NAMES_A_TEXT, carriedPassage, namedText } from '../passages.mjs';
import { squash } from './context.mjs';

export function checkReadingPassages(ctx) {
  const reported = new Set();
  const report = (msg) => {
    if (reported.has(msg)) return;
    reported.add(msg);
    ctx.errors.push(msg);
  };
  for (const [id, b] of ctx.buckets) {
    const byCategory = new Map();
    for (const q of b.questions) {
      if (q.category === null) continue;
      if (!byCategory.has(q.category)) byCategory.set(q.category, []);
      byCategory.get(q.category).push(q);
    }
    for (const [category, questions] of byCategory) {
      const carried = questions.map((q) => carriedPassage(q.question));
      const reading = questions.some((q, i) => carried[i] || NAMES_A_TEXT.test(q.question));
      if (!reading) continue;
      const passages = new Map(); // title -> { text, where }
      questions.forEach((q, i) => {
        const w = `${b.ids.get(q.question_id) ?? id}: question ${q.question_id}`;
        const p = carried[i];
        if (!p) {
          report(`${w}: a question of the reading category "${category}" carries no passage (<blockquote class="reading-passage"><b>Title</b><br>…</blockquote> before the question)`);
          return;
        }
        if (!squash(p.text)) report(`${w}: the passage "${p.title}" is empty`);
        if (!squash(p.question)) report(`${w}: the passage "${p.title}" is followed by no question`);
        const named = namedText(p.question);
        if (named !== null && named !== p.title) report(`${w}: the question names the text "${named}" but carries "${p.title}"`);
        const first = passages.get(p.title);
        if (!first) passages.set(p.title, { text: p.text, where: w });
        else if (squash(first.text) !== squash(p.text)) report(`${w}: the passage "${p.title}" differs from the one carried by ${first.where}`);
      });
    }
  }
}
