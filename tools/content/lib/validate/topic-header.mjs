// A topic file's header: a topic (id and "Theme: Sub-topic" name, the id
// unique in its subject) or a category. Returns { topic, category }.

import { isNonEmptyText } from '../shapes.mjs';

const TOPIC_NAME = /^[^:\s](?:[^:]*[^:\s])?: \S.*$/;

export function checkTopicHeader(ctx, h, where, subject) {
  const { errors, topicIds } = ctx;
  if ('category' in h) {
    if ('id' in h || 'topic' in h) errors.push(`${where}:${h.categoryLine}: a category file has no id: or topic: line`);
    if (!isNonEmptyText(h.category)) errors.push(`${where}:${h.categoryLine}: category must not be empty`);
    return { topic: null, category: h.category };
  }
  if (!('id' in h)) errors.push(`${where}: missing header line "id: <topic id>"`);
  else if (!/^\d+$/.test(h.id)) errors.push(`${where}:${h.idLine}: topic id must be a number`);
  if (!('topic' in h)) errors.push(`${where}: missing header line "topic: <Theme>: <Sub-topic>"`);
  else if (!TOPIC_NAME.test(h.topic)) errors.push(`${where}:${h.topicLine}: topic must be named "Theme: Sub-topic", found "${h.topic}"`);
  if (/^\d+$/.test(h.id ?? '')) {
    if (!topicIds.has(subject)) topicIds.set(subject, new Map());
    const other = topicIds.get(subject).get(h.id);
    if (other) errors.push(`${where}:${h.idLine}: topic id ${h.id} is already used by ${other}`);
    else topicIds.get(subject).set(h.id, where);
  }
  return { topic: { id: h.id, name: h.topic }, category: null };
}
