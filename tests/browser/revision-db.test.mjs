// The revision sheets of the shipped content database in the real front-end,
// in a 400 × 700 window: for every class, the home page shows the notes and
// structural-question tiles exactly when the class has sheets; for every
// subject with sheets, the notes page shows one card per sheet, a detailed
// note opens with its pictures drawn and nothing wider than its card, and a
// structural question opens onto its model answer.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { describe, test } from 'node:test';

import { openApp, until } from '../lib/app.mjs';
import { browser, server } from '../lib/harness.mjs';
import { BUILD } from '../lib/serve.mjs';

const shipped = (() => {
  const context = vm.createContext({});
  new vm.Script(fs.readFileSync(path.join(BUILD, 'www/assets/js/db.js'), 'utf8'), { filename: 'db.js' }).runInContext(context);
  return JSON.parse(vm.runInContext('JSON.stringify(students)', context));
})();
const mapOf = (v) => (Array.isArray(v) ? {} : v);
const current = (dataName) => `.page[data-name="${dataName}"].page-current`;

// A small seeded choice, so that each subject opens the same sheet every run.
const pick = (list, seed) => list[[...seed].reduce((h, c) => (h * 31 + c.charCodeAt(0)) >>> 0, 7) % list.length];

// What sticks out of an element sideways: the page must not scroll sideways,
// and every table, picture and block of a card must stay within the card.
function overflow(root) {
  const card = document.querySelector(root);
  const box = card.getBoundingClientRect();
  const out = [];
  if (document.scrollingElement.scrollWidth > window.innerWidth) out.push(`page ${document.scrollingElement.scrollWidth}px`);
  for (const el of card.querySelectorAll('*')) {
    if (el.closest('.sheet-table table')) continue; // a table scrolls inside its block
    const r = el.getBoundingClientRect();
    if (r.width && (r.left < box.left - 0.5 || r.right > box.right + 0.5)) out.push(`${el.tagName.toLowerCase()}.${el.className} ${r.left.toFixed(0)}–${r.right.toFixed(0)}`);
  }
  for (const t of card.querySelectorAll('.sheet-table')) {
    if (getComputedStyle(t).overflowX !== 'auto') out.push('a table block that does not scroll');
  }
  return out;
}

const withSheets = Object.keys(shipped).filter((k) => Object.keys(mapOf(shipped[k].assets_temp.notes)).length);

describe('the shipped revision sheets at 400 × 700', () => {
  test('the notes and structural-question tiles show exactly in the classes with sheets', async () => {
    assert.ok(withSheets.length > 0, 'no class has a sheet');
    for (const [key, bundle] of Object.entries(shipped)) {
      const page = await openApp(browser, server, { clock: true, store: { userData: bundle, users: [bundle] } });
      await page.clock.runFor(600);
      const shown = await page.evaluate(() => ['/main-notes/', '/main-structurals/']
        .map((href) => !!document.querySelector(`.home-icons a[href="${href}"]`).offsetParent));
      const has = withSheets.includes(key);
      assert.deepEqual(shown, [has, has], key);
      await page.context().close();
    }
  });

  for (const key of withSheets) {
    const bundle = shipped[key];
    test(`${key} (${bundle.user.name}): every subject's cards; a note and a structural answer open`, async () => {
      const page = await openApp(browser, server, { clock: true, store: { userData: bundle, users: [bundle] } });
      page.setDefaultTimeout(15000);
      await page.clock.runFor(600);
      const notes = bundle.assets_temp.notes;
      const structurals = bundle.assets_temp.structurals;
      // The hubs list the subjects with sheets, in stored order.
      await page.evaluate(() => mainView.router.navigate('/main-notes/'));
      await until(page, `${current('main-notes-page')} .hub-subject`);
      assert.deepEqual(await page.$$eval(`${current('main-notes-page')} .hub-subject`, (as) => as.map((a) => a.textContent)), Object.keys(notes));

      for (const subject of Object.keys(notes)) {
        await page.evaluate((s) => mainView.router.navigate(`/notes/${encodeURIComponent(s)}/`), subject);
        await until(page, `${current('notes-page')} #topic-list .card`);
        await page.clock.runFor(1100);
        const cards = await page.$$eval(`${current('notes-page')} #topic-list .card`, (cs) => cs.map((c) => [
          c.querySelector('h3').textContent, c.querySelector('.card-footer a').getAttribute('href')]));
        assert.deepEqual(cards, notes[subject].map((n) => [n.topic, `/detailed-notes/${encodeURIComponent(subject)}/${n.id}/`]), `${key} ${subject}`);
        assert.deepEqual(await page.evaluate(overflow, `${current('notes-page')} #topic-list`), [], `${key} ${subject} cards`);

        const note = pick(notes[subject], `${key}${subject}`);
        await page.evaluate((href) => mainView.router.navigate(href), `/detailed-notes/${encodeURIComponent(subject)}/${note.id}/`);
        await until(page, `${current('detailed-notes-page')} .note-body`);
        await page.clock.runFor(1100);
        const sel = current('detailed-notes-page');
        assert.equal(await page.textContent(`${sel} .topic-title`), note.topic);
        // Every heading of the sheet is on the page, and every picture is drawn from the class's images.
        // (The stored text's headings as the page's own parser reads them.)
        const headings = await page.evaluate((html) => {
          const t = document.createElement('template');
          t.innerHTML = html;
          return [...t.content.querySelectorAll('h3, h4')].map((h) => h.innerHTML);
        }, note.text);
        assert.deepEqual(await page.$$eval(`${sel} .note-body h3:not(.pexo-card-title h3), ${sel} .note-body h4`, (hs) => hs
          .filter((h) => !h.closest('.pexo-card-title')).map((h) => h.innerHTML)), headings, `${key} ${subject} ${note.id}`);
        const pictures = await page.$$eval(`${sel} img.sheet-figure`, (is) => is.map((i) => [i.getAttribute('data-img'), i.complete && i.naturalWidth > 0, i.src.slice(0, 26)]));
        for (const [name, drawn, src] of pictures) assert.deepEqual([name, drawn, src], [name, true, 'data:image/svg+xml;base64,'], `${key} ${subject} ${note.id}`);
        assert.deepEqual(await page.evaluate(overflow, `${sel} .detailed-note-card`), [], `${key} ${subject} ${note.id}`);
        await page.evaluate(() => mainView.router.back());
        await until(page, current('notes-page'));

        const open = structurals[subject];
        await page.evaluate((s) => mainView.router.navigate(`/structurals/${encodeURIComponent(s)}/`), subject);
        await until(page, `${current('structurals-page')} .accordion-item`);
        await page.clock.runFor(1100);
        const ssel = current('structurals-page');
        assert.equal(await page.locator(`${ssel} .accordion-item`).count(), open.length, `${key} ${subject}`);
        const q = pick(open, `${key}${subject}q`);
        const item = page.locator(`${ssel} .accordion-item`, { has: page.locator(`[id="${q.id}"]`) });
        await item.locator('.accordion-header').click();
        await page.clock.runFor(400);
        assert.match(await item.getAttribute('class'), /accordion-item-opened/, `${key} ${subject} ${q.id}`);
        const answer = await item.locator('.structural-response').innerText();
        const expected = (await page.evaluate((html) => {
          const t = document.createElement('template');
          t.innerHTML = html;
          // The first block's text, as the page draws it.
          return (t.content.firstElementChild || t.content).textContent;
        }, q.response)).replace(/\s+/g, ' ').trim().slice(0, 40);
        assert.ok(answer.replace(/\s+/g, ' ').includes(expected.split(' ').slice(0, 3).join(' ')), `${key} ${subject} ${q.id}: ${answer}`);
        assert.ok(await item.locator('.structural-response').isVisible());
        assert.deepEqual(await page.evaluate(overflow, `${ssel} .structurals-list`), [], `${key} ${subject} structurals`);
        await page.evaluate(() => mainView.router.back());
        await until(page, current('notes-page'));
        await page.evaluate(() => mainView.router.back());
        await until(page, current('main-notes-page'));
      }
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }
});
