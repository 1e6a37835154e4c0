// The shipped content database in the real front-end: a first start installs
// its twelve class bundles as the learners, and in every class a topic quiz
// drawn by the app from the shipped questions (subject and topic chosen by a
// seeded draw) can be answered and marked.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { describe, test } from 'node:test';

import { openApp, readStore, waitInPage } from '../lib/app.mjs';
import { browser, server } from '../lib/harness.mjs';
import { BUILD } from '../lib/serve.mjs';

const EVAL = '.page[data-name="evaluation-page"]';
const CHOOSER = '.popup-pexo.modal-in';
const RESULTS = '.popup-pexo-results';

// The students of the db.js that the build ships, run as the start page runs it.
const DB = fs.readFileSync(path.join(BUILD, 'www/assets/js/db.js'), 'utf8');
const shipped = (() => {
  const context = vm.createContext({});
  new vm.Script(DB, { filename: 'db.js' }).runInContext(context);
  return JSON.parse(vm.runInContext('JSON.stringify(students)', context));
})();
const KEYS = ['f1', 'f2', 'f3', 'f4', 'f5', 'f6', 'f7', 'f8', 'f9', 'f10', 'f11', 'f12'];

// A small seeded generator, so that each class draws the same quiz every run.
function mulberry32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = Math.imul(a ^ (a >>> 15), a | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const counts = (bundle) => Object.fromEntries(Object.entries(bundle.assets_temp.mcqs).map(([s, list]) => [s, list.length]));

describe('the shipped content database', () => {
  test('a first start installs its twelve classes as the learners, Seconde A current', async () => {
    assert.deepEqual(Object.keys(shipped), KEYS);
    const page = await openApp(browser, server, { clock: true, store: {} });
    for (let i = 0; i < 200 && !(await readStore(page, 'users'))[0]; i++) await page.clock.runFor(10);
    const [users, current] = await readStore(page, 'users', 'userData');
    assert.deepEqual(users.map((u) => [u._key, u.user.name]), KEYS.map((k) => [shipped[k]._key, shipped[k].user.name]));
    users.forEach((u, i) => {
      const want = shipped[KEYS[i]];
      assert.deepEqual(counts(u), counts(want), KEYS[i]);
      assert.deepEqual(u.imgs.map((img) => img.name), want.imgs.map((img) => img.name), KEYS[i]);
      assert.deepEqual(u.assets_perm, want.assets_perm, KEYS[i]);
    });
    assert.equal(current._key, '5');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  KEYS.forEach((key, n) => {
    test(`${key} (${shipped[key].user.name}): a topic quiz drawn by a seeded choice is shown and marked`, async () => {
      const bundle = shipped[key];
      const rnd = mulberry32(1000 + n);
      const subjects = Object.keys(bundle.assets_temp.mcqs);
      const subject = subjects[Math.floor(rnd() * subjects.length)];
      const mcqs = bundle.assets_temp.mcqs[subject];
      const topics = [...new Set(mcqs.flatMap((q) => q.topic_arr.map((t) => t.name)))].sort();
      const topicName = topics[Math.floor(rnd() * topics.length)];
      const inTopic = new Map(mcqs.filter((q) => q.topic_arr.some((t) => t.name === topicName)).map((q) => [q.question_id, q]));

      const page = await openApp(browser, server, { clock: true, store: { userData: bundle, users: [bundle] } });
      page.setDefaultTimeout(15000);
      await page.clock.runFor(600);
      await page.click('.page-current a[href="/main-evaluation/"]');
      await page.locator('.page[data-name="main-evaluation-page"] .subject-button').first().waitFor({ state: 'attached' });
      await page.clock.runFor(1000);
      await page.click(`.page-current .subject-button >> text="${subject}"`);
      await page.locator(`${CHOOSER} .topic-rows .topic-choice`).first().waitFor({ state: 'attached' });
      await page.clock.runFor(1000);
      await page.locator(`${CHOOSER} .topic-choice[data-topic="${topicName.replace(/"/g, '\\"')}"]`).click();
      await page.locator(`${EVAL} .submit`).waitFor({ state: 'visible' });
      await page.clock.runFor(1000);

      // Ten questions (a full quiz), all of the chosen topic, each shown with its text and its choices.
      const ids = await page.evaluate(() => _pexo_quiz.questions.map((q) => q.question_id));
      assert.equal(ids.length, 10, `${subject} / ${topicName} gives a full quiz`);
      assert.equal(new Set(ids).size, ids.length);
      assert.ok(ids.every((id) => inTopic.has(id)), `${ids} not all in ${topicName}`);
      const shown = await page.$$eval(`${EVAL} .pexo-question`, (items) => items.map((li) => ({
        text: li.querySelector('.question-text').textContent,
        choices: li.querySelectorAll('.choice-text').length,
        img: li.querySelector('.question-img')?.getAttribute('src') ?? null,
      })));
      shown.forEach((s, i) => {
        const q = inTopic.get(ids[i]);
        assert.ok(s.text.trim().length > 0, ids[i]);
        assert.doesNotMatch(s.text, /_[a-z]+_/, `${ids[i]}: a personalisation marker was left in "${s.text}"`);
        assert.equal(s.choices, Object.values(q.answers).filter((x) => x !== null).length, ids[i]);
        if (q.img) assert.equal(s.img, bundle.imgs.find((img) => img.name === q.img).file, ids[i]);
        else assert.equal(s.img, null, ids[i]);
      });

      // Right everywhere but at one seeded place, where "b" is chosen.
      const wrongAt = Math.floor(rnd() * ids.length);
      for (let i = 0; i < ids.length; i++) {
        await page.locator(`${EVAL} .pexo-question`).nth(i).locator('label.item-radio', { has: page.locator(`input[value="${i === wrongAt ? 'b' : 'a'}"]`) }).click();
      }
      await page.click(`${EVAL} .submit`);
      await page.locator(`${RESULTS}.modal-in`).waitFor();
      await page.clock.runFor(200);
      await waitInPage(page, (k) => localforage.getItem(`uscore_status_${k}`).then((l) => Array.isArray(l) && l.length === 1), bundle._key);

      const [[record]] = await readStore(page, `uscore_status_${bundle._key}`);
      assert.deepEqual(
        { subject: record.subject, topic: record.topic, qns: record.report.qns, correct: record.report.correct, wrong: record.report.wrong, percentage: record.report.percentage },
        { subject, topic: topicName, qns: ids, correct: ids.filter((_, i) => i !== wrongAt), wrong: [{ qn_id: ids[wrongAt], u_ans: 'b' }], percentage: '90.00' },
      );
      assert.match(await page.textContent(`${RESULTS} .pexo-gauge`), /90\.00 %/);
      // Under each question, the answer line shows the stored right answer.
      const answers = await page.$$eval(`${EVAL} .answer-block`, (blocks) => blocks.map((b) => b.style.display !== 'none' && b.textContent));
      answers.forEach((text, i) => assert.ok(text && text.includes(inTopic.get(ids[i]).answers.a.replace(/<[^>]*>/g, '')), `${ids[i]}: ${text}`));
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  });
});
