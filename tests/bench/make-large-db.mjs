// Writes a content database of the full shipped size (about 14.6 MB, some
// 20,000 questions and the class images) by growing the built one: each
// class's question lists are repeated with new ids and varied texts, and
// images are added, until the file reaches the target size.
//
// usage: node tests/bench/make-large-db.mjs IN_DB_JS OUT_DB_JS [TARGET_BYTES]
import crypto from 'node:crypto';
import fs from 'node:fs';
import vm from 'node:vm';

const [input, output, targetArg] = process.argv.slice(2);
const target = Number(targetArg || 14636221);
const students = vm.runInNewContext(fs.readFileSync(input, 'utf8') + '\n;students');

const serialise = (s) => `const students = ${JSON.stringify(s)};\n`;
const image = (seed) => 'data:image/jpg;base64,' + crypto.createHash('sha512').update(String(seed)).digest('base64').repeat(160);

let round = 0;
while (Buffer.byteLength(serialise(students)) < target) {
  round++;
  for (const bundle of Object.values(students)) {
    for (const [subject, list] of Object.entries(bundle.assets_temp.mcqs)) {
      const base = list.filter((q) => !q.question_id.includes('-'));
      for (const q of base.slice(0, 12)) {
        list.push({ ...q, question_id: `${q.question_id}-${round}`, question: `${q.question} (${round})` });
      }
      if (round % 8 === 0) bundle.imgs.push({ name: `${subject}-${round}.jpg`, file: image(`${bundle._key}${subject}${round}`) });
    }
  }
}
fs.writeFileSync(output, serialise(students));
const count = Object.values(students).reduce((n, b) => n + Object.values(b.assets_temp.mcqs).reduce((m, l) => m + l.length, 0), 0);
console.log(`make-large-db: ${Buffer.byteLength(serialise(students))} bytes, ${count} questions`);
