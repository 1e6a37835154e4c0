// Within one class and subject: a topic name given once, each question id
// once, each question text once (letter case, markup and blanks aside).
// Places the checked questions in the class subject's list.

import { bucket, normalise } from './context.mjs';

export function placeQuestions(ctx, { where, served, topic, category, subj, subject, checked }) {
  const { errors, classByNumber } = ctx;
  for (const num of served) {
    const c = classByNumber.get(num);
    if (!c) continue;
    const b = bucket(ctx, c.key, subject);
    if (topic) {
      const other = b.topicNames.get(topic.name);
      if (other) errors.push(`${where}: topic "${topic.name}" of ${c.key} ${subject} is already given by ${other}`);
      else b.topicNames.set(topic.name, where);
    }
    for (const q of checked) {
      const w = `${where}:${q.line}: question ${q.id}`;
      const otherId = b.ids.get(q.id);
      if (otherId) errors.push(`${w}: id ${q.id} is already used in ${c.key} ${subject} by ${otherId}`);
      else b.ids.set(q.id, `${where}:${q.line}`);
      const key2 = normalise(q.question);
      const otherText = b.texts.get(key2);
      if (otherText) errors.push(`${w}: same question text as ${otherText} (${c.key} ${subject})`);
      else b.texts.set(key2, `${where}:${q.line}`);
      b.questions.push({
        question_id: q.id,
        category,
        topic: topic ? topic.id : null,
        class: JSON.stringify(served),
        _class: c._key,
        subject: [subj.record.id, subject],
        topic_arr: topic ? [{ id: topic.id, name: topic.name }] : [],
        question: q.question,
        answers: { a: q.answers.a ?? null, b: q.answers.b ?? null, c: q.answers.c ?? null, d: q.answers.d ?? null },
        explanation: q.explanation,
        lang: subj.lang,
        img: q.img,
      });
    }
  }
}
