// A full disk under the real window: the web view's profile lives on a small
// tmpfs that the test fills to the last byte once the classes are installed.
// "Mark Now" then tells the learner that the result is not saved; with room
// again, the next marking writes the waiting result before its own.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { Session, windowHarness } from '../lib/webdriver.mjs';

const h = windowHarness(before, after, { LANG: 'en_US.UTF-8', LC_ALL: '' });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const root = typeof process.getuid === 'function' && process.getuid() === 0;

// Writes `file` until the file system has no byte left.
function fillDisk(file) {
  const fd = fs.openSync(file, 'w');
  try {
    for (const size of [1 << 20, 1 << 16, 1 << 12, 1 << 9, 1]) {
      const chunk = Buffer.alloc(size, 7);
      for (;;) {
        try {
          fs.writeSync(fd, chunk);
        } catch (e) {
          if (e.code !== 'ENOSPC') throw e;
          break;
        }
      }
    }
    fs.fsyncSync(fd);
  } finally {
    fs.closeSync(fd);
  }
}

const IDLE = '!document.querySelector(".preloader-modal, .modal-in, .backdrop-in, .modal-out")';

// The first topic of the first subject, every answer right, "Mark Now".
async function markQuiz(s) {
  await s.execute('app.dialog.close(); app.popup.close(); mainView.router.navigate("/main-evaluation/");');
  await s.waitFor(`document.querySelector(".page-current[data-name=main-evaluation-page] a.subject-button") && ${IDLE}`, 60000);
  const subject = await s.execute('return document.querySelector(".page-current a.subject-button").getAttribute("href");');
  await s.click(`.page-current a.subject-button[href="${subject}"]`);
  await s.waitFor('document.querySelector(".popup-pexo.modal-in .topic-choice") && !document.querySelector(".preloader-modal")', 60000);
  await sleep(500);
  await s.click('.popup-pexo.modal-in .topic-choice');
  await s.waitFor('document.querySelectorAll(".page-current #pexo-quiz input[type=radio]").length > 0' +
    ' && !document.querySelector(".preloader-modal")', 60000);
  await s.execute(`document.querySelectorAll('.page-current #pexo-quiz input[type=radio][value="a"]').forEach((i) => i.click());`);
  await s.waitFor(IDLE, 60000);
  await s.click('.page-current #submit');
  await s.waitFor('document.querySelector(".popup-pexo-results.modal-in")', 60000);
  const done = await s.run('await (_pexo_quiz && _pexo_quiz.stored); return true;');
  assert.deepEqual(done, { ok: true });
}

const scores = async (s) => {
  const r = await s.run(`
    const key = (await localforage.getItem('userData'))._key;
    return localforage.getItem('uscore_status_' + key);`);
  assert.ok(!('err' in r), r.err);
  return r.ok;
};

test('with the disk full, "Mark Now" says the result is not saved; with room again the next marking writes both',
  { skip: root ? false : 'mounting a small file system needs root' }, async () => {
    const profile = path.join(h.tmp, 'full');
    fs.mkdirSync(profile);
    execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=192m', 'tmpfs', profile]);
    try {
      const s = await Session.create(h.driver, ['--profile', profile]);
      try {
        await s.started();
        await s.waitFor(IDLE, 60000);
        const filler = path.join(profile, 'filler');
        fillDisk(filler);
        // The database's files may still hold free pages the disk no longer
        // has (the write-ahead log keeps its size): use them up through the
        // store itself, until it refuses even a small write.
        const slack = await s.run(`let n = 0;
          for (let size = 1 << 22; size >= 256; size >>= 1) {
            for (;;) {
              try { await localforage.setItem('__slack_' + n, 'x'.repeat(size)); n++; } catch (e) { break; }
            }
          }
          return n;`);
        assert.ok(!('err' in slack), slack.err);

        await markQuiz(s);
        await s.waitFor('document.querySelector(".dialog.modal-in .dialog-title")', 60000);
        const told = await s.execute(`return [document.querySelector('.dialog.modal-in .dialog-title').textContent,
          document.querySelector('.dialog.modal-in .dialog-text').textContent,
          document.querySelector('.popup-pexo-results.modal-in .pexo-unsaved').textContent];`);
        assert.equal(told[0], 'Result not saved');
        assert.match(told[1], /^This result could not be saved on this computer/);
        assert.equal(told[2], 'Result not saved');
        assert.equal(await scores(s), null, 'nothing claimed, nothing stored');

        fs.rmSync(filler);
        await markQuiz(s);
        assert.equal(await s.execute('return document.querySelectorAll(".dialog.modal-in").length;'), 0, 'nothing to tell');
        const list = await scores(s);
        assert.deepEqual(list.map((r) => r._numerical_order), [1, 2]);
        assert.ok(list[0]._date < list[1]._date);
      } finally {
        await s.close();
      }
    } finally {
      execFileSync('umount', ['-l', profile]);
    }
  });
