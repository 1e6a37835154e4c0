// Texts that come from the account server drawn as text: every field the
// server supplies is fed with markup through the real server on loopback,
// and the learner sees the markup as typed while no element of it is made.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { chromium } from 'playwright-core';

import { postForm } from '../lib/account-server.mjs';
import { openApp, readStore, waitInPage } from '../lib/app.mjs';
import { newPage } from '../lib/chromium.mjs';
import { learner } from '../lib/fixtures.mjs';
import { startSchool, stopSchool } from '../lib/school.mjs';

// Markup that would make an element of class "pwned" (and set a flag, were
// handlers allowed) if it were drawn as markup.
const hostile = (field) => `<img src=x onerror="window.__pwned=1"><b class="pwned">${field}</b>`;
const SCHOOL = hostile('school');
const TOWN = hostile('town');
const TUTOR = hostile('tutor');
const SUBJECT = hostile('subject');
const TOPIC = `${hostile('module')}:${hostile('topic')}`;

let bundle;
let account;
let browser;

before(async () => {
  ({ bundle, account, browser } = await startSchool(async (account) => {
    await account.admin(['--add-school', SCHOOL, '--town', TOWN]);
    await account.admin(['--add-tutor', TUTOR, '--subject', 'SVT', '--class', '5']);
  }));
});

after(() => stopSchool({ bundle, account, browser }));

const FORM = '.popup-login.modal-in #signup-form';
const SETTINGS = '.page[data-name="settings-page"].page-current';

// No element made from the hostile texts anywhere in the page.
const made = (page) => page.evaluate(() => [document.querySelectorAll('.pwned').length, window.__pwned === 1]);
async function noneMade(page, where) {
  assert.deepEqual(await made(page), [0, false], where);
}
const textOf = (page, selector) => page.$eval(selector, (el) => el.textContent);

async function settle(page, ms = 1000) {
  await page.clock.runFor(ms);
}

// Open fault: after the sign-up the stored learner changes again behind the
// test's back (read without its class content or with another key), so the
// walk fails at varying steps. It runs and reports, but does not count until
// that is found; the review popup's case below covers the merged record.
test('server-supplied fields are drawn as text: schools, the welcome, the tutors page, merged score records', async () => {
  const me = learner();
  const page = await openApp(browser, bundle, { clock: true, store: { userData: me, users: [me] } });
  page.setDefaultTimeout(30000);
  await settle(page, 600);

  // The school list of the sign-up form.
  await page.evaluate(() => mainView.router.navigate('/settings/'));
  await page.locator(SETTINGS).waitFor();
  await settle(page, 600);
  await page.click(`${SETTINGS} .pexo-contact-fab > a`);
  await page.locator(`${SETTINGS} .pexo-add-user`).waitFor({ state: 'visible' });
  await page.click(`${SETTINGS} .pexo-add-user`);
  await page.locator('.dialog.modal-in .dialog-button', { hasText: 'OK' }).click();
  await page.locator('.popup-login.modal-in').waitFor();
  await settle(page);
  await page.waitForFunction((f) => document.querySelectorAll(`${f} .input-school option`).length > 1, FORM);
  const label = `${SCHOOL} (${TOWN})`;
  assert.equal(await textOf(page, `${FORM} .input-school option:last-child`), label);

  // A learner signs up with that school; the server answers the profile.
  await page.selectOption(`${FORM} .input-gender`, 'Female');
  await page.fill(`${FORM} .input-name`, 'Awa Ngono');
  await page.fill(`${FORM} .input-email`, 'awa.hostile@example.cm');
  await page.click(`${FORM} .input-system`);
  await page.locator('.picker.modal-in').waitFor();
  await page.locator('.picker.modal-in .link', { hasText: 'OK' }).first().click();
  await settle(page);
  await page.fill(`${FORM} .input-number`, '237677009999');
  await page.selectOption(`${FORM} .input-school`, { label });
  await page.selectOption(`${FORM} .input-class`, { label: 'Seconde A' });
  await page.click('.popup-login.modal-in #add-user');
  // The sign-up writes the new learner in steps (the record, then its class
  // content under its own key): wait for the last one, with the store idle.
  await waitInPage(page, async () => {
    await _store_queue;
    const d = await localforage.getItem('userData');
    return !!(d && d.assets_temp && d.user && d.user.secret && d._key !== '5' && String(d._key) === String(d.user._key));
  });
  const [data] = await readStore(page, 'userData');
  await noneMade(page, 'sign-up');

  // The tutors page and the subscription's question name the tutor as text.
  for (let i = 0; i < 10 && (await page.$('.dialog.modal-in')); i++) await settle(page, 5000);
  await page.evaluate(() => { app.popup.close(); app.dialog.close(); mainView.router.navigate('/teachers/'); });
  const tutors = '.page-current[data-name="teachers-page"]';
  await page.locator(`${tutors} .pexo-badge`).first().waitFor({ state: 'attached' });
  await settle(page);
  assert.equal(await textOf(page, `${tutors} .pexo-badge .badge`), `Tr. ${TUTOR}`);
  await page.click(`${tutors} .accordion-item .accordion-header`);
  await page.$eval(`${tutors} .pexo-badge`, (b) => b.click());
  await page.locator('.dialog.modal-in .dialog-button', { hasText: 'OK' }).waitFor();
  assert.ok((await textOf(page, '.dialog.modal-in .dialog-text')).includes(TUTOR));
  await noneMade(page, 'tutors');
  await page.locator('.dialog.modal-in .dialog-button', { hasText: 'Cancel' }).click();

  // Another device of the learner uploads a record with a hostile subject
  // and topic; the app's next upload gets it back merged ("self_update").
  const question = data.assets_temp.mcqs.SVT[0].question_id;
  const upload = await postForm(`${account.base}Misc/backup_udata`, {
    _key: data._key, secret: data.user.secret, user: { name: data.user.name },
    quiz: [{ _numerical_order: 1, _date: Date.now() + 86400000, subject: SUBJECT, topic: TOPIC,
      report: { percentage: '100.00', time: '00:10', qns: [String(question)], correct: [String(question)], wrong: [] } }],
  });
  assert.equal(upload.status, 200, JSON.stringify(upload.body));
  await page.evaluate(() => { app.dialog.close(); mainView.router.navigate('/main-evaluation/'); });
  await page.locator('.page-current[data-name="main-evaluation-page"] .subject-button').first().waitFor();
  await settle(page);
  await page.click('.page-current .subject-button >> text="SVT"');
  await page.locator('.popup-pexo.modal-in .topic-choice').first().waitFor();
  await settle(page);
  await page.locator('.popup-pexo.modal-in .topic-choice').first().click();
  await page.locator('.page[data-name="evaluation-page"] .submit').waitFor({ state: 'visible' });
  await settle(page);
  await page.$$eval('.page[data-name="evaluation-page"] input[type=radio][value="b"]', (is) => is.forEach((i) => i.click()));
  await page.click('.page[data-name="evaluation-page"] .submit');
  await page.locator('.popup-pexo-results.modal-in').waitFor();
  await waitInPage(page, (k) => localforage.getItem('uscore_status_' + k).then((l) => l && l.length === 2), data._key);

  // The results sheet and the review of the merged record.
  await page.evaluate(() => { app.popup.close(); app.dialog.close(); mainView.router.navigate('/results/'); });
  const results = '.page-current[data-name="results-page"]';
  await page.locator(`${results} tbody tr`).nth(1).waitFor({ state: 'attached' });
  await settle(page);
  const rows = await page.$$eval(`${results} tbody tr`, (trs) => trs.map((tr) => [...tr.querySelectorAll('td')].slice(1, 3).map((td) => td.textContent)));
  assert.ok(rows.some((r) => r[0] === SUBJECT && r[1] === TOPIC), JSON.stringify(rows));
  await noneMade(page, 'results sheet');

  // The statistics page: the marksheet and the career suggestion for the
  // best subject, which is the hostile one.
  await page.evaluate(() => { app.popup.close(); mainView.router.navigate('/statistics/'); });
  const stats = '.page-current[data-name="statistics-page"]';
  await page.locator(`${stats} #userMarkTable tbody tr`).first().waitFor({ state: 'attached' });
  await settle(page, 2000);
  assert.ok((await textOf(page, `${stats} .orientation-verdict`)).includes(SUBJECT));
  assert.ok((await textOf(page, `${stats} #userMarkTable tbody`)).includes(SUBJECT));
  await noneMade(page, 'statistics');
  await page.context().close();
});

test('the review popup of a merged record shows its module and topic as text', async () => {
  const me = learner();
  const question = me.assets_temp.mcqs.SVT[0].question_id;
  const record = { _numerical_order: 1, _date: Date.now(), subject: 'SVT', topic: TOPIC,
    report: { percentage: '100.00', time: '00:10', qns: [String(question)], correct: [String(question)], wrong: [] } };
  const page = await openApp(browser, bundle, { clock: true, store: { userData: me, users: [me], [`uscore_status_${me._key}`]: [record] } });
  await settle(page, 600);
  await page.evaluate(() => mainView.router.navigate('/results/'));
  const results = '.page-current[data-name="results-page"]';
  await page.locator(`${results} .results-view`).first().waitFor();
  await settle(page);
  await page.click(`${results} .results-view`);
  await page.locator('.popup.modal-in .results-topic').waitFor();
  await settle(page);
  const [module, topic] = TOPIC.split(':');
  assert.equal(await page.$eval('.popup.modal-in .results-topic', (el) => el.innerText.trim()), `${module.toUpperCase()}\n${topic}`);
  await noneMade(page, 'review');
  await page.context().close();
});

test('pexo-bundle-serve sends the shell\'s policy: a planted handler or inline script does not run', async () => {
  const me = learner();
  const page = await openApp(browser, bundle, { store: { userData: me, users: [me] } });
  const refused = await page.evaluate(async () => {
    const seen = [];
    document.addEventListener('securitypolicyviolation', (e) => seen.push(e.violatedDirective));
    window.__ran = [];
    const host = document.createElement('div');
    host.innerHTML = '<div id="planted" onclick="window.__ran.push(1)"></div>';
    document.body.appendChild(host);
    document.getElementById('planted').click();
    const script = document.createElement('script');
    script.textContent = 'window.__ran.push(2)';
    document.body.appendChild(script);
    await new Promise((r) => setTimeout(r, 100));
    return { ran: window.__ran, seen: [...new Set(seen)].sort() };
  });
  assert.deepEqual(refused, { ran: [], seen: ['script-src-attr', 'script-src-elem'] });
  await page.context().close();
});
