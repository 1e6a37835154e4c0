// Writes a content database of the full shipped size (about 14.6 MB, some
// 20,000 questions and the class images) by growing the built one: each
// class's question lists are repeated with new ids and varied texts, and
// images are added, until the plain object literal of the bundles reaches the
// target size. The file is written in the form the content build writes; with
// --eager, in the earlier form (the bundles as an object literal evaluated
// when the script runs), for comparing the two.
//
// usage: node tests/bench/make-large-db.mjs [--eager] IN_DB_JS OUT_DB_JS [TARGET_BYTES]
import crypto from 'node:crypto';
import fs from 'node:fs';
import vm from 'node:vm';

import { renderDbJs } from '../../tools/content/lib/build.mjs';

const args = process.argv.slice(2);
const eager = args.includes('--eager');
const [input, output, targetArg] = args.filter((a) => a !== '--eager');
const target = Number(targetArg || 14636221);
const students = vm.runInNewContext(fs.readFileSync(input, 'utf8') + '\n;JSON.parse(JSON.stringify(students))');

const serialise = (s) => `const students = ${JSON.stringify(s)};\n`;
// The earlier form, as the content build wrote it: a global constant, one class a line.
const safe = (v) => JSON.stringify(v).replace(/\u2028/g, '\\u2028').replace(/\u2029/g, '\\u2029');
const earlier = (s) => [
  '// Content database: twelve class bundles, generated from content/ by',
  '// tools/content/build-db.mjs. Do not edit by hand; edit content/ and rebuild.',
  'const students = {',
  ...Object.keys(s).map((k, i, keys) => `${JSON.stringify(k)}: ${safe(s[k])}${i < keys.length - 1 ? ',' : ''}`),
  '};', '',
].join('\n');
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
const text = eager ? earlier(students) : renderDbJs(students);
fs.writeFileSync(output, text);
const count = Object.values(students).reduce((n, b) => n + Object.values(b.assets_temp.mcqs).reduce((m, l) => m + l.length, 0), 0);
console.log(`make-large-db: ${eager ? 'eager' : 'lazy'} form, ${Buffer.byteLength(text)} bytes, ${count} questions`);
