// The games page's maths brain teaser in the real front-end, on a controlled
// clock. The page's Math.random is a seeded generator, and a test can put the
// next few draws in `window.__forced` (operand, operand, operator, in that
// order) to choose a question.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp, readStore, waitInPage } from '../lib/app.mjs';
import { learner } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';

const GAMES = '.page[data-name="pexo-games-page"].page-current';
const KEY = 'games_math_2_5'; // system "2", learner "5"
const PROMPT = '.dialog.game-dialog.modal-in';

function seededRandom() {
  let a = 20260302;
  const next = () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  window.__forced = [];
  Math.random = () => (window.__forced.length ? window.__forced.shift() : next());
}

// A draw u that gives floor(u * n) === k.
const draw = (k, n) => (k + 0.5) / n;
// The draws of a question a op b at a level: operand range and operator set.
const LEVELS = [{ n: 10, ops: ['+'] }, { n: 25, ops: ['+', '-'] }, { n: 50, ops: ['+', '-', '*'] }, { n: 99, ops: ['+', '-', '*', '/'] }];
const drawsFor = (level, a, op, b) => {
  const { n, ops } = LEVELS[level];
  return [draw(a, n), draw(b, n), draw(ops.indexOf(op), ops.length)];
};

// The games page opened from its home tile, start-up over, the clock paused
// at `at` (local time).
async function openGames(at = '2025-07-03T14:09:04') {
  const me = learner();
  const page = await openApp(browser, server, {
    clock: new Date('2025-07-03T14:05:09'), store: { userData: me, users: [me] }, initScript: seededRandom,
  });
  for (let i = 0; i < 4; i++) {
    await page.clock.runFor(30000);
    await page.evaluate(() => localforage.getItem('userData'));
  }
  await page.clock.pauseAt(new Date(at).getTime() - 10000);
  await page.click('.page-current a[href="/pexo-games/"]');
  await page.locator(GAMES).waitFor();
  await page.waitForFunction((s) => document.querySelector(`${s} #start-maths`).textContent === 'Start Teaser', GAMES);
  await page.clock.runFor(2000);
  await page.clock.pauseAt(new Date(at));
  return page;
}

// The open question as the learner sees it, or null.
function question(page) {
  return page.evaluate((sel) => {
    const d = document.querySelector(sel);
    if (!d) return null;
    const level = d.querySelector('.game-level');
    const input = d.querySelector('input.dialog-input');
    const [a, op, b] = d.querySelector('.game-question').textContent.trim().split(' ');
    return {
      title: d.querySelector('.dialog-title').textContent,
      level: level.textContent,
      bold: level.querySelector('b').textContent,
      levelColor: getComputedStyle(level).color,
      a: Number(a), op, b: Number(b),
      input: { align: getComputedStyle(input).textAlign, background: getComputedStyle(input).backgroundColor },
    };
  }, PROMPT);
}

// The titles of the dialogs on screen.
const dialogs = (page) => page.$$eval('.dialog.modal-in', (ds) => ds.map((d) => d.querySelector('.dialog-title').textContent));

// Types `text` in the open question and presses OK (or Cancel).
async function answer(page, text, button = 'OK') {
  if (text !== null) await page.fill(`${PROMPT} input.dialog-input`, text);
  await page.locator(`${PROMPT} .dialog-button`, { hasText: button }).click();
}

// The same, quickly, for long runs: the field set and the button pressed in
// the page.
function quickAnswer(page, text) {
  return page.evaluate(([sel, t]) => {
    const d = document.querySelector(sel);
    d.querySelector('input.dialog-input').value = t;
    [...d.querySelectorAll('.dialog-button')].find((b) => b.textContent === 'OK').click();
  }, [PROMPT, text]);
}

const solve = ({ a, op, b }) => Math.round({ '+': a + b, '-': a - b, '*': a * b, '/': a / b }[op]);

async function storedRecords(page) {
  await waitInPage(page, (k) => localforage.getItem(k).then((l) => Array.isArray(l)), KEY);
  return (await readStore(page, KEY))[0];
}

describe('maths brain teaser', () => {
  test('the page and its first question', async () => {
    const page = await openGames();
    assert.equal(await page.textContent(`${GAMES} .title`), 'Pexo Brain Teasers');
    assert.equal(await dialogs(page).then((d) => d.length), 0);
    await page.evaluate((d) => { window.__forced = d; }, drawsFor(0, 3, '+', 4));
    await page.click(`${GAMES} #start-maths`);
    const q = await question(page);
    assert.deepEqual({ ...q, input: undefined }, {
      title: 'Pexo Brain Teaser', level: 'Level 0.', bold: '0', levelColor: 'rgb(244, 67, 54)',
      a: 3, op: '+', b: 4, input: undefined,
    });
    assert.deepEqual(q.input, { align: 'center', background: 'rgb(252, 228, 236)' });
    // A wrong first answer: the notice for about two seconds, a record of 0.
    await answer(page, '8');
    assert.deepEqual(await dialogs(page), ['Wrong Answer']);
    assert.deepEqual(await storedRecords(page), [{ time: '14:9:4 7/3/2025', score: 0, timestamp: new Date('2025-07-03T14:09:04').getTime() }]);
    await page.clock.runFor(1999);
    assert.deepEqual(await dialogs(page), ['Wrong Answer']);
    await page.clock.runFor(1);
    assert.deepEqual(await dialogs(page), []);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('levels rise at 10, 25 and 50 right answers and stay at 3 from 75 on', async () => {
    const page = await openGames();
    await page.click(`${GAMES} #start-maths`);
    const seen = [];
    for (let score = 0; score < 80; score++) {
      const q = await question(page);
      if (score === 59) {
        // The next question, a division whose divisor is drawn as 0, still
        // has an answer.
        await page.evaluate((d) => { window.__forced = d; }, [draw(49, 99), 0, draw(3, 4), 0]);
      }
      assert.ok(q, `a question after ${score} right answers`);
      const level = score >= 50 ? 3 : score >= 25 ? 2 : score >= 10 ? 1 : 0;
      const { n, ops } = LEVELS[level];
      assert.equal(q.level, level === 3 ? 'Level 3. (Round to the nearest interger)' : `Level ${level}.`, `score ${score}`);
      assert.ok(q.a >= 0 && q.a < n && q.b >= 0 && q.b < n && ops.includes(q.op), `score ${score}: ${q.a} ${q.op} ${q.b}`);
      if (q.op === '/') assert.notEqual(q.b, 0, `score ${score}: divisor`);
      if (score === 60) assert.deepEqual([q.a, q.op], [49, '/']);
      seen.push(q.op);
      await quickAnswer(page, String(solve(q)));
      assert.deepEqual(await dialogs(page), [`Nice one! You scored ${score + 1}`]);
      await page.clock.runFor(2000);
    }
    // Every operator of a level turned up at it.
    assert.deepEqual([...new Set(seen.slice(50))].sort(), ['*', '+', '-', '/']);
    await answer(page, null, 'Cancel');
    assert.deepEqual((await storedRecords(page)).map((r) => r.score), [80]);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('answers: rounding, negatives, blanks, empty and non-numbers', async () => {
    // [why, score to reach first, question, typed, right?]
    const cases = [
      ['blanks around the answer', 0, [0, 5, '+', 7], '  12  ', true],
      ['nothing typed reads as 0', 0, [0, 0, '+', 0], '', true],
      ['nothing typed is wrong when 0 is not expected', 0, [0, 1, '+', 0], '', false],
      ['text that is not a number', 0, [0, 1, '+', 2], '3abc', false],
      ['3 - 8 expects -5', 10, [1, 3, '-', 8], '-5', true],
      ['7 / 2 expects 4 (halves up)', 50, [3, 7, '/', 2], '4', true],
      ['7 / 2 is not 3', 50, [3, 7, '/', 2], '3', false],
      ['1 / 3 expects 0', 50, [3, 1, '/', 3], '0', true],
    ];
    const page = await openGames();
    for (const [why, reach, [level, a, op, b], typed, right] of cases) {
      // A question is drawn as soon as the previous answer is right (or the
      // run starts): the draws are forced just before that.
      const force = () => page.evaluate((d) => { window.__forced = d; }, drawsFor(level, a, op, b));
      if (reach === 0) await force();
      await page.click(`${GAMES} #start-maths`);
      for (let score = 0; score < reach; score++) {
        const q = await question(page);
        if (score === reach - 1) await force();
        await quickAnswer(page, String(solve(q)));
        await page.clock.runFor(2000);
      }
      const q = await question(page);
      assert.deepEqual([q.a, q.op, q.b], [a, op, b], why);
      await answer(page, typed);
      assert.deepEqual(await dialogs(page), [right ? `Nice one! You scored ${reach + 1}` : 'Wrong Answer'], why);
      await page.clock.runFor(2000);
      if (right) await answer(page, null, 'Cancel');
      await page.clock.runFor(1000);
      assert.deepEqual(await dialogs(page), [], why);
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('Cancel after 4 right answers shows "Wrong Answer : 4" for a second and stores 4', async () => {
    const page = await openGames();
    await page.click(`${GAMES} #start-maths`);
    for (let score = 0; score < 4; score++) {
      await answer(page, String(solve(await question(page))));
      await page.clock.runFor(2000);
    }
    await answer(page, null, 'Cancel');
    assert.deepEqual(await dialogs(page), ['Wrong Answer : 4']);
    assert.deepEqual(await storedRecords(page), [
      { time: '14:9:12 7/3/2025', score: 4, timestamp: new Date('2025-07-03T14:09:12').getTime() },
    ]);
    await page.clock.runFor(999);
    assert.deepEqual(await dialogs(page), ['Wrong Answer : 4']);
    await page.clock.runFor(1);
    assert.deepEqual(await dialogs(page), []);
    // A second run at once adds a second record.
    await page.click(`${GAMES} #start-maths`);
    await answer(page, 'x');
    await waitInPage(page, (k) => localforage.getItem(k).then((l) => l && l.length === 2), KEY);
    assert.deepEqual((await readStore(page, KEY))[0].map((r) => r.score), [4, 0]);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});
