// Building: the checked model becomes twelve class bundles, rendered as the
// classic script db.js and written atomically.

import fs from 'node:fs';
import path from 'node:path';
import { isPlainObject } from './shapes.mjs';
import { loadContent } from './load.mjs';
import { validateContent } from './validate/index.mjs';
import { brotliSize } from './report.mjs';

export class ContentError extends Error {
  constructor(errors) {
    super(`content has ${errors.length} error${errors.length === 1 ? '' : 's'}:\n${errors.map((e) => `  ${e}`).join('\n')}`);
    this.errors = errors;
  }
}

function imagesOf(bundle) {
  const names = new Set();
  for (const list of Object.values(bundle.assets_temp.mcqs)) for (const q of list) if (q.img) names.add(q.img);
  for (const kind of ['essays', 'notes']) {
    const map = bundle.assets_temp[kind];
    if (isPlainObject(map)) for (const list of Object.values(map)) for (const r of list) if (r.img) names.add(r.img);
  }
  // Pictures inside the markup of notes and structural questions, named as data-img="…".
  const named = (html) => { for (const m of String(html).matchAll(/ data-img="([^"]+)"/g)) names.add(m[1]); };
  for (const kind of ['notes', 'structurals']) {
    const map = bundle.assets_temp[kind];
    if (!isPlainObject(map)) continue;
    for (const list of Object.values(map)) for (const r of list) [r.text, r.content, r.response].forEach((t) => t && named(t));
  }
  for (const p of bundle.assets_perm.partners) names.add(p.img);
  return [...names].sort();
}

const orEmpty = (map) => (map && Object.keys(map).length ? map : []);

/** Validates the content and returns { students, warnings }; throws ContentError when invalid. */
export function buildStudents(content, options = {}) {
  const { errors, warnings, model } = validateContent(content, options);
  if (errors.length) throw new ContentError(errors);
  const students = {};
  const ref = model.reference;
  for (const { key, profile, partners } of model.profiles) {
    const mcqs = {};
    for (const s of model.subjects.map((r) => r.name)) if (model.questions[key]?.[s]) mcqs[s] = model.questions[key][s];
    const bundle = {
      _key: profile._key,
      user: profile,
      assets_temp: {
        subjects: model.subjects,
        notices: [],
        mcqs,
        // A class without revision sheets keeps empty lists.
        notes: orEmpty(model.notes[key]),
        structurals: orEmpty(model.structurals[key]),
        essays: model.essays[key] ?? [],
        videos: model.videos[key] ?? [],
      },
      assets_perm: {
        dictionary: ref.dictionary,
        tips: ref.tips,
        faqs: ref.faqs,
        careers: ref.careers,
        professions: ref.professions,
        partners: partners.map((id) => ref.partners.find((p) => p.id === id)),
      },
      imgs: [],
    };
    bundle.imgs = imagesOf(bundle).map((name) => ({ name, file: model.images.get(name) }));
    students[key] = bundle;
  }
  return { students, warnings, targets: model.targets };
}

/**
 * The text of db.js: one classic script defining the global `students`.
 *
 * The bundles are carried as one JSON text in a string literal (an argument
 * of the top-level code, so the engine scans it once) and parsed the
 * first time `students` is read (a first start, a reset, the sign-up's class
 * list); a normal start never reads them, so it pays only for scanning the
 * literal, not for building and keeping a large object graph. The JSON is
 * escaped to ASCII, so the engine keeps the script and the string in one byte
 * per character. The getter returns the same object on every read and marks
 * the parse on the page's performance timeline ('pexo-students-parsed').
 */
export function renderDbJs(students) {
  const json = JSON.stringify(students)
    .replace(/[\u0080-\uffff]/g, (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));
  const literal = "'" + json.replace(/[\\']/g, '\\$&') + "'";
  return [
    '// Content database: twelve class bundles, generated from content/ by',
    '// tools/content/build-db.mjs. Do not edit by hand; edit content/ and rebuild.',
    "Object.defineProperty(this, 'students', (function (text) {",
    '  var value;',
    '  return {',
    '    enumerable: true,',
    '    get: function () {',
    '      if (text !== null) {',
    '        value = JSON.parse(text);',
    '        text = null;',
    "        if (typeof performance !== 'undefined' && performance.mark) performance.mark('pexo-students-parsed');",
    '      }',
    '      return value;',
    '    },',
    '  };',
    '})(' + literal + '));',
    '',
  ].join('\n');
}

/**
 * Builds db.js from a content folder: validates, renders and writes the file
 * through a temporary file in the same folder, then renames it into place.
 */
export function writeDb(contentDir, outFile, options = {}) {
  const content = loadContent(contentDir);
  const { students, warnings, targets } = buildStudents(content, options);
  const text = renderDbJs(students);
  fs.mkdirSync(path.dirname(outFile), { recursive: true });
  const tmp = path.join(path.dirname(outFile), `.${path.basename(outFile)}.${process.pid}.tmp`);
  try {
    fs.writeFileSync(tmp, text);
    fs.renameSync(tmp, outFile);
  } catch (err) {
    fs.rmSync(tmp, { force: true });
    throw err;
  }
  const brotliBytes = options.compressedSize === false ? null : brotliSize(text);
  return { students, warnings, targets, bytes: Buffer.byteLength(text), brotliBytes };
}
