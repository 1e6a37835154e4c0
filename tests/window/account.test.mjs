// The real window against the real account server on loopback: the
// automation build sends http://pexo-server/ through the server as its HTTP
// proxy. A learner signs up through the form, the scores of a marked quiz
// reach the server's database, and the learner subscribes to the school's tutor.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { startAccountServer } from '../lib/account-server.mjs';
import { Session, windowHarness } from '../lib/webdriver.mjs';

const h = windowHarness(before, after, { LANG: 'en_US.UTF-8', LC_ALL: '' });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let account;

before(async () => {
  account = await startAccountServer();
  await account.admin(['--add-school', 'Lycée de Bonabéri', '--town', 'Douala']);
  await account.admin(['--add-tutor', 'Mbarga', '--subject', 'SVT', '--class', '5']);
});
after(async () => { await account?.stop(); });

// How many score records the server's database holds for learner `key`.
const sql = (server, query) => execFileSync('sqlite3', [server.db, query], { encoding: 'utf8' }).trim();
const serverScores = (server, key) => Number(sql(server,
  `SELECT coalesce(json_array_length(records), 0) FROM score_lists WHERE learner_id = ${Number(key)} AND kind = 'scores'`) || 0);

// Waits while the page loader or a dialog is up, then clicks.
async function tap(s, selector) {
  await s.waitFor(`document.querySelector(${JSON.stringify(selector)}) && !document.querySelector(".preloader-modal")`, 60000);
  await sleep(400);
  try {
    await s.click(selector);
  } catch (e) {
    throw new Error(`${selector}: ${e.message}`);
  }
}

test('a learner signs up in the real window, a marked quiz reaches the server, and the learner takes a tutor', async () => {
  const s = await Session.create(h.driver, ['--profile', path.join(h.tmp, 'account'), '--server-proxy', `http://127.0.0.1:${account.port}`]);
  try {
    // First start installs the classes and reloads.
    await s.waitFor('document.querySelector(".username-menu").textContent === "Pexo Zizurez"' +
      ' && !document.querySelector(".preloader-modal")', 120000);
    await tap(s, '.home-icons a[href="/settings/"]');
    await tap(s, '.page-current .pexo-contact-fab > a');
    await tap(s, '.page-current .pexo-add-user');
    await tap(s, '.dialog.modal-in .dialog-button:last-child');
    // The school list arrives from the server.
    await s.waitFor('document.querySelectorAll(".popup-login.modal-in .input-school option").length === 2', 60000);
    assert.equal(await s.execute('return document.querySelector(".popup-login .input-school option:last-child").textContent;'),
      'Lycée de Bonabéri (Douala)');
    await s.execute(`
      const f = document.querySelector('#signup-form');
      const set = (sel, v) => { const el = f.querySelector(sel); el.value = v; el.dispatchEvent(new Event('change', { bubbles: true })); };
      set('.input-gender', 'Male');
      set('.input-name', 'Paul Eto');
      set('.input-email', 'paul.eto@example.cm');
      set('.input-number', '237655443322');
      set('.input-school', f.querySelector('.input-school option:last-child').value);
      set('.input-class', '5');`);
    // The system field is read-only: chosen in its picker.
    await tap(s, '.popup-login.modal-in .input-system');
    await tap(s, '.picker.modal-in .toolbar .link');
    await s.waitFor('document.querySelector(".popup-login .input-system").value === "French Cameroun"');
    await tap(s, '.popup-login.modal-in #add-user');
    // The new learner is current with its class content.
    await s.waitFor(`window.__signed || (localforage.getItem('userData').then((d) => {
      if (d && d.assets_temp && d.user && d.user.secret) window.__signed = d._key; }), false)`, 60000);
    const key = await s.execute('return window.__signed;');
    assert.ok(Number(key) >= 1001, key);
    await s.waitFor('!document.querySelector(".popup-login.modal-in")', 60000);
    // The welcome and the reset's notice are dismissed.
    for (let i = 0; i < 20 && await s.execute('return !!document.querySelector(".dialog.modal-in, .dialog-backdrop.backdrop-in");'); i++) {
      await s.execute('app.dialog.close();');
      await sleep(500);
    }

    // Every toast from here on, as it opens.
    await s.execute(`window.__toasts = [];
      new MutationObserver(() => document.querySelectorAll('.toast .toast-text:not([data-seen])').forEach((t) => {
        t.setAttribute('data-seen', '1');
        window.__toasts.push(t.textContent);
      })).observe(document.body, { childList: true, subtree: true });`);
    // One topic quiz, every question answered right.
    await s.execute(`mainView.router.navigate('/main-evaluation/');`);
    await tap(s, '.page-current a.subject-button');
    await tap(s, '.popup-pexo.modal-in .topic-choice');
    await s.waitFor('document.querySelectorAll(".page-current #pexo-quiz input[type=radio]").length > 0' +
      ' && !document.querySelector(".preloader-modal")', 60000);
    await s.execute(`document.querySelectorAll('.page-current #pexo-quiz input[type=radio][value="a"]').forEach((i) => i.click());`);
    await tap(s, '.page-current #submit');
    await s.waitFor('document.querySelector(".popup-pexo-results.modal-in")', 60000);

    // The record reaches the server's database, and the learner is told so.
    let stored = 0;
    for (let i = 0; i < 300 && stored === 0; i++) {
      stored = serverScores(account, key);
      if (!stored) await sleep(100);
    }
    assert.equal(stored, 1);
    await s.waitFor(`window.__toasts.includes('Your data has been synchronised!')`, 30000);
    const shown = await s.execute('return window.__toasts;');
    assert.ok(shown.includes('You are online!') && shown.at(-1) === 'Your data has been synchronised!', shown.join(' | '));

    // The school's SVT tutor came with the profile; taking them turns the badge
    // green and makes the learner their student on the server.
    await s.execute(`app.popup.close(); app.dialog.close(); mainView.router.navigate('/teachers/');`);
    const tutors = '.page-current[data-name="teachers-page"]';
    await s.waitFor(`document.querySelector('${tutors} .pexo-badge') && !document.querySelector('.preloader-modal')`, 60000);
    const green = () => s.execute(`return !!document.querySelector('${tutors} .pexo-badge .badge.color-green');`);
    assert.equal(await green(), false);
    await tap(s, `${tutors} .accordion-item .accordion-header`);
    // The badge is tapped once its accordion has opened, not while it slides.
    await s.waitFor(`((c) => c && c.scrollHeight > 0 && c.getBoundingClientRect().height >= c.scrollHeight)(` +
      `document.querySelector('${tutors} .accordion-item-opened .accordion-item-content'))`);
    await tap(s, `${tutors} .pexo-badge`);
    await tap(s, '.dialog.modal-in .dialog-button:last-child');
    await s.waitFor(`document.querySelector('${tutors} .pexo-badge .badge.color-green')`, 60000);
    assert.deepEqual(JSON.parse(sql(account, "SELECT students FROM tutors WHERE username = 'Mbarga'")), [String(key)]);
  } finally {
    await s.close();
  }
});
