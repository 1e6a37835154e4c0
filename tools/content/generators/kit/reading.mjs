// Reading comprehension: passages, each with the questions asked on it, made
// into one category topic in which every question carries its passage
// (tools/content/lib/passages.mjs), so a question drawn alone is still answerable.

import { withPassage } from '../../lib/passages.mjs';

/**
 * A category topic from passages [{ title, text, firstId, questions }], where
 * `questions` are authored rows ({ question, answers, explanation }, see
 * tables.mjs) and ids run from each passage's `firstId`.
 */
export function readingCategory({ cls, file, category, classes, passages }) {
  return {
    class: cls,
    file,
    category,
    classes,
    questions: passages.flatMap((p) => p.questions.map((q, i) => ({
      ...q,
      id: p.firstId + i,
      question: withPassage(p, q.question),
    }))),
  };
}
