// Evaluation figures of the real window (prints medians; asserts nothing).
// For a subject of 100 and of 1,000 questions, and 100 and 1,000 stored
// score records:
//   mock      tap on the mock-mode choice -> the 50 questions drawn and answerable
//   mark      tap on "Mark Now" -> the result popup shown
//   stats     opening the statistics page -> chart and marksheet drawn
// Times are taken inside the page (performance.now, up to the next painted
// frame). Needs a display (make bench runs it under xvfb-run).
//
// usage: node tests/bench/evaluation.mjs [BUILD_DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { learner, question } from '../lib/fixtures.mjs';
import { median, timeInPage } from './in-page.mjs';

const RUNS = Number(process.env.PEXO_BENCH_RUNS || 5);
if (process.argv[2]) process.env.PEXO_BUILD_DIR = path.resolve(process.argv[2]);
const { Session, startDriver } = await import('../lib/webdriver.mjs');

function subjectOf(n) {
  const topics = 10;
  return Array.from({ length: n }, (_, i) => question('1', 'SVT', String(i + 1),
    { id: String(i % topics), name: `Theme ${i % topics}: Part` }, { question: `Question ${i + 1} sur la cellule ?` }));
}

function scoreRecords(n) {
  const subjects = ['SVT', 'ECM', 'Histoire', 'Anglais'];
  return Array.from({ length: n }, (_, i) => {
    const date = new Date(2026, 0, 1 + (i % 300), 8, 5);
    const qns = Array.from({ length: 10 }, (_, q) => String(i * 10 + q));
    return {
      _numerical_order: i + 1, _date: date.getTime(), subject: subjects[i % 4], topic: 'Theme: Sub-topic',
      report: { correct: qns.slice(0, 7), wrong: qns.slice(7).map((id) => ({ qn_id: id, u_ans: 'b' })), class: '5',
        percentage: (60 + (i % 40)).toFixed(2), date, time: ' 0 : 2 : 5 ', _numerical_order: i + 1, qns },
    };
  });
}


async function measure(s, n) {
  await s.run(`
    const d = await localforage.getItem('userData');
    d.assets_temp.mcqs = { SVT: arguments[0] };
    d.user.max = '50';
    await localforage.setItem('userData', d);
    await localforage.setItem('uscore_status_' + d._key, arguments[1]);
    return true;`, subjectOf(n), scoreRecords(n));
  const mock = [];
  const mark = [];
  const stats = [];
  for (let r = 0; r < RUNS; r++) {
    await s.execute(`app.popup.close(); app.dialog.close(); mainView.router.navigate('/evaluation/SVT/', { reloadAll: true });`);
    await s.waitFor('document.querySelector(".popup-pexo.modal-in .mock-mode-choice") && !document.querySelector(".preloader-modal")', 30000);
    await new Promise((res) => setTimeout(res, 400));
    mock.push((await s.run(timeInPage(
      `document.querySelector('.popup-pexo.modal-in .mock-mode-choice').click();`,
      `new Set([...document.querySelectorAll('.page-current #pexo-quiz input[type=radio]')].map((i) => i.name)).size === 50`))).ok);
    await s.waitFor('!document.querySelector(".preloader-modal")', 30000);
    await s.execute(`document.querySelectorAll('.page-current #pexo-quiz input[type=radio][value="a"]').forEach((i) => i.click());`);
    mark.push((await s.run(timeInPage(
      `document.querySelector('.page-current #submit').click();`,
      `document.querySelector('.popup-pexo-results.modal-in')`))).ok);
    await new Promise((res) => setTimeout(res, 1500));
    // The marked quiz added a record; put the list back to n.
    await s.run(`const d = await localforage.getItem('userData');
      await localforage.setItem('uscore_status_' + d._key, arguments[0]); return true;`, scoreRecords(n));
    await s.execute(`app.popup.close(); app.dialog.close();`);
    await s.waitFor('!document.querySelector(".preloader-modal") && !document.querySelector(".popup.modal-in")', 30000);
    stats.push((await s.run(timeInPage(
      `mainView.router.navigate('/statistics/', { reloadAll: true });`,
      `document.querySelector('.page-current[data-name=statistics-page] #userMarkTable tbody tr td') &&
       document.querySelector('.page-current[data-name=statistics-page] canvas').toDataURL().length > 3000`))).ok);
  }
  return { mock: median(mock), mark: median(mark), stats: median(stats) };
}

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-bench-eval-'));
const driver = await startDriver({ LANG: 'en_US.UTF-8', LC_ALL: '' });
const s = await Session.create(driver, ['--profile', path.join(tmp, 'profile')]);
try {
  await s.waitFor('document.querySelector(".username-menu").textContent === "Pexo Zizurez"', 60000);
  const rows = [];
  for (const n of [100, 1000]) rows.push([n, await measure(s, n)]);
  console.log(`\nEvaluation in the real window (medians of ${RUNS}, ms)`);
  console.log('questions/records   choice -> 50-question mock   Mark Now -> result   statistics drawn');
  for (const [n, m] of rows) {
    console.log(`${String(n).padStart(17)}   ${m.mock.toFixed(0).padStart(26)}   ${m.mark.toFixed(0).padStart(18)}   ${m.stats.toFixed(0).padStart(16)}`);
  }
} finally {
  await s.close();
  await driver.stop();
  fs.rmSync(tmp, { recursive: true, force: true });
}
