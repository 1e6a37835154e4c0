// A damaged local store in the real window: the four damages of the
// IndexedDB file that holds the learners are told to the learner, nothing is
// installed over them, and "Start again" keeps the damaged files aside and
// installs the classes afresh.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { Session, windowHarness } from '../lib/webdriver.mjs';

const h = windowHarness(before, after, { LANG: 'fr_FR.UTF-8', LC_ALL: '' });
const DAMAGED = '.dialog.store-damaged.modal-in';

// Where the engine keeps the origin's IndexedDB files under a profile.
const storeRoot = (profile) => path.join(profile, 'data', 'databases');
function databaseFile(profile) {
  const found = execFileSync('find', [path.join(storeRoot(profile), 'indexeddb'), '-name', 'IndexedDB.sqlite3'], { encoding: 'utf8' })
    .trim().split('\n').filter(Boolean);
  assert.equal(found.length, 1, found.join(', '));
  return found[0];
}
// The bytes of the database file and its write-ahead log.
const storeSize = (profile) => {
  const file = databaseFile(profile);
  return fs.statSync(file).size + (fs.existsSync(`${file}-wal`) ? fs.statSync(`${file}-wal`).size : 0);
};
const digest = (file) => crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');

// Closing the session ends the window, but the engine's storage process may
// hold the database open a moment longer: wait until no process has a file
// under `dir` open.
function heldOpen(dir) {
  const held = [];
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    let fds = [];
    try { fds = fs.readdirSync(`/proc/${pid}/fd`); } catch { continue; }
    for (const fd of fds) {
      try {
        if (fs.readlinkSync(`/proc/${pid}/fd/${fd}`).startsWith(dir + path.sep)) held.push(pid);
      } catch { /* the descriptor closed while we looked */ }
    }
  }
  return held;
}
async function released(dir, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const held = heldOpen(dir);
    if (!held.length) return;
    if (Date.now() > deadline) throw new Error(`${dir} still open in process ${held.join(', ')}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// One installed profile, with a score of the current learner, copied for
// each damage. Made by the first test that needs it (the harness's driver
// starts in its own hook).
let made;
const pristineProfile = () => (made ??= makePristine());
async function makePristine() {
  const pristine = path.join(h.tmp, 'pristine');
  const s = await Session.create(h.driver, ['--profile', pristine]);
  try {
    await s.started();
    await s.run(`await localforage.setItem('uscore_status_5', [{ _numerical_order: 1, subject: 'SVT', topic: 'Cellule' }]);`);
  } finally {
    await s.close();
  }
  await released(pristine);
  // Everything into the database file itself, so that each damage reaches the data.
  execFileSync('sqlite3', [databaseFile(pristine), 'PRAGMA wal_checkpoint(TRUNCATE);']);
  return pristine;
}

const DAMAGES = [
  ['the file cut in half', (file) => fs.truncateSync(file, Math.floor(fs.statSync(file).size / 2))],
  ['its header overwritten', (file) => {
    const fd = fs.openSync(file, 'r+');
    fs.writeSync(fd, Buffer.alloc(100, 0x5a), 0, 100, 0);
    fs.closeSync(fd);
  }],
  ['garbage at 8 KiB', (file) => {
    const fd = fs.openSync(file, 'r+');
    fs.writeSync(fd, crypto.randomBytes(4096), 0, 4096, 8192);
    fs.closeSync(fd);
  }],
  ['the file emptied', (file) => fs.truncateSync(file, 0)],
];

for (const [name, damage] of DAMAGES) {
  test(`${name}: the learner is told, and "Start again" sets the files aside and installs the classes`, async () => {
    const profile = path.join(h.tmp, name.replace(/\W+/g, '-'));
    fs.cpSync(await pristineProfile(), profile, { recursive: true });
    const file = databaseFile(profile);
    damage(file);
    const damagedSize = storeSize(profile);

    let asideDigest;
    const s = await Session.create(h.driver, ['--profile', profile]);
    try {
      await s.waitFor(`document.querySelector('${DAMAGED}')`, 60000);
      assert.deepEqual(await s.execute(`const d = document.querySelector('${DAMAGED}');
        return [d.querySelector('.dialog-title').textContent, [...d.querySelectorAll('.dialog-button')].map((b) => b.textContent),
          !!document.querySelector('.preloader-modal')];`),
      ['Vos données enregistrées sont illisibles', ['Recommencer'], false]);
      // Nothing was installed over the damaged file (the classes fill some
      // 10 MB; the engine itself may write a few pages into an emptied file).
      assert.ok(storeSize(profile) < damagedSize + 256 * 1024, `${storeSize(profile)} bytes after ${damagedSize}`);
      asideDigest = digest(databaseFile(profile));

      await s.execute('window.__before_start_again = true;');
      await s.click(`${DAMAGED} .dialog-button`);
      // A first start: the classes are installed, the page starts again, and the
      // store holds the twelve classes with Seconde A current.
      await s.waitFor('!window.__before_start_again', 60000);
      await s.started();
      const state = await s.run(`return [localforage.driver(), (await localforage.getItem('users')).length,
        (await localforage.getItem('userData')).user.name, await localforage.getItem('uscore_status_5')];`);
      assert.deepEqual(state.ok, ['asyncStorage', 12, 'Seconde A', null]);
    } finally {
      await s.close();
    }
    // The damaged files are kept, byte for byte, beside the new store.
    const aside = fs.readdirSync(storeRoot(profile)).filter((n) => n.startsWith('indexeddb.damaged-'));
    assert.equal(aside.length, 1, aside.join(', '));
    const kept = execFileSync('find', [path.join(storeRoot(profile), aside[0]), '-name', 'IndexedDB.sqlite3'], { encoding: 'utf8' }).trim();
    assert.equal(digest(kept), asideDigest);

    // The new store is the one the next start reads.
    const again = await Session.create(h.driver, ['--profile', profile]);
    try {
      await again.started();
      assert.equal(await again.execute(`return !!document.querySelector('${DAMAGED}');`), false);
      assert.deepEqual((await again.run(`return (await localforage.getItem('users')).length;`)).ok, 12);
    } finally {
      await again.close();
    }
  });
}
