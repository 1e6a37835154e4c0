// Read-aloud in the real window: a note is spoken by the system's speech
// engine in its own language, audibly (the sound card is an ALSA file
// sink here, which plays faster than real time), two taps read twice, and
// leaving the page silences it and drops what was queued; a shipped French
// revision sheet is read in French, in clean words.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { Session, windowHarness } from '../lib/webdriver.mjs';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-speech-'));
const capture = path.join(scratch, 'sound.raw');
const asoundrc = path.join(scratch, 'asound.conf');
// Everything played on the default device is written to `capture`.
fs.writeFileSync(asoundrc, `pcm.!default { type file; slave.pcm "null"; file "${capture}"; format "raw" }\n`);
const h = windowHarness(before, after, {
  LANG: 'en_US.UTF-8', LC_ALL: '', ALSA_CONFIG_PATH: `/usr/share/alsa/alsa.conf:${asoundrc}`,
});
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The loudest sample captured since byte `from` (16-bit little-endian, as the engine writes).
function peak(from = 0) {
  const bytes = fs.existsSync(capture) ? fs.readFileSync(capture).subarray(from) : Buffer.alloc(0);
  let max = 0;
  for (let i = 0; i + 1 < bytes.length; i += 2) max = Math.max(max, Math.abs(bytes.readInt16LE(i)));
  return { max, size: bytes.length };
}

async function until(check, what, ms = 20000) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await check();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

const readLog = (file) => (fs.existsSync(file) ? fs.readFileSync(file, 'utf8').trim().split('\n') : []);
const players = () => {
  try {
    return execFileSync('pgrep', ['-f', '^aplay -q -$'], { encoding: 'utf8' }).trim();
  } catch {
    return '';
  }
};

test('a French note is read in French, audibly; two taps read twice; leaving silences', async () => {
  const log = path.join(scratch, 'speech.log');
  const s = await Session.create(h.driver, ['--profile', path.join(scratch, 'profile'), '--speech-log', log]);
  try {
    await s.waitFor('document.querySelector(".username-menu").textContent === "Pexo Zizurez"', 120000);
    assert.equal(await s.execute('return speechSynthesis.getVoices().some((v) => v.lang === "fr-FR");'), true);
    await s.run(`
      const d = await localforage.getItem('userData');
      d.assets_temp.notes = { SVT: [
        { id: '1', topic: 'La cellule', img: '', subject: 'SVT', lang: 'fr-FR', text: '<p>La cellule est l’unité du vivant.</p>' },
        { id: '2', topic: 'The cell', img: '', subject: 'SVT', lang: 'EN-us', text: '<p>The cell is the unit of life.</p>' },
      ] };
      await localforage.setItem('userData', d);
      return true;`);

    await s.execute(`mainView.router.navigate('/detailed-notes/SVT/1/');`);
    await s.waitFor('document.querySelector(".page-current .read-me")', 15000);
    await s.execute(`localStorage.removeItem('volSize'); document.querySelector('.page-current .read-me').click();`);
    await until(() => readLog(log).length >= 1, 'the first reading');
    assert.deepEqual(readLog(log), ['speak voice=fr rate=88 pitch=99 amplitude=100']);
    // The voice comes out of the sound device: not silence.
    await until(async () => !(await s.execute('return speechSynthesis.speaking;')), 'the end of the reading');
    const first = peak();
    assert.ok(first.size > 20000 && first.max > 2000, `captured ${first.size} bytes, peak ${first.max}`);

    // Two taps: two complete readings, one after the other.
    await s.execute(`const b = document.querySelector('.page-current .read-me'); b.click(); b.click();`);
    await until(() => readLog(log).length >= 3, 'the second queued reading', 30000);
    assert.deepEqual(readLog(log).slice(1), Array(2).fill('speak voice=fr rate=88 pitch=99 amplitude=100'));

    // Leaving while speaking silences at once: three taps, then back in the same
    // moment: one reading starts, the cancel follows, the two queued never start.
    await until(async () => !(await s.execute('return speechSynthesis.speaking;')), 'the end of the second reading');
    await s.execute(`const b = document.querySelector('.page-current .read-me'); b.click(); b.click(); b.click();
      mainView.router.back();`);
    await until(() => readLog(log).includes('cancel'), 'the cancel');
    await until(() => !players(), 'the player to stop', 5000);
    await sleep(1500);
    const after = readLog(log).slice(3);
    assert.equal(after[0], 'speak voice=fr rate=88 pitch=99 amplitude=100', after.join('\n'));
    assert.ok(after.length >= 2 && after.slice(1).every((l) => l === 'cancel'), after.join('\n'));
    assert.equal(await s.execute('return [speechSynthesis.speaking, speechSynthesis.pending].join();'), 'false,false');

    // An English note gets the English voice.
    await s.execute(`mainView.router.navigate('/detailed-notes/SVT/2/');`);
    await s.waitFor('document.querySelector(".page-current .read-me") && document.querySelector(".page-current .topic-title").textContent === "The cell"', 15000);
    await s.execute(`document.querySelector('.page-current .read-me').click();`);
    await until(() => readLog(log).at(-1).startsWith('speak voice=en-us'), 'the English reading');
    await until(async () => !(await s.execute('return speechSynthesis.speaking;')), 'the end of the English reading');

    // A shipped French revision sheet, in the class that holds it: read in
    // French, its text a clean one (no sign, no markup, formulas in words).
    const sheet = (await s.run(`
      const users = await localforage.getItem('users');
      const frenchSheets = (u) => Object.entries(Array.isArray(u.assets_temp.notes) ? {} : u.assets_temp.notes)
        .filter(([, list]) => list.some((n) => n.lang === 'fr-FR' && n.text.includes('sheet-table')));
      const learner = users.find((u) => frenchSheets(u).length);
      const [subject, list] = frenchSheets(learner)[0];
      const note = list.find((n) => n.lang === 'fr-FR' && n.text.includes('sheet-table'));
      await _switch_users(learner._key);
      return { subject, id: note.id, topic: note.topic, text: note.text };`)).ok;
    await s.execute(`mainView.router.navigate(arguments[0]);`, `/detailed-notes/${encodeURIComponent(sheet.subject)}/${sheet.id}/`);
    await s.waitFor(`document.querySelector(".page-current .topic-title") && document.querySelector(".page-current .topic-title").textContent === ${JSON.stringify(sheet.topic)}`, 15000);
    const spoken = await s.execute(`return _note_reading(document.querySelector('.page-current .note-body'));`);
    assert.ok(spoken.startsWith(await s.execute('return _spoken(arguments[0], "fr-FR");', sheet.topic)), spoken.slice(0, 80));
    assert.doesNotMatch(spoken, /[<>$\\^_*|#=×÷√→≤≥]/, spoken);
    assert.ok(spoken.length > sheet.text.replace(/<[^>]*>/g, '').length / 2, `${spoken.length} characters spoken`);
    const before = readLog(log).length;
    await s.execute(`document.querySelector('.page-current .read-me').click();`);
    await until(() => readLog(log).length > before, 'the sheet\'s reading');
    assert.equal(readLog(log).at(-1), 'speak voice=fr rate=88 pitch=99 amplitude=100');
    await s.execute(`mainView.router.back();`);
    await until(() => readLog(log).at(-1) === 'cancel', 'the cancel of the sheet\'s reading');
  } finally {
    await s.close();
  }
});

test('a video card\'s frame is the video player\'s; a frame pointed at another host is refused', async () => {
  // No network here: a loopback server stands in for a host that is not the
  // video player's, and the card's own frame is pointed at it. The content
  // policy lets frames come from the player's host only.
  const requests = [];
  const host = http.createServer((req, res) => {
    requests.push(req.url);
    res.writeHead(200, { 'Content-Type': 'text/html' });
    res.end('<!doctype html><title>player</title><p>player</p>');
  });
  await new Promise((r) => host.listen(0, '127.0.0.1', r));
  const player = `http://127.0.0.1:${host.address().port}/embed/AbCdEfGhIjK`;
  const s = await Session.create(h.driver, ['--profile', path.join(scratch, 'videos')]);
  try {
    await s.waitFor('document.querySelector(".username-menu").textContent === "Pexo Zizurez"', 120000);
    await s.run(`
      const d = await localforage.getItem('userData');
      d.assets_temp.videos = { Informatique: [{ id: '1', title: 'Le clavier', topic: 'Matériel', link: 'AbCdEfGhIjK' }] };
      await localforage.setItem('userData', d);
      return true;`);
    await s.execute(`mainView.router.navigate('/video/Informatique/');`);
    await s.waitFor('document.querySelector(".page-current iframe")', 15000);
    assert.equal(await s.execute('return document.querySelector(".page-current iframe").src;'),
      'https://www.youtube.com/embed/AbCdEfGhIjK');
    const refused = await s.run(`return new Promise((resolve) => {
      document.addEventListener('securitypolicyviolation', (e) => resolve([e.violatedDirective, e.blockedURI]), { once: true });
      document.querySelector('.page-current iframe').src = ${JSON.stringify(player)};
    });`);
    // The engine names only the refused frame's origin.
    assert.deepEqual(refused.ok, ['frame-src', new URL(player).origin]);
    const frame = await s.cmd('POST', '/element', { using: 'css selector', value: '.page-current iframe' });
    await s.cmd('POST', '/frame', { id: frame });
    assert.notEqual(await s.execute('return document.title;'), 'player');
    assert.deepEqual(requests, []);
    await s.cmd('POST', '/frame/parent', {});
    assert.equal(await s.execute('return location.origin;'), 'pexo://app');
  } finally {
    await s.close();
    host.close();
  }
});

test('with the shipped content every learning page opens from the home page and shows what the class holds', async () => {
  const s = await Session.create(h.driver, ['--profile', path.join(scratch, 'shipped')]);
  try {
    await s.waitFor('document.querySelector(".username-menu").textContent === "Pexo Zizurez"' +
      ' && !document.querySelector(".preloader-modal")', 120000);
    const record = (await s.run(`return localforage.getItem('userData');`)).ok;
    const perm = record.assets_perm;
    const online = await s.execute('return navigator.onLine;');
    // What the page shows once it is current and its loader has gone: its text,
    // the open dialog's text, and the number of elements of `count`.
    const open = async (icon, name, count) => {
      // Back to the home page, as the learner's back button does.
      await s.execute(`app.dialog.close(); if (mainView.history.length > 1) mainView.router.back();`);
      await s.waitFor('document.querySelector(".page-current[data-name=index-page]") && !document.querySelector(".dialog.modal-in")', 30000);
      await s.click(`.home-icons a[href="${icon}"]`);
      await s.waitFor(`document.querySelector('.page-current[data-name="${name}"]') && !document.querySelector('.preloader-modal')`, 60000);
      await sleep(1200);  // pages hide their loader and settle within a second
      return s.execute(`const p = document.querySelector('.page-current[data-name="${name}"]');
        const d = document.querySelector('.dialog.modal-in');
        return { text: p.textContent, dialog: d ? d.textContent : '', count: p.querySelectorAll(arguments[0]).length };`,
      count || 'nothing-counted');
    };

    const subjects = await open('/subjects/', 'subjects-page', '#user-subjects-placeholder li');
    assert.equal(subjects.count, record.assets_temp.subjects.length);
    for (const sub of record.assets_temp.subjects) assert.ok(subjects.text.includes(sub.name), sub.name);

    // Notes and structural questions ship for the classes that have revision
    // sheets, no video ships: a tile shows only when the class has that
    // content, and a hub lists one row per subject, an empty one without a message.
    await s.execute(`mainView.router.back();`);
    await s.waitFor('document.querySelector(".page-current[data-name=index-page]")', 30000);
    const shown = await s.execute(`return ['/main-notes/', '/main-structurals/', '/videos/', '/main-evaluation/']
      .map((href) => !!document.querySelector('.home-icons a[href="' + href + '"]').offsetParent);`);
    const held = (field) => Object.keys(Array.isArray(record.assets_temp[field]) ? {} : record.assets_temp[field]).length;
    assert.deepEqual(shown, [held('notes') > 0, held('structurals') > 0, false, true]);
    for (const [route, name, field] of [['/main-notes/', 'main-notes-page', 'notes'], ['/main-structurals/', 'main-structurals-page', 'structurals'], ['/videos/', 'videos-page', 'videos']]) {
      await s.execute(`mainView.router.navigate(arguments[0]);`, route);
      await s.waitFor(`document.querySelector('.page-current[data-name="${name}"]') && !document.querySelector('.preloader-modal')`, 60000);
      await sleep(1200);
      const hub = await s.execute(`const d = document.querySelector('.dialog.modal-in');
        return [document.querySelectorAll('.page-current .hub-list li').length, d ? d.textContent : ''];`);
      assert.deepEqual(hub, [held(field), ''], name);
      await s.execute(`mainView.router.back();`);
      await s.waitFor('document.querySelector(".page-current[data-name=index-page]")', 30000);
    }

    const dictionary = await open('/dictionary/', 'dictionary-page');
    for (const e of perm.dictionary) assert.ok(dictionary.text.includes(e.word), e.word);
    const tips = await open('/tips/', 'tips-page', '.tips-list li');
    assert.equal(tips.count, perm.tips.length);
    const faqs = await open('/faqs/', 'faqs-page');
    for (const f of perm.faqs) assert.ok(faqs.text.includes(f.faq_question), f.faq_question);

    const career = await open('/career/', 'career-page');
    assert.equal(career.dialog, '');
    await s.click('.page-current .career-picker-list input');
    await s.waitFor('document.querySelector(".picker.modal-in .picker-item")', 15000);
    const names = await s.execute(`return [...document.querySelectorAll('.picker.modal-in .picker-item')].map((i) => i.textContent.trim());`);
    assert.deepEqual([...new Set(names)].sort(), [...new Set(perm.professions.map((p) => p.name))].sort());
    await s.execute('app.picker.close();');

    // No partner ships, so the list is empty; no tutor ships, so the tutors page has no badge.
    const partners = await open('/partners/', 'partners-page', '#partners-placeholder > *');
    assert.equal(partners.count, 0);
    const tutors = await open('/teachers/', 'teachers-page', '.pexo-badge');
    assert.equal(tutors.count, 0);
    assert.match(tutors.text, /ONLINE TUTORS/);
    // The tutors page needs the network: offline it says so.
    assert.equal(tutors.dialog.includes('You are offline!'), !online);
  } finally {
    await s.close();
  }
});
