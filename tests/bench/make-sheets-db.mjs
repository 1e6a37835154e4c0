// Writes a content database in which every topic of every class has its
// revision sheet, by growing the built one: each topic without a note gets a
// copy of one of the shipped sheets (taken in turn) under its own id and
// name, with that sheet's structural questions, so that the start-up cost of
// full sheet coverage can be measured before the sheets are written.
//
// usage: node tests/bench/make-sheets-db.mjs IN_DB_JS OUT_DB_JS
import fs from 'node:fs';
import vm from 'node:vm';

const [input, output] = process.argv.slice(2);
const students = vm.runInNewContext(fs.readFileSync(input, 'utf8') + '\n;students');

// The shipped sheets, each with its structural questions and the pictures it names.
const models = [];
const seen = new Set();
for (const b of Object.values(students)) {
  const notes = Array.isArray(b.assets_temp.notes) ? {} : b.assets_temp.notes;
  for (const [subject, list] of Object.entries(notes)) {
    for (const note of list) {
      if (seen.has(`${subject}/${note.id}`)) continue;
      seen.add(`${subject}/${note.id}`);
      const open = b.assets_temp.structurals[subject].filter((q) => q.id.slice(0, -2) === note.id);
      const named = [...`${note.text}${open.map((q) => q.content + q.response).join('')}`.matchAll(/ data-img="([^"]+)"/g)].map((m) => m[1]);
      models.push({ note, open, imgs: b.imgs.filter((i) => named.includes(i.name) || i.name === note.img) });
    }
  }
}
if (!models.length) throw new Error('make-sheets-db: the content database holds no sheet to copy');

// One copy per distinct topic, shared by every class the topic serves, as the build does.
const copies = new Map();
let turn = 0;
let notes = 0;
for (const b of Object.values(students)) {
  const t = b.assets_temp;
  if (Array.isArray(t.notes)) { t.notes = {}; t.structurals = {}; }
  for (const [subject, list] of Object.entries(t.mcqs)) {
    const topics = new Map();
    for (const q of list) for (const x of q.topic_arr) topics.set(x.id, x.name);
    const have = new Set((t.notes[subject] ?? []).map((n) => n.id));
    for (const [id, name] of topics) {
      if (have.has(id)) continue;
      const key = `${subject}/${id}`;
      if (!copies.has(key)) copies.set(key, models[turn++ % models.length]);
      const m = copies.get(key);
      (t.notes[subject] ??= []).push({ ...m.note, id, topic: name, subject });
      (t.structurals[subject] ??= []).push(...m.open.map((q, i) => ({ ...q, id: String(Number(id) * 100 + i + 1) })));
      for (const img of m.imgs) if (!b.imgs.some((x) => x.name === img.name)) b.imgs.push(img);
      notes++;
    }
  }
}
// Keys of the maps in the subject order, as the build writes them.
for (const b of Object.values(students)) {
  const order = b.assets_temp.subjects.map((s) => s.name);
  for (const field of ['notes', 'structurals']) {
    const map = b.assets_temp[field];
    b.assets_temp[field] = Object.fromEntries(order.filter((s) => s in map).map((s) => [s, map[s]]));
  }
}
const text = `const students = ${JSON.stringify(students)};\n`;
fs.writeFileSync(output, text);
console.log(`make-sheets-db: ${Buffer.byteLength(text)} bytes, ${copies.size} topics given a copy of one of ${models.length} sheets, ${notes} note records added`);
