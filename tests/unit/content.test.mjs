// Content pipeline: the checks on content/ and the content database script it builds.
// Run with: node --test tests/unit/content.test.mjs

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';
import {
  GENERATORS, buildStudents, countTable, loadContent, renderDbJs, renderMarkdown, runGenerators, validateContent,
} from '../../tools/content/lib/index.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const CONTENT = path.join(ROOT, 'content');
const BUILD = path.join(ROOT, 'tools/content/build-db.mjs');

const fresh = () => loadContent(CONTENT);
const tmpDir = () => fs.mkdtempSync(path.join(os.tmpdir(), 'content-test-'));

// Runs db.js the way the start page does, as a classic script, and returns `students`
// (copied out of the script's realm so that deep comparisons see plain objects).
function runDbScript(text) {
  const context = vm.createContext({});
  new vm.Script(text, { filename: 'db.js' }).runInContext(context);
  return JSON.parse(vm.runInContext('JSON.stringify(students)', context));
}

// The Brotli figure takes half a minute at full size; one test asks for it.
function runBuild(...args) {
  const quick = args.includes('--with-compressed-size') ? [] : ['--no-compressed-size'];
  return spawnSync(process.execPath, [BUILD, ...args.filter((a) => a !== '--with-compressed-size'), ...quick], { encoding: 'utf8' });
}

// ---------------------------------------------------------------------------
// Helpers for broken fixtures: small edits of a freshly loaded copy of content/.
// ---------------------------------------------------------------------------

const SVT1 = 'f1/SVT/caracteristiques-des-etres-vivants.txt';

function edit(content, file, from, to) {
  const topic = content.topics.find((t) => t.path === `questions/${file}`);
  assert.ok(topic && topic.text.includes(from), `fixture: ${file} should contain ${JSON.stringify(from)}`);
  topic.text = topic.text.replace(from, to);
}

function addTopic(content, file, text) {
  content.topics.push({ path: `questions/${file}`, text });
}

// Rewrites a question of the generated English reading category "La Famille".
function editReading(content, pattern, to) {
  const topic = content.topics.find((t) => t.path === 'questions/f6/Anglais/la-famille.txt');
  assert.ok(topic && pattern.test(topic.text), `fixture: la-famille.txt should match ${pattern}`);
  topic.text = topic.text.replace(pattern, to);
}

const ONE_QUESTION = (id, question) => `${id}. ${question}\na) Oui\nb) Non\n`;
// A full topic body: ten questions numbered from `id`, the first one asking `question`.
const TEN_QUESTIONS = (id, question) => Array.from({ length: 10 }, (_, i) => ONE_QUESTION(id + i, i ? `Question d’essai ${i} ?` : question)).join('\n');
const PARTNER = {
  id: '1', name: 'Partenaire', category: 'Soutien', text: '<p>Texte</p>', lang: 'fr-FR', number: '["+237600000000"]',
  img: 'ordinateur.svg', website: '', location: 'Yaoundé',
};
const fullTopic = (c) => c.topics.find((t) => t.path === `questions/${SVT1}`);
// A generated topic of ten sums whose solver adds the operands again on its own.
function sumGenerator({ wrongKeyAt = -1, count = 10 } = {}) {
  const questions = Array.from({ length: count }, (_, i) => {
    const x = i + 3;
    return {
      question: `Combien font ${x} + ${x + 10} ?`,
      answers: [String(2 * x + 10 + (i === wrongKeyAt ? 1 : 0)), String(2 * x + 11), String(2 * x)],
      explanation: `${x} + ${x + 10} = ${2 * x + 10}.`,
      figure: i === 0 ? { name: 'gen-sum.svg', svg: '<svg xmlns="http://www.w3.org/2000/svg"/>' } : undefined,
      check: { x, y: x + 10 },
    };
  });
  return {
    name: 'generators/sums.mjs',
    module: {
      subject: 'Mathematique',
      topics: () => [{ class: 'f4', file: 'gen-sums', id: 4990, topic: 'Nombres: Sommes', questions }],
      solve: ({ x, y }) => String(x + y),
    },
  };
}
const withGenerated = (c, gen) => {
  const extra = runGenerators([gen]);
  c.topics.push(...extra.topics);
  c.images.push(...extra.images);
};

// A revision sheet that meets every rule: a header, a sheet of `words` words
// (a table, a list, a quote and a picture among them) and `questions` open questions.
const COLD_WAR = 'f7/Histoire/la-guerre-froide.md';
function sheet({ id = '71', topic = 'Relations internationales: La guerre froide', img = 'drapeau-cameroun.svg', words = 320, questions = 3 } = {}) {
  const filler = Array.from({ length: words - 13 }, (_, i) => `mot${i}`).join(' ');
  const qs = Array.from({ length: questions }, (_, i) => `Q: Question ${i + 1} ?\nR: Réponse ${i + 1}, avec **le mot clé**.`);
  return [`topic-id: ${id}`, `topic: ${topic}`, ...(img ? [`img: ${img}`] : []), '',
    '## Fiche', '', '### L’essentiel', `Un *paragraphe* : ${filler}.`, '',
    '| Date | Fait |', '|---|---|', '| 1947 | Début |', '', '- **Terme** : sens.', '',
    '![Le drapeau du Cameroun](drapeau-cameroun.svg)', '', '> **À retenir** : une phrase.', '',
    '## Questions', '', qs.join('\n\n'), ''].join('\n');
}
// Puts a sheet at `file`, in place of the shipped one there.
const addSheet = (c, file, text = sheet()) => {
  c.sheets = c.sheets.filter((s) => s.path !== `revision/${file}`).concat([{ path: `revision/${file}`, text }]);
};
const dropSheet = (c, file) => { c.sheets = c.sheets.filter((s) => s.path !== `revision/${file}`); };

const BROKEN = [
  ['a profile field is missing', (c) => { delete c.classes.profile.currency; },
    /^classes\.json: profile: missing field "currency"$/],
  ['a profile value is not text', (c) => { c.classes.profile.max = 50; },
    /^classes\.json: profile: field "max" must be text$/],
  ['a personalisation list has the wrong size', (c) => { c.classes.profile.pub_town = 'Bafoussam, Garoua'; },
    /^classes\.json: profile: pub_town must hold 4 names/],
  ['the classes are not listed f1 to f12', (c) => { c.classes.classes.reverse(); },
    /^classes\.json: class 1: key must be "f1"/],
  ['a class lists its subjects out of order', (c) => { c.classes.classes[0].mcq_subjects.reverse(); },
    /^classes\.json: class 1: mcq_subjects must follow the subject order SVT, Anglais, Physique/],
  ['a class names an unknown partner', (c) => { c.classes.classes[0].partners = ['9']; },
    /^classes\.json: class f1: partner "9" is not in reference\/partners\.json$/],
  ['a subject record misses a field', (c) => { delete c.subjects[0].record.admin_pub; },
    /^subjects\.json: subject "SVT": missing field "admin_pub"$/],
  ['subject_id differs from id', (c) => { c.subjects[1].record.subject_id = '3'; },
    /^subjects\.json: subject "Anglais": subject_id must equal id$/],
  ['a server table name uses another subject word', (c) => { c.subjects[0].record.subject_mcqs = 'z_svt_mcqs_tbl'; },
    /^subjects\.json: subject "SVT": subject_mcqs must be "z_<subject word>_mcqs_tbl"/],
  ['a topic is not named "Theme: Sub-topic"',
    (c) => edit(c, SVT1, 'topic: Le vivant: Caractéristiques', 'topic: Caractéristiques'),
    /^questions\/f1\/SVT\/caracteristiques-des-etres-vivants\.txt:2: topic must be named "Theme: Sub-topic"/],
  ['a topic id is used twice in a subject',
    (c) => addTopic(c, 'f2/SVT/essai.txt', `id: 11\ntopic: Essai: Doublon\n\n${TEN_QUESTIONS(2901, 'Question d’essai ?')}`),
    /^questions\/f2\/SVT\/essai\.txt:1: topic id 11 is already used by questions\/f1\/SVT\/caracteristiques/],
  ['question ids do not increase through a file',
    (c) => edit(c, SVT1, '1102. Quelle est', '1100. Quelle est'),
    /caracteristiques-des-etres-vivants\.txt:\d+: question 1100: ids must increase through the file \(previous 1101\)$/],
  ['a question id is used twice in a class subject',
    (c) => addTopic(c, 'f1/SVT/essai.txt', `id: 19\ntopic: Essai: Doublon\n\n${TEN_QUESTIONS(1105, 'Question d’essai ?')}`),
    /^questions\/f1\/SVT\/essai\.txt:4: question 1105: id 1105 is already used in f1 SVT by questions\/f1\/SVT\/caracteristiques/],
  ['choice a is missing',
    (c) => edit(c, SVT1, 'a) Un champignon\n', ''),
    /question 1101: choice a \(the right answer\) is missing$/],
  ['choice a is repeated as another choice',
    (c) => edit(c, SVT1, "c) L'eau\n", 'c) Un  champignon\n'),
    /question 1101: choice a and choice c are the same \("Un champignon"\)$/],
  ['choice d comes without choice c',
    (c) => edit(c, SVT1, "c) L'eau\n", ''),
    /question 1101: choice d needs a choice c$/],
  ['two questions of a class subject share their text',
    (c) => addTopic(c, 'f1/SVT/essai.txt', `id: 19\ntopic: Essai: Doublon\n\n${TEN_QUESTIONS(1901, 'Quelle est la plus petite unité de TOUT être vivant ?')}`),
    /^questions\/f1\/SVT\/essai\.txt:4: question 1901: same question text as questions\/f1\/SVT\/caracteristiques-des-etres-vivants\.txt:\d+ \(f1 SVT\)$/],
  ['a question names an image that is not in images/',
    (c) => edit(c, SVT1, 'img: cellule-animale.svg', 'img: cellule.svg'),
    /question 1103: image "cellule\.svg" is not in content\/images$/],
  ['a text holds an unknown personalisation marker',
    (c) => edit(c, SVT1, '1101. Lequel', '1101. À _village_, lequel'),
    /question 1101: question holds "_village_", which is not one of the markers _name_ _country_ _region_ _shop_ _city_ _town_ _currency_$/],
  ['the right answer holds a marker',
    (c) => edit(c, SVT1, 'a) Un champignon', 'a) Un champignon de _town_'),
    /question 1101: choice a holds "_town_"; the answer line shows choice a without personalisation$/],
  ['an explanation holds a marker drawn at random',
    (c) => edit(c, 'f1/Mathematique/operations-sur-les-nombres-decimaux.txt', '> 3 × 250 = 750', '> _name_ paie 3 × 250 = 750'),
    /question 1109: explanation holds "_name_", which is drawn again for the explanation/],
  ['a question has a line the format does not know',
    (c) => edit(c, SVT1, 'd) Le vent\n', 'd) Le vent\n? indice\n'),
    /caracteristiques-des-etres-vivants\.txt:\d+: unexpected line in question 1101: "\? indice"/],
  ['a topic file sits under a subject its class does not have',
    (c) => addTopic(c, 'f1/Physique/essai.txt', `id: 19\ntopic: Essai: Physique\n\n${TEN_QUESTIONS(1901, 'Question d’essai ?')}`),
    /^questions\/f1\/Physique\/essai\.txt: class f1 \(Sixième\) has no Physique in its mcq_subjects$/],
  ['a class lists a subject that no topic serves',
    (c) => { c.topics = c.topics.filter((t) => !t.path.startsWith('questions/f1/ECM/')); },
    /^classes\.json: f1 \(Sixième\) lists ECM in mcq_subjects, but no topic file serves it$/],
  ['a shared topic leaves out the class of its folder',
    (c) => edit(c, 'f7/Histoire/la-guerre-froide.txt', 'classes: 7, 8, 9', 'classes: 8, 9'),
    /^questions\/f7\/Histoire\/la-guerre-froide\.txt:3: classes must include 7, the class of the folder$/],
  ['a reference record misses a field', (c) => { delete c.reference.tips[0].status; },
    /^reference\/tips\.json: record 1: missing field "status"$/],
  ['partner phone numbers are not a JSON list', (c) => { c.reference.partners.push({ ...PARTNER, number: '+237600000000' }); },
    /^reference\/partners\.json: record 1: field "number" must be text holding a JSON list of texts$/],
  ['a video link is not a video id',
    (c) => { c.videos.f4 = { Informatique: [{ id: '1', title: 'Le clavier', topic: 'Matériel: Le clavier', link: 'clavier' }] }; },
    /^videos\/f4\.json: Informatique record 1: link must be an 11-character video id$/],
  ['a subject’s questions are not in the language of that subject', (c) => { c.subjects.find((s) => s.record.name === 'ECM').lang = 'FR-fr'; },
    /^subjects\.json: subject "ECM": lang must be "fr-FR" for ECM, found "FR-fr"$/],
  ['English questions are marked as French', (c) => { c.subjects.find((s) => s.record.name === 'Anglais').lang = 'fr-FR'; },
    /^subjects\.json: subject "Anglais": lang must be "EN-us" for Anglais, found "fr-FR"$/],
  ['a question points at a figure it does not carry',
    (c) => edit(c, SVT1, '1102. Quelle est la plus petite unité de tout être vivant ?', '1102. Quelle est la plus petite unité de tout être vivant (figure) ?'),
    /caracteristiques-des-etres-vivants\.txt:11: question 1102: the question refers to a figure but carries none \(img:\)$/],
  ['a topic has fewer than ten questions',
    (c) => { fullTopic(c).text = fullTopic(c).text.split(/\n(?=1110\. )/)[0]; },
    /^questions\/f1\/SVT\/caracteristiques-des-etres-vivants\.txt: 9 questions; a topic needs at least 10$/],
  ['a category has fewer than ten questions',
    (c) => addTopic(c, 'f6/Anglais/reading.txt', `category: Reading\n\n${ONE_QUESTION(6901, 'Is this a test?')}`),
    /^questions\/f6\/Anglais\/reading\.txt: 1 question; a category needs at least 10$/],
  ['a question of a reading category does not carry its passage',
    (c) => editReading(c, /^2\. <blockquote class="reading-passage">.*?<\/blockquote>/m, '2. Text "The Fon family": '),
    /reading-f6-to-f12\.mjs: questions\/f6\/Anglais\/la-famille\.txt:\d+: question 2: a question of the reading category "La Famille" carries no passage/],
  ['a reading question carries a shortened copy of its passage',
    (c) => editReading(c, /^(3\. <blockquote class="reading-passage"><b>The Fon family<\/b><br>.*?) Every Sunday[^<]*/m, '$1'),
    /la-famille\.txt:\d+: question 3: the passage "The Fon family" differs from the one carried by .*la-famille\.txt:\d+: question 1$/],
  ['a reading question names a text other than the one it carries',
    (c) => editReading(c, /^(4\. <blockquote class="reading-passage">.*?<\/blockquote>)/m, '$1Text "A letter from Garoua": '),
    /la-famille\.txt:\d+: question 4: the question names the text "A letter from Garoua" but carries "The Fon family"$/],
  ['two choices differ only by markup and blanks',
    (c) => edit(c, SVT1, "c) L'eau\n", 'c) <b>Un</b> champignon \n'),
    /question 1101: choice a and choice c are the same \("Un champignon"\)$/],
  ['a generated key differs from its independent check',
    (c) => withGenerated(c, sumGenerator({ wrongKeyAt: 1 })),
    /^generators\/sums\.mjs: questions\/f4\/Mathematique\/gen-sums\.txt:\d+: question 499002: choice a is "19" but the independent check gives "18"$/],
  ['a class subject is below its target while targets are enforced',
    (c) => { c.targets.enforce = true; c.targets.targets.f1.SVT = 99999; },
    /^targets\.json: f1 \(Sixième\) SVT has \d+ questions?, below its target of 99999$/],
  ['a target names a subject the class does not have',
    (c) => { c.targets.targets.f1.Physique = 100; },
    /^targets\.json: f1: Physique is not in the class's mcq_subjects$/],
  ['an SVG picture repeats an attribute (malformed, it would not show)',
    (c) => { c.images.push({ name: 'double.svg', bytes: Buffer.from('<svg xmlns="http://www.w3.org/2000/svg"><line x1="0" stroke="#000" stroke="red"/></svg>') }); },
    /^images\/double\.svg: attribute "stroke" given twice in <line x1="0" stroke="#000" stroke="red"/],
  ['a sheet names a topic its subject does not have',
    (c) => addSheet(c, COLD_WAR, sheet({ id: '7999' })),
    /^revision\/f7\/Histoire\/la-guerre-froide\.md:1: Histoire has no topic 7999$/],
  ['a sheet gives its topic another name',
    (c) => addSheet(c, COLD_WAR, sheet({ topic: 'Relations internationales: La guerre chaude' })),
    /^revision\/f7\/Histoire\/la-guerre-froide\.md:2: topic must be "Relations internationales: La guerre froide", the name of Histoire topic 71/],
  ['a sheet lies away from its topic\'s questions',
    (c) => addSheet(c, 'f8/Histoire/guerre-froide.md'),
    /^revision\/f8\/Histoire\/guerre-froide\.md: Histoire topic 71 belongs in revision\/f7\/Histoire\/la-guerre-froide\.md/],
  ['a sheet has a section other than Fiche and Questions',
    (c) => addSheet(c, COLD_WAR, sheet().replace('## Questions', '## Exercices\n\n## Questions')),
    /^revision\/f7\/Histoire\/la-guerre-froide\.md:\d+: unexpected section "## Exercices"/],
  ['a sheet holds raw HTML',
    (c) => addSheet(c, COLD_WAR, sheet().replace('Un *paragraphe*', 'Un <script>alert(1)</script> paragraphe')),
    /^revision\/f7\/Histoire\/la-guerre-froide\.md:\d+: the sheet uses raw HTML \("<script>"\)/],
  ['a sheet holds a link',
    (c) => addSheet(c, COLD_WAR, sheet().replace('Un *paragraphe*', 'Un [paragraphe](https://example.org)')),
    /^revision\/f7\/Histoire\/la-guerre-froide\.md:\d+: the sheet uses a link/],
  ['a sheet holds a TeX formula',
    (c) => addSheet(c, COLD_WAR, sheet().replace('R: Réponse 2,', 'R: $v = d \\over t$,')),
    /^revision\/f7\/Histoire\/la-guerre-froide\.md:\d+: the answer holds "\$": write formulas in plain text/],
  ['a sheet uses * as a multiplication sign',
    (c) => addSheet(c, COLD_WAR, sheet().replace('| 1947 | Début |', '| 1947 | 2 * 3 |')),
    /^revision\/f7\/Histoire\/la-guerre-froide\.md:\d+: the sheet shows a "\*" once rendered/],
  ['a sheet has a heading deeper than ####',
    (c) => addSheet(c, COLD_WAR, sheet().replace('### L’essentiel', '##### L’essentiel')),
    /^revision\/f7\/Histoire\/la-guerre-froide\.md:\d+: the sheet has a level-5 heading/],
  ['a sheet names a picture that is not in images/',
    (c) => addSheet(c, COLD_WAR, sheet({ img: 'carte-1947.svg' })),
    /^revision\/f7\/Histoire\/la-guerre-froide\.md:3: picture "carte-1947\.svg" is not in content\/images$/],
  ['a sheet is too short',
    (c) => addSheet(c, COLD_WAR, sheet({ words: 120 })),
    /^revision\/f7\/Histoire\/la-guerre-froide\.md:\d+: the sheet has 12\d words; it needs 300 to 700$/],
  ['a sheet asks fewer than three questions',
    (c) => addSheet(c, COLD_WAR, sheet({ questions: 2 })),
    /^revision\/f7\/Histoire\/la-guerre-froide\.md: 2 questions; a sheet needs at least 3/],
  ['a sheet question has no model answer',
    (c) => addSheet(c, COLD_WAR, sheet().replace('R: Réponse 3, avec **le mot clé**.', '')),
    /^revision\/f7\/Histoire\/la-guerre-froide\.md:\d+: the question has no model answer/],
  ['a topic has two sheets',
    (c) => { addSheet(c, COLD_WAR); c.sheets.push({ path: `revision/${COLD_WAR}`, text: sheet() }); },
    /^revision\/f7\/Histoire\/la-guerre-froide\.md: Histoire topic 71 already has a sheet, revision\/f7\/Histoire\/la-guerre-froide\.md$/],
  ['a topic has no sheet while sheets are required',
    (c) => { dropSheet(c, COLD_WAR); c.targets.enforce_sheets = true; },
    /^revision\/f7\/Histoire\/la-guerre-froide\.md: missing: the sheet of Histoire topic 71/],
  ['an image has a type the app does not show',
    (c) => { c.images.push({ name: 'plan.gif', bytes: Buffer.from('GIF89a') }); },
    /^images\/plan\.gif: unsupported image type/],
];

// ---------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------

test('the content in content/ passes every check', () => {
  const { errors } = validateContent(fresh());
  assert.deepEqual(errors, []);
});

for (const [rule, breakIt, expected] of BROKEN) {
  test(`rejected: ${rule}`, () => {
    const content = fresh();
    breakIt(content);
    const { errors } = validateContent(content);
    assert.ok(errors.some((e) => expected.test(e)), `no error matches ${expected}; got:\n${errors.join('\n')}`);
    assert.throws(() => buildStudents(content), (err) => err.errors?.some((e) => expected.test(e)));
  });
}

test('a sheet becomes a note and its structural questions in every class its topic serves', () => {
  const content = fresh();
  addSheet(content, COLD_WAR, sheet({ questions: 4 }).replace('Q: Question 2 ?', 'Q: Question 2 :\n\n| A | B |\n|---|---|\n| 1 | 2 |\n\nQue montre ce tableau ?'));
  const { students: built } = buildStudents(content);
  for (const key of ['f7', 'f8', 'f9']) {
    const t = built[key].assets_temp;
    const note = t.notes.Histoire.find((n) => n.id === '71');
    assert.deepEqual(Object.keys(note), ['id', 'topic', 'img', 'subject', 'lang', 'text'], key);
    assert.deepEqual([note.topic, note.img, note.subject, note.lang],
      ['Relations internationales: La guerre froide', 'drapeau-cameroun.svg', 'Histoire', 'fr-FR'], key);
    assert.match(note.text, /^<h3>L’essentiel<\/h3><p>Un <em>paragraphe<\/em> : mot0 /);
    assert.match(note.text, /<div class="sheet-table"><table><thead><tr><th>Date<\/th><th>Fait<\/th><\/tr><\/thead>/);
    assert.match(note.text, /<img class="sheet-figure" data-img="drapeau-cameroun\.svg" alt="Le drapeau du Cameroun">/);
    assert.match(note.text, /<blockquote><p><strong>À retenir<\/strong> : une phrase\.<\/p><\/blockquote>$/);
    const open = t.structurals.Histoire.filter((q) => q.id.startsWith('71'));
    assert.deepEqual(open.map((q) => [q.id, Object.keys(q).join()]), ['7101', '7102', '7103', '7104'].map((id) => [id, 'id,content,response']));
    // One paragraph is shown inline; a question holding a table keeps its blocks.
    assert.equal(open[0].content, 'Question 1 ?');
    assert.match(open[1].content, /^<p>Question 2 :<\/p><div class="sheet-table"><table>/);
    assert.equal(open[0].response, '<p>Réponse 1, avec <strong>le mot clé</strong>.</p>');
    assert.ok(built[key].imgs.some((i) => i.name === 'drapeau-cameroun.svg'), key);
  }
  assert.ok(!built.f6.assets_temp.notes.Histoire?.some((n) => n.id === '71'));
});

test('inline code holds keyboard text as typed: a formula with $, * and ^, a query, a path', () => {
  const content = fresh();
  const text = sheet().replace('Un *paragraphe*', 'Un *paragraphe* où l\'on tape `=SOMME($A$1:A5)*2^3`, `SELECT * FROM eleve_notes` et `C:\\Users`');
  addSheet(content, COLD_WAR, text);
  const { errors } = validateContent(content);
  assert.deepEqual(errors.filter((e) => e.includes('la-guerre-froide')), []);
  const note = buildStudents(content).students.f7.assets_temp.notes.Histoire.find((n) => n.id === '71');
  assert.match(note.text, /<code>=SOMME\(\$A\$1:A5\)\*2\^3<\/code>, <code>SELECT \* FROM eleve_notes<\/code> et <code>C:\\Users<\/code>/);
});

test('an English sheet is read in English; raw HTML never reaches the note', () => {
  const content = fresh();
  const topic = content.topics.find((t) => t.path.startsWith('questions/f1/Anglais/'));
  const [, id] = /^id: (\d+)$/m.exec(topic.text);
  const [, name] = /^topic: (.*)$/m.exec(topic.text);
  const file = topic.path.replace(/^questions\//, '').replace(/\.txt$/, '.md');
  const text = sheet({ id, topic: name }).replace('Un *paragraphe*', 'Un <img src=x onerror=alert(1)> paragraphe');
  const { errors } = validateContent({ ...content, sheets: [{ path: `revision/${file}`, text }] });
  assert.ok(errors.some((e) => /the sheet uses raw HTML \("<img src=x onerror=alert\(1\)>"\)/.test(e)), errors.join('\n'));
  const { students: built } = buildStudents({ ...content, sheets: [{ path: `revision/${file}`, text: sheet({ id, topic: name }) }] });
  const note = built.f1.assets_temp.notes.Anglais[0];
  assert.deepEqual([note.id, note.lang], [id, 'en-US']);
  assert.deepEqual(renderMarkdown('a <b>b</b>').html, '<p>a &lt;b&gt;b&lt;/b&gt;</p>');
});

// (Not a reading category: "Le Cameroun" is one, and its questions carry their passages.)
test('a category file gives questions with a category and no topic', () => {
  const content = fresh();
  addTopic(content, 'f6/Anglais/true-or-false.txt',
    `category: True or false\nclasses: 6, 10\n\n6901. Cameroon has two official languages.\na) True\nb) False\n\n${TEN_QUESTIONS(6902, 'Is Yaoundé the capital?').replace(/^\d+\. .*\n.*\n.*\n\n/, '')}`);
  const { students } = buildStudents(content);
  for (const key of ['f6', 'f10']) {
    const q = students[key].assets_temp.mcqs.Anglais.find((r) => r.question_id === '6901');
    assert.deepEqual(
      { category: q.category, topic: q.topic, topic_arr: q.topic_arr, class: q.class, answers: q.answers },
      { category: 'True or false', topic: null, topic_arr: [], class: '["6","10"]', answers: { a: 'True', b: 'False', c: null, d: null } },
    );
  }
  assert.equal(students.f11.assets_temp.mcqs.Anglais.some((r) => r.question_id === '6901'), false);
});

// ---------------------------------------------------------------------------
// The command
// ---------------------------------------------------------------------------

test('the build writes the same bytes every time and prints the count table', () => {
  const dir = tmpDir();
  const first = runBuild('--out', path.join(dir, 'a', 'db.js'), '--with-compressed-size');
  const second = runBuild('--out', path.join(dir, 'b', 'db.js'));
  assert.equal(first.status, 0, first.stderr);
  assert.equal(second.status, 0, second.stderr);
  const a = fs.readFileSync(path.join(dir, 'a', 'db.js'));
  const b = fs.readFileSync(path.join(dir, 'b', 'db.js'));
  assert.ok(a.equals(b), 'two builds differ');
  assert.equal(a.toString('utf8'), renderDbJs(buildStudents(fresh()).students));
  assert.deepEqual(fs.readdirSync(path.join(dir, 'a')), ['db.js'], 'a temporary file was left behind');

  const students = runDbScript(a.toString('utf8'));
  assert.ok(first.stdout.includes(countTable(students, buildStudents(fresh()).targets)), first.stdout);
  const brotli = zlib.brotliCompressSync(a, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_LGWIN]: 24 } });
  assert.match(first.stdout, new RegExp(`Wrote .*db\\.js: ${a.length} bytes .* raw, ${brotli.length} bytes .* Brotli-compressed`));
  assert.equal(zlib.brotliDecompressSync(brotli).equals(a), true);
});

test('the count table gives each class subject its count, target and explained share', () => {
  const { students, targets } = buildStudents(fresh());
  const lines = countTable(students, targets).split('\n');
  const head = lines[0].split(/\s+/);
  assert.deepEqual(head, ['Class', 'SVT', 'Anglais', 'Physique', 'Chimie', 'Geographie', 'Informatique',
    'Mathematique', 'Histoire', 'PCT', 'ECM', 'All', 'Explained', 'Topics', 'Images', 'Partners']);
  const pct = (part, whole) => `${Math.floor((100 * part) / whole)}%`;
  for (const [key, bundle] of Object.entries(students)) {
    // Cells are right-aligned in columns at least two blanks apart.
    const cells = lines.find((l) => l.startsWith(`${key} `)).trim().split(/\s{2,}/).slice(1);
    const expected = head.slice(1, 11).map((s) => {
      const list = bundle.assets_temp.mcqs[s];
      const target = targets[key]?.[s];
      if (!list) return '-';
      const count = target ? `${list.length}/${target}${list.length < target ? '*' : ''}` : String(list.length);
      return `${count} ${pct(list.filter((q) => q.explanation !== null).length, list.length)}`;
    });
    const all = Object.values(bundle.assets_temp.mcqs).flat();
    assert.deepEqual(cells, [...expected, String(all.length), pct(all.filter((q) => q.explanation !== null).length, all.length),
      String(new Set(all.filter((q) => q.topic !== null).map((q) => `${q.subject[1]}/${q.topic}`)).size), String(bundle.imgs.length), String(bundle.assets_perm.partners.length)], key);
  }
  // Every subject of every class has a target, written into the cell.
  assert.deepEqual(Object.keys(targets), Object.keys(students));
  assert.equal(targets.f1.Mathematique, 97);
  assert.equal(targets.f8.Physique, 242);
});

test('a class subject below its target fails the build only when targets are required', () => {
  const dir = tmpDir();
  const content = path.join(dir, 'content');
  fs.cpSync(CONTENT, content, { recursive: true });
  const targetsFile = path.join(content, 'targets.json');
  const targets = JSON.parse(fs.readFileSync(targetsFile, 'utf8'));
  const have = buildStudents(fresh()).students.f5.assets_temp.mcqs.ECM.length;
  targets.targets.f5.ECM = have + 1;
  for (const [key, map] of Object.entries(targets.targets)) {
    for (const s of Object.keys(map)) if (!(key === 'f5' && s === 'ECM')) map[s] = 1;
  }
  const cases = [
    ['targets not enforced', false, [], 0],
    ['--require-targets', false, ['--require-targets'], 1],
    ['"enforce": true', true, [], 1],
  ];
  for (const [why, enforce, flags, status] of cases) {
    fs.writeFileSync(targetsFile, JSON.stringify({ ...targets, enforce }));
    const run = runBuild('--content', content, '--out', path.join(dir, 'db.js'), ...flags);
    assert.equal(run.status, status, `${why}: ${run.stderr}`);
    if (status) assert.match(run.stderr, new RegExp(`targets\\.json: f5 \\(Seconde A\\) ECM has ${have} questions, below its target of ${have + 1}`), why);
    else assert.match(run.stdout, new RegExp(`f5 Seconde A .* ${have}/${have + 1}\\* `), why);
  }
});

test('a failed build lists the problems and leaves the existing db.js alone', () => {
  const dir = tmpDir();
  const content = path.join(dir, 'content');
  fs.cpSync(CONTENT, content, { recursive: true });
  const file = path.join(content, 'questions', SVT1);
  fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replace("c) L'eau\n", 'c) Un champignon\n'));
  const out = path.join(dir, 'out');
  fs.mkdirSync(out);
  fs.writeFileSync(path.join(out, 'db.js'), 'OLD');

  const run = runBuild('--content', content, '--out', path.join(out, 'db.js'));
  assert.equal(run.status, 1);
  assert.match(run.stderr, /caracteristiques-des-etres-vivants\.txt:\d+: question 1101: choice a and choice c are the same/);
  assert.match(run.stderr, /nothing written/);
  assert.equal(run.stdout, '');
  assert.deepEqual(fs.readdirSync(out), ['db.js']);
  assert.equal(fs.readFileSync(path.join(out, 'db.js'), 'utf8'), 'OLD');
});

test('the build refuses to run without --out', () => {
  const run = runBuild();
  assert.equal(run.status, 2);
  assert.match(run.stderr, /--out is required\nusage: node tools\/content\/build-db\.mjs --out <path\/to\/db\.js>/);
});

// ---------------------------------------------------------------------------
// What db.js holds
// ---------------------------------------------------------------------------

const SUBJECT_ORDER = ['SVT', 'Anglais', 'Physique', 'Chimie', 'Geographie', 'Informatique', 'Mathematique', 'Histoire', 'PCT', 'ECM'];
const without = (...gone) => SUBJECT_ORDER.filter((s) => !gone.includes(s));
const CLASSES = [
  // key, _key, class name, subjects with questions (in this order)
  ['f1', '1', 'Sixième', without('Physique', 'Chimie', 'PCT')],
  ['f2', '2', 'Cinquième', without('Physique', 'Chimie', 'PCT')],
  ['f3', '3', 'Quatrième', without('Physique', 'Chimie')],
  ['f4', '4', 'Troisième', without('Physique', 'Chimie')],
  ['f5', '5', 'Seconde A', without('Physique', 'Chimie', 'PCT')],
  ['f6', '6', 'Première A', without('Physique', 'Chimie', 'PCT')],
  ['f7', '7', 'Terminale A', without('Physique', 'Chimie', 'PCT')],
  ['f8', '8', 'Terminale C', without('PCT')],
  ['f9', '9', 'Terminale D', without('PCT')],
  ['f10', '10', 'Première C', without('PCT')],
  ['f11', '11', 'Première D', without('PCT')],
  ['f12', '12', 'Seconde C', without('Geographie', 'PCT')],
];

const students = runDbScript(renderDbJs(buildStudents(fresh()).students));

test('db.js defines students with the twelve classes f1 to f12 in order', () => {
  assert.deepEqual(Object.keys(students), CLASSES.map((c) => c[0]));
  for (const bundle of Object.values(students)) {
    assert.deepEqual(Object.keys(bundle), ['_key', 'user', 'assets_temp', 'assets_perm', 'imgs']);
  }
});

for (const [key, _key, name, subjects] of CLASSES) {
  test(`${key} is ${name}: profile, subjects with questions and no partners`, () => {
    const bundle = students[key];
    assert.equal(bundle._key, _key);
    assert.deepEqual(
      { _key: bundle.user._key, name: bundle.user.name, class: bundle.user.class },
      { _key, name, class: _key },
    );
    assert.deepEqual(Object.keys(bundle.assets_temp.mcqs), subjects);
    assert.deepEqual(bundle.assets_perm.partners, []);
  });
}

test('every profile carries the same fixed values, all as text', () => {
  const fields = ['_key', 'name', 'email', 'number', 'class', 'subjects', 'class_memo', 'class_public', 'gender',
    'gender_public', 'system', 'system_public', 'max', 'country_name', 'zip', 'start', 'digits', 'contact',
    'currency', 'pub_name', 'pub_shop', 'pub_city', 'pub_town', 'pub_region'];
  const ids = ['1', '2', '3', '4', '5', '7', '8', '9', '10', '11', '12', '13', '14', '15', '16', '17'];
  const email = students.f1.user.email;
  const contact = students.f1.user.contact;
  for (const { user } of Object.values(students)) {
    assert.deepEqual(Object.keys(user), fields);
    assert.ok(Object.values(user).every((v) => typeof v === 'string'));
    assert.deepEqual(JSON.parse(user.subjects), ids);
    assert.deepEqual(
      {
        email: user.email, number: user.number, class_memo: user.class_memo, class_public: user.class_public,
        gender: user.gender, gender_public: user.gender_public, system: user.system, system_public: user.system_public,
        max: user.max, country_name: user.country_name, zip: user.zip, start: user.start, digits: user.digits,
        contact: user.contact, currency: user.currency,
      },
      {
        email, number: '', class_memo: '1722656159', class_public: 'Seconde A', gender: '1', gender_public: 'Male',
        system: '2', system_public: 'French Cameroun', max: '50', country_name: 'Cameroun', zip: '+237', start: '6',
        digits: '9', contact, currency: 'frs CFA',
      },
    );
    assert.match(user.contact, /^6\d{8}$/);
    assert.match(user.email, /^[^@\s]+@[^@\s]+\.[a-z]{2,}$/);
    assert.deepEqual(
      ['pub_name', 'pub_shop', 'pub_city', 'pub_town', 'pub_region'].map((k) => user[k].split(', ').length),
      [3, 2, 1, 4, 5],
    );
  }
});

test('every class lists the same ten subject records', () => {
  const expected = [
    ['1', 'SVT', 'biology'], ['2', 'Anglais', 'english'], ['4', 'Physique', 'physics'], ['7', 'Chimie', 'chemistry'],
    ['8', 'Geographie', 'geography'], ['10', 'Informatique', 'computer_science'], ['12', 'Mathematique', 'mathematics'],
    ['13', 'Histoire', 'history'], ['14', 'PCT', 'pct'], ['15', 'ECM', 'citizenship'],
  ];
  const subjects = students.f1.assets_temp.subjects;
  assert.deepEqual(subjects.map((s) => [s.id, s.name]), expected.map(([id, name]) => [id, name]));
  subjects.forEach((s, i) => {
    const word = expected[i][2];
    assert.deepEqual(s, {
      id: s.id, name: s.name, subject_id: s.id, subject_name: s.name,
      subject_topics: `z_${word}_topics_tbl`, subject_mcqs: `z_${word}_mcqs_tbl`, subject_notes: `z_${word}_notes_tbl`,
      subject_structural: `z_${word}_structural_tbl`, subject_essay: `z_${word}_essay_tbl`, subject_videos: `z_${word}_videos_tbl`,
      subject_forum: s.subject_forum, username: 'Admin', class_topic: '5', category: '0',
      admin_contact: s.admin_contact, admin_email: null, admin_portfolio: '', admin_pub: '0',
    });
    assert.match(s.admin_contact, /^\d{9}$/);
  });
  assert.equal(subjects.filter((s) => s.subject_forum !== '').length, 3);
  for (const bundle of Object.values(students)) assert.deepEqual(bundle.assets_temp.subjects, subjects);
});

test('class content: empty notices; notes and structurals by subject or empty; one essay in f1; no videos yet', () => {
  for (const [key, bundle] of Object.entries(students)) {
    const t = bundle.assets_temp;
    assert.deepEqual(Object.keys(t), ['subjects', 'notices', 'mcqs', 'notes', 'structurals', 'essays', 'videos']);
    assert.deepEqual([t.notices, t.videos], [[], []], key);
    // A class without revision sheets keeps empty lists; one with sheets has
    // both maps keyed by the same subjects, in the subject order.
    if (Array.isArray(t.notes)) assert.deepEqual([t.notes, t.structurals], [[], []], key);
    else {
      assert.deepEqual(Object.keys(t.structurals), Object.keys(t.notes), key);
      assert.deepEqual(Object.keys(t.notes), Object.keys(t.mcqs).filter((s) => s in t.notes), key);
    }
    if (key === 'f1') {
      assert.deepEqual(Object.keys(t.essays), ['Informatique']);
      assert.deepEqual(Object.keys(t.essays.Informatique[0]), ['id', 'lang', 'topic', 'subject', 'content', 'response', 'img']);
    } else {
      assert.deepEqual(t.essays, [], key);
    }
  }
});

test('question records: fields, ids in increasing order, language, class and images', () => {
  const fields = ['question_id', 'category', 'topic', 'class', '_class', 'subject', 'topic_arr', 'question', 'answers',
    'explanation', 'lang', 'img'];
  const lang = { SVT: 'fr-FR', ECM: 'fr-FR', Anglais: 'EN-us' };
  for (const [key, bundle] of Object.entries(students)) {
    const images = new Set(bundle.imgs.map((i) => i.name));
    for (const [subject, list] of Object.entries(bundle.assets_temp.mcqs)) {
      const record = bundle.assets_temp.subjects.find((s) => s.name === subject);
      const ids = list.map((q) => Number(q.question_id));
      assert.deepEqual(ids, [...new Set(ids)].sort((x, y) => x - y), `${key} ${subject}: ids not increasing`);
      for (const q of list) {
        const where = `${key} ${subject} ${q.question_id}`;
        assert.deepEqual(Object.keys(q), fields, where);
        assert.deepEqual(Object.keys(q.answers), ['a', 'b', 'c', 'd'], where);
        assert.deepEqual(q.subject, [record.id, subject], where);
        assert.equal(q._class, bundle._key, where);
        assert.ok(JSON.parse(q.class).includes(bundle._key), where);
        assert.equal(q.lang, lang[subject] ?? 'FR-fr', where);
        if (q.category !== null) {
          assert.deepEqual([q.topic, q.topic_arr], [null, []], where);
        } else {
          assert.deepEqual(q.topic_arr, [{ id: q.topic, name: q.topic_arr[0].name }], where);
          assert.match(q.topic_arr[0].name, /^[^:]+: \S/, where);
        }
        if (q.img !== null) assert.ok(images.has(q.img), `${where}: ${q.img} not in imgs`);
      }
    }
  }
});

test('most questions carry an explanation', () => {
  const all = Object.values(students).flatMap((b) => Object.values(b.assets_temp.mcqs).flat());
  const explained = all.filter((q) => q.explanation !== null).length;
  assert.ok(explained / all.length > 0.5, `${explained} of ${all.length} questions are explained`);
});

test('images are data addresses, listed once by name', () => {
  for (const [key, bundle] of Object.entries(students)) {
    const names = bundle.imgs.map((i) => i.name);
    assert.deepEqual(names, [...new Set(names)].sort(), key);
    for (const img of bundle.imgs) {
      assert.deepEqual(Object.keys(img), ['name', 'file']);
      assert.match(img.file, /^data:image\/(svg\+xml|jpg|png);base64,[A-Za-z0-9+/]+=*$/);
      assert.ok(img.file.length > 35);
    }
  }
});

test('reference content is the same in every class except the partners', () => {
  const { dictionary, tips, faqs, careers, professions } = students.f1.assets_perm;
  assert.deepEqual(Object.keys(students.f1.assets_perm), ['dictionary', 'tips', 'faqs', 'careers', 'professions', 'partners']);
  const perSubject = {};
  for (const d of dictionary) perSubject[d.subject] = (perSubject[d.subject] ?? 0) + 1;
  assert.deepEqual(Object.keys(perSubject).sort(), ['Chimie', 'Economie', 'Informatique']);
  assert.ok(perSubject.Chimie >= 10 && perSubject.Informatique >= 10 && perSubject.Economie >= 4, JSON.stringify(perSubject));
  assert.equal(new Set(dictionary.map((d) => d.word.toLowerCase())).size, dictionary.length, 'a dictionary word is listed twice');
  assert.deepEqual([tips.length, faqs.length, careers.length, professions.length], [7, 5, 11, 12]);
  assert.ok(tips.every((t) => t.status === '1') && faqs.every((f) => f.faq_status === '1'));
  // Institutions name their town; no contact is made up.
  for (const p of professions) {
    assert.ok(p.institutions.every((i) => i.name && i.town && i.contacts === ''), p.name);
    assert.ok(p.institutions.some((i) => i.name === p.institution), `${p.name}: its main institution is among its institutions`);
  }
  for (const bundle of Object.values(students)) {
    const { partners, ...rest } = bundle.assets_perm;
    assert.deepEqual(rest, { dictionary, tips, faqs, careers, professions });
  }
});

test('a partner chosen by a class is shipped to that class with its picture', () => {
  const content = fresh();
  const partner = {
    id: '1', name: 'Partenaire', category: 'Soutien', text: '<p>Texte</p>', lang: 'fr-FR', number: '[]',
    img: 'ordinateur.svg', website: '', location: 'Yaoundé',
  };
  content.reference.partners.push(partner);
  content.classes.classes[11].partners = ['1'];
  const { students } = buildStudents(content);
  assert.deepEqual(students.f12.assets_perm.partners, [partner]);
  assert.ok(students.f12.imgs.some((i) => i.name === 'ordinateur.svg'));
  assert.deepEqual(students.f11.assets_perm.partners, []);
});

// ---------------------------------------------------------------------------
// Generated topics
// ---------------------------------------------------------------------------

test('generated topics join the class bundle with ids, figures and checked keys', () => {
  const content = loadContent(CONTENT, { generators: [sumGenerator()] });
  // One small generator stands in for the shipped ones, so the classes are below their targets
  // and the sheets of generated topics have no topic.
  content.targets.enforce = false;
  content.sheets = [];
  const { students } = buildStudents(content);
  const got = students.f4.assets_temp.mcqs.Mathematique.filter((q) => q.topic === '4990');
  assert.deepEqual(got.slice(0, 3).map((q) => [q.question_id, q.answers.a, q.img]),
    [['499001', '16', 'gen-sum.svg'], ['499002', '18', null], ['499003', '20', null]]);
  assert.equal(got.length, 10);
  assert.ok(students.f4.imgs.some((i) => i.name === 'gen-sum.svg' && i.file.startsWith('data:image/svg+xml')));
});

test('a generated answer key that the independent check disagrees with is refused', () => {
  const content = loadContent(CONTENT, { generators: [sumGenerator({ wrongKeyAt: 1 })] });
  const { errors } = validateContent(content);
  assert.deepEqual(errors.filter((e) => /independent check/.test(e)).length, 1, errors.join('\n'));
  assert.match(errors.find((e) => /independent check/.test(e)), /generators\/sums\.mjs: .*question 499002: choice a is "19" but the independent check gives "18"/);
});

test('every generator module of the subject folders is shipped once, under a name that gives its classes', () => {
  const dir = path.join(ROOT, 'tools/content/generators');
  const onDisk = fs.readdirSync(dir, { withFileTypes: true })
    .filter((d) => d.isDirectory() && d.name !== 'kit')
    .flatMap((d) => fs.readdirSync(path.join(dir, d.name)).filter((f) => f.endsWith('.mjs') && !f.startsWith('_')).map((f) => `generators/${d.name}/${f}`))
    .sort();
  assert.deepEqual(GENERATORS.map((g) => g.name).sort(), onDisk);
  // <subject>/[<theme>-]<class keys>.mjs, where a run of three or more keys is written "fA-to-fB".
  const served = (t) => (t.classes ?? [Number(t.class.slice(1))]).map(Number);
  const keysOf = (nums) => {
    const sorted = [...new Set(nums)].sort((a, b) => a - b);
    const parts = [];
    for (let i = 0; i < sorted.length;) {
      let j = i;
      while (j + 1 < sorted.length && sorted[j + 1] === sorted[j] + 1) j++;
      if (j - i >= 2) parts.push(`f${sorted[i]}-to-f${sorted[j]}`);
      else for (let k = i; k <= j; k++) parts.push(`f${sorted[k]}`);
      i = j + 1;
    }
    return parts.join('-');
  };
  for (const { name, module: m } of GENERATORS) {
    const [, folder, base] = /^generators\/([a-z]+)\/(.+)\.mjs$/.exec(name);
    assert.equal(folder, m.subject.toLowerCase(), name);
    const keys = keysOf(m.topics().flatMap(served));
    assert.ok(base === keys || base.endsWith(`-${keys}`), `${name}: serves ${keys}`);
  }
});
