// At least three open questions, each with its question text and a model
// answer ("R:") that are not empty.

import { MIN_SHEET_QUESTIONS } from '../shapes.mjs';

export function checkSheetQuestions(ctx, questions, where) {
  const { errors } = ctx;
  for (const x of questions) {
    if (x.q === '') errors.push(`${where}:${x.line}: the question is empty`);
    if (x.r === null) errors.push(`${where}:${x.line}: the question has no model answer ("R:")`);
    else if (x.r === '') errors.push(`${where}:${x.rLine}: the model answer is empty`);
  }
  if (questions.length < MIN_SHEET_QUESTIONS) {
    errors.push(`${where}: ${questions.length} question${questions.length === 1 ? '' : 's'}; a sheet needs at least ${MIN_SHEET_QUESTIONS} (Q: … R: …)`);
  }
}
