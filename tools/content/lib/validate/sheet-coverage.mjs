// The sheets of each class subject go into the model, by topic name; a class
// without any sheet keeps empty lists. While sheets are required
// ("enforce_sheets": true in targets.json, or the build's --require-sheets)
// every topic of every class subject needs its sheet.

const byName = (a, b) => a.note.topic.localeCompare(b.note.topic, 'fr') || Number(a.note.id) - Number(b.note.id);

export function checkSheetCoverage(ctx) {
  const { errors, model, classByKey, topicInfo, sheetBuckets, sheetOf } = ctx;
  const subjects = model.subjects.map((s) => s.name);
  for (const c of classByKey.values()) {
    const notes = {};
    const structurals = {};
    for (const s of subjects) {
      const sheets = sheetBuckets.get(`${c.key}/${s}`);
      if (!sheets) continue;
      sheets.sort(byName);
      notes[s] = sheets.map((x) => x.note);
      structurals[s] = sheets.flatMap((x) => x.structurals);
    }
    model.notes[c.key] = notes;
    model.structurals[c.key] = structurals;
  }
  if (!(ctx.options.requireSheets || ctx.content.targets?.enforce_sheets === true)) return;
  for (const [subject, topics] of topicInfo) {
    for (const t of topics.values()) {
      if (!sheetOf.has(`${subject}/${t.id}`)) errors.push(`revision/${t.key}/${subject}/${t.slug}.md: missing: the sheet of ${subject} topic ${t.id} "${t.name}" (sheets are required)`);
    }
  }
}
