// The results page in the real front-end: the sheet of past quizzes and the
// review popup that replays one of them.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openPageAt } from '../lib/app.mjs';
import { learner, question } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';

// A score record as marking stores it: quiz `n`, marked on day n of March
// 2026 at 08:05 local time; `qns` in the order the quiz presented them.
function scoreRecord(n, subject, topic, qns, correct, percentage, time = ` 0 : 3 : ${n} `) {
  const date = new Date(2026, 2, n, 8, 5);
  const wrong = qns.filter((q) => !correct.includes(q)).map((q, i) => (i ? { qn_id: q } : { qn_id: q, u_ans: 'c' }));
  return {
    _numerical_order: n, _date: date.getTime(), subject, topic,
    report: { correct, wrong, class: '5', percentage, date, time, _numerical_order: n, qns },
  };
}
const dateText = (ms) => { const d = new Date(ms); return `${d.getDate()}/${d.getMonth() + 1}/${d.getFullYear()} | ${d.getHours()}:${d.getMinutes()}`; };

// SVT content: five questions in this order, the third with a picture and a
// personalised text, the fifth with only two choices.
const SVT = [
  question('1', 'SVT', '101'),
  question('1', 'SVT', '102'),
  question('1', 'SVT', '103', undefined, { img: '1.png', question: 'In _city_, which cell?' }),
  question('1', 'SVT', '104'),
  question('1', 'SVT', '105', undefined, { answers: { a: 'true', b: 'false', c: null, d: null } }),
];
const SCORES = [
  scoreRecord(1, 'SVT', 'Cells: The cell membrane', ['105', '103', '999', '101'], ['103', '101'], '50.00'),
  { ...scoreRecord(2, 'SVT', 'Not counted', ['101'], [], '0.00'), _numerical_order: 0 },
  scoreRecord(3, 'SVT', 'Mock Mode : 50 MCQs', ['104', '102'], ['102'], '50.00'),
  scoreRecord(4, 'Latin', 'Declensions', ['1'], ['1'], '100.00'),
];

async function openResults(scores = SCORES) {
  const record = learner('5', 'Seconde A', { assets_temp: { mcqs: { SVT } } });
  const store = { userData: record, users: [record] };
  if (scores) store.uscore_status_5 = scores;
  const page = await openPageAt(browser, server, store, '/results/', 'results-page');
  await page.waitForFunction(() => document.querySelector('.page-current #userMarkTable tbody tr') || document.querySelector('.dialog.modal-in'));
  await page.clock.runFor(1100);
  return page;
}

const sheet = (page) => page.$$eval('.page-current #userMarkTable tr', (trs) => trs.map((tr) =>
  [...tr.cells].map((c) => (c.querySelector('.results-view') ? `[${c.textContent}]` : c.textContent))));

// What the open review popup shows.
const review = (page) => page.evaluate(() => {
  const popup = document.querySelector('.popup-results.modal-in');
  if (!popup) return null;
  return {
    time: popup.querySelector('.results-time').textContent,
    heading: popup.querySelector('.results-topic').innerHTML,
    items: [...popup.querySelectorAll('.review-item')].map((li) => ({
      question: li.querySelector('.review-question').textContent,
      colour: getComputedStyle(li).backgroundColor,
      img: li.querySelector('.review-img img') ? li.querySelector('.review-img img').getAttribute('src') : null,
      choices: [...li.querySelectorAll('.review-choices label')].map((l) => l.textContent),
      disabled: [...li.querySelectorAll('input[type=radio]')].every((i) => i.disabled && !i.checked),
    })),
  };
});

const GREEN = 'rgba(153, 231, 153, 0.52)';
const PINK = 'rgba(235, 176, 176, 0.56)';
const choicesOf = (q) => Object.values(q.answers).filter((a) => a !== null).sort();

describe('results page', () => {
  test('lists every numbered record in stored order with a view button', async () => {
    const page = await openResults();
    const rowOf = (s) => ['[reload]', s.subject, s.topic, s.report.percentage, s.report.time, dateText(s._date)];
    assert.deepEqual(await sheet(page), [
      ['VIEW', 'SUBJECT', 'TOPIC', 'PERCENTAGE', 'TIME TAKEN', 'DATE | TIME'],
      rowOf(SCORES[0]), rowOf(SCORES[2]), rowOf(SCORES[3]),
    ]);
    assert.equal(await page.textContent('.page-current .page-title'), 'RESULTS');
    assert.equal(await page.textContent('.page-current .marksheet-title'), 'MY MARKSHEET');
    assert.equal(await page.$('.preloader-modal'), null, 'the page loader is gone after a second');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('without a score list: the notice and an empty sheet', async () => {
    const page = await openResults(null);
    assert.match(await page.textContent('.dialog.modal-in'), /You have no statistics yet, start by taking evaluations now/);
    assert.equal((await sheet(page)).length, 1);
    await page.context().close();
  });

  test('the review replays a quiz in class-content order, coloured, and shows only the row asked for', async () => {
    const page = await openResults();
    const view = async (row) => {
      await page.click(`.page-current #userMarkTable tbody tr:nth-child(${row}) .results-view`);
      await page.waitForFunction(() => document.querySelector('.popup-results.modal-in'), null, { timeout: 5000 }).catch(() => {});
      await page.clock.runFor(500);
      return review(page);
    };
    const close = async () => { await page.click('.popup-results.modal-in .popup-close'); await page.clock.runFor(500); };
    const item = (q, colour, question = q.question, img = null) =>
      ({ question, colour, img, choices: choicesOf(q), disabled: true });
    const sortChoices = (r) => r && { ...r, items: r.items.map((i) => ({ ...i, choices: [...i.choices].sort() })) };

    const cases = [
      {
        why: 'shuffled quiz 105, 103, 101 (999 no longer in the content): listed 101, 103, 105',
        row: 1,
        expect: {
          time: SCORES[0].report.time, heading: 'CELLS<br> The cell membrane',
          items: [item(SVT[0], GREEN), item(SVT[2], GREEN, 'In Douala, which cell?', learner().imgs[0].file), item(SVT[4], PINK)],
        },
      },
      {
        why: 'a mock-mode quiz after it: only its own two questions, and the mock-mode heading',
        row: 2,
        expect: { time: SCORES[2].report.time, heading: 'MOCK MODE <br> 50 MCQs', items: [item(SVT[1], GREEN), item(SVT[3], PINK)] },
      },
      { why: 'a subject without questions in the class content opens nothing', row: 3, expect: null },
    ];
    for (const c of cases) {
      const shown = await view(c.row);
      assert.deepEqual(sortChoices(shown), c.expect, c.why);
      if (shown) await close();
      // Nothing opened: the page loader goes by its own time-out, and still no popup.
      else {
        await page.clock.runFor(20000);
        assert.equal(await page.$('.preloader-modal'), null);
        assert.equal(await review(page), null);
      }
    }

    // The choices come in a new random order at each opening.
    const orders = new Set();
    for (let i = 0; i < 8; i++) {
      orders.add((await view(1)).items[0].choices.join('|'));
      await close();
    }
    assert.ok(orders.size > 1, `choice orders seen: ${[...orders].join(' / ')}`);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});
