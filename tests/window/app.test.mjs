// The front-end's start-up in the real window: installation on first start,
// what a restart keeps, and the system language on the home page.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { Session, windowHarness } from '../lib/webdriver.mjs';

const h = windowHarness(before, after, { LANG: 'fr_FR.UTF-8', LC_ALL: '' });

const installed = 'typeof app !== "undefined" && document.querySelector(".username-menu").textContent === "Pexo Zizurez"';

test('first start installs the classes; a restart keeps them and the current class', async () => {
  const profile = path.join(h.tmp, 'learner');
  const first = await Session.create(h.driver, ['--profile', profile]);
  try {
    await first.waitFor(installed, 120000);
    const state = await first.run(`
      const users = await localforage.getItem('users');
      const current = await localforage.getItem('userData');
      return [users.map((u) => u._key), current.user.name];`);
    assert.deepEqual(state.ok, [['1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12'], 'Seconde A']);
    // The learner moves to Quatrième before closing the app.
    await first.run(`await _switch_users('3'); return true;`);
  } finally {
    await first.close();
  }
  const second = await Session.create(h.driver, ['--profile', profile]);
  try {
    await second.waitFor(installed, 120000);
    const state = await second.run(`
      const users = await localforage.getItem('users');
      return [users.length, (await localforage.getItem('userData')).user.name];`);
    assert.deepEqual(state.ok, [12, 'Quatrième']);
    // The home page speaks the system's language.
    await second.waitFor('document.querySelector(".home-settings").textContent.length > 0');
    assert.deepEqual(await second.execute(`return [navigator.language,
      document.querySelector('.home-dictionary').textContent, document.querySelector('.home-settings').textContent];`),
    ['fr-FR', 'DICTIONAIRE', 'PARAMETRES']);
  } finally {
    await second.close();
  }
});
