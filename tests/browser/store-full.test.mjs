// Marking when the store cannot write. The app's origin gets a small storage
// quota from Chromium's own quota manager (set through DevTools before the
// store is opened) and the test fills it, so that IndexedDB itself refuses
// every write with QuotaExceededError. The learner is told, in French here;
// nothing is lost: what waited is written at the next start and before the
// next marking, once there is room again.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openApp, readStore, waitInPage } from '../lib/app.mjs';
import { learner } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';

const EVAL = '.page[data-name="evaluation-page"]';
const CHOOSER = '.popup-pexo.modal-in';
const RESULTS = '.popup-pexo-results.modal-in';
const PAUL = { id: 1, name: 'Paul', class: '5' };

// Fills the store with incompressible values, large then smaller, until not
// even ten bytes fit. Gives the number of filler keys.
async function fill(page) {
  const n = await page.evaluate(async () => {
    const noise = (size) => Array.from({ length: size / 10 }, () => Math.random().toString(36).slice(2, 12).padEnd(10, '0')).join('');
    let i = 0;
    for (const size of [200000, 20000, 2000, 200, 20]) {
      for (let k = 0; k < 400; k++, i++) {
        try {
          await localforage.setItem('filler' + i, noise(size));
        } catch (e) {
          break;
        }
      }
    }
    return i;
  });
  const small = await page.evaluate(() => localforage.setItem('probe', 'ten bytes!').then(() => 'stored', (e) => e.name));
  assert.equal(small, 'QuotaExceededError', 'the store is full');
  return n;
}

function free(page, n) {
  return page.evaluate(async (count) => {
    for (let i = 0; i < count; i++) await localforage.removeItem('filler' + i);
  }, n);
}

// A topic quiz of SVT with every answer right; resolves once marking has
// stored (or failed to store) everything.
async function markQuiz(page) {
  await page.evaluate(() => { app.popup.close(); app.dialog.close(); mainView.router.navigate('/main-evaluation/'); });
  await page.locator('.page-current[data-name="main-evaluation-page"] .subject-button').first().waitFor();
  await page.clock.runFor(1000);
  await page.click('.page-current .subject-button >> text="SVT"');
  await page.locator(`${CHOOSER} .topic-choice`).first().waitFor();
  await page.clock.runFor(1000);
  await page.locator(`${CHOOSER} .topic-choice`).first().click();
  await page.locator(`${EVAL} .submit`).waitFor({ state: 'visible' });
  await page.clock.runFor(1000);
  await page.$$eval(`${EVAL} input[type=radio][value="a"]`, (is) => is.forEach((i) => i.click()));
  await page.click(`${EVAL} .submit`);
  await page.locator(RESULTS).waitFor();
  await page.evaluate(() => _pexo_quiz && _pexo_quiz.stored);
  await page.clock.runFor(200);
}

const dialogs = (page) => page.$$eval('.dialog.modal-in', (ds) => ds.map((d) => [
  d.querySelector('.dialog-title')?.textContent ?? '', d.querySelector('.dialog-text')?.textContent ?? '']));
const pending = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('pending_writes')));
const stored = (page) => readStore(page, 'uscore_status_5', 'uquiz_count_5', 'psuedo');

test('a marking the store refuses is told, kept, and written at the next start or before the next marking', async () => {
  const me = learner();
  const page = await openApp(browser, server, {
    clock: true, locale: 'fr-FR', quota: 4 * 1024 * 1024,
    store: { userData: me, users: [me], psuedo_users: [PAUL], psuedo_user: PAUL },
  });
  page.setDefaultTimeout(20000);
  await page.clock.runFor(600);

  // Full: the grade is shown, the popup and an alert say the result is not saved.
  let filler = await fill(page);
  await markQuiz(page);
  assert.equal(await page.textContent(`${RESULTS} .pexo-gauge text`), 'A');
  assert.equal(await page.textContent(`${RESULTS} .pexo-unsaved`), 'Résultat non enregistré');
  const [[title, text]] = await dialogs(page);
  assert.equal(title, 'Résultat non enregistré');
  assert.match(text, /^Ce résultat n'a pas pu être enregistré sur cet ordinateur/);
  assert.deepEqual(await stored(page), [null, null, null]);
  const waiting = await pending(page);
  assert.deepEqual(waiting.map((w) => w.kind), ['scores', 'count', 'student']);
  assert.equal(waiting[0].record.subject, 'SVT');

  // Room again, and a restart: the result is written, once.
  await free(page, filler);
  await page.reload();
  // The waiting writes go one after another: wait for the last to be done.
  await waitInPage(page, () => localStorage.getItem('pending_writes') === null &&
    localforage.getItem('uscore_status_5').then((l) => Array.isArray(l)));
  await page.clock.runFor(600);
  let [list, count, log] = await stored(page);
  assert.deepEqual(list.map((r) => [r._numerical_order, r.report._numerical_order, r.subject, r.report.percentage]), [[1, 1, 'SVT', '100.00']]);
  assert.equal(new Date(list[0].report.date).getTime(), list[0]._date, 'the report date is a date again');
  assert.equal(count, 1);
  assert.deepEqual(log.map((e) => [e.name, e.score.subject, e.score.date]), [['Paul', 'SVT', list[0]._date]]);
  assert.equal(await pending(page), null);

  // Full again; the next marking, with room, writes the waiting one first.
  filler = await fill(page);
  await markQuiz(page);
  assert.equal((await pending(page)).length, 3);
  await page.evaluate(() => app.dialog.close());
  await free(page, filler);
  await markQuiz(page);
  assert.deepEqual(await dialogs(page), [], 'nothing to tell');
  assert.equal(await page.locator(`${RESULTS} .pexo-unsaved`).count(), 0);
  [list, count, log] = await stored(page);
  assert.deepEqual(list.map((r) => r._numerical_order), [1, 2, 3]);
  assert.ok(list[0]._date < list[1]._date && list[1]._date < list[2]._date, 'in the order of marking');
  assert.equal(count, 3);
  assert.deepEqual(log.map((e) => e.score.date), list.map((r) => r._date));
  assert.equal(await pending(page), null);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
