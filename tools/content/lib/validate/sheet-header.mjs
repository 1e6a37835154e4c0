// A sheet's header: "topic-id:" names a topic of the subject, "topic:" is
// that topic's name exactly, and the file lies where the topic's question
// file lies (same class folder and file name). Returns the topic or null.

export function checkSheetHeader(ctx, h, where, { key, subject, slug }) {
  const { errors } = ctx;
  if (!('topic-id' in h)) errors.push(`${where}: missing header line "topic-id: <topic id>"`);
  if (!('topic' in h)) errors.push(`${where}: missing header line "topic: <Theme>: <Sub-topic>"`);
  if ('img' in h && h.img.trim() === '') errors.push(`${where}:${h.imgLine}: img: names no picture (leave the line out when there is none)`);
  if (!('topic-id' in h)) return null;
  if (!/^\d+$/.test(h['topic-id'])) { errors.push(`${where}:${h['topic-idLine']}: topic-id must be a number`); return null; }
  const topic = ctx.topicInfo.get(subject)?.get(h['topic-id']);
  if (!topic) { errors.push(`${where}:${h['topic-idLine']}: ${subject} has no topic ${h['topic-id']}`); return null; }
  if ('topic' in h && h.topic !== topic.name) {
    errors.push(`${where}:${h.topicLine}: topic must be "${topic.name}", the name of ${subject} topic ${topic.id}, found "${h.topic}"`);
  }
  if (key !== topic.key || slug !== topic.slug) {
    errors.push(`${where}: ${subject} topic ${topic.id} belongs in revision/${topic.key}/${subject}/${topic.slug}.md, beside its questions`);
  }
  return topic;
}
