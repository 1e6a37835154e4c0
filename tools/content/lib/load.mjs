// Reading a content folder into one plain object (the only part of the
// pipeline, with the db.js writer, that touches the file system).

import fs from 'node:fs';
import path from 'node:path';
import { REFERENCE_LISTS } from './shapes.mjs';
import { GENERATORS, runGenerators, shippedGenerated } from './generate.mjs';

function readJson(file, label, errors) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (err) {
    errors.push(`${label}: ${err.code === 'ENOENT' ? 'file is missing' : `not valid JSON (${err.message})`}`);
    return undefined;
  }
}

function listDir(dir) {
  try {
    return fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  } catch {
    return [];
  }
}

/**
 * Reads a content folder into one plain object. Paths inside it are relative
 * to the content folder and use "/" so that messages read the same everywhere.
 * Problems found while reading (missing files, bad JSON) are returned in
 * `loadErrors` and reported together with the validation errors. The topics
 * of the generators (by default the shipped ones) join the hand-written ones.
 */
export function loadContent(dir, { generators = GENERATORS } = {}) {
  const loadErrors = [];
  const rel = (p) => path.relative(dir, p).split(path.sep).join('/');
  const json = (p) => readJson(p, rel(p), loadErrors);

  const content = {
    classes: json(path.join(dir, 'classes.json')),
    subjects: json(path.join(dir, 'subjects.json')),
    targets: json(path.join(dir, 'targets.json')),
    topics: [],
    essays: {},
    videos: {},
    reference: {},
    images: [],
    sheets: [],
    loadErrors,
  };

  const qdir = path.join(dir, 'questions');
  for (const cls of listDir(qdir)) {
    if (!cls.isDirectory()) { content.topics.push({ path: rel(path.join(qdir, cls.name)), text: null }); continue; }
    for (const subj of listDir(path.join(qdir, cls.name))) {
      const sdir = path.join(qdir, cls.name, subj.name);
      if (!subj.isDirectory()) { content.topics.push({ path: rel(sdir), text: null }); continue; }
      for (const f of listDir(sdir)) {
        const p = path.join(sdir, f.name);
        content.topics.push({ path: rel(p), text: f.isFile() ? fs.readFileSync(p, 'utf8') : null });
      }
    }
  }
  // Revision sheets: revision/<class key>/<Subject>/<slug>.md
  const rdir = path.join(dir, 'revision');
  const walk = (d, depth) => {
    for (const f of listDir(d)) {
      const p = path.join(d, f.name);
      if (f.isDirectory() && depth < 2) walk(p, depth + 1);
      else content.sheets.push({ path: rel(p), text: f.isFile() && depth === 2 ? fs.readFileSync(p, 'utf8') : null });
    }
  };
  walk(rdir, 0);
  for (const kind of ['essays', 'videos']) {
    for (const f of listDir(path.join(dir, kind))) {
      const p = path.join(dir, kind, f.name);
      if (!f.name.endsWith('.json')) { loadErrors.push(`${rel(p)}: expected <class key>.json`); continue; }
      content[kind][f.name.slice(0, -5)] = json(p);
    }
  }
  for (const list of REFERENCE_LISTS) {
    content.reference[list] = json(path.join(dir, 'reference', `${list}.json`));
  }
  for (const f of listDir(path.join(dir, 'images'))) {
    if (f.isFile()) content.images.push({ name: f.name, bytes: fs.readFileSync(path.join(dir, 'images', f.name)) });
  }
  const generated = generators === GENERATORS ? shippedGenerated() : runGenerators(generators);
  content.topics.push(...generated.topics);
  content.images.push(...generated.images);
  loadErrors.push(...generated.errors);
  return content;
}
