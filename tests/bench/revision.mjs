// Revision figures of the real window (prints medians; asserts nothing).
// With 1,000 score records of one subject (300 questions in 10 topics, three
// of every ten answers wrong, so the notebook is full):
//   chooser   opening the evaluation page -> the chooser drawn with its review
//             section and the mastery bars of its topic rows
//   review    building today's review: the score list read from the store
//             and the schedule computed
//   plan      opening the statistics page -> the revision plan drawn
// Times are taken inside the page (performance.now, up to the next painted
// frame where something is drawn). Needs a display (make bench runs it under
// xvfb-run).
//
// usage: node tests/bench/revision.mjs [BUILD_DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { question } from '../lib/fixtures.mjs';
import { median, timeInPage } from './in-page.mjs';

const RUNS = Number(process.env.PEXO_BENCH_RUNS || 5);
const RECORDS = 1000;
if (process.argv[2]) process.env.PEXO_BUILD_DIR = path.resolve(process.argv[2]);
const { Session, startDriver } = await import('../lib/webdriver.mjs');

const QUESTIONS = Array.from({ length: 300 }, (_, i) => question('1', 'SVT', String(i + 1),
  { id: String(i % 10), name: `Theme ${i % 10}: Part` }, { question: `Question ${i + 1} sur la cellule ?` }));

// One record a day or so over three years, ten questions each, three wrong.
function scoreRecords(n) {
  return Array.from({ length: n }, (_, i) => {
    const date = new Date(2024, 0, 1 + i, 8, 5);
    const qns = Array.from({ length: 10 }, (_, q) => String(((i * 7 + q * 31) % 300) + 1));
    return {
      _numerical_order: i + 1, _date: date.getTime(), subject: 'SVT', topic: 'Theme: Part',
      report: { correct: qns.slice(0, 7), wrong: qns.slice(7).map((id) => ({ qn_id: id, u_ans: 'b' })), class: '5',
        percentage: '70.00', date, time: ' 0 : 2 : 5 ', _numerical_order: i + 1, qns },
    };
  });
}


const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-bench-revision-'));
const driver = await startDriver({ LANG: 'en_US.UTF-8', LC_ALL: '' });
const s = await Session.create(driver, ['--profile', path.join(tmp, 'profile')]);
try {
  await s.started();
  await s.run(`
    const d = await localforage.getItem('userData');
    d.assets_temp.mcqs = { SVT: arguments[0] };
    await localforage.setItem('userData', d);
    await localforage.setItem('uscore_status_' + d._key, arguments[1]);
    return true;`, QUESTIONS, scoreRecords(RECORDS));
  const waiting = (await s.run(`const f = await _revision_data();
    return [mistakes_notebook(f.records, 'SVT', f.data.assets_temp.mcqs.SVT).length, daily_review(f.records, 'SVT', f.data.assets_temp.mcqs.SVT, Date.now()).length];`)).ok;
  const chooser = [];
  const review = [];
  const plan = [];
  for (let r = 0; r < RUNS; r++) {
    await s.execute(`app.popup.close(); app.dialog.close();`);
    await s.waitFor('!document.querySelector(".preloader-modal") && !document.querySelector(".popup.modal-in")', 30000);
    chooser.push((await s.run(timeInPage(
      `mainView.router.navigate('/evaluation/SVT/', { reloadAll: true });`,
      `document.querySelector('.popup-pexo.modal-in .mcq-revision .daily-review-choice') &&
       document.querySelector('.popup-pexo.modal-in .topic-choice .topic-mastery')`))).ok);
    // The page has the learner at hand; the review reads the score list.
    review.push((await s.run(`const d = await userData();
      const t0 = performance.now();
      const f = await _revision_data(d);
      daily_review(f.records, 'SVT', f.data.assets_temp.mcqs.SVT, Date.now());
      return performance.now() - t0;`)).ok);
    await s.execute(`app.popup.close(); app.dialog.close();`);
    await s.waitFor('!document.querySelector(".popup.modal-in")', 30000);
    plan.push((await s.run(timeInPage(
      `mainView.router.navigate('/statistics/', { reloadAll: true });`,
      `document.querySelector('.page-current[data-name=statistics-page] .revision-plan .weak-topic')`))).ok);
  }
  console.log(`\nRevision in the real window, ${RECORDS} score records, ${waiting[0]} questions in the notebook, ${waiting[1]} due (medians of ${RUNS}, ms)`);
  console.log('chooser with mastery bars   today\'s review built   revision plan drawn');
  console.log(`${median(chooser).toFixed(0).padStart(25)}   ${median(review).toFixed(0).padStart(20)}   ${median(plan).toFixed(0).padStart(19)}`);
} finally {
  await s.close();
  await driver.stop();
  fs.rmSync(tmp, { recursive: true, force: true });
}
