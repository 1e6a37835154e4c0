// The sign-up form in the real front-end with the machine offline: how it
// opens from the settings page, its class and system choices from the
// installed class bundles, and the checks in their order with their texts.
// Nothing is ever sent (the account-server tests cover the requests).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openApp } from '../lib/app.mjs';
import { learner } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';

const SETTINGS = '.page[data-name="settings-page"].page-current';
const FORM = '.popup-login.modal-in #signup-form';

const openDialogs = (page) => page.$$eval('.dialog.modal-in', (ds) => ds.map((d) => [
  d.querySelector('.dialog-title')?.textContent ?? '', d.querySelector('.dialog-text')?.innerHTML ?? '']));

// The app offline on a paused clock, the sign-up popup opened as a learner
// opens it: settings, the learner button, "add", OK.
async function openSignup() {
  const me = learner();
  const page = await openApp(browser, server, { clock: true, store: { userData: me, users: [me] } });
  page.requestsOut = [];
  page.on('request', (r) => { if (!r.url().startsWith(server.url)) page.requestsOut.push(r.url()); });
  await page.clock.runFor(600);
  await page.click('.page-current a[href="/settings/"]');
  await page.locator(SETTINGS).waitFor();
  await page.clock.runFor(600);
  await page.click(`${SETTINGS} .pexo-contact-fab > a`);
  await page.locator(`${SETTINGS} .pexo-add-user`).waitFor({ state: 'visible' });
  // Offline from here (the pages the app needs are loaded).
  await page.context().setOffline(true);
  await page.click(`${SETTINGS} .pexo-add-user`);
  await page.locator('.dialog.modal-in .dialog-button', { hasText: 'OK' }).click();
  await page.locator('.popup-login.modal-in').waitFor();
  await page.clock.runFor(1000);
  return page;
}

test('offline: the form lists the installed classes and the bundles\' system; schools keep their prompt; nothing is sent', async () => {
  const page = await openSignup();
  assert.deepEqual(await page.$$eval(`${FORM} .input-class option`, (os) => os.map((o) => [o.value, o.textContent])), [
    ['Choose Your Class', 'Choose Your Class'], ['1', 'Sixième'], ['2', 'Cinquième'], ['3', 'Quatrième'], ['4', 'Troisième'],
    ['5', 'Seconde A'], ['6', 'Première A'], ['7', 'Terminale A'], ['8', 'Terminale C'], ['9', 'Terminale D'],
    ['10', 'Première C'], ['11', 'Première D'], ['12', 'Seconde C'],
  ]);
  assert.deepEqual(await page.$$eval(`${FORM} .input-school option`, (os) => os.map((o) => o.textContent)), ['Choose Your School']);
  // The read-only system field is filled by its chooser.
  assert.equal(await page.getAttribute(`${FORM} .input-system`, 'readonly'), '');
  await page.click(`${FORM} .input-system`);
  await page.locator('.picker.modal-in').waitFor();
  assert.deepEqual(await page.$$eval('.picker.modal-in .picker-item', (is) => is.map((i) => i.textContent.trim())), ['French Cameroun']);
  await page.locator('.picker.modal-in .sheet-close, .picker.modal-in .link', { hasText: 'OK' }).first().click();
  await page.clock.runFor(1000);
  assert.equal(await page.inputValue(`${FORM} .input-system`), 'French Cameroun');
  // The secret-free form shows no learner data; nothing left the machine.
  assert.deepEqual(page.requestsOut, []);
  await page.context().close();
});

test('offline: the checks in order, each with its text; nothing is sent', async () => {
  const page = await openSignup();
  // A form a learner has filled in fully (the school cannot be chosen offline).
  await page.selectOption(`${FORM} .input-gender`, 'Female');
  await page.fill(`${FORM} .input-name`, 'Awa Ngono');
  await page.fill(`${FORM} .input-email`, 'awa@example.cm');
  await page.click(`${FORM} .input-system`);
  await page.locator('.picker.modal-in').waitFor();
  await page.locator('.picker.modal-in .link', { hasText: 'OK' }).first().click();
  await page.clock.runFor(1000);
  await page.fill(`${FORM} .input-number`, '237677123456');

  const NUMBER = 'This number is either invalid, existing already in our system or it is not allowed on our system';
  const EMAIL = 'Your E-mail is incorrect, please check it again!';
  const SCHOOL = 'Your school is incorrect, please choose one!';
  const FIELDS = 'Please fill all the fields!';
  // [why, field changes, text of the alert]; every case starts from the form above.
  const cases = [
    ['the school at its prompt is refused; the class prompt is not', {}, SCHOOL],
    ['a name of blanks is empty', { '.input-name': '   ' }, FIELDS],
    ['no gender', { '.input-gender': '' }, FIELDS],
    ['an empty number before a bad e-mail', { '.input-number': '', '.input-email': 'x' }, FIELDS],
    ['10 characters', { '.input-number': '2376771234' }, NUMBER],
    ['11 characters', { '.input-number': '23767712345' }, SCHOOL],
    ['15 characters', { '.input-number': '237677123456789' }, SCHOOL],
    ['16 characters', { '.input-number': '2376771234567890' }, NUMBER],
    ['spaces inside count (10)', { '.input-number': '677 12 345' }, NUMBER],
    ['spaces inside count (11)', { '.input-number': '677 123 456' }, SCHOOL],
    ['surrounding blanks do not count', { '.input-number': '  2376771234  ' }, NUMBER],
    ['a bad number before a bad e-mail', { '.input-number': '1', '.input-email': 'x' }, NUMBER],
    ['capitals in the e-mail', { '.input-email': 'Awa.Ngono@Example.CM' }, SCHOOL],
    ['a single-letter last domain part', { '.input-email': 'awa@example.c' }, EMAIL],
    ['a bracketed IPv4 domain', { '.input-email': 'awa@[192.168.1.20]' }, SCHOOL],
    ['a quoted local part', { '.input-email': '"awa ngono"@example.cm' }, SCHOOL],
    ['no "@"', { '.input-email': 'awa.example.cm' }, EMAIL],
  ];
  const base = {};
  for (const sel of ['.input-name', '.input-email', '.input-number', '.input-gender']) base[sel] = await page.inputValue(`${FORM} ${sel}`);
  for (const [why, changes, text] of cases) {
    for (const [sel, value] of Object.entries({ ...base, ...changes })) {
      if (sel === '.input-gender') await page.selectOption(`${FORM} ${sel}`, value);
      else await page.fill(`${FORM} ${sel}`, value);
    }
    await page.click('.popup-login.modal-in #add-user');
    await page.clock.runFor(500);
    assert.deepEqual(await openDialogs(page), [['Signup error!', text]], why);
    await page.locator('.dialog.modal-in .dialog-button', { hasText: 'OK' }).click();
    await page.clock.runFor(500);
  }
  // The popup stays open with the learner's last values.
  assert.equal(await page.locator('.popup-login.modal-in').count(), 1);
  assert.equal(await page.inputValue(`${FORM} .input-email`), 'awa.example.cm');
  assert.deepEqual(page.requestsOut, []);
  await page.context().close();
});

test('the e-mail test and the number length, case by case', async () => {
  const page = await openApp(browser, server, { clock: true, store: { userData: learner(), users: [learner()] } });
  const emails = {
    'awa@example.cm': true, 'AWA@EXAMPLE.CM': true, 'a.b-c_d@sub.example.org': true, 'awa@[10.0.0.1]': true,
    'awa@[1000.0.0.1]': false, 'awa@example.c': false, 'awa@example': false, 'a..b@example.cm': false,
    'awa @example.cm': false, '"a b"@example.cm': true, 'awa@exa_mple.cm': false, '@example.cm': false,
  };
  assert.deepEqual(await page.evaluate((es) => Object.fromEntries(Object.keys(es).map((e) => [e, validateEmail(e)])), emails), emails);
  const lengths = { 10: false, 11: true, 15: true, 16: false, 0: false };
  assert.deepEqual(await page.evaluate((ls) => Object.fromEntries(Object.keys(ls).map((n) => [n, _unumber('9'.repeat(Number(n)))])), lengths),
    lengths);
  await page.context().close();
});
