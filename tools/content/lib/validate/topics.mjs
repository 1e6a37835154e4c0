// Topic files, hand-written and generated: where they lie, their header, the
// classes they serve, their size, then every question through the question
// rules, and finally their place in each class subject.

import { CLASS_KEYS } from '../shapes.mjs';
import { parseTopicFile } from '../topic-format.mjs';
import { checkTopicHeader } from './topic-header.mjs';
import { servedClasses } from './topic-classes.mjs';
import { checkTopicSize } from './topic-size.mjs';
import { checkQuestionId } from './question-id.mjs';
import { checkQuestionChoices } from './question-choices.mjs';
import { checkQuestionExplanation } from './question-explanation.mjs';
import { checkQuestionMarkers } from './question-markers.mjs';
import { checkQuestionKey } from './question-key-check.mjs';
import { checkQuestionImage } from './question-image.mjs';
import { checkQuestionFigure } from './question-figure.mjs';
import { placeQuestions } from './class-subject-unique.mjs';

export function checkTopics(ctx) {
  const { errors, classByKey, subjectByName } = ctx;
  for (const file of ctx.content.topics ?? []) {
    const where = `${file.origin ? `${file.origin}: ` : ''}questions/${file.path.replace(/^questions\//, '')}`;
    const parts = file.path.replace(/^questions\//, '').split('/');
    if (file.text === null || parts.length !== 3) {
      errors.push(`${where}: expected questions/<class key>/<Subject>/<topic>.txt`);
      continue;
    }
    const [key, subject, fname] = parts;
    const owner = classByKey.get(key);
    if (!CLASS_KEYS.includes(key)) { errors.push(`${where}: "${key}" is not a class key (f1 to f12)`); continue; }
    const subj = subjectByName.get(subject);
    if (!subj) { errors.push(`${where}: "${subject}" is not a subject of subjects.json`); continue; }
    if (!/^[a-z0-9]+(-[a-z0-9]+)*\.txt$/.test(fname)) { errors.push(`${where}: file names are lower-case words joined by "-", ending in .txt`); continue; }

    const parsed = parseTopicFile(file.text, where);
    errors.push(...parsed.errors);
    const { topic, category } = checkTopicHeader(ctx, parsed.header, where, subject);
    const served = servedClasses(ctx, parsed.header, where, owner, subject);
    checkTopicSize(ctx, parsed.questions, where, category !== null);
    if (topic && /^\d+$/.test(topic.id)) {
      if (!ctx.topicInfo.has(subject)) ctx.topicInfo.set(subject, new Map());
      const known = ctx.topicInfo.get(subject);
      if (!known.has(topic.id)) known.set(topic.id, { id: topic.id, name: topic.name, served, key, slug: fname.replace(/\.txt$/, '') });
    }

    const state = { lastId: -1 };
    const checked = [];
    for (const q of parsed.questions) {
      const w = `${where}:${q.line}: question ${q.id}`;
      checkQuestionId(ctx, q, w, state);
      checkQuestionChoices(ctx, q, w);
      checkQuestionExplanation(ctx, q, w);
      checkQuestionMarkers(ctx, q, w);
      checkQuestionKey(ctx, q, w, file);
      checkQuestionImage(ctx, q, w);
      checkQuestionFigure(ctx, q, w);
      checked.push(q);
    }
    placeQuestions(ctx, { where, served, topic, category, subj, subject, checked });
  }
}
