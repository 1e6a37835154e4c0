// Students sharing the installation in the real front-end, on a controlled
// clock: the student chooser of the home page's contacts button, the log of
// marked quizzes under the chosen student, and the top-scores page.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp, readStore } from '../lib/app.mjs';
import { learner } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';

const CHOOSER = '.popup-psuedo-users';
const TOP = '.page[data-name="top-scores-page"].page-current';

// The app on the home page, its start-up over and its clock paused.
async function openHome(store = {}) {
  const me = learner();
  const page = await openApp(browser, server, { clock: true, store: { userData: me, users: [me], ...store } });
  for (let i = 0; i < 4; i++) {
    await page.clock.runFor(30000);
    await page.evaluate(() => localforage.getItem('userData'));
  }
  return page;
}

const dialogs = (page) => page.$$eval('.dialog.modal-in', (ds) => ds.map((d) => d.querySelector('.dialog-title').textContent));

// The chooser opened by the person icon of the contacts button, once filled.
// The page's own list holds the two fixed entries before the store is read,
// so the wait is for the `students` of the learner's class as well.
async function openChooser(page, students = 0) {
  await page.click('.page-current .pexo-contact-fab > a');
  await page.locator('#add-psuedo-user').waitFor({ state: 'visible' });
  await page.click('#add-psuedo-user');
  await page.locator(`${CHOOSER}.modal-in`).waitFor();
  await page.waitForFunction(([s, n]) => document.querySelector(`${s} select`).options.length === n + 2, [CHOOSER, students]);
}

// The chooser's list: the options' texts and values, and the selected value.
const chooserList = (page) => page.$eval(`${CHOOSER} select`, (s) => ({
  options: [...s.options].map((o) => [o.textContent, o.value]),
  selected: s.value,
}));

// Adds a student named `name` through "Add Student" and waits until the list
// is filled again.
async function addStudent(page, name) {
  await page.selectOption(`${CHOOSER} select`, 'add-student');
  const prompt = page.locator('.dialog.modal-in', { hasText: 'Add Student' });
  await prompt.waitFor();
  assert.equal(await prompt.locator('.dialog-title').textContent(), 'Pexo Zizurez');
  await prompt.locator('input.dialog-input').fill(name);
  await prompt.locator('.dialog-button', { hasText: 'OK' }).click();
  await page.waitForFunction(() => [...document.querySelectorAll('.dialog.modal-in .dialog-title')]
    .some((t) => t.textContent.startsWith('Adding ')));
  assert.deepEqual(await dialogs(page), [`Adding ${name}`]);
  await page.clock.runFor(1000);
  await page.waitForFunction((s) => document.querySelector(`${s} select`).value !== 'add-student', CHOOSER);
}

const PAUL = { id: 2, name: 'Paul', class: '5' };
const MIXED = [{ id: 1, name: 'Ngono', class: '4' }, PAUL, { id: 3, name: '', class: '5' }, { id: 4, name: 'A & <b>', class: '5' }];

describe('student chooser', () => {
  test('adds students with ids 1 and 2, the one just added preselected', async () => {
    const page = await openHome();
    await openChooser(page);
    assert.deepEqual(await chooserList(page), {
      options: [['Choose Student', ''], ['Add Student', 'add-student']], selected: '',
    });
    assert.equal(await page.textContent(`${CHOOSER} .slogan-text`), 'education without borders');
    await addStudent(page, 'Awa');
    await addStudent(page, 'Awa');
    assert.deepEqual(await chooserList(page), {
      options: [['Choose Student', ''], ['Awa', '1'], ['Awa', '2'], ['Add Student', 'add-student']], selected: '2',
    });
    assert.deepEqual(await readStore(page, 'psuedo_users'), [[
      { id: 1, name: 'Awa', class: '5' }, { id: 2, name: 'Awa', class: '5' },
    ]]);
    // Cancel adds nobody.
    await page.selectOption(`${CHOOSER} select`, 'add-student');
    await page.locator('.dialog.modal-in .dialog-button', { hasText: 'Cancel' }).click();
    assert.deepEqual(await dialogs(page), ['Leaving...']);
    await page.clock.runFor(1000);
    assert.deepEqual(await dialogs(page), []);
    assert.equal((await readStore(page, 'psuedo_users'))[0].length, 2);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('offers only the students of the current class; confirming needs a choice', async () => {
    const page = await openHome({ psuedo_users: MIXED });
    await openChooser(page, 3);
    assert.deepEqual(await chooserList(page), {
      options: [['Choose Student', ''], ['Paul', '2'], ['', '3'], ['A & <b>', '4'], ['Add Student', 'add-student']],
      selected: '',
    });
    await page.click(`${CHOOSER} #add-psuedo-user-btn`);
    assert.deepEqual(await dialogs(page), ['You must choose a user, create one and start']);
    await page.clock.runFor(2999);
    assert.deepEqual(await dialogs(page), ['You must choose a user, create one and start']);
    await page.clock.runFor(1);
    assert.deepEqual(await dialogs(page), []);
    assert.deepEqual(await readStore(page, 'psuedo_user'), [null]);
    assert.ok(await page.isVisible(`${CHOOSER}.modal-in`));
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('confirming a student stores it and starts again greeting them', async () => {
    const page = await openHome({ psuedo_users: MIXED });
    assert.equal(await page.textContent('.intro-stats .username'), 'Anonymous');
    await openChooser(page, 3);
    await page.selectOption(`${CHOOSER} select`, '2');
    await page.click(`${CHOOSER} #add-psuedo-user-btn`);
    await page.waitForFunction(() => document.querySelector('.dialog.modal-in'));
    assert.deepEqual(await dialogs(page), ['Welcome back Paul']);
    assert.deepEqual(await readStore(page, 'psuedo_user'), [PAUL]);
    const reloaded = page.waitForEvent('load');
    await page.clock.runFor(500);
    await reloaded;
    await page.waitForFunction(() => typeof app !== 'undefined');
    // The start page runs again and greets from the store; the clock moves on
    // while it does, as it would for the learner.
    const greeted = () => page.textContent('.intro-stats .username').catch(() => '');
    for (const end = Date.now() + 60000; Date.now() < end && (await greeted()) !== 'Paul';) {
      await page.clock.runFor(100);
      await new Promise((r) => setTimeout(r, 100));
    }
    assert.equal(await greeted(), 'Paul');
    assert.equal(await page.isVisible(`${CHOOSER}.modal-in`), false);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

// A score record as marking stores it.
const record = (n, subject, topic, percentage) => ({
  _numerical_order: n, _date: Date.UTC(2026, 2, n, 9), subject, topic,
  report: { correct: [], wrong: [], class: '5', percentage, date: new Date(Date.UTC(2026, 2, n, 9)), time: '0 : 1 : 0', _numerical_order: n, qns: [] },
});

describe('quizzes logged under the chosen student', () => {
  test('log the last stored record under the chosen student, "Anonymous", or nothing', async () => {
    const first = record(1, 'SVT', 'Theme: Sub-topic', '40.00');
    const last = record(2, 'ECM', 'Mock Mode : 50 MCQs', '70.00');
    const cases = [
      ['no student ever chosen', { psuedo_users: MIXED }, null],
      ['a student chosen but no student list', { psuedo_user: PAUL }, null],
      ['the chosen student', { psuedo_users: MIXED, psuedo_user: PAUL }, 'Paul'],
      ['a chosen student no longer listed', { psuedo_users: MIXED, psuedo_user: { id: 9, name: 'Gone', class: '5' } }, 'Anonymous'],
    ];
    for (const [why, store, name] of cases) {
      const page = await openHome({ ...store, uscore_status_5: [first, last] });
      // As marking does, once the record is in the score list.
      const returned = await page.evaluate((r) => add_psuedo_score(r), last);
      const [log] = await readStore(page, 'psuedo');
      if (name === null) {
        assert.equal(log, null, why);
        assert.equal(returned, null, why);
      } else {
        const entry = {
          name,
          score: { percentage: '70.00', subject: 'ECM', topic: 'Mock Mode : 50 MCQs', date: last._date, class: '5', id: 2, score: last },
        };
        assert.deepEqual(log, [entry], why);
        // A second quiz is appended.
        const next = record(3, 'SVT', 'Theme: Other', '12.50');
        await page.evaluate(async (r) => {
          await localforage.setItem('uscore_status_5', (await localforage.getItem('uscore_status_5')).concat([r]));
          return add_psuedo_score(r);
        }, next);
        const [after] = await readStore(page, 'psuedo');
        assert.deepEqual(after.map((e) => [e.name, e.score.id, e.score.percentage]), [[name, 2, '70.00'], [name, 3, '12.50']], why);
      }
      assert.deepEqual(page.errors, [], why);
      await page.context().close();
    }
  });
});

describe('top-scores page', () => {
  test('lists every student of every class, in stored order', async () => {
    const cases = [
      ['students of two classes', MIXED, [['Ngono', '4'], ['Paul', '5'], ['ANONYMOUS', '5'], ['A & <b>', '5']]],
      ['no student at all', undefined, []],
    ];
    for (const [why, users, rows] of cases) {
      const page = await openHome(users ? { psuedo_users: users } : {});
      await page.click('.page-current a[href="/top-scores/"]');
      await page.locator(TOP).waitFor();
      await page.waitForFunction((s) => document.querySelector(`${s} .page-title`).textContent === 'CLASS TOP SCORES', TOP);
      await page.clock.runFor(100);
      assert.equal(await page.textContent(`${TOP} .block-title`), 'Top 10', why);
      const shown = await page.$$eval(`${TOP} .top-scores-rows > li`, (lis) => lis.map((li) => [
        li.querySelector('.item-title').firstChild.textContent, li.querySelector('.item-footer').textContent,
      ]));
      assert.deepEqual(shown, rows, why);
      assert.ok(await page.isVisible('.preloader-modal'), `${why}: loader shown`);
      await page.clock.runFor(1000);
      assert.equal(await page.isVisible('.preloader-modal'), false, `${why}: loader gone after a second`);
      assert.deepEqual(page.errors, [], why);
      await page.context().close();
    }
  });
});
