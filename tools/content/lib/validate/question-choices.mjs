// Choices: a (the right answer) and b at least, d only with c, written in
// order, none empty, no two the same once markup and blanks are set aside.
// This is the one distinct-choice rule; generators/kit/choices.mjs applies it too.

import { isNonEmptyText } from '../shapes.mjs';
import { squash } from './context.mjs';

export function checkQuestionChoices(ctx, q, w) {
  const { errors } = ctx;
  if (!('a' in q.answers)) errors.push(`${w}: choice a (the right answer) is missing`);
  if (!('b' in q.answers)) errors.push(`${w}: choice b is missing (at least two choices)`);
  if ('d' in q.answers && !('c' in q.answers)) errors.push(`${w}: choice d needs a choice c`);
  if (q.order.join('') !== ['a', 'b', 'c', 'd'].slice(0, q.order.length).join('')) errors.push(`${w}: choices must be written in the order a, b, c, d`);
  for (const [letter, text] of Object.entries(q.answers)) if (!isNonEmptyText(text)) errors.push(`${w}: choice ${letter} is empty`);
  const letters = Object.keys(q.answers).sort();
  for (let x = 0; x < letters.length; x++) {
    for (let y = x + 1; y < letters.length; y++) {
      const [l1, l2] = [letters[x], letters[y]];
      if (isNonEmptyText(q.answers[l1]) && squash(q.answers[l1]) === squash(q.answers[l2])) {
        errors.push(`${w}: choice ${l1} and choice ${l2} are the same ("${q.answers[l1]}")`);
      }
    }
  }
}
