// Learning from mistakes in the real front-end: the notebook of mistakes,
// the daily review's schedule, topic mastery and the exam countdown, read
// from score records in the store, on a paused clock (2 March 2026, 10:00).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp, readStore, waitInPage } from '../lib/app.mjs';
import { learner, question } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';

const NOW = new Date('2026-03-02T10:00:00').getTime();
const DAY = 86400000;
const EVAL = '.page[data-name="evaluation-page"]';
const CHOOSER = '.popup-pexo.modal-in';

const TA = { id: '1', name: 'Cells: The cell' };
const TB = { id: '2', name: 'Plants: Photosynthesis' };
const TC = { id: '3', name: 'Health: Hygiene' };
// Ten SVT questions in each of three topics: 100-109, 200-209, 300-309.
const MCQS = [TA, TB, TC].flatMap((t, k) => Array.from({ length: 10 }, (_, i) => question('1', 'SVT', String((k + 1) * 100 + i), t)));

// A score record of SVT marked `daysAgo` days before NOW (fractions allowed):
// `right` ids answered right, `wrong` [id, choice] pairs (choice null: blank).
let order = 0;
function record(daysAgo, right, wrong = [], subject = 'SVT') {
  order += 1;
  return {
    _numerical_order: order, _date: NOW - daysAgo * DAY, subject, topic: 'Cells: The cell',
    report: {
      qns: [...right, ...wrong.map(([id]) => id)], correct: right,
      wrong: wrong.map(([id, u]) => (u ? { qn_id: id, u_ans: u } : { qn_id: id })),
      percentage: '50.00', time: '00:01:00',
    },
  };
}

async function open(store = {}, { locale, records = [] } = {}) {
  const me = learner('5', 'Seconde A', { assets_temp: { mcqs: { SVT: MCQS } } });
  const page = await openApp(browser, server, {
    clock: true, locale, store: { userData: me, users: [me], uscore_status_5: records, ...store },
  });
  page.setDefaultTimeout(10000);
  await page.clock.runFor(600);
  return page;
}

// Runs `fn` (the name of a page function) over records and arguments in the page.
const call = (page, fn, ...args) => page.evaluate(([f, a]) => {
  const out = window[f](...a);
  // Questions are shown by id.
  const ids = (v) => (Array.isArray(v) ? v.map((x) => (x && x.question ? { ...x, question: x.question.question_id } : x)) : v);
  return ids(out);
}, [fn, args]);

describe('the notebook and the review schedule', () => {
  test('a question enters the notebook when missed and leaves after right answers on two later days', async () => {
    const page = await open();
    // [history, in the notebook, the wrong choice kept]
    const CASES = [
      [[record(5, [], [['100', 'c']])], true, 'c'],
      [[record(5, [], [['100', null]])], true, undefined],
      // Two right answers on one day count once.
      [[record(5, [], [['100', 'c']]), record(4, ['100']), record(3.9, ['100'])], true, 'c'],
      [[record(5, [], [['100', 'c']]), record(4, ['100']), record(3, ['100'])], false],
      // A new mistake starts the count again.
      [[record(5, [], [['100', 'c']]), record(4, ['100']), record(3, [], [['100', 'd']]), record(2, ['100'])], true, 'd'],
      // Right only: never in the notebook.
      [[record(5, ['100'])], false],
      // Records are read in date order, whatever their order in the list.
      [[record(3, ['100']), record(4, ['100']), record(5, [], [['100', 'b']])], false],
    ];
    for (const [i, [history, inside, choice]] of CASES.entries()) {
      const notebook = await call(page, 'mistakes_notebook', history, 'SVT', MCQS);
      assert.deepEqual(notebook.map((n) => n.question), inside ? ['100'] : [], `case ${i}`);
      if (inside) assert.equal(notebook[0].wrong_answer, choice, `case ${i}`);
    }
    // Another subject's records stay out of it.
    assert.deepEqual(await call(page, 'mistakes_notebook', [record(1, [], [['100', 'b']], 'Histoire')], 'SVT', MCQS), []);
    await page.context().close();
  });

  test('what is due today, by box and by weak topic', async () => {
    const page = await open();
    // [history, due today] for question 100 (topic A, made weak or not by 300-309 of topic C never).
    const CASES = [
      ['missed yesterday', [record(1, [], [['100', 'b']])], true],
      ['missed today', [record(0, [], [['100', 'b']])], false],
      // Right one day after: box 1, due three days later.
      ['box 1, due yesterday', [record(5, [], [['100', 'b']]), record(4, ['100'])], true],
      ['box 1, due tomorrow', [record(5, [], [['100', 'b']]), record(2, ['100'])], false],
      // Right on two days: out of the notebook; topic A not weak: not scheduled.
      ['left the notebook', [record(9, [], [['100', 'b']]), record(8, ['100']), record(5, ['100', '101', '102'])], false],
    ];
    for (const [why, history, due] of CASES) {
      const review = await call(page, 'daily_review', history, 'SVT', MCQS, NOW);
      assert.equal(review.some((r) => r.question === '100'), due, why);
    }
    // A weak topic (three of four recent answers wrong): its question
    // answered right comes back a day later, those never answered at once,
    // after the notebook's.
    const weak = [record(3, ['200'], [['201', 'b'], ['202', 'c'], ['203', 'd']])];
    const review = await call(page, 'daily_review', weak, 'SVT', MCQS, NOW);
    assert.deepEqual(review.map((r) => [r.question, r.why]),
      [['201', 'notebook'], ['202', 'notebook'], ['203', 'notebook'], ['200', 'weak'],
        ...['204', '205', '206', '207', '208', '209'].map((id) => [id, 'weak'])]);
    await page.context().close();
  });

  test('a learner who skipped ten days gets the daily cap, oldest due first', async () => {
    const page = await open();
    // 30 questions missed 12 to 10 days ago, ten a day.
    const history = [0, 1, 2].map((k) => record(12 - k, [], MCQS.slice(k * 10, k * 10 + 10).map((q) => [q.question_id, 'b'])));
    const review = await call(page, 'daily_review', history, 'SVT', MCQS, NOW);
    assert.equal(review.length, 15);
    assert.deepEqual(review.map((r) => r.question), [...MCQS.slice(0, 15).map((q) => q.question_id)]);
    await page.context().close();
  });

  test('topic mastery and the weakest topics from a history', async () => {
    const page = await open();
    const history = [
      record(6, ['100'], [['101', 'b'], ['102', 'c']]),
      record(5, ['101', '200', '201', '202'], [['203', 'b']]),
      record(4, [], [['300', null]]),
    ];
    const mastery = await call(page, 'topic_mastery', history, 'SVT', MCQS);
    assert.deepEqual(
      Object.values(mastery).map((m) => [m.topic, m.questions, m.answered, m.mastered, m.share, m.recent.answers, m.recent.accuracy]),
      [
        ['Cells: The cell', 10, 3, 2, 20, 4, 50],
        ['Plants: Photosynthesis', 10, 4, 3, 30, 4, 75],
        ['Health: Hygiene', 10, 1, 0, 0, 1, 0],
      ]);
    assert.deepEqual((await call(page, 'weakest_topics', mastery, 5)).map((m) => m.topic),
      ['Health: Hygiene', 'Cells: The cell', 'Plants: Photosynthesis']);
    await page.context().close();
  });
});

describe('the exam countdown', () => {
  test('days left by the local calendar, across midnight, and a date in the past', async () => {
    const at = (text) => new Date(text).getTime();
    for (const [locale, CASES] of [
      ['en-US', [
        ['4', '2026-03-03', at('2026-03-02T23:59:00'), 'BEPC tomorrow: good luck!'],
        ['4', '2026-03-03', at('2026-03-03T00:00:00'), 'BEPC today: good luck!'],
        ['4', '2026-03-03', at('2026-03-04T00:00:00'), 'BEPC: the date has passed. Set the next one in Settings.'],
        ['10', '2026-06-10', NOW, 'Probatoire in 100 days'],
        ['5', '2026-03-12', NOW, 'End-of-year exams in 10 days'],
        ['9', '2026-02-30', NOW, ''],
        ['9', null, NOW, ''],
      ]],
      ['fr-FR', [
        ['9', '2026-06-10', at('2026-03-02T23:59:59'), 'Baccalauréat dans 100 jours'],
        ['9', '2026-06-10', at('2026-03-03T00:00:01'), 'Baccalauréat dans 99 jours'],
        ['1', '2026-03-03', NOW, "Examens de fin d'année demain : bon courage !"],
      ]],
    ]) {
      const page = await open({}, { locale });
      for (const [klass, date, now, text] of CASES) {
        assert.equal(await call(page, 'exam_countdown_text', klass, date, now), text, `${locale} ${klass} ${date} ${now}`);
      }
      await page.context().close();
    }
  });

  test('the date set in settings shows on the home page and is kept per learner', async () => {
    const page = await open();
    await page.evaluate(() => mainView.router.navigate('/settings/'));
    const SETTINGS = '.page-current[data-name="settings-page"]';
    await page.locator(`${SETTINGS} .exam-date-input`).waitFor();
    await page.clock.runFor(600);
    assert.equal(await page.textContent(`${SETTINGS} .exam-date-title`), 'MY EXAM: End-of-year exams');
    // The calendar opens on the present month: pick the 12th.
    await page.click(`${SETTINGS} .exam-date-input`);
    await page.locator('.calendar.modal-in').waitFor();
    await page.clock.runFor(500);
    await page.click('.calendar.modal-in .calendar-month-current .calendar-day[data-day="12"]');
    await waitInPage(page, () => localforage.getItem('exam_date_5'));
    assert.deepEqual(await readStore(page, 'exam_date_5', 'exam_date_6'), ['2026-03-12', null]);
    await page.clock.runFor(600);
    assert.equal(await page.textContent(`${SETTINGS} .exam-date-countdown`), 'End-of-year exams in 10 days');
    await page.evaluate(() => mainView.router.back());
    await page.clock.runFor(1000);
    await page.locator('.page-current .exam-countdown').waitFor({ state: 'visible' });
    assert.equal(await page.textContent('.page-current .exam-countdown'), 'End-of-year exams in 10 days');
    await page.context().close();
  });
});

describe('in the chooser, the quiz and the pages', () => {
  test('a missed question is in "My mistakes"; the quiz of mistakes is marked and recorded as a review', async () => {
    const page = await open({}, { records: [record(3, ['200', '201'], [['100', 'c'], ['101', null]])] });
    await page.evaluate(() => mainView.router.navigate('/evaluation/SVT/'));
    await page.locator(`${CHOOSER} .mistakes-choice`).waitFor();
    await page.clock.runFor(1000);
    assert.deepEqual(await page.$$eval(`${CHOOSER} .mcq-revision .chooser-button`, (bs) => bs.map((b) => b.textContent)),
      ["Today's review (2)", 'My mistakes (2)']);
    // Practised topics carry their mastery; the others nothing.
    assert.deepEqual(await page.$$eval(`${CHOOSER} .topic-choice`, (rows) => rows.map((r) => [r.getAttribute('data-topic'),
      r.querySelector('.mastery-text') && r.querySelector('.mastery-text').textContent,
      r.querySelector('.mastery-fill') && r.querySelector('.mastery-fill').style.width])),
    [['Cells: The cell', 'Mastered 0% · recent 0%', '0%'], ['Health: Hygiene', null, null], ['Plants: Photosynthesis', 'Mastered 20% · recent 100%', '20%']]);

    await page.click(`${CHOOSER} .mistakes-choice`);
    await page.locator(`${EVAL} .submit`).waitFor({ state: 'visible' });
    await page.clock.runFor(1000);
    assert.deepEqual((await page.$$eval(`${EVAL} .question-text`, (qs) => qs.map((q) => q.textContent))).sort(),
      ['Question 100 of SVT?', 'Question 101 of SVT?']);
    for (const i of [0, 1]) {
      await page.locator(`${EVAL} .pexo-question`).nth(i).locator('label.item-radio', { hasText: /^right / }).click();
    }
    await page.click(`${EVAL} .submit`);
    const [list] = await waitInPage(page, () => localforage.getItem('uscore_status_5').then((l) => l.length === 2 && [l]));
    assert.deepEqual([list[1].topic, list[1].report.percentage, list[1].report.correct.sort()],
      ['Review: My mistakes', '100.00', ['100', '101']]);
    // One right answer today: both still wait for a second day.
    assert.deepEqual((await call(page, 'mistakes_notebook', list, 'SVT', MCQS)).map((n) => n.question), ['100', '101']);
    await page.context().close();
  });

  test('in French: the review section, the mastery line, the quiz of mistakes and the notebook page', async () => {
    const page = await open({}, { locale: 'fr-FR', records: [record(3, ['200'], [['100', 'c']])] });
    await page.evaluate(() => mainView.router.navigate('/evaluation/SVT/'));
    await page.locator(`${CHOOSER} .mistakes-choice`).waitFor();
    await page.clock.runFor(1000);
    assert.deepEqual(await page.$$eval(`${CHOOSER} .mcq-revision .block-title, ${CHOOSER} .mcq-revision .chooser-button`, (els) => els.map((b) => b.textContent)),
      ['RÉVISION', 'Révision du jour (1)', 'Mes erreurs (1)']);
    assert.equal(await page.textContent(`${CHOOSER} .topic-choice[data-topic="Plants: Photosynthesis"] .mastery-text`), 'Maîtrisé à 10 % · récemment 100 %');
    await page.click(`${CHOOSER} .mistakes-choice`);
    await page.locator(`${EVAL} .submit`).waitFor({ state: 'visible' });
    await page.clock.runFor(1000);
    assert.equal(await page.textContent(`${EVAL} .module-name`), 'Révision: Mes erreurs');
    await page.evaluate(() => { app.popup.close(); mainView.router.navigate('/mistakes/'); });
    await page.locator('.page-current[data-name="mistakes-page"] .notebook-entry').waitFor();
    await page.clock.runFor(600);
    assert.deepEqual(await page.$eval('.page-current[data-name="mistakes-page"]', (p) => [p.querySelector('.notebook-count').textContent,
      p.querySelector('.notebook-wrong').textContent, p.querySelector('.notebook-date').textContent, p.querySelector('.notebook-quiz').textContent]),
    ['1 question en attente', 'Votre réponse : wrong c 100', 'Manquée le 27 février 2026', 'Faire un quiz de mes erreurs']);
    await page.context().close();
  });

  test('the notebook page lists each subject\'s questions with the missed choice, and its button starts the quiz', async () => {
    const page = await open({}, { records: [record(3, [], [['100', 'c'], ['101', null]])] });
    await page.evaluate(() => mainView.router.navigate('/mistakes/'));
    const PAGE = '.page-current[data-name="mistakes-page"]';
    await page.locator(`${PAGE} .notebook-entry`).first().waitFor();
    await page.clock.runFor(600);
    assert.equal(await page.textContent(`${PAGE} .notebook-count`), '2 questions wait');
    assert.deepEqual(await page.$$eval(`${PAGE} .notebook-entry`, (es) => es.map((e) => [
      e.querySelector('.notebook-question').textContent, e.querySelector('.notebook-wrong').textContent,
      e.querySelector('.notebook-right').textContent, e.querySelector('.notebook-date').textContent])),
    [['Question 100 of SVT?', 'Your answer: wrong c 100', 'Right answer: right 100', 'Missed on 27 February 2026'],
      ['Question 101 of SVT?', 'Left blank', 'Right answer: right 101', 'Missed on 27 February 2026']]);
    await page.click(`${PAGE} .notebook-quiz`);
    await page.locator(`${EVAL} .submit`).waitFor({ state: 'visible' });
    await page.clock.runFor(1000);
    assert.equal(await page.textContent(`${EVAL} .module-name`), 'Review: My mistakes');
    assert.equal(await page.locator(`${EVAL} .pexo-question`).count(), 2);
    await page.context().close();
  });

  test('the statistics page plans the revision; a weak topic is a tap away from its quiz', async () => {
    const page = await open({}, { records: [record(2, ['100', '300'], [['301', 'b'], ['302', 'c'], ['303', 'd']])] });
    await page.evaluate(() => mainView.router.navigate('/statistics/'));
    const PAGE = '.page-current[data-name="statistics-page"]';
    await page.locator(`${PAGE} .revision-plan .plan-subject`).first().waitFor();
    await page.clock.runFor(1500);
    assert.equal(await page.textContent(`${PAGE} .plan-countdown`), 'Set the date of your exam in Settings to count the days left.');
    assert.equal(await page.textContent(`${PAGE} .plan-counts`), 'Due today: 10 · My mistakes: 3 · Topics never practised: 1');
    assert.deepEqual(await page.$$eval(`${PAGE} .weak-topic`, (as) => as.map((a) => [a.getAttribute('data-topic'), a.querySelector('.item-after').textContent])),
      [['Health: Hygiene', '25 %'], ['Cells: The cell', '100 %']]);
    await page.click(`${PAGE} .weak-topic >> nth=0`);
    await page.locator(`${EVAL} .submit`).waitFor({ state: 'visible' });
    await page.clock.runFor(1000);
    assert.equal(await page.textContent(`${EVAL} .module-name`), 'Health: Hygiene');
    assert.deepEqual((await page.$$eval(`${EVAL} .question-text`, (qs) => qs.map((q) => q.textContent.match(/\d+/)[0]))).sort(),
      MCQS.slice(20).map((q) => q.question_id));
    await page.context().close();
  });

  test('two learners\' notebooks stay apart across a switch', async () => {
    const other = learner('6', 'Première A', { assets_temp: { mcqs: { SVT: MCQS } } });
    const me = learner('5', 'Seconde A', { assets_temp: { mcqs: { SVT: MCQS } } });
    const page = await open({
      users: [me, other],
      uscore_status_6: [record(1, [], [['200', 'b'], ['201', 'b'], ['202', 'b']])],
    }, { records: [record(1, [], [['100', 'b']])] });
    const counts = async () => {
      await page.evaluate(() => mainView.router.navigate('/mistakes/', { reloadCurrent: false }));
      await page.locator('.page-current[data-name="mistakes-page"] .notebook-count').waitFor();
      const text = await page.textContent('.page-current[data-name="mistakes-page"] .notebook-count');
      await page.evaluate(() => mainView.router.back());
      await page.clock.runFor(1000);
      return text;
    };
    assert.equal(await counts(), '1 question waits');
    await page.evaluate(() => _switch_users('6'));
    await waitInPage(page, () => localforage.getItem('userData').then((d) => d._key === '6'));
    assert.equal(await counts(), '3 questions wait');
    await page.context().close();
  });
});
