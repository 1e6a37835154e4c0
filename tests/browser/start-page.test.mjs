// The start page and the bundle's fall-back rules, in Chromium, over the
// very table and lookup the desktop shell serves.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp, until } from '../lib/app.mjs';
import { newPage } from '../lib/chromium.mjs';
import { browser, server } from '../lib/harness.mjs';

const SCRIPTS = [
  'assets/js/framework7.min.js', 'assets/js/template7.min.js', 'assets/js/jquery-3.6.3.slim.min.js',
  'assets/js/db.js', 'assets/js/Chart.min.js', 'assets/js/localforage.min.js', 'assets/js/alasql.min.js',
  'assets/js/jquery.dataTables.min.js', 'assets/js/functions.js',
];


describe('start page', () => {
  test('loads its nine scripts in order and shows the home frame without errors', async () => {
    const page = await newPage(browser);
    // An empty store: the app installs its classes and would start again 3 s
    // later; the paused clock keeps this first page.
    await page.clock.install({ time: new Date('2026-03-02T09:59:00').getTime() });
    await page.clock.pauseAt(new Date('2026-03-02T10:00:00').getTime());
    const requested = [];
    page.on('request', (r) => { if (r.resourceType() === 'script') requested.push(new URL(r.url()).pathname.slice(1)); });
    await page.goto(server.url + '/', { waitUntil: 'load' });

    assert.deepEqual(requested, SCRIPTS);
    const state = await page.evaluate(() => ({
      scripts: [...document.scripts].filter((s) => s.hasAttribute('src')).map((s) => s.getAttribute('src').replace(/^\.\//, '')),
      libs: {
        framework7: typeof Framework7, template7: typeof Template7, jquery: typeof jQuery,
        students: typeof students, chart: typeof Chart, localforage: typeof localforage,
        alasql: typeof alasql, dataTables: typeof jQuery.fn.dataTable,
      },
      template7Version: Template7 && Template7.version,
      appName: app.params.name,
      routes: app.routes.map((r) => r.name),
      mainViewEl: mainView.el === document.querySelector('.view-main'),
      pexo: pexo,
      homeVisible: !!document.querySelector('.view-main .page[data-name="index-page"]').offsetParent,
      tiles: document.querySelectorAll('.home-icons a').length,
      title: document.title,
      bodyClass: document.body.className,
      styles: [...document.querySelectorAll('link[rel=stylesheet]')].map((l) => l.getAttribute('href')),
    }));
    assert.deepEqual(state.scripts, SCRIPTS);
    for (const [lib, type] of Object.entries(state.libs)) assert.notEqual(type, 'undefined', lib);
    assert.equal(state.appName, 'pexo academy');
    // The specified 23 routes, then the notebook of mistakes.
    assert.equal(state.routes.length, 24);
    assert.equal(state.routes[23], 'mistakes');
    assert.ok(state.mainViewEl);
    assert.deepEqual(state.pexo, {
      country_mock: 'country-mock', school_mock: 'school-mock', teacher_mock: 'teacher-mock', mock_mode: 'mock-category',
    });
    assert.ok(state.homeVisible);
    assert.equal(state.tiles, 16);
    assert.equal(state.title, 'pexo academy');
    assert.equal(state.bodyClass, 'color-theme-pink');
    assert.deepEqual(state.styles, ['./assets/css/framework7.min.css', './assets/css/framework7-icons.css', './assets/css/my-app.css']);
    // The icon font is really used (the settings tile draws its glyph).
    assert.ok(await page.evaluate(() => document.fonts.check('28px "Framework7 Icons"', 'settings')));
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('the router loads a page template by its route', async () => {
    // A paused clock, so that the first start's reload does not come in between.
    const page = await openApp(browser, server, { clock: true });
    await page.evaluate(() => mainView.router.navigate('/settings/'));
    // Well before the reload's 3 s, whatever the machine's speed.
    await until(page, '.page[data-name="settings-page"].page-current', { step: 50, steps: 25 });
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

describe('fall-back rules', () => {
  const fetchText = async (path) => {
    const r = await fetch(server.url + path);
    return { status: r.status, type: r.headers.get('content-type'), body: await r.text() };
  };

  test('a page without its extension is served through the .html fall-back', async () => {
    server.stderr.length = 0;
    const direct = await fetchText('/pages/settings.html');
    const bare = await fetchText('/pages/settings');
    assert.equal(bare.body, direct.body);
    assert.match(bare.body, /data-name="settings-page"/);
    assert.equal(bare.type, 'text/html');
    const line = 'Asset `/pages/settings` not found; fallback to /pages/settings.html';
    for (let i = 0; i < 50 && !server.stderr.includes(line); i++) await new Promise((r) => setTimeout(r, 20));
    assert.ok(server.stderr.includes(line), server.stderr.join('\n'));
  });

  test('unknown paths, capitals and bad escapes get the start page', async () => {
    const start = await fetchText('/index.html');
        // (Malformed escapes and dot segments never reach the lookup here: the HTTP layer answers 400.)
    for (const path of ['/no/such/thing.png', '/IMG/LOGO.PNG', '/img/caf%E9.png', '/pages/%5C..%5Csecret']) {
      const r = await fetchText(path);
      assert.equal(r.status, 200, path);
      assert.equal(r.body, start.body, path);
    }
  });

  test('identical logos are served with identical bytes and content types come from the table', async () => {
    const a = Buffer.from(await (await fetch(server.url + '/img/logo.png')).arrayBuffer());
    const b = Buffer.from(await (await fetch(server.url + '/img/pexo-logo.png')).arrayBuffer());
    assert.ok(a.length > 0 && a.equals(b));
    const types = {
      '/img/logo.png': 'image/png', '/img/template.jpg': 'image/jpeg', '/assets/good.mp3': 'audio/mpeg',
      '/assets/fonts/Framework7Icons-Regular.woff2': 'font/woff2', '/img/logo.svg': 'image/svg+xml',
      '/assets/js/functions.js': 'text/javascript', '/assets/css/my-app.css': 'text/css',
    };
    for (const [path, type] of Object.entries(types)) {
      assert.equal((await fetch(server.url + path)).headers.get('content-type'), type, path);
    }
  });
});
