// The real window keeps to the internal origin: every way a page can move
// the top frame elsewhere is refused before the document is shown, embedded
// video frames still load, and no embedded frame reaches the bridge. The
// automation build runs the product's own policy (the same run_shell); its
// http:// requests go through a loopback server standing in for the web.
// The window serves its pages without their content security policy here
// (content-policy.test.mjs covers that): these rules must hold on their own.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { Session, windowHarness } from '../lib/webdriver.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const h = windowHarness(before, after, { LANG: 'en_US.UTF-8', LC_ALL: '' });

// What an embedded frame tries: the bridge in its own window and in the
// top frame's, and the relay's events on both documents.
const PROBE = `
  var r = {};
  var handlers = window.webkit && window.webkit.messageHandlers;
  r.handlers = !!(handlers && (handlers.pexoBridge || handlers.pexoOpen));
  r.own = typeof window.pexoNative;
  try { r.top = typeof top.pexoNative; } catch (e) { r.top = 'refused'; }
  try {
    top.document.dispatchEvent(new CustomEvent('pexo:call',
      { detail: JSON.stringify(['pexoOpen', 'https://example.cm/from-frame-top']) }));
    r.topDocument = 'reached';
  } catch (e) { r.topDocument = 'refused'; }
  document.dispatchEvent(new CustomEvent('pexo:call', { detail: JSON.stringify(['pexoOpen', 'https://example.cm/from-frame']) }));
  document.dispatchEvent(new CustomEvent('pexo:call',
    { detail: JSON.stringify(['pexoBridge', JSON.stringify({ id: 1, cmd: 'speech.speak', args: { text: 'x' } })]) }));
  if (handlers) {
    try { handlers.pexoOpen.postMessage('https://example.cm/from-frame-direct'); } catch (e) { /* none */ }
    try { handlers.pexoBridge.postMessage(JSON.stringify({ id: 1, cmd: 'greet', args: { name: 'frame' } })); } catch (e) { /* none */ }
  }
  top.postMessage({ probe: location.href, result: r }, '*');`;

describe('top frame and embedded frames', () => {
  let s;
  let server;
  const requests = [];
  const openLog = path.join(h.tmp, 'opened.txt');
  const speechLog = path.join(h.tmp, 'speech.txt');
  const lines = (file) => (fs.existsSync(file) ? fs.readFileSync(file, 'utf8').split('\n').filter(Boolean) : []);
  const asked = (part) => requests.filter((u) => u.includes(part));

  before(async () => {
    server = http.createServer((req, res) => {
      requests.push(req.url);  // absolute: the shell talks to it as a proxy
      const url = new URL(req.url, 'http://unknown');
      res.setHeader('Content-Type', 'text/html; charset=utf-8');
      if (url.pathname === '/embed/probe') {
        res.end(`<!doctype html><p>frame</p><script>${PROBE}</script>`);
      } else {
        // Any page the top frame must never show: its script would tell.
        res.end(`<!doctype html><p>outside</p><script>new Image().src = 'http://outside.example/ran?' + encodeURIComponent(location.href);</script>`);
      }
    });
    await new Promise((r) => server.listen(0, '127.0.0.1', r));
    s = await Session.create(h.driver, ['--profile', path.join(h.tmp, 'nav'), '--open-log', openLog,
      '--speech-log', speechLog, '--server-proxy', `http://127.0.0.1:${server.address().port}`,
      '--no-content-policy']);
    await s.started();
    await s.execute(`window.__stay = 'still here';
      window.__probes = [];
      addEventListener('message', (e) => { if (e.data && e.data.probe) window.__probes.push(e.data); });`);
  });
  after(async () => {
    await s?.close();
    server?.close();
  });

  // Each cause runs alone, then the window is watched for a moment: a
  // navigation that was let through replaces the document within it.
  const stays = async (script) => {
    await s.execute(script);
    await sleep(700);
    assert.deepEqual(await s.execute('return [location.href, window.__stay];'), ['pexo://app/index.html', 'still here'],
      script);
  };

  test('no script, form, refresh or address of another kind moves the top frame, and nothing is fetched', async () => {
    const causes = [
      `location.href = 'http://outside.example/page?script';`,
      `location.replace('https://outside.example/page?replace');`,
      `const f = document.createElement('form'); f.action = 'http://outside.example/page'; f.method = 'get';
       f.innerHTML = '<input name="q" value="form-get">'; document.body.append(f); f.submit();`,
      `const f = document.createElement('form'); f.action = 'http://outside.example/page?form-post'; f.method = 'post';
       document.body.append(f); f.submit();`,
      `const m = document.createElement('meta'); m.httpEquiv = 'refresh';
       m.content = '0;url=http://outside.example/page?refresh'; document.head.append(m);`,
      `location.href = 'about:blank';`,
      `location.href = URL.createObjectURL(new Blob(['<p>blob</p>'], { type: 'text/html' }));`,
      `location.href = 'data:text/html,<p>data</p>';`,
      `location.href = 'file:///etc/hostname';`,
      `location.href = 'pexo://app.evil/index.html';`,
      `location.href = 'tel:+237600000000';`,
      `window.open('http://outside.example/page?window-open');`,
    ];
    for (const cause of causes) await stays(cause);
    assert.deepEqual(asked('outside.example'), []);
    assert.deepEqual(lines(openLog), []);
  });

  test('a video page asked for the top frame is fetched but never shown', async () => {
    await s.execute(`location.href = 'http://www.youtube.com/page?top';`);
    for (let i = 0; i < 100 && asked('/page?top').length === 0; i++) await sleep(100);
    assert.equal(asked('/page?top').length, 1);
    await stays('');
    assert.deepEqual(asked('/ran'), []);
  });

  test('links the learner clicks go to the opener by its rule; the page stays', async () => {
    await s.execute(`
      for (const [id, href] of [['web', 'http://outside.example/page?link'], ['phone', 'tel:+237600000000'],
                                ['userinfo', 'https://www.example.com@outside.example/']]) {
        const a = document.createElement('a');
        a.id = id; a.href = href; a.textContent = id;
        a.style.cssText = 'display:block;position:relative;z-index:99999;background:#fff;padding:4px';
        a.className = 'raw';
        document.querySelector('.page-content').prepend(a);
      }
      // Out of the framework's reach (it cancels the default action of every
      // link it sees): the click's own default action follows the link.
      addEventListener('click', (e) => { if (e.target.closest('a.raw')) e.stopPropagation(); }, true);`);
    for (const id of ['#web', '#phone', '#userinfo']) {
      await s.click(id);
      await stays('');
    }
    assert.deepEqual(lines(openLog), ['http://outside.example/page?link', 'tel:+237600000000']);
    assert.deepEqual(asked('outside.example'), []);
  });

  test('embedded frames load, cross-origin or sandboxed, and none reaches the bridge', async () => {
    const before = lines(openLog).length;
    await s.execute(`
      for (const attrs of [{ src: 'http://www.youtube.com/embed/probe?cross-origin' },
                           { src: 'http://www.youtube.com/embed/probe?sandboxed', sandbox: 'allow-scripts' },
                           { srcdoc: '<script>' + ${JSON.stringify(PROBE)} + '</' + 'script>', sandbox: 'allow-scripts' }]) {
        const f = document.createElement('iframe');
        for (const [k, v] of Object.entries(attrs)) f.setAttribute(k, v);
        document.body.append(f);
      }`);
    await s.waitFor('window.__probes.length === 3', 20000);
    const probes = await s.execute('return window.__probes;');
    const expected = { handlers: false, own: 'undefined', top: 'refused', topDocument: 'refused' };
    assert.deepEqual(probes.map((p) => p.probe).sort(),
      ['about:srcdoc', 'http://www.youtube.com/embed/probe?cross-origin', 'http://www.youtube.com/embed/probe?sandboxed']);
    for (const p of probes) assert.deepEqual(p.result, expected, p.probe);
    // The top frame's own bridge still answers.
    assert.deepEqual(await s.run(`return pexoNative.invoke('greet', { name: 'Awa' });`),
      { ok: "Hello, Awa! You've been greeted from the native side." });
    await sleep(300);
    assert.equal(lines(openLog).length, before);
    assert.deepEqual(lines(speechLog), []);
  });
});
