// The front-end against the real account server on loopback: sign-up,
// score and mock uploads, the "self_update" merge, the subject board and a
// tutor subscription. Chromium reaches the server's host name through a
// host-resolver rule; the server allows the bundle server's origin.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, describe, test } from 'node:test';

import { openApp, readStore, waitInPage } from '../lib/app.mjs';
import { learner } from '../lib/fixtures.mjs';
import { startSchool, stopSchool } from '../lib/school.mjs';

let bundle;
let account;
let browser;

before(async () => {
  ({ bundle, account, browser } = await startSchool(async (account) => {
    await account.admin(['--add-school', 'Lycée de Bonabéri', '--town', 'Douala']);
    await account.admin(['--add-school', 'Collège Anne', '--town', 'Yaoundé']);
    await account.admin(['--add-tutor', 'Mbarga', '--subject', 'SVT', '--class', '5']);
    await account.admin(['--publish-exam', '--kind', 'country', '--class', '5', '--subject', '1', '--name', 'Bac blanc',
      '--start-date', '2026-01-05', '--mcqs', '["5101","5102"]']);
  }));
});

after(() => stopSchool({ bundle, account, browser }));

const SETTINGS = '.page[data-name="settings-page"].page-current';
const FORM = '.popup-login.modal-in #signup-form';
const EVAL = '.page[data-name="evaluation-page"]';
const CHOOSER = '.popup-pexo.modal-in';

// Every toast text as it opens, and every request to the account server
// with its answer.
function watchToasts() {
  window.__toasts = [];
  new MutationObserver(() => {
    document.querySelectorAll('.toast .toast-text:not([data-seen])').forEach((t) => {
      t.setAttribute('data-seen', '1');
      window.__toasts.push(t.textContent);
    });
  }).observe(document, { childList: true, subtree: true });
}
function watchServer(page) {
  page.sent = [];
  page.on('request', (r) => {
    const url = new URL(r.url());
    if (url.hostname !== 'pexo-server' || r.method() === 'OPTIONS') return;
    const entry = { path: url.pathname.replace('/SERVER/api_v3/', ''), query: url.searchParams, body: r.postData() };
    page.sent.push(entry);
    r.response().then((res) => res?.json()).then((json) => { entry.answer = json; }, () => {});
  });
}
const toasts = (page) => page.evaluate(() => window.__toasts);
const form = (body) => new URLSearchParams(body);
const openDialogs = (page) => page.$$eval('.dialog.modal-in', (ds) => ds.map((d) => [
  d.querySelector('.dialog-title')?.innerHTML ?? '', d.querySelector('.dialog-text')?.innerHTML ?? '']));
async function answered(page, n) {
  for (const end = Date.now() + 60000; Date.now() < end && !(page.sent.length >= n && page.sent.slice(0, n).every((s) => s.answer));) {
    await new Promise((r) => setTimeout(r, 50));
  }
  assert.ok(page.sent.length >= n && page.sent.slice(0, n).every((s) => s.answer), `${n} answered requests: ${page.sent.map((s) => s.path)}`);
}

// Lets the dialogs close on their own timers (those of a sign-up take 31 s).
async function dialogsGone(page) {
  for (let i = 0; i < 10 && (await page.$('.dialog.modal-in')); i++) await page.clock.runFor(5000);
}

// The app (a class learner current) on a paused clock, online.
async function openAppOnline(store) {
  const me = learner();
  const page = await openApp(browser, bundle, { clock: true, store: store || { userData: me, users: [me] }, initScript: watchToasts });
  watchServer(page);
  page.setDefaultTimeout(20000);
  await page.clock.runFor(600);
  return page;
}

// Opens the sign-up popup as a learner does: settings, learner button, add, OK.
async function openSignup(page) {
  if (await page.$('.page-current a[href="/settings/"]')) {
    await page.click('.page-current a[href="/settings/"]');
  } else {
    // A fresh settings page, its learner button closed.
    await dialogsGone(page);
    await page.evaluate(() => mainView.router.navigate('/settings/', { reloadCurrent: true, ignoreCache: true }));
    await page.clock.runFor(1000);
  }
  await page.locator(SETTINGS).waitFor();
  await page.clock.runFor(600);
  await page.click(`${SETTINGS} .pexo-contact-fab > a`);
  await page.locator(`${SETTINGS} .pexo-add-user`).waitFor({ state: 'visible' });
  await page.click(`${SETTINGS} .pexo-add-user`);
  await page.locator('.dialog.modal-in .dialog-button', { hasText: 'OK' }).click();
  await page.locator('.popup-login.modal-in').waitFor();
  await page.clock.runFor(1000);
  await page.waitForFunction((f) => document.querySelectorAll(`${f} .input-school option`).length > 1, FORM);
}

async function fillSignup(page, { number, email, school = 'Lycée de Bonabéri (Douala)', klass = 'Seconde A' }) {
  await page.selectOption(`${FORM} .input-gender`, 'Female');
  await page.fill(`${FORM} .input-name`, 'Awa Ngono');
  await page.fill(`${FORM} .input-email`, email);
  await page.click(`${FORM} .input-system`);
  await page.locator('.picker.modal-in').waitFor();
  await page.locator('.picker.modal-in .link', { hasText: 'OK' }).first().click();
  await page.clock.runFor(1000);
  await page.fill(`${FORM} .input-number`, number);
  await page.selectOption(`${FORM} .input-school`, { label: school });
  await page.selectOption(`${FORM} .input-class`, { label: klass });
}

async function pressSignup(page, requests) {
  await page.click('.popup-login.modal-in #add-user');
  await answered(page, requests);
  await page.clock.runFor(200);
}

let numbers = 0;
// A learner signed up through the form; resolves once the new learner is
// current with its class content.
async function signUp(page) {
  numbers += 1;
  const number = `23767700${String(numbers).padStart(4, '0')}`;
  await openSignup(page);
  await fillSignup(page, { number, email: `learner${numbers}@example.cm` });
  const before = page.sent.length;
  await pressSignup(page, before + 1);
  await waitInPage(page, () => localforage.getItem('userData').then((d) => d && d.assets_temp && d._key !== '5'));
  await page.clock.runFor(1000);
  await dialogsGone(page);
  const [data] = await readStore(page, 'userData');
  return { number, data };
}

// A topic quiz of `subject` with every question answered right.
async function markQuiz(page, subject = 'SVT', choice = '.topic-choice') {
  await page.evaluate(() => { app.popup.close(); app.dialog.close(); mainView.router.navigate('/main-evaluation/'); });
  await page.locator('.page-current[data-name="main-evaluation-page"] .subject-button').first().waitFor();
  await page.clock.runFor(1000);
  await page.click(`.page-current .subject-button >> text="${subject}"`);
  await page.locator(`${CHOOSER} ${choice}`).first().waitFor();
  await page.clock.runFor(1000);
  await page.locator(`${CHOOSER} ${choice}`).first().click();
  await page.locator(`${EVAL} .submit`).waitFor({ state: 'visible' });
  await page.clock.runFor(1000);
  await page.$$eval(`${EVAL} input[type=radio][value="a"]`, (is) => is.forEach((i) => i.click()));
  await page.click(`${EVAL} .submit`);
  await page.locator('.popup-pexo-results.modal-in').waitFor();
  await page.clock.runFor(200);
}

// How many score records the server's database holds for learner `key`.
const serverScores = (key) => Number(execFileSync('sqlite3', [account.db,
  `SELECT coalesce(json_array_length(records), 0) FROM score_lists WHERE learner_id = ${Number(key)} AND kind = 'scores'`],
{ encoding: 'utf8' }).trim() || 0);

describe('sign-up', () => {
  test('the school list comes from the server; the class prompt is sent and refused; a taken number is refused in bold; success makes a current learner with content', async () => {
    const page = await openAppOnline();
    await openSignup(page);
    assert.deepEqual(await page.$$eval(`${FORM} .input-school option`, (os) => os.map((o) => o.textContent)),
      ['Choose Your School', 'Collège Anne (Yaoundé)', 'Lycée de Bonabéri (Douala)']);
    assert.equal(page.sent[0].path, 'Misc/load_schools/');

    // The class still at its prompt passes the checks; the server refuses it.
    await fillSignup(page, { number: '237699000001', email: 'Awa.Ngono@Example.CM', klass: 'Choose Your Class' });
    await pressSignup(page, 2);
    assert.equal(page.sent[1].path, 'Misc/add_user');
    assert.equal(form(page.sent[1].body).get('class'), 'Choose Your Class');
    assert.deepEqual(await openDialogs(page), [['Signup error!', 'Please fill all the fields!']]);
    await page.locator('.dialog.modal-in .dialog-button', { hasText: 'OK' }).click();

    // Success: the welcome, one more learner, current, with its class content.
    await page.selectOption(`${FORM} .input-class`, { label: 'Seconde A' });
    await pressSignup(page, 3);
    const sent = form(page.sent[2].body);
    assert.deepEqual([...sent.keys()], ['gender', 'name', 'email', 'system', 'number', 'school', 'class']);
    assert.deepEqual([sent.get('system'), sent.get('class'), sent.get('number')], ['French Cameroun', '5', '237699000001']);
    const profile = page.sent[2].answer.data;
    const [welcome] = await openDialogs(page);
    assert.match(welcome[0], /^Welcome <b>Awa Ngono<\/b> to <b>Seconde A<\/b> in the <b>French Cameroun<\/b> Educational system\./);
    // The popup's close is timed once the new learner is stored.
    await waitInPage(page, (k) => localforage.getItem('userData').then((d) => d && d._key === k && d.assets_temp), profile._key);
    await page.clock.runFor(1000);
    assert.equal(await page.locator('.popup-login.modal-in').count(), 0, 'the popup closes');
    const [data, users] = await readStore(page, 'userData', 'users');
    assert.equal(data._key, profile._key);
    assert.ok(Number(data._key) >= 1001);
    assert.match(data.user.secret, /^[0-9a-f]{32}$/);
    assert.deepEqual(Object.keys(data.assets_temp.mcqs).sort(), ['Anglais', 'ECM', 'Geographie', 'Histoire', 'Informatique', 'Mathematique', 'SVT']);
    assert.deepEqual(Object.keys(data.assets_temp.teachers), ['SVT']);
    assert.deepEqual(users.map((u) => u._key), ['5', data._key]);
    // The secret is nowhere in the page.
    await page.evaluate(() => mainView.router.navigate('/settings/'));
    await page.clock.runFor(1000);
    assert.ok(!(await page.content()).includes(data.user.secret));

    // The same number again: refused, the number in bold.
    await openSignup(page);
    await fillSignup(page, { number: '237699000001', email: 'other@example.cm' });
    const n = page.sent.length;
    await pressSignup(page, n + 1);
    assert.deepEqual(await openDialogs(page), [['Signup error!',
      'This phone number <b>237699000001</b> already exists, please contact the administration!']]);
    await page.context().close();
  });

  test('two presses send two requests; offline a press sends nothing', async () => {
    const page = await openAppOnline();
    await openSignup(page);
    await fillSignup(page, { number: '237699000002', email: 'two@example.cm', klass: 'Choose Your Class' });
    // Two presses in a row, before any answer.
    await page.$eval('.popup-login.modal-in #add-user', (b) => { b.click(); b.click(); });
    await answered(page, 3);
    assert.deepEqual(page.sent.map((s) => s.path), ['Misc/load_schools/', 'Misc/add_user', 'Misc/add_user']);
    await page.evaluate(() => app.dialog.close());
    await page.clock.runFor(1000);
    await page.evaluate(() => app.dialog.close());
    await page.context().setOffline(true);
    await page.click('.popup-login.modal-in #add-user');
    await page.clock.runFor(100);
    assert.equal(await page.locator('.preloader-modal').count(), 1, 'the page loader shows');
    assert.deepEqual(await openDialogs(page), []);
    assert.equal(page.sent.length, 3);
    await page.context().close();
  });
});

describe('score uploads', () => {
  test('first quiz online uploads one record; a quiz offline is sent with the next; a lost list comes back merged', async () => {
    const page = await openAppOnline();
    const { data } = await signUp(page);
    const key = data._key;
    const start = page.sent.length;
    await page.evaluate(() => { window.__toasts = []; });

    await markQuiz(page);
    await answered(page, start + 1);
    const first = page.sent[start];
    assert.equal(first.path, 'Misc/backup_udata');
    const body = form(first.body);
    assert.equal(body.get('_key'), key);
    assert.equal(body.get('secret'), data.user.secret);
    assert.equal(body.get('user[secret]'), null, 'the profile goes without its secret');
    assert.equal(body.get('quiz[0][subject]'), 'SVT');
    assert.equal(body.get('quiz[1][subject]'), null);
    assert.equal(body.get('stats[0][subj]'), 'SVT');
    assert.equal(body.get('stats[1][subj]'), null);
    assert.deepEqual(first.answer, { status: 'updated' });
    await page.clock.runFor(100);
    assert.deepEqual(await toasts(page), ['You are online!', 'Your data has been synchronised!']);
    assert.equal(serverScores(key), 1);

    // Offline: nothing is sent; the next quiz online sends both.
    await page.context().setOffline(true);
    // Counts the online checks, so that the network comes back only after the
    // upload of the offline quiz has found it gone.
    await page.evaluate(() => {
      const check = _online_status;
      window.__checks = [];
      _online_status = () => { const v = check(); window.__checks.push(v); return v; };
    });
    await markQuiz(page);
    await page.waitForFunction(() => window.__checks.includes('offline'));
    await page.clock.runFor(500);
    assert.equal(page.sent.length, start + 1);
    await page.context().setOffline(false);
    await markQuiz(page);
    await answered(page, start + 2);
    assert.equal(form(page.sent[start + 1].body).get('quiz[3][subject]'), null);
    assert.equal(form(page.sent[start + 1].body).get('quiz[2][subject]'), 'SVT');
    assert.equal(serverScores(key), 3);

    // The local list is lost; the next quiz gets the server's three back,
    // merged with the new one.
    await page.evaluate((k) => localforage.removeItem('uscore_status_' + k), key);
    await markQuiz(page);
    await answered(page, start + 3);
    assert.equal(page.sent[start + 2].answer.status, 'self_update');
    await page.clock.runFor(100);
    assert.equal((await toasts(page)).at(-1), 'Your data has been synchronised!');
    await waitInPage(page, (k) => localforage.getItem('uscore_status_' + k).then((l) => l && l.length === 4), key);
    const [list, current] = await readStore(page, `uscore_status_${key}`, 'userData');
    assert.deepEqual(list.map((r) => [r._numerical_order, r.subject, typeof r._date, Array.isArray(r.report.correct), r.report.percentage]),
      [1, 2, 3, 4].map((n) => [n, 'SVT', 'number', true, '100.00']));
    assert.ok(list.every((r, i) => i === 0 || list[i - 1]._date < r._date), 'oldest first');
    assert.equal(serverScores(key), 4);
    assert.ok(current.assets_temp.mcqs.SVT.length > 0 && current.user.secret === data.user.secret, 'profile and content kept');
    await page.context().close();
  });

  test('server records that are not score records are dropped on merge, with a console line, never stored', async () => {
    const page = await openAppOnline();
    const logged = [];
    page.on('console', (m) => logged.push(m.text()));
    const good = { _numerical_order: '1', _date: '1772438400000', subject: 'SVT', topic: 'Cells: membrane',
      report: { correct: ['101'], wrong: [{ qn_id: '102', u_ans: 'b' }], qns: ['101', '102'], percentage: '50.00',
        time: ' 0 : 1 : 5', date: '2026-03-02T08:00:00.000Z', class: '5', _numerical_order: '1' } };
    const bad = (why, change) => [why, change(structuredClone(good))];
    const BAD = [
      bad('_date not digits', (r) => { r._date = '1772438400000<img>'; return r; }),
      bad('_date missing', (r) => { delete r._date; return r; }),
      bad('subject not text', (r) => { r.subject = ['SVT']; return r; }),
      bad('subject too long', (r) => { r.subject = 'S'.repeat(101); return r; }),
      bad('topic with a control character', (r) => { r.topic = 'a\u0000b'; return r; }),
      bad('question id with markup', (r) => { r.report.correct = ['<img src=x onerror=alert(1)>']; return r; }),
      bad('wrong answer not a letter', (r) => { r.report.wrong = [{ qn_id: '102', u_ans: '"><b>' }]; return r; }),
      bad('percentage not a number', (r) => { r.report.percentage = '<b>100</b>'; return r; }),
      bad('time with markup', (r) => { r.report.time = '<i>0</i>'; return r; }),
      bad('report date not a date', (r) => { r.report.date = 'javascript:1'; return r; }),
      bad('tutor id with markup', (r) => { r.tutor_id = '<svg onload=1>'; return r; }),
      bad('report not a record', (r) => { r.report = 'x'; return r; }),
    ];
    const extra = { ...structuredClone(good), _date: '1772438500000', category: '<b>x</b>', subject_id: '1', extra: '<b>y</b>' };
    extra.report.note = '<script>1</script>';
    const merged = await page.evaluate(([db]) => _merge_server_scores('uscore_status_5', db), [[good, ...BAD.map(([, r]) => r), extra]]);
    const [list] = await readStore(page, 'uscore_status_5');
    assert.deepEqual(list, merged);
    assert.deepEqual(list.map((r) => [r._date, r.subject, r.topic]), [[1772438400000, 'SVT', 'Cells: membrane'], [1772438500000, 'SVT', 'Cells: membrane']]);
    assert.deepEqual(Object.keys(list[1]).sort(), ['_date', '_numerical_order', 'report', 'subject', 'topic'], 'only the fields of a score record');
    assert.deepEqual(Object.keys(list[1].report).sort(), ['_numerical_order', 'class', 'correct', 'date', 'percentage', 'qns', 'time', 'wrong']);
    assert.equal(new Date(list[0].report.date).toISOString(), '2026-03-02T08:00:00.000Z');
    const drops = logged.filter((l) => l.startsWith('score merge: record '));
    assert.deepEqual(drops.map((l) => Number(l.match(/record (\d+)/)[1])), BAD.map((_, i) => i + 1), BAD.map(([why]) => why).join(', '));
    await page.context().close();
  });

  test('a class learner uploads nothing', async () => {
    const page = await openAppOnline();
    await markQuiz(page);
    await page.clock.runFor(1000);
    assert.deepEqual(page.sent, []);
    assert.ok(!(await toasts(page)).includes('You are online!'));
    await page.context().close();
  });

  test('a country mock first attempt sends two uploads; the same list again is "taken"', async () => {
    const page = await openAppOnline();
    const { data } = await signUp(page);
    const start = page.sent.length;
    await page.evaluate(() => { window.__toasts = []; });
    await markQuiz(page, 'SVT', '.mock-exam-choice');
    await answered(page, start + 2);
    const paths = page.sent.slice(start).map((s) => s.path).sort();
    assert.deepEqual(paths, ['Misc/backup_country_mock', 'Misc/backup_udata']);
    const mock = page.sent.slice(start).find((s) => s.path === 'Misc/backup_country_mock');
    const body = form(mock.body);
    assert.deepEqual([body.get('school'), body.get('teacher'), body.get('system'), body.get('secret')], ['', '', '2', data.user.secret]);
    assert.deepEqual([body.get('new_data[0][category]'), body.get('new_data[0][subject_id]'), body.get('new_data[0][class]'),
      body.get('new_data[0][percentage]')], ['Bac blanc', '1', '5', '100.00']);
    assert.equal(mock.answer.message, 'success');
    await page.clock.runFor(100);
    assert.ok((await toasts(page)).includes('CONGRATULATIONS!!!'));

    await page.evaluate(() => sync_mock_scores('country-mock'));
    await answered(page, start + 3);
    assert.deepEqual(page.sent[start + 2].answer, { status: 'taken' });
    await page.clock.runFor(100);
    assert.equal((await toasts(page)).at(-1), 'You have already taken this exam before!');
    await page.context().close();
  });
  test('a school mock is uploaded with the school of the profile, and not at all without one', async () => {
    const page = await openAppOnline();
    const { data } = await signUp(page);
    const schoolId = data.user.school[0].school_id;
    const start = page.sent.length;
    const mock = [{ _numerical_order: 1, _date: Date.now(), subject: 'SVT', topic: 'Examen du lycée',
      report: { correct: ['1'], wrong: [], qns: ['1'], percentage: '100.00', time: '0 : 1 : 0', date: new Date() } }];
    const upload = (school) => page.evaluate(async ([key, list, school]) => {
      const d = await localforage.getItem('userData');
      d.user.school = school;
      await localforage.setItem('userData', d);
      await localforage.setItem('u_school_mock_' + key, list);
      await sync_mock_scores('school-mock');
    }, [data._key, mock, school]);

    await upload(undefined);
    await upload([]);
    assert.deepEqual(page.sent.slice(start), []);
    await upload(data.user.school);
    await answered(page, start + 1);
    const sent = page.sent.slice(start);
    assert.deepEqual(sent.map((s) => s.path), ['Misc/backup_school_mock']);
    assert.deepEqual([form(sent[0].body).get('school'), form(sent[0].body).get('teacher')], [String(schoolId), '']);
    assert.equal(sent[0].answer.message, 'success');
    await page.context().close();
  });
});

describe('uploads that get no answer', () => {
  const flags = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('pending_uploads')));

  test('a reset connection leaves both lists flagged; the next start sends them, with the same toasts', async () => {
    const page = await openAppOnline();
    const { data } = await signUp(page);
    const key = data._key;
    const start = page.sent.length;
    // The browser's own network layer resets every upload's connection.
    const reset = (route) => route.abort('connectionreset');
    await page.route('**/SERVER/api_v3/Misc/backup_*', reset);
    const failed = [];
    page.on('requestfailed', (r) => failed.push(new URL(r.url()).pathname.replace('/SERVER/api_v3/', '')));
    await page.evaluate(() => { window.__toasts = []; });
    await markQuiz(page, 'SVT', '.mock-exam-choice');
    for (const end = Date.now() + 60000; failed.length < 2 && Date.now() < end;) await new Promise((r) => setTimeout(r, 50));
    assert.deepEqual(failed.sort(), ['Misc/backup_country_mock', 'Misc/backup_udata']);
    await page.clock.runFor(100);
    assert.deepEqual(await toasts(page), ['You are online!', 'You are online!'], 'no answer, no answer toast');
    assert.deepEqual(await flags(page), { [`uscore_status_${key}`]: 'scores', [`u_country_mock_${key}`]: 'country-mock' });
    assert.equal(serverScores(key), 0, 'nothing reached the server');
    page.sent.splice(start);

    // The next start: both go up and are answered as usual.
    await page.unroute('**/SERVER/api_v3/Misc/backup_*', reset);
    await page.reload();
    await page.waitForFunction(() => typeof app !== 'undefined');
    await page.clock.runFor(600);
    await answered(page, start + 2);
    assert.deepEqual(page.sent.slice(start).map((s) => s.path).sort(), ['Misc/backup_country_mock', 'Misc/backup_udata']);
    await page.clock.runFor(100);
    assert.deepEqual((await toasts(page)).filter((t) => t !== 'You are online!').sort(),
      ['CONGRATULATIONS!!!', 'Your data has been synchronised!']);
    assert.equal(serverScores(key), 1);
    await page.waitForFunction(() => localStorage.getItem('pending_uploads') === null);
    await page.context().close();
  });

  test('a quiz marked offline is sent when the network is back (onOnline)', async () => {
    const page = await openAppOnline();
    const { data } = await signUp(page);
    const key = data._key;
    // One quiz online first: the pages a quiz needs are then loaded.
    const online = page.sent.length;
    await markQuiz(page);
    await answered(page, online + 1);
    const start = page.sent.length;
    await page.context().setOffline(true);
    await markQuiz(page);
    await page.clock.runFor(500);
    assert.equal(page.sent.length, start);
    assert.deepEqual(await flags(page), { [`uscore_status_${key}`]: 'scores' });
    assert.equal(await page.locator('.preloader-modal').count(), 0, 'the background upload shows no page loader');

    await page.context().setOffline(false);
    // What the home page's pull-to-refresh and a sign-up run.
    await page.evaluate(() => { window.__toasts = []; app.popup.close(); app.dialog.close(); onOnline(); });
    await answered(page, start + 1);
    assert.equal(page.sent[start].path, 'Misc/backup_udata');
    assert.equal(form(page.sent[start].body).get('quiz[1][subject]'), 'SVT');
    await page.clock.runFor(100);
    assert.deepEqual(await toasts(page), ['You are online!', 'Your data has been synchronised!']);
    assert.equal(serverScores(key), 2);
    assert.equal(await flags(page), null);
    await page.context().close();
  });
});

describe('subject board and tutors', () => {
  test('a subject of another class is added; a tutor subscription turns the badge green', async () => {
    const page = await openAppOnline();
    const { data } = await signUp(page);
    // A learner whose list lacks ECM (id "15"), which the catalogue offers.
    const before = JSON.parse(data.user.subjects).filter((id) => id !== '15');
    await page.evaluate((list) => localforage.getItem('userData').then((d) => {
      d.user.subjects = JSON.stringify(list);
      return localforage.setItem('userData', d);
    }), before);

    await page.evaluate(() => { app.dialog.close(); mainView.router.navigate('/subjects/'); });
    await page.locator('.page-current[data-name="subjects-page"]').waitFor();
    await page.clock.runFor(1000);
    await page.click('.page-current #load-more-subjects');
    await page.locator('.popup-subjects.modal-in').waitFor();
    await page.clock.runFor(1000);
    assert.deepEqual(await page.$$eval('.popup-subjects.modal-in .absent-subject-container .subject-item', (ls) => ls.map((l) => l.getAttribute('subject-id'))), ['15']);
    const chip = page.locator('.popup-subjects.modal-in .absent-subject-container .topic-id').first();
    const entry = await chip.getAttribute('topic-id');
    await chip.click();
    const n = page.sent.length;
    await page.locator('.dialog.modal-in .dialog-button', { hasText: 'OK' }).click();
    await answered(page, n + 1);
    await waitInPage(page, (e) => localforage.getItem('userData').then((d) => JSON.parse(d.user.subjects).includes(e)), entry);
    // The secret travels in the body, never in the address.
    const update = page.sent.find((s) => s.path === 'Misc/update_user_subjects');
    assert.deepEqual(JSON.parse(form(update.body).get('subjects')), [...before, entry]);
    assert.equal(form(update.body).get('secret'), data.user.secret);
    assert.equal(update.query.size, 0);

    // The tutors page lists the school's tutor; the subscription turns it green.
    await page.clock.runFor(2000);
    await page.evaluate(() => { app.popup.close(); app.dialog.close(); mainView.router.navigate('/teachers/'); });
    const sel = '.page-current[data-name="teachers-page"]';
    await page.locator(`${sel} .pexo-badge`).first().waitFor({ state: 'attached' });
    await page.clock.runFor(1000);
    const colour = () => page.$eval(`${sel} .pexo-badge .badge`, (b) => (b.classList.contains('color-green') ? 'green' : 'grey'));
    assert.equal(await colour(), 'grey');
    await page.click(`${sel} .accordion-item .accordion-header`);
    await page.$eval(`${sel} .pexo-badge`, (b) => b.click());
    await page.locator('.dialog.modal-in .dialog-button', { hasText: 'OK' }).click();
    await page.waitForFunction((s) => document.querySelector(`${s} .pexo-badge .badge.color-green`), sel);
    await answered(page, page.sent.length);
    const sub = page.sent.find((s) => s.path.startsWith('Misc/teacher_subscription/'));
    assert.equal(form(sub.body).get('secret'), data.user.secret);
    assert.equal(sub.query.size, 0);
    assert.equal(sub.answer.status, 'success');
    const [after] = await readStore(page, 'userData');
    assert.equal(JSON.parse(after.user.subscribed).length, 1);
    await page.context().close();
  });
});
