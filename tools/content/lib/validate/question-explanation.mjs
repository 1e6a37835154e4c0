// An explanation line, when given, holds text.

import { isNonEmptyText } from '../shapes.mjs';

export function checkQuestionExplanation(ctx, q, w) {
  if (q.explanation !== null && !isNonEmptyText(q.explanation)) ctx.errors.push(`${w}: explanation line is empty`);
}
