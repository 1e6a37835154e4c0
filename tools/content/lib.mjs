// Content pipeline: reads the human-readable sources under content/, checks
// them and turns them into the content database script assets/js/db.js,
// which defines the global `students` (twelve class bundles, "f1" to "f12").
//
// The functions are pure apart from loadContent (reads a content folder) and
// writeDb (writes the script); the command line lives in build-db.mjs.

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath, pathToFileURL } from 'node:url';

// ---------------------------------------------------------------------------
// Fixed shapes of the class bundle
// ---------------------------------------------------------------------------

export const CLASS_KEYS = ['f1', 'f2', 'f3', 'f4', 'f5', 'f6', 'f7', 'f8', 'f9', 'f10', 'f11', 'f12'];

// Field order of the learner profile `user` as written into every bundle.
export const PROFILE_FIELDS = [
  '_key', 'name', 'email', 'number', 'class', 'subjects', 'class_memo', 'class_public',
  'gender', 'gender_public', 'system', 'system_public', 'max', 'country_name', 'zip',
  'start', 'digits', 'contact', 'currency', 'pub_name', 'pub_shop', 'pub_city',
  'pub_town', 'pub_region',
];
// Fields that differ from class to class; all the others come from the shared profile.
const PER_CLASS_PROFILE_FIELDS = ['_key', 'name', 'class'];
// How many ", "-separated entries the personalisation lists hold.
const PUB_LIST_SIZES = { pub_name: 3, pub_shop: 2, pub_city: 1, pub_town: 4, pub_region: 5 };

export const SUBJECT_FIELDS = [
  'id', 'name', 'subject_id', 'subject_name', 'subject_topics', 'subject_mcqs',
  'subject_notes', 'subject_structural', 'subject_essay', 'subject_videos',
  'subject_forum', 'username', 'class_topic', 'category', 'admin_contact',
  'admin_email', 'admin_portfolio', 'admin_pub',
];
const SUBJECT_TABLE_KINDS = {
  subject_topics: 'topics', subject_mcqs: 'mcqs', subject_notes: 'notes',
  subject_structural: 'structural', subject_essay: 'essay', subject_videos: 'videos',
};
export const QUESTION_LANGS = ['fr-FR', 'FR-fr', 'EN-us'];
// The `lang` of each subject's questions: SVT and ECM "fr-FR", Anglais "EN-us", every other subject "FR-fr".
export const SUBJECT_LANGS = { SVT: 'fr-FR', ECM: 'fr-FR', Anglais: 'EN-us' };
const DEFAULT_SUBJECT_LANG = 'FR-fr';
// A topic (or category) quiz draws ten questions: fewer would leave it short.
export const MIN_TOPIC_QUESTIONS = 10;

// Placeholders that the front-end replaces in question texts and explanations.
export const MARKERS = ['_name_', '_country_', '_region_', '_shop_', '_city_', '_town_', '_currency_'];
// Markers replaced by a random pick, drawn again for every text (question, each choice, explanation).
const RANDOM_MARKERS = ['_name_', '_region_', '_shop_', '_town_'];

const REFERENCE_SHAPES = {
  dictionary: { word: 'text', meaning: 'text', subject: 'text' },
  tips: { id: 'text', content: 'text', status: 'text' },
  faqs: { faq_id: 'text', faq_question: 'text', faq_answer: 'text', faq_status: 'text', country: 'text|null' },
  careers: { id: 'text', subject: 'text', career: 'text', institution: 'text', edu_system: 'text', country: 'text|null' },
  professions: { id: 'text', name: 'text', description: 'text', institutions: 'institutions', institution: 'text' },
  partners: {
    id: 'text', name: 'text', category: 'text', text: 'text', lang: 'text', number: 'json-list',
    img: 'image', website: 'text', location: 'text',
  },
};
export const REFERENCE_LISTS = Object.keys(REFERENCE_SHAPES);
const REFERENCE_ID_FIELD = { tips: 'id', faqs: 'faq_id', careers: 'id', professions: 'id', partners: 'id' };
const INSTITUTION_FIELDS = ['name', 'town', 'contacts', 'programmes'];
const ESSAY_FIELDS = ['id', 'lang', 'topic', 'subject', 'content', 'response', 'img'];
const VIDEO_FIELDS = ['id', 'title', 'topic', 'link'];

const IMAGE_TYPES = { '.svg': 'image/svg+xml', '.jpg': 'image/jpg', '.jpeg': 'image/jpg', '.png': 'image/png' };
const MAX_IMAGE_BYTES = 64 * 1024;

// ---------------------------------------------------------------------------
// Loading the sources
// ---------------------------------------------------------------------------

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
 * `loadErrors` and reported together with the validation errors.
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

// ---------------------------------------------------------------------------
// Generated topics
// ---------------------------------------------------------------------------

/**
 * Computable material comes from modules in tools/content/generators/ (files
 * whose names start with "_" are shared helpers, not generators). A module
 * exports:
 *
 *   subject          the subject name, e.g. "Mathematique"
 *   topics()         a list of topics:
 *                      { class: "f4", file: "thales", id: 4001,
 *                        topic: "Géométrie: Le théorème de Thalès",   (or category: "...")
 *                        classes: [4, 5]              (optional, as in topic files)
 *                        questions: [{ question, answers: [right, wrong, ...] or {a, b, c, d},
 *                                      explanation, img, figure: { name, svg }, check }] }
 *   solve(check)     optional: recomputes the right answer from a question's
 *                    `check` parameters, by a road of its own, as the text of
 *                    choice a; the validator compares the two.
 *   images()         optional: extra pictures [{ name, svg }].
 *
 * Each topic is written out in the topic file format and read back by the
 * same parser, so generated and hand-written questions meet the same rules.
 * Question ids are the topic id followed by two digits unless given.
 */
export const GENERATOR_DIR = path.join(path.dirname(fileURLToPath(import.meta.url)), 'generators');

export async function importGenerators(dir = GENERATOR_DIR) {
  const mods = [];
  for (const f of listDir(dir)) {
    if (!f.isFile() || !f.name.endsWith('.mjs') || f.name.startsWith('_')) continue;
    mods.push({ name: `generators/${f.name}`, module: await import(pathToFileURL(path.join(dir, f.name)).href) });
  }
  return mods;
}

const oneLine = (s) => String(s).replace(/\s*\n\s*/g, ' ');

/** Writes a generated topic in the topic file format. */
export function renderTopic(t) {
  const lines = [];
  if (t.category !== undefined) lines.push(`category: ${t.category}`);
  else lines.push(`id: ${t.id}`, `topic: ${t.topic}`);
  if (t.classes) lines.push(`classes: ${t.classes.join(', ')}`);
  const ids = [];
  (t.questions ?? []).forEach((q, i) => {
    const id = q.id ?? (t.category !== undefined ? i + 1 : Number(t.id) * 100 + i + 1);
    ids.push(String(id));
    const ans = Array.isArray(q.answers) ? Object.fromEntries(q.answers.map((x, j) => ['abcd'[j], x])) : q.answers;
    lines.push('', `${id}. ${oneLine(q.question)}`);
    for (const l of ['a', 'b', 'c', 'd']) if (ans[l] !== undefined && ans[l] !== null) lines.push(`${l}) ${oneLine(ans[l])}`);
    if (q.explanation) lines.push(`> ${oneLine(q.explanation)}`);
    const img = q.figure ? q.figure.name : q.img;
    if (img) lines.push(`img: ${img}`);
  });
  return { text: `${lines.join('\n')}\n`, ids };
}

/** Runs the generators; returns { topics, images, errors } in the shapes loadContent uses. */
export function runGenerators(generators) {
  const topics = [];
  const images = [];
  const errors = [];
  for (const { name, module: m } of generators) {
    let list;
    try {
      list = m.topics();
      if (!Array.isArray(list)) throw new Error('topics() must return a list');
    } catch (err) {
      errors.push(`${name}: ${err.message}`);
      continue;
    }
    for (const t of list) {
      const { text, ids } = renderTopic(t);
      const checks = new Map();
      (t.questions ?? []).forEach((q, i) => {
        if (q.check !== undefined) checks.set(ids[i], q.check);
        if (q.figure) images.push({ name: q.figure.name, bytes: Buffer.from(q.figure.svg), origin: name });
      });
      topics.push({
        path: `questions/${t.class}/${m.subject}/${t.file}.txt`,
        text,
        origin: name,
        checks,
        solve: typeof m.solve === 'function' ? m.solve : null,
      });
    }
    if (typeof m.images === 'function') {
      for (const img of m.images()) images.push({ name: img.name, bytes: Buffer.from(img.svg), origin: name });
    }
  }
  return { topics, images, errors };
}

const GENERATORS = await importGenerators();

// The shipped generators are deterministic: run them once per process and
// hand every caller its own copies.
let shippedRun = null;
function shippedGenerated() {
  shippedRun ??= runGenerators(GENERATORS);
  return {
    topics: shippedRun.topics.map((t) => ({ ...t })),
    images: shippedRun.images.map((i) => ({ ...i })),
    errors: [...shippedRun.errors],
  };
}

// ---------------------------------------------------------------------------
// Topic file format
// ---------------------------------------------------------------------------

/**
 * Parses one topic file. Format (lines starting with "#" are comments):
 *
 *   id: 101
 *   topic: Theme: Sub-topic
 *   classes: 7, 8, 9            (optional; defaults to the class of the folder)
 *
 *   10101. Question text (HTML allowed)
 *   a) right answer
 *   b) wrong answer
 *   c) wrong answer             (optional)
 *   d) wrong answer             (optional, needs c)
 *   > explanation               (optional)
 *   img: picture.svg            (optional)
 *
 * A category file has `category: <name>` instead of `id` and `topic`.
 * Returns { header, questions, errors } with line-numbered messages.
 */
export function parseTopicFile(text, where = 'topic file') {
  const errors = [];
  const err = (line, msg) => errors.push(`${where}:${line}: ${msg}`);
  const header = {};
  const questions = [];
  const lines = text.replace(/^\uFEFF/, '').split(/\r?\n/);
  let inHeader = true;
  let q = null;

  const close = () => {
    if (q) questions.push(q);
    q = null;
  };

  lines.forEach((raw, i) => {
    const n = i + 1;
    const line = raw.replace(/\s+$/, '');
    if (line.startsWith('#')) return;
    if (line === '') {
      if (inHeader && Object.keys(header).length) inHeader = false;
      close();
      return;
    }
    if (inHeader) {
      const m = /^(id|topic|classes|category):\s*(.*)$/.exec(line);
      if (!m) { err(n, `unexpected header line "${line}" (expected id:, topic:, classes: or category:)`); return; }
      if (m[1] in header) { err(n, `header "${m[1]}" given twice`); return; }
      header[m[1]] = m[2];
      header[`${m[1]}Line`] = n;
      return;
    }
    let m;
    if ((m = /^(\d+)\.\s+(\S.*)$/.exec(line))) {
      if (q) err(n, `question ${m[1]} starts without a blank line after question ${q.id}`);
      close();
      q = { id: m[1], line: n, question: m[2], answers: {}, explanation: null, img: null, order: [] };
      return;
    }
    if (!q) { err(n, `line outside a question: "${line}"`); return; }
    if ((m = /^([a-d])\)\s*(.*)$/.exec(line))) {
      if (m[1] in q.answers) { err(n, `choice ${m[1]} given twice in question ${q.id}`); return; }
      q.answers[m[1]] = m[2];
      q.order.push(m[1]);
      return;
    }
    if ((m = /^>\s*(.*)$/.exec(line))) {
      if (q.explanation !== null) { err(n, `explanation given twice in question ${q.id}`); return; }
      q.explanation = m[1];
      return;
    }
    if ((m = /^img:\s*(.*)$/.exec(line))) {
      if (q.img !== null) { err(n, `img given twice in question ${q.id}`); return; }
      q.img = m[1];
      return;
    }
    err(n, `unexpected line in question ${q.id}: "${line}" (expected "a) ", "b) ", "c) ", "d) ", "> " or "img: ")`);
  });
  close();
  return { header, questions, errors };
}

// ---------------------------------------------------------------------------
// Validation helpers
// ---------------------------------------------------------------------------

const isText = (v) => typeof v === 'string';
const isNonEmptyText = (v) => typeof v === 'string' && v.trim() !== '';
const isPlainObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
// Text compared for duplicates: markup and runs of blanks do not count.
const squash = (s) => s.replace(/<[^>]*>/g, ' ').replace(/\s+/g, ' ').trim();
// Questions also ignore letter case; choices keep it ("n = m / M" is not "n = M / m").
const normalise = (s) => squash(s).toLowerCase();
const TOPIC_NAME = /^[^:\s](?:[^:]*[^:\s])?: \S.*$/;

function findMarkers(text) {
  return [...text.matchAll(/_[A-Za-z0-9]+_/g)].map((m) => m[0]);
}

function checkShape(obj, shape, where, errors, images) {
  if (!isPlainObject(obj)) { errors.push(`${where}: expected an object`); return; }
  const fields = Object.keys(shape);
  for (const k of Object.keys(obj)) if (!fields.includes(k)) errors.push(`${where}: unknown field "${k}"`);
  for (const [k, type] of Object.entries(shape)) {
    const v = obj[k];
    if (!(k in obj)) { errors.push(`${where}: missing field "${k}"`); continue; }
    switch (type) {
      case 'text':
        if (!isText(v)) errors.push(`${where}: field "${k}" must be text`);
        break;
      case 'text|null':
        if (v !== null && !isText(v)) errors.push(`${where}: field "${k}" must be text or null`);
        break;
      case 'json-list': {
        let parsed;
        try { parsed = JSON.parse(v); } catch { parsed = undefined; }
        if (!isText(v) || !Array.isArray(parsed) || !parsed.every(isText)) {
          errors.push(`${where}: field "${k}" must be text holding a JSON list of texts`);
        }
        break;
      }
      case 'image':
        if (!isNonEmptyText(v)) errors.push(`${where}: field "${k}" must name an image`);
        else if (!images.has(v)) errors.push(`${where}: image "${v}" is not in content/images`);
        break;
      case 'institutions':
        if (!Array.isArray(v) || v.length === 0) { errors.push(`${where}: field "${k}" must be a non-empty list`); break; }
        v.forEach((inst, i) => {
          if (isNonEmptyText(inst)) return;
          if (!isPlainObject(inst)) { errors.push(`${where}: institution ${i + 1} must be text or an object`); return; }
          for (const f of Object.keys(inst)) if (!INSTITUTION_FIELDS.includes(f)) errors.push(`${where}: institution ${i + 1} has unknown field "${f}"`);
          for (const f of INSTITUTION_FIELDS) if (!isText(inst[f])) errors.push(`${where}: institution ${i + 1} field "${f}" must be text`);
        });
        break;
      default:
        throw new Error(`unknown shape type ${type}`);
    }
  }
}

function imageDataAddress(img) {
  const type = IMAGE_TYPES[path.extname(img.name).toLowerCase()];
  return `data:${type};base64,${img.bytes.toString('base64')}`;
}

// ---------------------------------------------------------------------------
// Validation of the whole content set
// ---------------------------------------------------------------------------

/**
 * Checks a loaded content set. Returns { errors, warnings, model }; `model`
 * holds the checked, normalised data that buildStudents turns into bundles
 * and is only meaningful when `errors` is empty.
 */
export function validateContent(content, { requireTargets = false } = {}) {
  const errors = [...(content.loadErrors ?? [])];
  const warnings = [];
  const model = { profiles: [], subjects: [], questions: {}, essays: {}, videos: {}, reference: {}, images: new Map(), targets: {} };

  // Images ------------------------------------------------------------------
  for (const img of content.images ?? []) {
    const where = img.origin ? `${img.origin}: image ${img.name}` : `images/${img.name}`;
    if (model.images.has(img.name)) { errors.push(`${where}: an image with this name already exists`); continue; }
    const ext = path.extname(img.name).toLowerCase();
    if (!IMAGE_TYPES[ext]) { errors.push(`${where}: unsupported image type (use ${Object.keys(IMAGE_TYPES).join(', ')})`); continue; }
    if (!/^[A-Za-z0-9][A-Za-z0-9._-]*$/.test(img.name)) { errors.push(`${where}: image names use letters, digits, ".", "_" and "-" only`); continue; }
    if (img.bytes.length === 0) { errors.push(`${where}: image file is empty`); continue; }
    if (img.bytes.length > MAX_IMAGE_BYTES) errors.push(`${where}: image is ${img.bytes.length} bytes, more than ${MAX_IMAGE_BYTES}`);
    if (ext === '.svg') {
      const text = img.bytes.toString('utf8');
      if (!/<svg[\s>]/.test(text)) errors.push(`${where}: not an SVG document`);
      // A repeated attribute makes the document malformed XML, and the picture does not show.
      for (const tag of text.match(/<[A-Za-z][^<>]*>/g) ?? []) {
        const names = [...tag.matchAll(/\s([A-Za-z_:][-\w:.]*)\s*=/g)].map((m) => m[1]);
        const twice = names.find((n, i) => names.indexOf(n) !== i);
        if (twice) { errors.push(`${where}: attribute "${twice}" given twice in ${tag.slice(0, 40)}…`); break; }
      }
    }
    model.images.set(img.name, imageDataAddress(img));
  }
  const usedImages = new Set();

  // Subjects ----------------------------------------------------------------
  const subjectByName = new Map();
  if (!Array.isArray(content.subjects)) {
    if (content.subjects !== undefined) errors.push('subjects.json: expected a list of subjects');
  } else {
    const seenIds = new Set();
    content.subjects.forEach((entry, i) => {
      const where = `subjects.json: subject ${i + 1}`;
      if (!isPlainObject(entry) || !isPlainObject(entry.record)) { errors.push(`${where}: expected {"lang", "record"}`); return; }
      for (const k of Object.keys(entry)) if (!['lang', 'record'].includes(k)) errors.push(`${where}: unknown field "${k}"`);
      const r = entry.record;
      const name = isText(r.name) ? r.name : `#${i + 1}`;
      const w = `subjects.json: subject "${name}"`;
      if (!QUESTION_LANGS.includes(entry.lang)) errors.push(`${w}: lang must be one of ${QUESTION_LANGS.join(', ')}`);
      else if (isText(r.name) && entry.lang !== (SUBJECT_LANGS[r.name] ?? DEFAULT_SUBJECT_LANG)) {
        errors.push(`${w}: lang must be "${SUBJECT_LANGS[r.name] ?? DEFAULT_SUBJECT_LANG}" for ${r.name}, found "${entry.lang}"`);
      }
      for (const k of Object.keys(r)) if (!SUBJECT_FIELDS.includes(k)) errors.push(`${w}: unknown field "${k}"`);
      for (const k of SUBJECT_FIELDS) {
        if (!(k in r)) { errors.push(`${w}: missing field "${k}"`); continue; }
        if (k === 'admin_email') { if (r[k] !== null) errors.push(`${w}: admin_email must be null`); continue; }
        if (!isText(r[k])) errors.push(`${w}: field "${k}" must be text`);
      }
      if (!/^\d+$/.test(r.id ?? '')) errors.push(`${w}: id must be a number written as text`);
      if (seenIds.has(r.id)) errors.push(`${w}: id "${r.id}" used twice`);
      seenIds.add(r.id);
      if (r.subject_id !== r.id) errors.push(`${w}: subject_id must equal id`);
      if (r.subject_name !== r.name) errors.push(`${w}: subject_name must equal name`);
      if (!/^[A-Z][A-Za-z]*$/.test(r.name ?? '')) errors.push(`${w}: name must be one word of letters (it names folders and routes)`);
      const word = /^z_(.+)_topics_tbl$/.exec(r.subject_topics ?? '')?.[1];
      for (const [field, kind] of Object.entries(SUBJECT_TABLE_KINDS)) {
        if (word === undefined || r[field] !== `z_${word}_${kind}_tbl`) {
          errors.push(`${w}: ${field} must be "z_<subject word>_${kind}_tbl" with the same word as subject_topics`);
        }
      }
      if (!/^\d{9}$/.test(r.admin_contact ?? '')) errors.push(`${w}: admin_contact must be a nine-digit number`);
      if (subjectByName.has(r.name)) errors.push(`${w}: name used twice`);
      subjectByName.set(r.name, { index: i, record: r, lang: entry.lang });
      model.subjects.push(Object.fromEntries(SUBJECT_FIELDS.map((k) => [k, r[k]])));
    });
  }
  const subjectOrder = [...subjectByName.keys()];

  // Classes -----------------------------------------------------------------
  const classes = content.classes;
  const classByKey = new Map();
  const classByNumber = new Map();
  if (classes !== undefined) {
    if (!isPlainObject(classes) || !isPlainObject(classes.profile) || !Array.isArray(classes.classes)) {
      errors.push('classes.json: expected {"profile": {...}, "classes": [...]}');
    } else {
      const shared = classes.profile;
      for (const k of Object.keys(shared)) {
        if (PER_CLASS_PROFILE_FIELDS.includes(k)) errors.push(`classes.json: profile: "${k}" differs per class and belongs in each class entry`);
        else if (!PROFILE_FIELDS.includes(k)) errors.push(`classes.json: profile: unknown field "${k}"`);
      }
      for (const k of PROFILE_FIELDS) {
        if (PER_CLASS_PROFILE_FIELDS.includes(k)) continue;
        if (!(k in shared)) errors.push(`classes.json: profile: missing field "${k}"`);
        else if (!isText(shared[k])) errors.push(`classes.json: profile: field "${k}" must be text`);
      }
      if (isText(shared.subjects)) {
        let ids;
        try { ids = JSON.parse(shared.subjects); } catch { ids = undefined; }
        if (!Array.isArray(ids) || !ids.every((x) => isText(x) && /^\d+$/.test(x))) {
          errors.push('classes.json: profile: subjects must be text holding a JSON list of subject ids written as strings');
        }
      }
      for (const [k, size] of Object.entries(PUB_LIST_SIZES)) {
        if (!isText(shared[k])) continue;
        const parts = shared[k].split(', ');
        if (parts.length !== size || parts.some((p) => p.trim() === '' || p.includes(','))) {
          errors.push(`classes.json: profile: ${k} must hold ${size} name${size > 1 ? 's separated by ", "' : ''}`);
        }
      }
      if (isText(shared.contact) && !/^\d{9}$/.test(shared.contact)) errors.push('classes.json: profile: contact must be a nine-digit number');
      if (isText(shared.zip) && !/^\+\d+$/.test(shared.zip)) errors.push('classes.json: profile: zip must be "+" and digits');
      for (const k of ['max', 'class_memo', 'gender', 'system', 'start', 'digits']) {
        if (isText(shared[k]) && !/^\d+$/.test(shared[k])) errors.push(`classes.json: profile: ${k} must be a number written as text`);
      }

      if (classes.classes.length !== CLASS_KEYS.length) errors.push(`classes.json: expected ${CLASS_KEYS.length} classes, found ${classes.classes.length}`);
      classes.classes.forEach((c, i) => {
        const expectedKey = CLASS_KEYS[i];
        const where = `classes.json: class ${i + 1}`;
        if (!isPlainObject(c)) { errors.push(`${where}: expected an object`); return; }
        for (const k of Object.keys(c)) if (!['key', '_key', 'name', 'mcq_subjects', 'partners'].includes(k)) errors.push(`${where}: unknown field "${k}"`);
        if (c.key !== expectedKey) errors.push(`${where}: key must be "${expectedKey}" (classes are listed f1 to f12 in order)`);
        if (c._key !== String(i + 1)) errors.push(`${where}: _key must be "${i + 1}"`);
        if (!isNonEmptyText(c.name)) errors.push(`${where}: name must be text`);
        if (!Array.isArray(c.mcq_subjects) || c.mcq_subjects.length === 0) {
          errors.push(`${where}: mcq_subjects must list the subjects that have questions`);
        } else {
          let last = -1;
          for (const s of c.mcq_subjects) {
            const subj = subjectByName.get(s);
            if (!subj) { errors.push(`${where}: mcq_subjects names unknown subject "${s}"`); continue; }
            if (subj.index <= last) errors.push(`${where}: mcq_subjects must follow the subject order ${subjectOrder.join(', ')}`);
            last = subj.index;
          }
        }
        if (!Array.isArray(c.partners) || !c.partners.every(isText)) errors.push(`${where}: partners must be a list of partner ids`);
        classByKey.set(c.key, c);
        classByNumber.set(c._key, c);
        const profile = {};
        for (const k of PROFILE_FIELDS) {
          if (k === '_key' || k === 'class') profile[k] = c._key;
          else if (k === 'name') profile[k] = c.name;
          else profile[k] = shared[k];
        }
        model.profiles.push({ key: c.key, profile, partners: c.partners ?? [] });
      });
      const names = classes.classes.map((c) => c?.name);
      names.forEach((nm, i) => { if (names.indexOf(nm) !== i) errors.push(`classes.json: class name "${nm}" used twice`); });
    }
  }

  // Topic files -------------------------------------------------------------
  // Collected per class and subject: { topicNames: Map, ids: Map, texts: Map, questions: [] }
  const buckets = new Map();
  const bucket = (key, subject) => {
    const id = `${key}/${subject}`;
    if (!buckets.has(id)) buckets.set(id, { topicNames: new Map(), ids: new Map(), texts: new Map(), questions: [] });
    return buckets.get(id);
  };
  const topicIds = new Map(); // subject -> Map(topic id -> file)

  for (const file of content.topics ?? []) {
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
    const h = parsed.header;

    // Header: a topic (id + name) or a category.
    let topic = null;
    let category = null;
    if ('category' in h) {
      if ('id' in h || 'topic' in h) errors.push(`${where}:${h.categoryLine}: a category file has no id: or topic: line`);
      if (!isNonEmptyText(h.category)) errors.push(`${where}:${h.categoryLine}: category must not be empty`);
      category = h.category;
    } else {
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
      topic = { id: h.id, name: h.topic };
    }

    // Which classes the file serves.
    let served = owner ? [owner._key] : [];
    if ('classes' in h) {
      const nums = h.classes.split(',').map((s) => s.trim());
      const bad = nums.filter((x) => !classByNumber.has(x));
      if (bad.length) errors.push(`${where}:${h.classesLine}: unknown class number ${bad.join(', ')} (classes are 1 to 12)`);
      else if (owner && !nums.includes(owner._key)) errors.push(`${where}:${h.classesLine}: classes must include ${owner._key}, the class of the folder`);
      else if (new Set(nums).size !== nums.length) errors.push(`${where}:${h.classesLine}: a class is listed twice`);
      else served = nums.sort((a, b) => a - b);
    }
    for (const num of served) {
      const c = classByNumber.get(num);
      if (c && Array.isArray(c.mcq_subjects) && !c.mcq_subjects.includes(subject)) {
        errors.push(`${where}: class ${c.key} (${c.name}) has no ${subject} in its mcq_subjects`);
      }
    }
    if (parsed.questions.length === 0) errors.push(`${where}: no questions`);
    else if (parsed.questions.length < MIN_TOPIC_QUESTIONS) {
      errors.push(`${where}: ${parsed.questions.length} question${parsed.questions.length === 1 ? '' : 's'}; a ${category === null ? 'topic' : 'category'} needs at least ${MIN_TOPIC_QUESTIONS}`);
    }

    // Questions.
    let lastId = -1;
    const checked = [];
    for (const q of parsed.questions) {
      const w = `${where}:${q.line}: question ${q.id}`;
      const idNum = Number(q.id);
      if (q.id !== String(idNum) || idNum <= 0) errors.push(`${w}: id must be a positive number without leading zeros`);
      if (idNum <= lastId) errors.push(`${w}: ids must increase through the file (previous ${lastId})`);
      lastId = Math.max(lastId, idNum);
      if (!('a' in q.answers)) errors.push(`${w}: choice a (the right answer) is missing`);
      if (!('b' in q.answers)) errors.push(`${w}: choice b is missing (at least two choices)`);
      if ('d' in q.answers && !('c' in q.answers)) errors.push(`${w}: choice d needs a choice c`);
      if (q.order.join('') !== ['a', 'b', 'c', 'd'].slice(0, q.order.length).join('')) errors.push(`${w}: choices must be written in the order a, b, c, d`);
      for (const [letter, text] of Object.entries(q.answers)) if (!isNonEmptyText(text)) errors.push(`${w}: choice ${letter} is empty`);
      const letters = Object.keys(q.answers).sort();
      for (let x = 0; x < letters.length; x++) {
        for (let y = x + 1; y < letters.length; y++) {
          const [l1, l2] = [letters[x], letters[y]];
          if (isNonEmptyText(q.answers[l1]) && squash(q.answers[l1]) === squash(q.answers[l2])) {
            errors.push(`${w}: choice ${l1} and choice ${l2} are the same ("${q.answers[l1]}")`);
          }
        }
      }
      if (q.explanation !== null && !isNonEmptyText(q.explanation)) errors.push(`${w}: explanation line is empty`);
      const texts = [['question', q.question], ...Object.entries(q.answers).map(([l, t]) => [`choice ${l}`, t]), ['explanation', q.explanation]];
      for (const [label, t] of texts) {
        if (!isText(t)) continue;
        for (const mk of findMarkers(t)) {
          if (!MARKERS.includes(mk)) errors.push(`${w}: ${label} holds "${mk}", which is not one of the markers ${MARKERS.join(' ')}`);
          else if (label === 'choice a') errors.push(`${w}: choice a holds "${mk}"; the answer line shows choice a without personalisation`);
          else if (label === 'explanation' && RANDOM_MARKERS.includes(mk)) {
            errors.push(`${w}: explanation holds "${mk}", which is drawn again for the explanation and may differ from the question`);
          }
        }
      }
      if (file.checks?.has(q.id)) {
        let expected;
        try {
          expected = file.solve ? String(file.solve(file.checks.get(q.id))) : undefined;
        } catch (err) {
          expected = `(check failed: ${err.message})`;
        }
        if (expected === undefined) errors.push(`${w}: carries a check but its generator has no solve()`);
        else if (squash(expected) !== squash(q.answers.a ?? '')) errors.push(`${w}: choice a is "${q.answers.a}" but the independent check gives "${expected}"`);
      }
      if (q.img !== null) {
        if (!model.images.has(q.img)) errors.push(`${w}: image "${q.img}" is not in content/images`);
        usedImages.add(q.img);
      }
      checked.push(q);
    }

    for (const num of served) {
      const c = classByNumber.get(num);
      if (!c) continue;
      const b = bucket(c.key, subject);
      if (topic) {
        const other = b.topicNames.get(topic.name);
        if (other) errors.push(`${where}: topic "${topic.name}" of ${c.key} ${subject} is already given by ${other}`);
        else b.topicNames.set(topic.name, where);
      }
      for (const q of checked) {
        const w = `${where}:${q.line}: question ${q.id}`;
        const otherId = b.ids.get(q.id);
        if (otherId) errors.push(`${w}: id ${q.id} is already used in ${c.key} ${subject} by ${otherId}`);
        else b.ids.set(q.id, `${where}:${q.line}`);
        const key2 = normalise(q.question);
        const otherText = b.texts.get(key2);
        if (otherText) errors.push(`${w}: same question text as ${otherText} (${c.key} ${subject})`);
        else b.texts.set(key2, `${where}:${q.line}`);
        b.questions.push({
          question_id: q.id,
          category,
          topic: topic ? topic.id : null,
          class: JSON.stringify(served),
          _class: c._key,
          subject: [subj.record.id, subject],
          topic_arr: topic ? [{ id: topic.id, name: topic.name }] : [],
          question: q.question,
          answers: { a: q.answers.a ?? null, b: q.answers.b ?? null, c: q.answers.c ?? null, d: q.answers.d ?? null },
          explanation: q.explanation,
          lang: subj.lang,
          img: q.img,
        });
      }
    }
  }

  // Every listed subject of every class has questions; nothing else does.
  for (const c of classByKey.values()) {
    for (const s of Array.isArray(c.mcq_subjects) ? c.mcq_subjects : []) {
      if (subjectByName.has(s) && !buckets.has(`${c.key}/${s}`)) {
        errors.push(`classes.json: ${c.key} (${c.name}) lists ${s} in mcq_subjects, but no topic file serves it`);
      }
    }
  }
  for (const [id, b] of buckets) {
    const [key, subject] = id.split('/');
    b.questions.sort((x, y) => Number(x.question_id) - Number(y.question_id));
    (model.questions[key] ??= {})[subject] = b.questions;
  }

  // Targets: the least number of questions of each class and subject ----------
  // Checked against the counts only when enforced (targets.json "enforce": true,
  // or the build's --require-targets), so that content can grow in steps.
  const targets = content.targets;
  if (targets !== undefined) {
    const where = 'targets.json';
    if (!isPlainObject(targets) || !isPlainObject(targets.targets) || typeof (targets.enforce ?? false) !== 'boolean') {
      errors.push(`${where}: expected {"enforce": true or false, "targets": {<class key>: {<subject>: <count>}}}`);
    } else {
      for (const k of Object.keys(targets)) if (!['enforce', 'targets'].includes(k)) errors.push(`${where}: unknown field "${k}"`);
      for (const [key, map] of Object.entries(targets.targets)) {
        const c = classByKey.get(key);
        if (!c) { errors.push(`${where}: "${key}" is not a class key (f1 to f12)`); continue; }
        if (!isPlainObject(map)) { errors.push(`${where}: ${key}: expected {<subject>: <count>}`); continue; }
        for (const [subject, n] of Object.entries(map)) {
          if (!Array.isArray(c.mcq_subjects) || !c.mcq_subjects.includes(subject)) { errors.push(`${where}: ${key}: ${subject} is not in the class's mcq_subjects`); continue; }
          if (!Number.isInteger(n) || n <= 0) { errors.push(`${where}: ${key} ${subject}: the target must be a positive whole number`); continue; }
          (model.targets[key] ??= {})[subject] = n;
        }
      }
      if (requireTargets || targets.enforce === true) {
        for (const [key, map] of Object.entries(model.targets)) {
          for (const [subject, n] of Object.entries(map)) {
            const have = model.questions[key]?.[subject]?.length ?? 0;
            if (have < n) errors.push(`${where}: ${key} (${classByKey.get(key).name}) ${subject} has ${have} question${have === 1 ? '' : 's'}, below its target of ${n}`);
          }
        }
      }
    }
  }

  // Essays and videos ---------------------------------------------------------
  for (const [kind, fields] of [['essays', ESSAY_FIELDS], ['videos', VIDEO_FIELDS]]) {
    for (const [key, map] of Object.entries(content[kind] ?? {})) {
      const where = `${kind}/${key}.json`;
      if (!classByKey.has(key)) { errors.push(`${where}: "${key}" is not a class key (f1 to f12)`); continue; }
      if (!isPlainObject(map)) { errors.push(`${where}: expected an object: subject name -> list of records`); continue; }
      for (const [subject, list] of Object.entries(map)) {
        if (!subjectByName.has(subject)) { errors.push(`${where}: "${subject}" is not a subject of subjects.json`); continue; }
        if (!Array.isArray(list) || list.length === 0) { errors.push(`${where}: ${subject} must hold a non-empty list`); continue; }
        list.forEach((rec, i) => {
          const w = `${where}: ${subject} record ${i + 1}`;
          checkShape(rec, Object.fromEntries(fields.map((f) => [f, f === 'img' ? 'image' : 'text'])), w, errors, model.images);
          if (kind === 'videos' && isText(rec?.link) && !/^[A-Za-z0-9_-]{11}$/.test(rec.link)) errors.push(`${w}: link must be an 11-character video id`);
          if (kind === 'essays' && isText(rec?.img)) usedImages.add(rec.img);
        });
      }
      model[kind][key] = map;
    }
  }

  // Reference lists -------------------------------------------------------------
  for (const list of REFERENCE_LISTS) {
    const items = content.reference?.[list];
    const where = `reference/${list}.json`;
    if (items === undefined) continue; // already reported as missing
    // Partners may be none at all: only real, verified partners are listed.
    if (!Array.isArray(items) || (items.length === 0 && list !== 'partners')) { errors.push(`${where}: expected a ${list === 'partners' ? '' : 'non-empty '}list`); continue; }
    const idField = REFERENCE_ID_FIELD[list];
    const seen = new Set();
    items.forEach((item, i) => {
      const w = `${where}: record ${i + 1}`;
      checkShape(item, REFERENCE_SHAPES[list], w, errors, model.images);
      if (idField && isText(item?.[idField])) {
        if (seen.has(item[idField])) errors.push(`${w}: ${idField} "${item[idField]}" used twice`);
        seen.add(item[idField]);
      }
    });
    model.reference[list] = items;
  }
  const partnerIds = new Set((model.reference.partners ?? []).map((p) => p?.id));
  for (const { key, partners } of model.profiles) {
    for (const id of Array.isArray(partners) ? partners : []) {
      if (!partnerIds.has(id)) errors.push(`classes.json: class ${key}: partner "${id}" is not in reference/partners.json`);
      else usedImages.add(model.reference.partners.find((p) => p.id === id).img);
    }
  }

  for (const name of model.images.keys()) if (!usedImages.has(name)) warnings.push(`images/${name}: not used by any record`);
  return { errors, warnings, model };
}

// ---------------------------------------------------------------------------
// Building
// ---------------------------------------------------------------------------

export class ContentError extends Error {
  constructor(errors) {
    super(`content has ${errors.length} error${errors.length === 1 ? '' : 's'}:\n${errors.map((e) => `  ${e}`).join('\n')}`);
    this.errors = errors;
  }
}

function imagesOf(bundle) {
  const names = new Set();
  for (const list of Object.values(bundle.assets_temp.mcqs)) for (const q of list) if (q.img) names.add(q.img);
  for (const kind of ['essays']) {
    const map = bundle.assets_temp[kind];
    if (isPlainObject(map)) for (const list of Object.values(map)) for (const r of list) if (r.img) names.add(r.img);
  }
  for (const p of bundle.assets_perm.partners) names.add(p.img);
  return [...names].sort();
}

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
        notes: [],
        structurals: [],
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

/** The text of db.js: one classic script defining the global constant `students`. */
export function renderDbJs(students) {
  const safe = (v) => JSON.stringify(v).replace(/\u2028/g, '\\u2028').replace(/\u2029/g, '\\u2029');
  const lines = [
    '// Content database: twelve class bundles, generated from content/ by',
    '// tools/content/build-db.mjs. Do not edit by hand; edit content/ and rebuild.',
    'const students = {',
  ];
  const keys = Object.keys(students);
  keys.forEach((k, i) => lines.push(`${JSON.stringify(k)}: ${safe(students[k])}${i < keys.length - 1 ? ',' : ''}`));
  lines.push('};', '');
  return lines.join('\n');
}

/**
 * A plain-text table of question counts per class and subject. Each subject
 * cell reads "count/target coverage%" (the share of questions with an
 * explanation); a count below its target is marked "*". Subjects without a
 * target show the count alone, and "-" when the class has no such subject.
 */
export function countTable(students, targets = {}) {
  const subjects = students[Object.keys(students)[0]].assets_temp.subjects.map((s) => s.name);
  const head = ['Class', ...subjects, 'All', 'Explained', 'Topics', 'Images', 'Partners'];
  const pct = (part, whole) => (whole ? `${Math.floor((100 * part) / whole)}%` : '-');
  const rows = [];
  const total = { perSubject: subjects.map(() => [0, 0]), all: 0, explained: 0, topics: 0, images: 0, partners: 0 };
  for (const [key, b] of Object.entries(students)) {
    const row = [`${key} ${b.user.name}`];
    let all = 0;
    let explained = 0;
    const topics = new Set();
    subjects.forEach((s, i) => {
      const list = b.assets_temp.mcqs[s];
      const target = targets[key]?.[s];
      if (!list) { row.push(target ? `0/${target}*` : '-'); return; }
      const withExpl = list.filter((q) => q.explanation !== null && q.explanation !== '').length;
      const count = target ? `${list.length}/${target}${list.length < target ? '*' : ''}` : String(list.length);
      row.push(`${count} ${pct(withExpl, list.length)}`);
      all += list.length;
      explained += withExpl;
      total.perSubject[i][0] += list.length;
      total.perSubject[i][1] += withExpl;
      for (const q of list) for (const t of q.topic_arr) topics.add(`${s}/${t.id}`);
    });
    row.push(String(all), pct(explained, all), String(topics.size), String(b.imgs.length), String(b.assets_perm.partners.length));
    total.all += all;
    total.explained += explained;
    total.topics += topics.size;
    total.images += b.imgs.length;
    total.partners += b.assets_perm.partners.length;
    rows.push(row);
  }
  rows.push(['Total', ...total.perSubject.map(([n, e]) => (n ? `${n} ${pct(e, n)}` : '-')), String(total.all),
    pct(total.explained, total.all), String(total.topics), String(total.images), String(total.partners)]);
  const widths = head.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
  const fmt = (r) => r.map((c, i) => (i === 0 ? c.padEnd(widths[i]) : c.padStart(widths[i]))).join('  ');
  return [
    fmt(head), fmt(widths.map((w) => '-'.repeat(w))), ...rows.map(fmt),
    '',
    'Each subject: questions/target and the share with an explanation; * = below target.',
  ].join('\n');
}

/** Bytes of `text` compressed with Brotli at quality 11 and a 16 MiB window. */
export function brotliSize(text) {
  return zlib.brotliCompressSync(Buffer.from(text), {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_LGWIN]: 24,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: Buffer.byteLength(text),
    },
  }).length;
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
