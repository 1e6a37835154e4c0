// One whole topic quiz in the real window, through the pages a learner uses:
// the subject list, the chooser, answering, "Mark Now", the result popup, the
// stored record on the results page and the statistics page drawn.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { Session, windowHarness } from '../lib/webdriver.mjs';

const h = windowHarness(before, after, { LANG: 'en_US.UTF-8', LC_ALL: '' });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

test('a topic quiz is marked, stored, listed on the results page and counted in the statistics', async () => {
  const s = await Session.create(h.driver, ['--profile', path.join(h.tmp, 'quiz')]);
  try {
    await s.waitFor('document.querySelector(".username-menu").textContent === "Pexo Zizurez"' +
      ' && !document.querySelector(".preloader-modal")', 120000);
    await s.click('.home-icons a[href="/main-evaluation/"]');
    await s.waitFor('document.querySelector(".page-current a.subject-button") && !document.querySelector(".preloader-modal")', 60000);
    const subject = await s.execute('return document.querySelector(".page-current a.subject-button").getAttribute("href");');
    await s.click(`.page-current a.subject-button[href="${subject}"]`);
    // The chooser opens by itself; pick the first topic.
    await s.waitFor('document.querySelector(".popup-pexo.modal-in .topic-choice") && !document.querySelector(".preloader-modal")', 60000);
    await sleep(500);
    await s.click('.popup-pexo.modal-in .topic-choice');
    await s.waitFor('document.querySelectorAll(".page-current #pexo-quiz input[type=radio]").length > 0' +
      ' && !document.querySelector(".preloader-modal")', 60000);
    const questions = await s.execute(`
      const names = new Set([...document.querySelectorAll('.page-current #pexo-quiz input[type=radio]')].map((i) => i.name));
      return names.size;`);
    assert.ok(questions >= 1 && questions <= 10, `${questions} questions`);
    // Answer every question with its right choice ("a"), as a learner who knows them would.
    await s.execute(`document.querySelectorAll('.page-current #pexo-quiz input[type=radio][value="a"]')
      .forEach((i) => i.click());`);
    // The chooser has closed and nothing lies over the page (under load its
    // closing animation can still be running).
    await s.waitFor('!document.querySelector(".preloader-modal, .modal-in, .backdrop-in, .modal-out")', 60000);
    await s.click('.page-current #submit');
    await s.waitFor('document.querySelector(".popup-pexo-results.modal-in")', 60000);
    const verdict = await s.execute('return document.querySelector(".popup-pexo-results.modal-in").textContent;');
    assert.match(verdict, /100/);

    // The record is written just after the result popup opens.
    let stored;
    for (let i = 0; i < 150; i++) {
      stored = await s.run(`
        const key = (await localforage.getItem('userData'))._key;
        return localforage.getItem('uscore_status_' + key);`);
      if (stored.ok) break;
      await sleep(100);
    }
    assert.equal(stored.ok.length, 1);
    assert.equal(stored.ok[0].report.percentage, '100.00');

    // The results page lists it; the statistics page draws its chart.
    await s.execute(`app.popup.close(); mainView.router.navigate('/results/');`);
    await s.waitFor('document.querySelectorAll(".page-current #userMarkTable tbody tr").length === 1', 60000);
    await s.execute(`mainView.router.navigate('/statistics/');`);
    await s.waitFor('document.querySelector(".page-current canvas") && !document.querySelector(".preloader-modal")', 60000);
    // The chart animates in; wait for its drawing.
    await s.waitFor(`document.querySelector('.page-current canvas').toDataURL().length > 1000`);
    const bars = await s.execute(`return document.querySelector('.page-current canvas').toDataURL().length;`);
    assert.ok(bars > 1000, 'the chart canvas holds a drawing');
  } finally {
    await s.close();
  }
});

test('a question missed in a topic quiz waits in "My mistakes" after a restart', async () => {
  const profile = path.join(h.tmp, 'mistakes');
  let missed;
  const s = await Session.create(h.driver, ['--profile', profile]);
  try {
    await s.started();
    await s.waitFor('!document.querySelector(".preloader-modal")', 60000);
    await s.execute(`mainView.router.navigate('/evaluation/SVT/');`);
    await s.waitFor('document.querySelector(".popup-pexo.modal-in .topic-choice") && !document.querySelector(".preloader-modal")', 60000);
    await sleep(500);
    await s.click('.popup-pexo.modal-in .topic-choice');
    await s.waitFor('document.querySelectorAll(".page-current #pexo-quiz input[type=radio]").length > 0' +
      ' && !document.querySelector(".preloader-modal")', 60000);
    // The first question answered with a wrong choice, the others right.
    missed = await s.execute(`
      const items = [...document.querySelectorAll('.page-current .pexo-question')];
      items.forEach((li, i) => li.querySelector('input[type=radio][value="' + (i === 0 ? 'b' : 'a') + '"]').click());
      return items[0].querySelector('.question-text').textContent;`);
    await s.waitFor('!document.querySelector(".preloader-modal, .modal-in, .backdrop-in, .modal-out")', 60000);
    await s.click('.page-current #submit');
    await s.waitFor('document.querySelector(".popup-pexo-results.modal-in")', 60000);
    await s.waitFor(`window.__stored || (localforage.getItem('userData').then((d) => localforage.getItem('uscore_status_' + d._key))
      .then((l) => { if (l && l.length === 1) window.__stored = true; }), false)`, 60000);
  } finally {
    await s.close();
  }

  const again = await Session.create(h.driver, ['--profile', profile]);
  try {
    await again.started();
    await again.waitFor('!document.querySelector(".preloader-modal")', 60000);
    await again.execute(`mainView.router.navigate('/mistakes/');`);
    await again.waitFor('document.querySelector(".page-current .notebook-entry")', 60000);
    assert.deepEqual(await again.execute(`const p = document.querySelector('.page-current[data-name="mistakes-page"]');
      return [p.querySelector('.notebook-subject-name').textContent, p.querySelector('.notebook-count').textContent,
        [...p.querySelectorAll('.notebook-question')].map((q) => q.textContent)];`),
    ['SVT', '1 question waits', [missed]]);
  } finally {
    await again.close();
  }
});
