// The settings page in the real front-end: learner details, the learner
// button that switches learner, the footer and "Update Information".
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp, readStore } from '../lib/app.mjs';
import { learner } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';

const CLASS_NAMES = ['Sixième', 'Cinquième', 'Quatrième', 'Troisième', 'Seconde A', 'Première A', 'Terminale A',
  'Terminale C', 'Terminale D', 'Première C', 'Première D', 'Seconde C'];
// The twelve class learners, each showing its own class in its details.
const classLearners = () => CLASS_NAMES.map((name, i) => learner(String(i + 1), name, { user: { class_public: name } }));


const SETTINGS = '.page[data-name="settings-page"].page-current';

// From the home page, opens the settings page by its tile and waits until it
// is drawn and its loader gone.
async function goToSettings(page) {
  await page.click('.page-current a[href="/settings/"]');
  await page.locator(SETTINGS).waitFor();
  await page.waitForFunction((sel) => document.querySelector(`${sel} .user-account`).children.length > 0, SETTINGS);
  await page.clock.runFor(600);
}

async function openSettings({ users = classLearners(), current = '5', ...options } = {}) {
  const userData = users.find((u) => u._key === current) || learner(current);
  const page = await openApp(browser, server, { clock: true, store: { userData, users }, ...options });
  await page.clock.runFor(600);
  await goToSettings(page);
  return page;
}

// The learner button's buttons, nearest the face first: label and icon.
async function learnerButtons(page) {
  await page.click(`${SETTINGS} .pexo-contact-fab > a`);
  await page.locator(`${SETTINGS} .pexo-users-fab a`).first().waitFor({ state: 'visible' });
  return page.$$eval(`${SETTINGS} .pexo-users-fab a`, (as) => as
    .map((a) => ({
      label: a.querySelector('.fab-label') ? a.querySelector('.fab-label').textContent : null,
      icon: a.querySelector('i').textContent, y: a.getBoundingClientRect().top,
    }))
    .sort((a, b) => b.y - a.y)
    .map(({ label, icon }) => ({ label, icon })));
}

// The details as lines of text, and the values shown in bold.
const details = (page) => page.$eval(`${SETTINGS} .user-account`, (el) => ({
  // (the icon font's ligature names left out)
  lines: el.innerText.split('\n').filter((l) => !/^[a-z_]+$/.test(l.trim())).map((l) => l.trim()).filter(Boolean),
  bold: [...el.querySelectorAll('b')].map((b) => b.textContent),
  tel: el.querySelector('a.external[href^="tel:"]') && el.querySelector('a.external[href^="tel:"]').getAttribute('href'),
}));

const openDialogs = (page) => page.$$eval('.dialog.modal-in', (ds) => ds.map((d) => ({
  title: d.querySelector('.dialog-title') ? d.querySelector('.dialog-title').textContent : '',
  text: d.querySelector('.dialog-text') ? d.querySelector('.dialog-text').textContent : '',
})));

async function pressDialogButton(page, label) {
  await page.locator('.dialog.modal-in .dialog-button', { hasText: label }).click();
  await page.clock.runFor(100);
}

const SWITCH = {
  title: 'Pexo Zizurez Users',
  text: 'You are about to switch users, we will make this fast and easy for you.',
};
const OFFLINE = {
  title: 'Internet connection error!',
  text: 'You are offline! Sorry, this functionality requires you to be connected to the internet.',
};

describe('settings page', () => {
  test('is labelled from the catalogue and its footer shows the year of the clock', async () => {
    const cases = [
      { locale: 'en-US', labels: ['SETTINGS', 'Current User', 'Management of Services'] },
      { locale: 'fr-FR', labels: ['PARAMETRES', 'Utilisateur actuel', 'Gestion des Services'] },
    ];
    for (const { locale, labels } of cases) {
      const page = await openSettings({ locale, clock: new Date('2031-03-04T10:00:00') });
      const shown = await page.$eval(SETTINGS, (p) => ['.module-name', '.current-user', '.resources']
        .map((s) => p.querySelector(s).textContent));
      assert.deepEqual(shown, labels, locale);
      assert.equal(await page.textContent(`${SETTINGS} .copyright`), '© 2031 Pexo Zizurez, Cameroun');
      assert.deepEqual(await page.$eval(`${SETTINGS} .global-refresh`, (item) => ({
        icon: item.querySelector('i.f7-icons').textContent, button: item.querySelector('.button').textContent,
      })), { icon: 'cloud_download', button: 'Update Information' });
      assert.deepEqual(page.errors, []);
      await page.context().close();
    }
  });

  test('shows the current learner\'s details', async () => {
    const school = [{ school_id: '3', school_name: 'Lycée de Biyem-Assi' }];
    const cases = [
      {
        why: 'a named learner without a school', user: {}, locale: 'en-US',
        lines: ['User details:', 'Name: Seconde A', 'Gender: Male', 'Class: Seconde A', 'Educational System: French Cameroun',
          'Focal point: 699112233'],
        bold: ['Seconde A', 'Male', 'Seconde A', 'French Cameroun'],
      },
      {
        why: 'a learner with no name, at a school', user: { name: '', school }, locale: 'en-US',
        lines: ['User details:', 'Gender: Male', 'Class: Seconde A', 'School: Lycée de Biyem-Assi',
          'Educational System: French Cameroun', 'Focal point: 699112233'],
        bold: ['Male', 'Seconde A', 'Lycée de Biyem-Assi', 'French Cameroun'],
      },
      {
        why: 'in French', user: { school }, locale: 'fr-FR',
        lines: ["L'utilisateur", 'Nom : Seconde A', 'Genre : Male', 'Classe : Seconde A', 'École : Lycée de Biyem-Assi',
          'Système Éducatif : French Cameroun', 'Point focal : 699112233'],
        bold: ['Seconde A', 'Male', 'Seconde A', 'Lycée de Biyem-Assi', 'French Cameroun'],
      },
    ];
    for (const { why, user, locale, lines, bold } of cases) {
      const me = learner('5', user.name ?? 'Seconde A', { user });
      const page = await openSettings({ users: [me], locale });
      assert.deepEqual(await details(page), { lines, bold, tel: 'tel:+237699112233' }, why);
      await page.context().close();
    }
  });
});

describe('learner button', () => {
  test('lists the learners nearest the face first, then the add button', async () => {
    const unnamed = classLearners();
    unnamed[6] = learner('7', '', { user: { class_public: 'Terminale A' } });
    const cases = [
      { why: 'the twelve classes', users: classLearners(), labels: CLASS_NAMES },
      { why: 'an empty name', users: unnamed, labels: CLASS_NAMES.map((n, i) => (i === 6 ? 'User 7' : n)) },
    ];
    for (const { why, users, labels } of cases) {
      const page = await openSettings({ users });
      assert.deepEqual(await learnerButtons(page), [
        ...labels.map((label) => ({ label, icon: 'person' })),
        { label: null, icon: 'add' },
      ], why);
      await page.context().close();
    }
  });

  test('a click on a learner\'s label asks first, then switches to that learner; Cancel changes nothing', async () => {
    const page = await openSettings();
    await learnerButtons(page);
    const before = await details(page);
    assert.ok(before.lines.includes('Name: Seconde A'));

    // Cancel.
    await page.locator(`${SETTINGS} .pexo-users-fab .fab-label`, { hasText: 'Sixième' }).click();
    assert.deepEqual(await openDialogs(page), [SWITCH]);
    await pressDialogButton(page, 'Cancel');
    await page.clock.runFor(1500);
    assert.deepEqual(await openDialogs(page), []);
    assert.equal((await readStore(page, 'userData'))[0]._key, '5');
    assert.deepEqual(await details(page), before);

    // OK.
    await page.locator(`${SETTINGS} .pexo-users-fab .fab-label`, { hasText: 'Terminale C' }).click();
    assert.deepEqual(await openDialogs(page), [SWITCH]);
    await pressDialogButton(page, 'OK');
    await page.waitForFunction((sel) => document.querySelector(`${sel} .user-account`).innerText.includes('Terminale C'), SETTINGS);
    const [current] = await readStore(page, 'userData');
    assert.equal(current._key, '8');
    assert.equal(current.user.name, 'Terminale C');
    const after = await details(page);
    assert.ok(after.lines.includes('Name: Terminale C') && after.lines.includes('Class: Terminale C'), after.lines.join(' | '));
    // The page loader of the switch is gone after 1000 ms.
    await page.clock.runFor(1000);
    assert.equal(await page.locator('.preloader-backdrop.backdrop-in, .preloader-modal.modal-in').count(), 0);
    await page.context().close();
  });
});

describe('one page, opened several times', () => {
  test('still asks once per click, and "Update Information" offline shows the offline alert once and does nothing', async () => {
    const page = await openSettings();
    for (let i = 0; i < 2; i++) {
      await page.click(`${SETTINGS} #back-btn`);
      await page.locator('.page[data-name="index-page"].page-current').waitFor();
      await page.clock.runFor(100);
      await goToSettings(page);
    }
    assert.equal(await page.locator('.page[data-name="settings-page"]').count(), 1);

    await learnerButtons(page);
    await page.locator(`${SETTINGS} .pexo-users-fab .fab-label`, { hasText: 'Première D' }).click();
    assert.deepEqual(await openDialogs(page), [SWITCH]);
    await pressDialogButton(page, 'Cancel');
    await page.clock.runFor(1500);
    assert.deepEqual(await openDialogs(page), [], 'no second confirmation waits behind the first');

    await page.click(`${SETTINGS} .pexo-contact-fab > a`); // close the learner button
    await page.context().setOffline(true);
    await page.click(`${SETTINGS} .global-refresh .update-info`);
    assert.deepEqual(await openDialogs(page), [OFFLINE]);
    await pressDialogButton(page, 'OK');
    await page.clock.runFor(6000);
    assert.deepEqual(await openDialogs(page), [], 'no second alert waits behind the first');
    const [current] = await readStore(page, 'userData');
    assert.equal(current.user.class_memo, '1722656159', 'the content stamps are untouched');
    await page.context().close();
  });

  test('"Update Information" online says so and marks the content as stale', async () => {
    const page = await openSettings();
    await page.click(`${SETTINGS} .global-refresh .update-info`);
    await page.locator('.toast.modal-in', { hasText: 'You are online!' }).waitFor();
    let current;
    for (let i = 0; i < 50 && current?.user.class_memo !== '1'; i++) {
      await page.clock.runFor(100);
      [current] = await readStore(page, 'userData');
    }
    assert.deepEqual([current.user.class_memo, current.user.system_memo, current.user.student_memo], ['1', '1', '1']);
    await page.context().close();
  });
});
