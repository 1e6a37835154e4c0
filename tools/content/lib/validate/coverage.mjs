// Every subject a class lists has questions; the questions of each class
// subject go into the model in id order.

export function checkCoverage(ctx) {
  const { errors, model, classByKey, subjectByName, buckets } = ctx;
  for (const c of classByKey.values()) {
    for (const s of Array.isArray(c.mcq_subjects) ? c.mcq_subjects : []) {
      if (subjectByName.has(s) && !buckets.has(`${c.key}/${s}`)) {
        errors.push(`classes.json: ${c.key} (${c.name}) lists ${s} in mcq_subjects, but no topic file serves it`);
      }
    }
  }
  for (const [id, b] of buckets) {
    const [key, subject] = id.split('/');
    b.questions.sort((x, y) => Number(x.question_id) - Number(y.question_id));
    (model.questions[key] ??= {})[subject] = b.questions;
  }
}
