// Start-up, the local store and the learner routines, in the real front-end.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { openApp, readStore } from '../lib/app.mjs';
import { learner } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';

const KEYS = ['f1', 'f2', 'f3', 'f4', 'f5', 'f6', 'f7', 'f8', 'f9', 'f10', 'f11', 'f12'];
const CLASS_NAMES = ['Sixième', 'Cinquième', 'Quatrième', 'Troisième', 'Seconde A', 'Première A', 'Terminale A',
  'Terminale C', 'Terminale D', 'Première C', 'Première D', 'Seconde C'];


// Records every page:init of the home page and whether the application had
// finished creating its main view when it fired.
const watchHomeInit = () => {
  window.__homeInits = [];
  document.addEventListener('page:init', (e) => {
    if (e.target.dataset && e.target.dataset.name === 'index-page') {
      window.__homeInits.push(typeof mainView === 'undefined' ? 'during-view-creation' : 'later');
    }
  }, true);
};

describe('first start', () => {
  test('installs the twelve classes, reloads once, and opens Seconde A', async () => {
    const page = await openApp(browser, server, { clock: true, store: {} });
    let loads = 0;
    page.on('load', () => { loads++; });
    // The installation is written; the reload waits for 3 s after it began.
    for (let i = 0; i < 100; i++) {
      if ((await readStore(page, 'users'))[0]) break;
      await page.clock.runFor(10);
    }
    await page.clock.runFor(2500);
    assert.equal(loads, 0, 'no reload before 3000 ms');
    const reloaded = page.waitForEvent('load', { timeout: 90000 });
    await page.clock.runFor(1000);
    await reloaded;
    assert.equal(loads, 1);
    const [users, current] = await readStore(page, 'users', 'userData');
    assert.deepEqual(users.map((u) => u.user.name), CLASS_NAMES);
    assert.deepEqual(users.map((u) => u._key), CLASS_NAMES.map((_, i) => String(i + 1)));
    assert.equal(current._key, '5');
    assert.equal(current.user.name, 'Seconde A');
    await page.clock.runFor(1000);
    assert.equal(await page.textContent('.username-menu'), 'Pexo Zizurez');
    await page.context().close();
  });
});

describe('normal start', () => {
  test('the home page handler does not run at start-up; start-up fills the home page', async () => {
    const me = learner('5', 'Seconde A');
    const page2 = await openApp(browser, server, {
      clock: true, store: { userData: me, users: [me] }, initScript: watchHomeInit,
    });
    await page2.clock.runFor(1000);
    assert.deepEqual(await page2.evaluate(() => window.__homeInits), ['during-view-creation']);
    assert.equal(await page2.textContent('.username-menu'), 'Pexo Zizurez');
    assert.equal(await page2.locator('.pexo-contacts a').count(), 4);
    // The loader of start-up is gone after 500 ms.
    assert.equal(await page2.locator('.preloader-modal').count(), 0);
    await page2.context().close();
  });

  test('leaves the class bundles unparsed; a later read parses them once and gives the same object', async () => {
    const parses = () => performance.getEntriesByName('pexo-students-parsed').length;
    const me = learner('5', 'Seconde A');
    // The real clock: a test clock replaces the page's performance timeline.
    const page = await openApp(browser, server, { store: { userData: me, users: [me] } });
    await page.waitForFunction(() => document.querySelector('.username-menu')?.textContent === 'Pexo Zizurez');
    await page.waitForSelector('.preloader-modal', { state: 'detached' });
    assert.equal(await page.evaluate(parses), 0, 'a normal start parsed the class bundles');
    const read = await page.evaluate(() => {
      const first = students;
      const second = window.students;
      return { same: first === second, keys: Object.keys(first), name: first.f5.user.name };
    });
    assert.deepEqual(read, { same: true, keys: KEYS, name: 'Seconde A' });
    assert.equal(await page.evaluate(parses), 1);
    await page.context().close();
  });

  test('a record without class content takes the content-check road', async () => {
    const me = learner('5', 'Seconde A');
    delete me.assets_temp;
    const page = await openApp(browser, server, { clock: true, store: { userData: me, users: [me] } });
    await page.clock.runFor(100);
    const dialog = page.locator('.dialog.modal-in');
    await dialog.waitFor();
    assert.match(await dialog.textContent(), /./);
    assert.equal(await page.locator('.pexo-contacts a').count(), 0);
    assert.equal(await page.textContent('.username-menu'), '');
    // The reset stamps the content as stale.
    await page.clock.runFor(1000);
    const [current] = await readStore(page, 'userData');
    assert.deepEqual([current.user.class_memo, current.user.system_memo, current.user.student_memo], ['1', '1', '1']);
    await page.context().close();
  });
});

describe('pull to refresh', () => {
  for (const online of [false, true]) {
    test(online ? 'online: toast, status check, indicator ends after 3 s' : 'offline: alert, indicator ends at once', async () => {
      const me = learner('5', 'Seconde A');
      const page = await openApp(browser, server, { clock: true, store: { userData: me, users: [me] } });
      await page.clock.runFor(4000);
      await page.context().setOffline(!online);
      await page.evaluate(() => app.ptr.refresh('.ptr-content'));
      await page.clock.runFor(10);
      const refreshing = () => page.evaluate(() => document.querySelector('.ptr-content').classList.contains('ptr-refreshing'));
      if (!online) {
        assert.equal(await refreshing(), false);
        assert.match(await page.textContent('.dialog.modal-in'), /You are offline!/);
      } else {
        assert.match(await page.textContent('.toast.modal-in'), /You are online!/);
        assert.equal(await refreshing(), true);
        await page.clock.runFor(2900);
        assert.equal(await refreshing(), true);
        await page.clock.runFor(200);
        assert.equal(await refreshing(), false);
      }
      await page.context().close();
    });
  }
});

describe('store helpers', () => {
  let page;
  before(async () => {
    const me = learner('5', 'Seconde A', {});
    me.imgs = [
      { name: 'a.png', file: 'data:image/png;base64,' + 'A'.repeat(40) },
      { name: 'a.png', file: 'data:image/png;base64,' + 'B'.repeat(40) },
      { name: 'short.png', file: 'data:image/png;base64,AAAAAAAAAAAAA' },
      { name: 'null.png', file: null },
    ];
    page = await openApp(browser, server, { store: { userData: me, users: [me] } });
  });
  after(() => page.context().close());

  test('get_img answers the first match, or the placeholder', async () => {
    const results = await page.evaluate(() => Promise.all(['a.png', 'short.png', 'null.png', 'missing.png', '', undefined]
      .map((n) => get_img(n))));
    assert.deepEqual(results.map((r) => (r.startsWith('data:') ? r.slice(22, 23) : r)),
      ['A', 'img/template.jpg', 'img/template.jpg', 'img/template.jpg', 'img/template.jpg', 'img/template.jpg']);
  });

  test('setItem in append mode drops entries without a key and resolves after the list is written', async () => {
    const keys = await page.evaluate(async () => {
      await localforage.setItem('users', [{ _key: '1', user: {} }, { user: { name: 'no key' } }]);
      await setItem('userData', { _key: '9', user: { name: 'nine' } }, 'users');
      const once = (await localforage.getItem('users')).map((u) => u._key);
      await setItem('userData', { _key: '9', user: { name: 'nine' } }, 'users');
      const twice = (await localforage.getItem('users')).map((u) => u._key);
      await localforage.removeItem('users');
      await setItem('userData', { _key: '3', user: {} }, 'users');
      const fresh = (await localforage.getItem('users')).map((u) => u._key);
      return { once, twice, fresh };
    });
    assert.deepEqual(keys, { once: ['1', '9'], twice: ['1', '9', '9'], fresh: ['3'] });
  });

  test('a backup and an append started together both land', async () => {
    const keys = await page.evaluate(async () => {
      const me = { _key: '5', user: { name: 'Seconde A' } };
      await localforage.setItem('userData', me);
      await localforage.setItem('users', [me]);
      await Promise.all([backup_user_data(), setItem('userData', { _key: '8', user: { name: 'eight' } }, 'users')]);
      return (await localforage.getItem('users')).map((u) => u._key);
    });
    assert.deepEqual(keys, ['5', '8']);
  });
});

describe('learners', () => {
  test('switching and back keeps scores apart and content images', async () => {
    const five = learner('5', 'Seconde A');
    const three = learner('3', 'Quatrième');
    const page = await openApp(browser, server, {
      clock: true,
      store: { userData: five, users: [three, five], uscore_status_5: [{ subject: 'SVT' }], uscore_status_3: [] },
    });
    await page.clock.runFor(2000); // start-up, including the backup of the current learner
    const trail = await page.evaluate(async () => {
      const out = [];
      const look = async () => {
        const d = await userData();
        out.push([d._key, (await getItem('uscore_status_' + d._key)).length, (await get_img('1.png')).slice(0, 5)]);
      };
      await _switch_users('3'); await look();
      await _switch_users('5'); await look();
      return out;
    });
    assert.deepEqual(trail, [['3', 0, 'data:'], ['5', 1, 'data:']]);
    // A reset keeps the record's images too.
    await page.evaluate(() => _reset());
    await page.clock.runFor(1000);
    assert.equal((await page.evaluate(() => get_img('1.png'))).slice(0, 5), 'data:');
    await page.context().close();
  });

  test('without a learner list, switching does nothing', async () => {
    const me = learner('5', 'Seconde A');
    const page = await openApp(browser, server, { store: { userData: me } });
    await page.evaluate(() => _switch_users('3'));
    const [current] = await readStore(page, 'userData');
    assert.equal(current._key, '5');
    await page.context().close();
  });
});
