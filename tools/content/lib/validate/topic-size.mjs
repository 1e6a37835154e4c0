// A topic or category quiz draws ten questions, so a file holds at least that many.

import { MIN_TOPIC_QUESTIONS } from '../shapes.mjs';

export function checkTopicSize(ctx, questions, where, isCategory) {
  const n = questions.length;
  if (n === 0) ctx.errors.push(`${where}: no questions`);
  else if (n < MIN_TOPIC_QUESTIONS) {
    ctx.errors.push(`${where}: ${n} question${n === 1 ? '' : 's'}; a ${isCategory ? 'category' : 'topic'} needs at least ${MIN_TOPIC_QUESTIONS}`);
  }
}
