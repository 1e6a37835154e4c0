// One sheet per topic. A sheet becomes one note record and its structural
// question records in every class its topic serves. Structural ids are the
// topic id followed by two digits (the question's place), as question ids
// are, so they stay the same while the sheet's other questions change.

const SHEET_LANGS = { Anglais: 'en-US' };
const DEFAULT_SHEET_LANG = 'fr-FR';

export function placeSheet(ctx, { where, subject, topic, img, rendered }) {
  const { errors, classByNumber, sheetBuckets, sheetOf } = ctx;
  const id = `${subject}/${topic.id}`;
  if (sheetOf.has(id)) { errors.push(`${where}: ${subject} topic ${topic.id} already has a sheet, ${sheetOf.get(id)}`); return; }
  sheetOf.set(id, where);
  const fiche = rendered.find((p) => p.kind === 'fiche');
  const note = {
    id: topic.id,
    topic: topic.name,
    img,
    subject,
    lang: SHEET_LANGS[subject] ?? DEFAULT_SHEET_LANG,
    text: fiche ? fiche.html : '',
  };
  const structurals = rendered.filter((p) => p.kind === 'question').map((q) => ({
    id: String(Number(topic.id) * 100 + q.index + 1),
    content: q.html,
    response: rendered.find((p) => p.kind === 'answer' && p.index === q.index)?.html ?? '',
  }));
  for (const num of topic.served) {
    const c = classByNumber.get(num);
    if (!c) continue;
    const key = `${c.key}/${subject}`;
    if (!sheetBuckets.has(key)) sheetBuckets.set(key, []);
    sheetBuckets.get(key).push({ note, structurals });
  }
}
