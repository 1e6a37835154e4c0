// The real window: the automation build of the shell under Xvfb, driven
// through WebKitGTK's WebDriver and X tools. Run inside xvfb-run.
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { BUILD } from '../lib/serve.mjs';
import {
  AUTOMATION_BINARY, Session, WINDOW_TITLE, WebDriverError, clientGeometry, startDriver, windowHarness, windowId,
} from '../lib/webdriver.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const h = windowHarness(before, after, { LANG: 'fr_FR.UTF-8', LC_ALL: '' });

describe('window', () => {
  let s;
  before(async () => {
    s = await Session.create(h.driver, ['--profile', path.join(h.tmp, 'window')]);
    await s.started();
  });
  after(() => s?.close());

  test('opens 400 x 700 with its title, decorated and placed by the window manager', async () => {
    const id = windowId();
    assert.equal(execFileSync('xdotool', ['getwindowname', id], { encoding: 'utf8' }).trim(), WINDOW_TITLE);
    const g = clientGeometry(id);
    assert.deepEqual([g.width, g.height], [400, 700]);
    assert.deepEqual(await s.execute('return [innerWidth, innerHeight, devicePixelRatio];'), [400, 700, 1]);
    // The frame around the client area is the window manager's.
    const frame = execFileSync('xprop', ['-id', id, '_NET_FRAME_EXTENTS'], { encoding: 'utf8' });
    assert.match(frame, /= \d+, \d+, [1-9]\d*, \d+/, frame);
    const wmClass = execFileSync('xprop', ['-id', id, 'WM_CLASS'], { encoding: 'utf8' });
    assert.match(wmClass, /"pexo-zizurez"/);
    const icon = execFileSync('xprop', ['-id', id, '-len', '12', '_NET_WM_ICON'], { encoding: 'utf8' });
    assert.match(icon, /Icon \(256 x 256\)/);
  });

  test('can be resized below its first size and maximized', async () => {
    const id = windowId();
    execFileSync('xdotool', ['windowsize', '--sync', id, '300', '420']);
    await s.waitFor('innerWidth === 300 && innerHeight === 420');
    execFileSync('wmctrl', ['-i', '-r', id, '-b', 'add,maximized_vert,maximized_horz']);
    await s.waitFor('innerWidth > 1000 && innerHeight > 800');
    execFileSync('wmctrl', ['-i', '-r', id, '-b', 'remove,maximized_vert,maximized_horz']);
  });
});

describe('page bridge and dialogs', () => {
  let s;
  before(async () => {
    s = await Session.create(h.driver);
    await s.started();
  });
  after(() => s?.close());

  test('greet answers from the native side, also for an empty name', async () => {
    assert.deepEqual(await s.run(`return pexoNative.invoke('greet', { name: 'Awa' });`),
      { ok: "Hello, Awa! You've been greeted from the native side." });
    assert.deepEqual(await s.run(`return pexoNative.invoke('greet', { name: '' });`),
      { ok: "Hello, ! You've been greeted from the native side." });
  });

  test('unknown commands and bad arguments reject with their messages', async () => {
    assert.deepEqual(await s.run(`return pexoNative.invoke('open_file', {});`), { err: 'command open_file not found' });
    for (const args of ['{}', '{ name: 7 }', 'undefined']) {
      const r = await s.run(`return pexoNative.invoke('greet', ${args});`);
      assert.match(r.err, /invalid args `name` for command `greet`/, args);
    }
  });

  test('alert shows nothing and returns at once; confirm rejects', async () => {
    const r = await s.execute(`const t = performance.now(); const v = alert('Bonjour'); return [performance.now() - t, v === undefined];`);
    assert.ok(r[0] < 100, `alert took ${r[0]} ms`);
    assert.equal(r[1], true);
    await assert.rejects(s.cmd('GET', '/alert/text'), (e) => e instanceof WebDriverError && e.error === 'no such alert');
    const c = await s.run(`const p = confirm('Sure?'); return p.then(() => 'resolved', () => 'rejected:' + (p instanceof Promise));`);
    assert.deepEqual(c, { ok: 'rejected:true' });
  });

  test('the page speaks the language of the system locale', async () => {
    assert.equal(await s.execute('return navigator.language;'), 'fr-FR');
  });

  test('a bundled MP3 plays through the sound helper', async () => {
    assert.deepEqual(await s.run(`await _play_sound('assets/good.mp3'); return 'playing';`), { ok: 'playing' });
  });
});

describe('outside links', () => {
  let s;
  const openLog = path.join(h.tmp, 'opened.txt');
  const opened = () => (fs.existsSync(openLog) ? fs.readFileSync(openLog, 'utf8').split('\n').filter(Boolean) : []);
  // Waits until the opener has had `n` addresses (or 10 s), then a little
  // longer for any address that should not come.
  const openedAfter = async (n) => {
    for (let i = 0; i < 100 && opened().length < n; i++) await sleep(100);
    await sleep(300);
    return opened();
  };
  before(async () => {
    s = await Session.create(h.driver, ['--open-log', openLog]);
    // First start installs the classes and reloads; then the loader goes.
    await s.waitFor('document.querySelector(".username-menu").textContent === "Pexo Zizurez"' +
      ' && !document.querySelector(".preloader-modal")', 120000);
    await s.execute(`
      const links = {
        blank: ['http://127.0.0.1:9/blank', '_blank'],
        badmail: ['mailto:@example', '_blank'],
        sms: ['sms:237600000000', '_blank'],
        extweb: ['https://example.invalid/external', null],
        exttel: ['tel:237600000000', null],
        extsms: ['sms:237600000000', null],
      };
      window.__seen = [];
      document.addEventListener('click', (e) => { if (e.target.id) window.__seen.push(e.target.id); }, true);
      for (const [id, [href, target]] of Object.entries(links)) {
        const a = document.createElement('a');
        a.id = id; a.href = href; a.textContent = id;
        if (target) a.target = target; else a.className = 'external';
        a.style.cssText = 'display:block;position:relative;z-index:99999;background:#fff;padding:4px';
        document.querySelector('.page-content').prepend(a);
      }`);
  });
  after(() => s?.close());

  test('a hooked link goes to the opener when it matches, without moving the window', async () => {
    const id = windowId();
    const before = clientGeometry(id);
    await s.click('#blank');
    await s.click('#badmail');
    assert.deepEqual(await openedAfter(1), ['http://127.0.0.1:9/blank']);
    assert.deepEqual(clientGeometry(id), before);
    // The hook took both clicks before the page saw them.
    assert.deepEqual(await s.execute('return window.__seen;'), []);
  });

  test('an sms: link is not taken by the hook and never reaches the opener', async () => {
    await s.click('#sms');
    await sleep(300);
    // The page itself saw this click: the hook let it through.
    assert.deepEqual(await s.execute('return window.__seen;'), ['sms']);
    assert.ok(!opened().some((u) => u.startsWith('sms:')), opened().join());
  });

  test('external links leave the app only through the opener; the page stays', async () => {
    await s.click('#extweb');
    await s.click('#exttel');
    await s.click('#extsms');
    // sms: does not match the external-open pattern: refused.
    assert.deepEqual((await openedAfter(3)).slice(1), ['https://example.invalid/external', 'tel:237600000000']);
    assert.equal(await s.execute('return location.href;'), 'pexo://app/index.html');
    assert.equal(await s.execute('return !!document.getElementById("blank");'), true);
  });
});

describe('lifetime', () => {
  test('the local store survives a restart with the same profile', async () => {
    const profile = path.join(h.tmp, 'persist');
    const first = await Session.create(h.driver, ['--profile', profile]);
    await first.started();
    const stamp = `kept-${Date.now()}`;
    assert.deepEqual(await first.run(`await localforage.setItem('probe', ${JSON.stringify(stamp)}); return 'ok';`), { ok: 'ok' });
    await first.close();
    const second = await Session.create(h.driver, ['--profile', profile]);
    try {
      assert.deepEqual(await second.run(`return localforage.getItem('probe');`), { ok: stamp });
      assert.equal(await second.execute('return location.origin;'), 'pexo://app');
    } finally {
      await second.close();
    }
  });

  test('a crashed web process is answered by reloading the start page', async () => {
    // Driven without WebDriver, which ends its session when the page crashes.
    const child = spawn(AUTOMATION_BINARY, ['--profile', path.join(h.tmp, 'crash'), '--report-load'],
      { stdio: ['ignore', 'pipe', 'pipe'] });
    let loads = 0;
    let stderr = '';
    child.stdout.on('data', (d) => { loads += String(d).split('load finished').length - 1; });
    child.stderr.on('data', (d) => { stderr += d; });
    try {
      const waitLoads = async (n) => {
        for (let i = 0; i < 1200 && loads < n; i++) await sleep(100);
        assert.ok(loads >= n, `expected ${n} loads, saw ${loads}`);
      };
      await waitLoads(1);
      const web = execFileSync('pgrep', ['-n', '-P', String(child.pid), 'WebKitWebProces'], { encoding: 'utf8' }).trim();
      process.kill(Number(web), 'SIGKILL');
      await waitLoads(2);
      assert.match(stderr, /pexo-zizurez: the web process ended \(crashed\)/);
      assert.equal(child.exitCode, null, 'the window is still open');
    } finally {
      child.kill('SIGTERM');
      if (child.exitCode === null) await new Promise((r) => child.once('exit', r));
    }
  });

  test('closing the window ends the process', async () => {
    const child = spawn(AUTOMATION_BINARY, ['--profile', path.join(h.tmp, 'close')], { stdio: 'ignore' });
    const exited = new Promise((r) => child.once('exit', (code, signal) => r({ code, signal })));
    try {
      // The window manager acts on a close request only for a window it has
      // taken in hand, which a loaded machine may not have done yet: ask again
      // until the process ends.
      const id = windowId(child.pid);
      let result = 'still running';
      for (let i = 0; i < 10 && result === 'still running'; i++) {
        spawnSync('wmctrl', ['-i', '-c', id]);
        result = await Promise.race([exited, sleep(3000).then(() => 'still running')]);
      }
      assert.deepEqual(result, { code: 0, signal: null });
    } finally {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGKILL');
    }
  });

  test('without a display the app exits non-zero with its reason', () => {
    const env = { ...process.env };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const r = spawnSync(path.join(BUILD, 'pexo-zizurez'), [], { env, encoding: 'utf8', timeout: 20000 });
    assert.notEqual(r.status, 0);
    assert.match(r.stderr, /pexo-zizurez: cannot start: no display/);
  });
});

describe('language without a locale', () => {
  test('the C locale gives the page en-US, not "C"', async () => {
    const plain = await startDriver({ LANG: 'C.UTF-8', LC_ALL: '' });
    try {
      const s = await Session.create(plain);
      try {
        await s.started();
        assert.equal(await s.execute('return navigator.language;'), 'en-US');
      } finally {
        await s.close();
      }
    } finally {
      await plain.stop();
    }
  });
});
