// MCQ evaluations in the real front-end: the subject list, the quiz chooser
// and the question sets it builds, the quiz with its clocks and marking,
// the result popup and the score records left in the store.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { newPage } from '../lib/chromium.mjs';
import { openApp, readStore, waitInPage } from '../lib/app.mjs';
import { learner, question } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';
import { carriedPassage } from '../../tools/content/lib/passages.mjs';
import * as reading from '../../tools/content/generators/anglais/reading-f6-to-f12.mjs';

const EVAL = '.page[data-name="evaluation-page"]';
const CHOOSER = '.popup-pexo.modal-in';
const RESULTS = '.popup-pexo-results';

// `n` questions of SVT numbered from `from`, all of one topic.
const many = (n, from, topic, extra = {}) => Array.from({ length: n }, (_, i) => question('1', 'SVT', String(from + i), topic, extra));
const T1 = { id: '1', name: 'Cells: The cell: membrane' };

async function openLearner({ user = {}, mcqs, store = {}, locale } = {}) {
  const me = learner('5', 'Seconde A', { user, assets_temp: mcqs ? { mcqs } : {} });
  const page = await openApp(browser, server, { clock: true, locale, store: { userData: me, users: [me], ...store } });
  page.setDefaultTimeout(10000);
  page.sounds = [];
  page.on('request', (r) => { if (/\/assets\/(good|bad)\.mp3$/.test(r.url())) page.sounds.push(r.url().split('/').pop()); });
  await page.clock.runFor(600);
  return page;
}

async function toSubjectList(page) {
  await page.click('.page-current a[href="/main-evaluation/"]');
  await page.locator('.page[data-name="main-evaluation-page"] .mcq-subject-list > *').first().waitFor({ state: 'attached' });
  await page.clock.runFor(1000);
  await page.locator('.page-current[data-name="main-evaluation-page"]').waitFor();
}

const subjectList = (page) => page.$eval('.page-current .mcq-subject-list', (el) => ({
  badges: [...el.querySelectorAll('.subject-badge')].map((b) => b.textContent),
  names: [...el.querySelectorAll('.subject-button')].map((b) => b.textContent),
  text: el.innerText.trim(),
}));

// Opens the evaluation page of `subject` from the subject list; the chooser is open.
async function openEvaluation(page, subject = 'SVT') {
  await toSubjectList(page);
  await page.click(`.page-current .subject-button >> text="${subject}"`);
  await page.locator(`${CHOOSER} .mcq-topic-list .topic-rows > *`).first().waitFor({ state: 'attached' });
  await page.clock.runFor(1000);
}

// Makes a choice; unless told not to, lets a second pass so that the page
// loader is gone (the clock has ticked once).
async function choose(page, selector, { shuffle = true, settle = true } = {}) {
  if (!shuffle) {
    await page.click(`${CHOOSER} .shuffle-option label.checkbox`);
    assert.equal(await page.isChecked(`${CHOOSER} .mcq-shuffle`), false);
  }
  await page.click(`${CHOOSER} ${selector}`);
  await page.locator(`${EVAL} .submit`).waitFor({ state: 'visible' });
  if (settle) await page.clock.runFor(1000);
}

// The questions as shown: id order, question text, choice texts, image before text.
const shownQuestions = (page) => page.$$eval(`${EVAL} .pexo-question`, (items) => items.map((li) => ({
  text: li.querySelector('.question-text').textContent,
  choices: [...li.querySelectorAll('.choice-text')].map((c) => c.textContent),
  imgFirst: li.querySelector('.question-body').firstElementChild.tagName === 'IMG',
  img: !!li.querySelector('.question-body img'),
})));

// Picks, for each question in turn, the choice with that text (null: none).
async function pick(page, texts) {
  for (const [i, text] of texts.entries()) {
    if (text == null) continue;
    await page.locator(`${EVAL} .pexo-question`).nth(i).locator('label.item-radio', { hasText: new RegExp(`^${text}$`) }).click();
  }
}

// Presses "Mark Now"; `now` dispatches the press even under the page loader
// (a quiz marked before its first tick).
async function markNow(page, { now = false } = {}) {
  if (now) await page.locator(`${EVAL} .submit`).dispatchEvent('click');
  else await page.click(`${EVAL} .submit`);
  await page.locator(`${RESULTS}.modal-in`).waitFor();
  await page.clock.runFor(200);
  await waitInPage(page, () => localforage.getItem('uquiz_count_5').then((n) => n != null));
  // Every list the marking writes (scores, mock exams, student entries).
  await page.evaluate(() => _pexo_quiz && _pexo_quiz.stored);
}

const scores = async (page) => (await readStore(page, 'uscore_status_5'))[0];
const clockText = (page) => page.textContent(`${EVAL} .pexo-ticker`);
const dialogs = (page) => page.$$eval('.dialog.modal-in .dialog-text', (ds) => ds.map((d) => d.textContent));

describe('subject list', () => {
  test('lists subjects in character-code order and filters them by a regular expression', async () => {
    const mcqs = { SVT: [], Anglais: [], ECM: [], Geographie: [], histoire: [] };
    const page = await openLearner({ mcqs });
    await toSubjectList(page);
    assert.deepEqual(await subjectList(page), {
      badges: ['ANG', 'ECM', 'GEO', 'SVT', 'HIS'], names: ['Anglais', 'ECM', 'Geographie', 'SVT', 'histoire'],
      text: 'ANG\nAnglais\nECM\nECM\nGEO\nGeographie\nSVT\nSVT\nHIS\nhistoire',
    });
    const cases = [['geo', ['Geographie']], ['(', ['Geographie']], ['^[eh]', ['ECM', 'histoire']], ['', ['Anglais', 'ECM', 'Geographie', 'SVT', 'histoire']],
      ['zzz', []]];
    for (const [typed, names] of cases) {
      await page.fill('.page-current input.search', typed);
      await page.press('.page-current input.search', 'End');
      const shown = await subjectList(page);
      assert.deepEqual(shown.names, names, typed);
      if (!names.length) assert.equal(shown.text, 'No Data');
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

describe('quiz chooser', () => {
  test('shows the mock-exam sections that have started exams of the subject', async () => {
    const past = '2026-03-02 09:59:00';
    const future = '2026-03-02 10:01:00';
    const exam = (id, start, subject = '1', extra = {}) => ({ id, subject, name: `Exam ${id}`, start_date: start, mcqs: '["101"]', ...extra });
    const visible = (page) => page.$eval(CHOOSER, (p) => Object.fromEntries(['country', 'school', 'teacher'].map((k) => {
      const el = p.querySelector(`.mcq-${k}-mock`);
      return [k, el.style.display === 'none' ? null : el.innerText.trim()];
    })));
    const cases = [
      { why: 'no exam lists at all', user: {}, shown: { country: null, school: null, teacher: '' } },
      { why: 'an empty teacher list', user: { teacher_exams: [] }, shown: { country: null, school: null, teacher: null } },
      {
        why: 'exams one minute after and before their start',
        user: {
          school_exams: [exam('7', past), exam('8', future)], school: [{ school_name: 'Lycée Joss' }],
          country_exams: [exam('3', past), exam('4', past, 2)], teacher_exams: [exam('5', future, 1, { tutor_id: '9' })],
        },
        shown: { country: 'Cameroun Mock\nExam 3:' + past, school: 'Lycée Joss Mock\nExam 7:' + past, teacher: null },
      },
      {
        why: 'started teacher exam, no names', user: { country_name: '', teacher_exams: [exam('5', past, '1', { tutor_id: '9' })], country_exams: [exam('3', past)] },
        shown: { country: 'Country Mock\nExam 3:' + past, school: null, teacher: 'Teacher Mock\nExam 5' },
      },
    ];
    for (const { why, user, shown } of cases) {
      const page = await openLearner({ user });
      await openEvaluation(page);
      assert.deepEqual(await visible(page), shown, why);
      await page.context().close();
    }
  });

  test('titles topics from their colon parts, lists categories, and searches topics as plain text', async () => {
    const mcqs = {
      SVT: [
        question('1', 'SVT', '1', { id: '1', name: 'Genetics: DNA: replication' }),
        question('1', 'SVT', '2', { id: '2', name: 'Ecology' }),
        question('1', 'SVT', '3', { id: '3', name: 'Cells (intro): Membranes' }),
        question('1', 'SVT', '4', T1, { topic_arr: null, category: 'BAC 2019' }),
        question('1', 'SVT', '5', T1, { topic_arr: null, category: 'BEPC 2018' }),
      ],
    };
    const page = await openLearner({ mcqs });
    await openEvaluation(page);
    const rows = () => page.$$eval(`${CHOOSER} .topic-rows li`, (lis) => lis.map((li) => [
      li.querySelector('.topic-title') ? li.querySelector('.topic-title').textContent : li.textContent,
      li.querySelector('.topic-subtitle') ? li.querySelector('.topic-subtitle').textContent : null]));
    assert.deepEqual(await rows(), [['Cells (intro)', ' Membranes'], ['Ecology', null], ['Genetics', ' DNA']]);
    assert.deepEqual(await page.$$eval(`${CHOOSER} .category-choice`, (bs) => bs.map((b) => b.textContent)), ['BAC 2019', 'BEPC 2018']);
    assert.equal(await page.textContent(`${CHOOSER} .mock-mode-choice`), 'Mock Mode : 50 MCQs');
    for (const [typed, shown] of [['dna', [['Genetics', ' DNA']]], ['(', [['Cells (intro)', ' Membranes']]], ['zz', [['No Data', null]]]]) {
      await page.fill(`${CHOOSER} .topic-search`, typed);
      await page.press(`${CHOOSER} .topic-search`, 'End');
      assert.deepEqual(await rows(), shown, typed);
    }
    // The whole name is the quiz's topic text.
    await page.fill(`${CHOOSER} .topic-search`, '');
    await page.press(`${CHOOSER} .topic-search`, 'End');
    await choose(page, '.topic-choice >> text=Genetics');
    assert.equal(await page.textContent(`${EVAL} .module-name`), 'Genetics: DNA: replication');
    assert.deepEqual((await shownQuestions(page)).map((q) => q.text), ['Question 1 of SVT?']);
    await page.context().close();
  });

  test('each choice builds its question set', async () => {
    const topicOf = { id: '2', name: 'Plants' };
    const ids = (qs) => qs.map((q) => q.text.match(/Question (\d+)/)[1]);
    const range = (a, n) => Array.from({ length: n }, (_, i) => String(a + i));
    const cases = [
      { why: '25 of a topic give the first 10', mcqs: many(25, 100, T1), sel: '.topic-choice', shuffle: false, want: range(100, 10) },
      { why: '7 of a topic give 7', mcqs: [...many(7, 200, topicOf), ...many(3, 300, T1)], sel: '.topic-choice >> text=Plants', shuffle: false, want: range(200, 7) },
      { why: 'a category gives all of it in subject order', mcqs: [...many(12, 400, T1, { topic_arr: null, category: 'BAC' }), ...many(2, 500, T1)], sel: '.category-choice', want: range(400, 12), clock: ' 0  :  59  :  59' },
      { why: 'a personalised mock', mcqs: [...many(3, 600, T1, { mock_category: 'M-5 a' }), ...many(2, 700, T1, { mock_category: 'M-4 b' })], sel: '.personal-mock-choice', want: range(600, 3), clock: ' 0  :  59  :  59' },
      { why: 'a school exam, unshuffled', user: { school_exams: [{ id: '7', subject: 1, name: 'Mock 1', start_date: '2026-01-01 08:00:00', mcqs: '["803","801","999"]' }] },
        mcqs: many(5, 800, T1), sel: '.mock-exam-choice', shuffle: false, want: ['801', '803'], clock: ' 0  :  59  :  59' },
    ];
    for (const { why, user, mcqs, sel, shuffle, want, clock } of cases) {
      const page = await openLearner({ user, mcqs: { SVT: mcqs } });
      await openEvaluation(page);
      if (why === 'a personalised mock') {
        assert.deepEqual(await page.$$eval(`${CHOOSER} .personal-mock-choice`, (bs) => bs.map((b) => b.textContent)), ['M-5 a'], why);
      }
      await choose(page, sel, { shuffle });
      assert.deepEqual(ids(await shownQuestions(page)), want, why);
      assert.equal(await clockText(page), clock || ' 0  :  0  :  1', why);
      await page.context().close();
    }
  });

  test('mock mode is always shuffled and capped by the profile\'s max', async () => {
    const page = await openLearner({ user: { max: '20' }, mcqs: { SVT: many(30, 100, T1) } });
    await openEvaluation(page);
    assert.equal(await page.textContent(`${CHOOSER} .mock-mode-choice`), 'Mock Mode : 20 MCQs');
    await choose(page, '.mock-mode-choice', { shuffle: false });
    const shown = (await shownQuestions(page)).map((q) => Number(q.text.match(/\d+/)[0]));
    assert.equal(shown.length, 20);
    assert.equal(new Set(shown).size, 20);
    assert.notDeepEqual(shown, [...shown].sort((a, b) => a - b));
    assert.equal(await page.textContent(`${EVAL} .module-name`), 'Mock Mode : 20 MCQs');
    await page.context().close();
  });

  test('a choice without questions starts no quiz and stores nothing', async () => {
    const cases = [
      { why: 'mock mode of a subject without questions', mcqs: { SVT: [] }, user: {}, sel: '.mock-mode-choice', locale: 'en-US',
        text: 'There are no questions for this choice yet. Please choose another one.' },
      { why: 'a school exam matching no question', mcqs: { SVT: many(2, 100, T1) }, locale: 'fr-FR',
        user: { school_exams: [{ id: '7', subject: '1', name: 'Mock 1', start_date: '2026-01-01 08:00:00', mcqs: '["9"]' }] },
        sel: '.mock-exam-choice', text: "Il n'y a pas encore de questions pour ce choix. Veuillez en choisir un autre." },
    ];
    for (const { why, mcqs, user, sel, text, locale } of cases) {
      const page = await openLearner({ user, mcqs, locale });
      await openEvaluation(page);
      await page.click(`${CHOOSER} ${sel}`);
      await page.clock.runFor(100);
      assert.deepEqual(await dialogs(page), [text], why);
      assert.equal(await page.isVisible(CHOOSER), true, why);
      await page.clock.runFor(3700 * 1000);
      assert.equal(await page.isVisible(`${EVAL} .submit`), false, why);
      assert.deepEqual(await readStore(page, 'uscore_status_5', 'uquiz_count_5', 'u_school_mock_5'), [null, null, null], why);
      await page.context().close();
    }
  });
});

describe('quiz engine', () => {
  test('shows choices in random order, "a" is right, unanswered is wrong without an answer letter', async () => {
    const qs = [...many(9, 100, T1), question('1', 'SVT', '200', T1, { answers: { a: 'Yes', b: 'No', c: null, d: null } })];
    const page = await openLearner({ mcqs: { SVT: qs } });
    await openEvaluation(page);
    await choose(page, '.topic-choice', { shuffle: false });
    const shown = await shownQuestions(page);
    assert.deepEqual(shown[9].choices.sort(), ['No', 'Yes']);
    const positions = shown.slice(0, 9).map((q, i) => q.choices.indexOf(`right ${100 + i}`));
    assert.ok(new Set(positions).size > 1, `right answer always at ${positions[0]}`);
    // Right on 1..7, wrong "b" on 8, 9 unanswered, 10 "No".
    await pick(page, [...range7(), 'wrong b 107', null, 'No']);
    await markNow(page);
    const [record] = await scores(page);
    assert.deepEqual(record.report.correct, ['100', '101', '102', '103', '104', '105', '106']);
    assert.deepEqual(record.report.wrong, [{ qn_id: '107', u_ans: 'b' }, { qn_id: '108' }, { qn_id: '200', u_ans: 'b' }]);
    assert.deepEqual(record.report.qns, [...Array.from({ length: 9 }, (_, i) => String(100 + i)), '200']);
    const colours = await page.$$eval(`${EVAL} .pexo-question`, (li) => li.map((l) => getComputedStyle(l).backgroundColor));
    assert.deepEqual(colours, [...Array(7).fill('rgb(211, 243, 211)'), ...Array(3).fill('rgb(246, 208, 209)')]);
    // Marked once: pressing again is not possible and nothing more is stored.
    assert.equal(await page.isVisible(`${EVAL} .submit`), false);
    await page.clock.runFor(5000);
    assert.equal((await scores(page)).length, 1);
    assert.equal((await readStore(page, 'uquiz_count_5'))[0], 1);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('answers, explanations, images and personalised texts', async () => {
    const qs = [
      question('1', 'SVT', '1', T1, { img: '1.png', category: 'BAC', topic_arr: null, explanation: 'Because <b>_town_</b>.' }),
      question('1', 'SVT', '2', T1, { category: 'BAC', topic_arr: null, explanation: '<p>x</p><p><br></p>', question: '_town_, _town_ in _country_; _name_ pays _currency_' }),
      question('1', 'SVT', '3', T1, { img: 'missing.png', category: 'BAC', topic_arr: null }),
    ];
    const page = await openLearner({ mcqs: { SVT: qs } });
    await openEvaluation(page);
    await choose(page, '.category-choice');
    const shown = await shownQuestions(page);
    assert.deepEqual(shown.map((q) => [q.img, q.imgFirst]), [[true, true], [false, false], [true, true]]);
    const text = shown[1].text;
    const m = text.match(/^(.+), (.+) in Cameroun; (.+) pays frs CFA$/);
    assert.ok(m, text);
    assert.equal(m[1], m[2]);
    assert.ok(['Bafoussam', ' Garoua', ' Bertoua', ' Kribi'].includes(m[1]), m[1]);
    assert.ok(['Awa', ' Paul', ' Ngono'].includes(m[3]), m[3]);
    assert.equal(await page.isVisible(`${EVAL} .answer-block`), false);
    await markNow(page);
    const answers = await page.$$eval(`${EVAL} .answer-block`, (bs) => bs.map((b) => [b.innerText.trim().split('\n')[0], b.querySelector('hr') !== null]));
    assert.deepEqual(answers.map((a) => a[1]), [true, false, true]);
    assert.match(answers[0][0], /^Ans: right 1$/);
    const links = await page.$eval(`${EVAL} .pexo-question .issue-report`, (r) => [getComputedStyle(r).display, ...[...r.querySelectorAll('a')].map((a) => a.getAttribute('href'))]);
    assert.deepEqual(links, ['flex',
      'https://api.whatsapp.com/send?phone=%2B237677000000&text=%22question%3A1%20Question%201%20of%20SVT%3F%22',
      'mailto:questions@pexo-zizurez.example?subject=%22subject%3A1%20Question%201%20of%20SVT%3F%22',
      'sms:677000000?body=%22subject%3A1%22']);
    // A topic quiz keeps images below the text.
    const page2 = await openLearner({ mcqs: { SVT: [question('1', 'SVT', '1', T1, { img: '1.png' })] } });
    await openEvaluation(page2);
    await choose(page2, '.topic-choice');
    assert.deepEqual((await shownQuestions(page2)).map((q) => [q.img, q.imgFirst]), [[true, false]]);
    await page.context().close();
    await page2.context().close();
  });

  test('a reading question drawn alone in a mock quiz shows its passage above it, within the window', async () => {
    // The shipped reading categories (70 questions on 7 passages) and five grammar questions; a mock
    // quiz of 12 draws at least seven reading questions, in a random order.
    const records = reading.topics().flatMap((t) => t.questions.map((q) => question('2', 'Anglais', String(q.id), undefined, {
      category: t.category, topic: null, topic_arr: [], lang: 'EN-us', question: q.question, explanation: q.explanation,
      answers: Object.fromEntries(['a', 'b', 'c', 'd'].map((l, i) => [l, q.answers[i] ?? null])),
    })));
    const grammar = Array.from({ length: 5 }, (_, i) => question('2', 'Anglais', String(900 + i), { id: '9', name: 'Grammar: Tenses' }));
    const byQuestion = new Map(records.map((r) => [carriedPassage(r.question).question, carriedPassage(r.question)]));
    const page = await openLearner({ user: { max: '12' }, mcqs: { Anglais: [...records, ...grammar] } });
    await openEvaluation(page, 'Anglais');
    assert.deepEqual(await page.$$eval(`${CHOOSER} .category-choice`, (bs) => bs.map((b) => b.textContent)),
      ['Argumentation et littérature', 'La Famille', 'Le Cameroun']);
    await choose(page, '.mock-mode-choice');
    const shown = await page.$$eval(`${EVAL} .pexo-question`, (items) => items.map((li) => {
      const text = li.querySelector('.question-text');
      const box = text.querySelector('.reading-passage');
      const rect = box && box.getBoundingClientRect();
      return {
        passage: box ? box.innerText.trim() : null,
        title: box && box.firstElementChild ? box.firstElementChild.textContent : null,
        question: (box ? text.textContent.slice(box.textContent.length) : text.textContent).trim(),
        fits: box ? rect.left >= 0 && rect.right <= window.innerWidth && box.scrollWidth <= box.clientWidth && rect.height > 0 : null,
        above: box ? text.firstElementChild === box : null,
      };
    }));
    assert.equal(shown.length, 12);
    const readingShown = shown.filter((s) => byQuestion.has(s.question));
    assert.ok(readingShown.length >= 7, `${readingShown.length} reading questions drawn`);
    for (const s of shown) {
      const source = byQuestion.get(s.question);
      if (!source) {
        assert.deepEqual([s.passage, s.question.startsWith('Question 90')], [null, true], s.question);
        continue;
      }
      assert.deepEqual({ title: s.title, passage: s.passage.replace(/\s+/g, ' '), above: s.above, fits: s.fits },
        { title: source.title, passage: `${source.title} ${source.text}`, above: true, fits: true }, s.question);
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('text size and speaking rate stay within their rules', async () => {
    const cases = [
      { stored: { fontSize: '200' }, action: '.font-add', alert: true, fontSize: '200', size: '200%' },
      { stored: {}, action: '.font-minus', alert: true, fontSize: null, size: '100%' },
      { stored: {}, action: '.font-add', alert: false, fontSize: '105', size: '105%' },
      { stored: { fontSize: '150' }, action: '.font-minus', alert: false, fontSize: '145', size: '145%' },
      { stored: {}, action: '.volume-add', alert: false, volSize: '0.6', size: '100%' },
      { stored: { volSize: '0.5' }, action: '.volume-minus', alert: false, volSize: '0.4', size: '100%' },
    ];
    for (const c of cases) {
      const page = await openLearner({ mcqs: { SVT: many(2, 1, T1) } });
      await page.evaluate((s) => { localStorage.clear(); for (const [k, v] of Object.entries(s)) localStorage.setItem(k, v); }, c.stored);
      await openEvaluation(page);
      await choose(page, '.topic-choice');
      await page.click(`${EVAL} .pexo-param-size > a`);
      await page.clock.runFor(500);
      await page.click(`${EVAL} .pexo-param-size ${c.action}`);
      await page.clock.runFor(100);
      const why = JSON.stringify(c);
      assert.deepEqual(await dialogs(page), c.alert ? ['You have reached the limit'] : [], why);
      const store = await page.evaluate(() => [localStorage.getItem('fontSize'), localStorage.getItem('volSize')]);
      if ('fontSize' in c) assert.equal(store[0], c.fontSize, why);
      if ('volSize' in c) assert.equal(store[1], c.volSize, why);
      assert.equal(await page.$eval(`${EVAL} .question-text`, (t) => t.style.fontSize || '100%'), c.size, why);
      await page.context().close();
    }
  });
});

function range7() {
  return Array.from({ length: 7 }, (_, i) => `right ${100 + i}`);
}

describe('clocks', () => {
  test('the count-up carries seconds and minutes at 60 and records the time shown', async () => {
    const page = await openLearner({ mcqs: { SVT: many(1, 1, T1) } });
    await openEvaluation(page);
    await choose(page, '.topic-choice', { settle: false });
    assert.equal(await clockText(page), 'TICKER');
    const steps = [[59000, ' 0  :  0  :  59'], [1000, ' 0  :  1  :  0'], [15000, ' 0  :  1  :  15'],
      [(3600 - 76) * 1000, ' 0  :  59  :  59'], [1000, ' 1  :  0  :  0']];
    for (const [ms, text] of steps) {
      await page.clock.runFor(ms);
      assert.equal(await clockText(page), text);
    }
    await markNow(page);
    assert.equal((await scores(page))[0].report.time, ' 1  :  0  :  0');
    await page.clock.runFor(5000);
    assert.equal(await clockText(page), ' 1  :  0  :  0');
    await page.context().close();
  });

  test('time taken, marked by hand or by the countdown', async () => {
    const cases = [
      { why: 'topic quiz before the first tick', sel: '.topic-choice', run: 0, time: ' 0  :  0  :  0' },
      { why: 'category quiz before the first tick', sel: '.category-choice', run: 0, time: '0 : 0 : 0' },
      { why: 'category quiz after two ticks', sel: '.category-choice', run: 2000, time: '0 : 0 : 2', clock: ' 0  :  59  :  58' },
      { why: 'category quiz after a minute', sel: '.category-choice', run: 60000, time: '0 : 1 : 0', clock: ' 0  :  59  :  0' },
      { why: 'countdown runs out', sel: '.category-choice', run: 3600 * 1000, time: '1 : 0 : 0', clock: ' 0  :  0  :  0', self: true },
    ];
    for (const c of cases) {
      const page = await openLearner({ mcqs: { SVT: many(2, 1, T1, { category: 'BAC' }) } });
      await openEvaluation(page);
      await choose(page, c.sel, { settle: false });
      if (c.run > 1000) {
        await page.clock.runFor(c.run - 1000);
        assert.equal(await page.isVisible(`${RESULTS}.modal-in`), false, c.why);
        await page.clock.runFor(1000);
      }
      if (c.clock) assert.equal(await clockText(page), c.clock, c.why);
      if (c.self) {
        await page.locator(`${RESULTS}.modal-in`).waitFor();
        await page.clock.runFor(200);
        await waitInPage(page, () => localforage.getItem('uscore_status_5'));
      } else {
        await markNow(page, { now: c.run === 0 });
      }
      const list = await scores(page);
      assert.equal(list.length, 1, c.why);
      assert.equal(list[0].report.time, c.time, c.why);
      assert.equal(await page.isVisible(`${EVAL} .submit`), false, c.why);
      assert.equal(await page.textContent(`${EVAL} .see-stats`), 'See My Stats', c.why);
      await page.context().close();
    }
  });

  test('leaving the page mid-quiz stops the clock and stores nothing', async () => {
    const page = await openLearner({ mcqs: { SVT: many(2, 1, T1, { category: 'BAC' }) } });
    await openEvaluation(page);
    await choose(page, '.category-choice');
    await page.clock.runFor(5000);
    await page.click(`${EVAL} .navbar .back`);
    await page.locator(EVAL).waitFor({ state: 'detached' });
    // The subject list is drawn again (from the store, which answers in real time).
    await page.locator('.page-current[data-name="main-evaluation-page"] .mcq-subject-list > *').first().waitFor({ state: 'attached' });
    await page.clock.runFor(3700 * 1000);
    assert.deepEqual(await readStore(page, 'uscore_status_5', 'uquiz_count_5'), [null, null]);
    // Back again: a new chooser, once nothing covers the list (the page
    // loader's timers run on the test clock, its fade in real time).
    const covered = () => page.evaluate(() => [...document.querySelectorAll('.preloader-backdrop')]
      .some((b) => getComputedStyle(b).visibility !== 'hidden'));
    await page.clock.runFor(1000);
    for (let i = 0; i < 40 && await covered(); i++) {
      await page.clock.runFor(500);
      await new Promise((r) => setTimeout(r, 100));
    }
    assert.equal(await covered(), false, 'the page loader has gone');
    await page.click(`.page-current .subject-button >> text="SVT"`);
    await page.locator(`${CHOOSER} .topic-rows > *`).first().waitFor({ state: 'attached' });
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

describe('score records', () => {
  test('grade, gauge, verdict and sound of the result popup', async () => {
    const cases = [
      { right: 7, of: 10, pct: '70.00', grade: 'B', colour: '#4caf50', heading: 'Great!', sound: 'good.mp3' },
      { right: 5, of: 10, pct: '50.00', grade: 'C', colour: '#2196f3', heading: 'Good!', sound: 'bad.mp3' },
      { right: 2, of: 3, pct: '66.67', grade: 'C', colour: '#2196f3', heading: 'Good!', sound: 'good.mp3' },
      { right: 9, of: 10, pct: '90.00', grade: 'A', colour: '#4caf50', heading: 'Excellent!', sound: 'good.mp3' },
      { right: 1, of: 3, pct: '33.33', grade: 'D', colour: '#f44336', heading: 'Not Good Enough!', sound: 'bad.mp3' },
      { right: 0, of: 3, pct: '0.00', grade: 'F', colour: '#f44336', heading: 'Not Good!', sound: 'bad.mp3' },
    ];
    for (const c of cases) {
      const page = await openLearner({ mcqs: { SVT: many(c.of, 100, T1) } });
      await openEvaluation(page);
      await choose(page, '.topic-choice', { shuffle: false });
      await pick(page, Array.from({ length: c.right }, (_, i) => `right ${100 + i}`));
      await markNow(page);
      const shown = await page.$eval(RESULTS, (p) => ({
        texts: [...p.querySelectorAll('.pexo-gauge text')].map((t) => [t.textContent, t.getAttribute('fill')]),
        heading: p.querySelector('.verdict-heading').textContent,
        title: p.querySelector('.popup-title').textContent,
      }));
      assert.deepEqual(shown, { texts: [[c.grade, c.colour], [`${c.pct} %`, shown.texts[1][1]]], heading: c.heading, title: 'CONGRATULATIONS!' }, c.pct);
      await page.waitForFunction((n) => n > 0, page.sounds.length);
      assert.deepEqual(page.sounds, [c.sound], c.pct);
      const [record] = await scores(page);
      assert.equal(record.report.percentage, c.pct);
      await page.context().close();
    }
  });

  test('records are numbered, and a second attempt at a mock exam goes to the score list only', async () => {
    const exam = { id: '7', subject: '1', name: 'Mock 1', start_date: '2026-01-01 08:00:00', mcqs: '["1","2"]' };
    const old = Array.from({ length: 9 }, (_, i) => ({ _numerical_order: i + 1, subject: 'SVT', topic: 'x', report: { percentage: '10.00' } }));
    const cases = [
      { why: 'first quiz', store: {}, order: 1, mock: 1 },
      { why: 'tenth quiz, second attempt', store: { uscore_status_5: old, u_school_mock_5: [{ subject: 'SVT', topic: 'Mock 1' }] }, order: 10, mock: 1 },
      { why: 'another exam done before', store: { u_school_mock_5: [{ subject: 'SVT', topic: 'Mock 0' }] }, order: 1, mock: 2 },
      { why: 'a teacher exam', kind: 'teacher', store: {}, order: 1, mock: 1, tutor: '9' },
    ];
    for (const c of cases) {
      const kind = c.kind || 'school';
      const user = { [`${kind}_exams`]: [{ ...exam, ...(c.tutor ? { tutor_id: c.tutor } : {}) }] };
      const page = await openLearner({ user, mcqs: { SVT: many(2, 1, T1) }, store: c.store });
      await openEvaluation(page);
      await choose(page, '.mock-exam-choice', { shuffle: false });
      await pick(page, ['right 1']);
      await markNow(page);
      await page.clock.runFor(100);
      const [list, mocks, count] = await readStore(page, 'uscore_status_5', `u_${kind}_mock_5`, 'uquiz_count_5');
      const record = list[list.length - 1];
      assert.equal(record.tutor_id, c.tutor, c.why);
      assert.equal(list.length, c.order, c.why);
      assert.deepEqual([record._numerical_order, record.report._numerical_order, record.subject, record.topic, record.report.percentage, record.report.class],
        [c.order, c.order, 'SVT', 'Mock 1', '50.00', '5'], c.why);
      const start = new Date('2026-03-02T10:00:00').getTime();
      assert.ok(record._date > start && record._date < start + 10000, c.why);
      assert.equal(new Date(record.report.date).getTime(), record._date, c.why);
      assert.equal(mocks.length, c.mock, c.why);
      assert.equal(count, 1, c.why);
      // SEE YOUR RESULTS after a mock exam leaves the quiz.
      await page.click(`${RESULTS} .see-results`);
      await page.clock.runFor(1000);
      await page.locator(EVAL).waitFor({ state: 'detached' });
      assert.equal(await page.$eval('.page-current', (p) => p.dataset.name), 'index-page', c.why);
      await page.context().close();
    }
  });

  test('date and topic texts, and the subject summary', async () => {
    const page = await newPage(browser, { timezoneId: 'Africa/Douala' });
    await page.goto(server.url + '/license.txt');
    await page.addScriptTag({ url: '/assets/js/localforage.min.js' });
    const list = [['SVT', '40.00'], ['ECM', '80.00'], ['SVT', '60.00'], ['PCT', 'NaN']].map(([subject, percentage]) => ({ subject, report: { percentage } }));
    await page.evaluate(async (l) => {
      await localforage.clear();
      await localforage.setItem('userData', { _key: '5' });
      await localforage.setItem('uscore_status_5', l);
    }, list);
    await page.goto(server.url + '/');
    await page.waitForFunction(() => typeof pexoDateFormat === 'function');
    const out = await page.evaluate(async () => ({
      dates: [Date.UTC(2025, 2, 5, 8, 7), Date.UTC(2025, 11, 31, 23, 30), String(Date.UTC(2026, 9, 10, 11, 0))].map(pexoDateFormat),
      topics: ['Mock Mode : 50 MCQs', 'Cells: The cell: membrane', 'Ecology'].map(format_module_topic),
      stats: await _uscore_stats(),
    }));
    assert.deepEqual(out.dates, ['5/3/2025 | 9:7', '1/1/2026 | 0:30', '10/10/2026 | 12:0']);
    assert.deepEqual(out.topics, ['MOCK MODE <br> 50 MCQs', 'CELLS<br> The cell', 'ECOLOGY<br>']);
    assert.deepEqual(out.stats.slice(0, 2), [{ subj: 'SVT', mark: 50, frequency: 2 }, { subj: 'ECM', mark: 80, frequency: 1 }]);
    assert.equal(out.stats[2].subj, 'PCT');
    assert.ok(Number.isNaN(out.stats[2].mark));
    await page.context().close();
  });
});
