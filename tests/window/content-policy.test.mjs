// The content security policy in the real window: markup planted in the
// page cannot run script, whatever road it takes.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { Session, windowHarness } from '../lib/webdriver.mjs';

const h = windowHarness(before, after, { LANG: 'en_US.UTF-8', LC_ALL: '' });

test('handler attributes, inline scripts and javascript: addresses planted in the page do not run', async () => {
  const s = await Session.create(h.driver, ['--profile', path.join(h.tmp, 'policy')]);
  try {
    await s.started();
    const seen = await s.run(`
      window.__ran = [];
      const refused = [];
      document.addEventListener('securitypolicyviolation', (e) => refused.push(e.violatedDirective.split(' ')[0]));
      const errors = [];
      // The picture fails to load either way: its error event reaches this
      // listener, so the attribute handler had its chance to run.
      const host = document.createElement('div');
      host.addEventListener('error', () => errors.push('img'), true);
      document.body.appendChild(host);
      host.innerHTML = '<img src="pexo://app/none.png" onerror="window.__ran.push(\\'onerror\\')">' +
        '<a id="planted-link" href="javascript:window.__ran.push(\\'href\\')">x</a>' +
        '<div id="planted-click" onclick="window.__ran.push(\\'onclick\\')">y</div>';
      const script = document.createElement('script');
      script.textContent = "window.__ran.push('inline script')";
      document.body.appendChild(script);
      document.getElementById('planted-click').click();
      document.getElementById('planted-link').click();
      // A script of the bundle itself still loads.
      await new Promise((resolve, reject) => {
        const ok = document.createElement('script');
        ok.src = 'pexo://app/assets/js/localforage.min.js';
        ok.onload = resolve;
        ok.onerror = () => reject(new Error('the bundle script was refused'));
        document.body.appendChild(ok);
      });
      for (let i = 0; i < 50 && (errors.length < 1 || refused.length < 4); i++) await new Promise((r) => setTimeout(r, 100));
      return { ran: window.__ran, errors, refused: [...new Set(refused)].sort() };`);
    assert.deepEqual(seen.ok, { ran: [], errors: ['img'], refused: ['script-src-attr', 'script-src-elem'] });
  } finally {
    await s.close();
  }
});
