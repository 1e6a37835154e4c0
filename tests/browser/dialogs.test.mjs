// The feedback helpers (page loader, preloader and alert dialogs, toasts,
// sheet, popups) in the real front-end, on a controlled clock: what the
// learner sees at each moment of their timelines.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { openApp } from '../lib/app.mjs';
import { learner } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';

const RETRY = 'Please check your internet connection then retry or contact admin';
const ERR_INTERNET = 'Internet connection error!';


// A started app with a learner, its start-up finished (every start-up timer,
// including the status check's 100 s page loader, has fired) and its clock
// paused.
async function freshApp() {
  const me = learner();
  const page = await openApp(browser, server, { clock: true, store: { userData: me, users: [me] } });
  page.logs = [];
  page.on('console', (m) => page.logs.push(m.text()));
  for (let i = 0; i < 4; i++) {
    await page.clock.runFor(30000);
    // A real store round trip lets start-up reads finish between the steps.
    await page.evaluate(() => localforage.getItem('userData'));
  }
  // From here on the page's time moves only when a test moves it.
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
  assert.deepEqual(await seen(page), { loader: false, dialogs: [], toasts: [] }, 'quiet after start-up');
  return page;
}

// What is on screen: the page loader, the visible dialogs (title, text and
// buttons) and the visible toasts.
function seen(page, detail = false) {
  return page.evaluate((detail) => {
    const shown = (el) => !!el && getComputedStyle(el).display !== 'none' && el.getClientRects().length > 0;
    const text = (el) => (el ? el.textContent.trim() : null);
    const dialogs = [...document.querySelectorAll('.dialog.modal-in')].filter(shown).map((d) => (detail
      ? {
        title: text(d.querySelector('.dialog-title')),
        text: text(d.querySelector('.dialog-text')),
        buttons: [...d.querySelectorAll('.dialog-button')].map(text),
        spinner: !!d.querySelector('.preloader'),
      }
      : text(d.querySelector('.dialog-title'))));
    return {
      loader: shown(document.querySelector('.preloader-modal')) && shown(document.querySelector('.preloader-backdrop')),
      dialogs,
      toasts: [...document.querySelectorAll('.toast.modal-in')].filter(shown).map((t) => text(t.querySelector('.toast-text'))),
    };
  }, detail);
}

// Runs a timeline: [time, code to run then (or null), what is seen then].
async function play(page, steps) {
  let now = 0;
  for (const [at, code, expected] of steps) {
    await page.clock.runFor(at - now);
    now = at;
    if (code) await page.evaluate(code);
    assert.deepEqual(await seen(page), { loader: false, dialogs: [], toasts: [], ...expected }, `at ${at} ms`);
  }
}

// Lets every timer a case left behind fire, then checks that nothing is left
// on screen, so that the next case on the same page starts from quiet.
async function drain(page) {
  await page.clock.runFor(400000);
  assert.deepEqual(await seen(page), { loader: false, dialogs: [], toasts: [] }, 'quiet after the case');
  assert.deepEqual(page.errors, []);
}

const TIMELINES = [
  ['show_dialog: the dialog visible at 4000 closes', [
    [0, "show_dialog('Saving')", { dialogs: ['Saving'] }],
    [3999, null, { dialogs: ['Saving'] }],
    [4000, null, {}],
  ]],
  ['_show_loading_text with 5000 closes at 6000', [
    [0, "_show_loading_text('Resetting', 5000)", { dialogs: ['Resetting'] }],
    [5999, null, { dialogs: ['Resetting'] }],
    [6000, null, {}],
  ]],
  ['_show_loading_text with false stays until the caller closes the dialog', [
    [0, "_show_loading_text('Resetting', false)", { dialogs: ['Resetting'] }],
    [300000, null, { dialogs: ['Resetting'] }],
    [300000, 'close_dialog()', { dialogs: ['Resetting'] }],
    [300999, null, { dialogs: ['Resetting'] }],
    [301000, null, {}],
  ]],
  ['_preloader closes after its default 3000', [
    [0, "_preloader('Checking')", { dialogs: ['Checking'] }],
    [2999, null, { dialogs: ['Checking'] }],
    [3000, null, {}],
  ]],
  ['_toast with 2500 ends the toast and the page loader at 2500', [
    [0, "_show_loader(0); _toast('Saved', 2500)", { loader: true, toasts: ['Saved'] }],
    [2499, null, { loader: true, toasts: ['Saved'] }],
    [2500, null, {}],
  ]],
  ['_toast lasts 3000 by default', [
    [0, "_toast('Saved')", { toasts: ['Saved'] }],
    [2999, null, { toasts: ['Saved'] }],
    [3000, null, {}],
  ]],
  ['a second toast replaces the first at once and keeps its own time', [
    [0, "_toast('First')", { toasts: ['First'] }],
    [1000, "_toast('Second')", { toasts: ['Second'] }],
    [3000, null, { toasts: ['Second'] }],
    [3999, null, { toasts: ['Second'] }],
    [4000, null, {}],
  ]],
  ['_show_loader(0) has no timer; _close hides it', [
    [0, '_show_loader(0)', { loader: true }],
    [300000, null, { loader: true }],
    [300000, '_close()', {}],
  ]],
  ['_show_loader hides itself after its default 20000', [
    [0, '_show_loader()', { loader: true }],
    [19999, null, { loader: true }],
    [20000, null, {}],
  ]],
  ['_show_loader(20000) then (1000): hidden at 1000; the 20000 timer hides a loader shown in between', [
    [0, '_show_loader(20000); _show_loader(1000)', { loader: true }],
    [999, null, { loader: true }],
    [1000, null, {}],
    [5000, '_show_loader(0)', { loader: true }],
    [19999, null, { loader: true }],
    [20000, null, {}],
  ]],
  // A question is never taken away by a timer of an earlier busy notice.
  ['a confirm opened while a closed notice\'s timer is pending stays until answered', [
    [0, "_show_loading_text('Resetting', 30000); app.dialog.close()", {}],
    [30500, "app.dialog.confirm('Take this tutor?', 'Tutor', () => { window.__taken = true; })", { dialogs: ['Tutor'] }],
    [31000, null, { dialogs: ['Tutor'] }],
    [60000, null, { dialogs: ['Tutor'] }],
    [60000, "document.querySelector('.dialog.modal-in .dialog-button:last-child').click()", {}],
  ]],
  ['no timer closes an alert: the timers of _preloader and show_dialog fire over one', [
    [0, "_preloader('Checking', 500); show_dialog('Copied'); app.dialog.close(); app.dialog.close()", {}],
    [100, "_alert('Your scores are saved', 'Saved')", { dialogs: ['Saved'] }],
    [4000, null, { dialogs: ['Saved'] }],
    [4000, 'app.dialog.close()', {}],
  ]],
  ['an alert asked for while a preloader dialog is visible waits for it', [
    [0, "_preloader('Sending', 2000); _alert('Sent', 'Done')", { dialogs: ['Sending'] }],
    [1999, null, { dialogs: ['Sending'] }],
    [2000, null, { dialogs: ['Done'] }],
    [60000, null, { dialogs: ['Done'] }],
    [60000, "app.dialog.close()", {}],
  ]],
];

// The cases of a table share one page; each one ends quiet.
describe('timelines', () => {
  let page;
  before(async () => { page = await freshApp(); });
  after(() => page.context().close());
  for (const [name, steps] of TIMELINES) {
    test(name, async () => {
      await play(page, steps);
      await drain(page);
    });
  }
});

describe('alerts', () => {
  test('_alert without a reason: no title, its text, one OK that Enter, Escape and a click press', async () => {
    const page = await freshApp();
    for (const press of ['Enter', 'Escape', 'click']) {
      await page.evaluate(() => {
        window.pressed = 0;
        _alert('Your scores are saved', null, () => { window.pressed++; });
      });
      assert.deepEqual((await seen(page, true)).dialogs,
        [{ title: null, text: 'Your scores are saved', buttons: ['OK'], spinner: false }], press);
      if (press === 'click') await page.click('.dialog.modal-in .dialog-button');
      else await page.keyboard.press(press);
      assert.deepEqual((await seen(page)).dialogs, [], press);
      assert.equal(await page.evaluate(() => window.pressed), 1, press);
    }
    await page.context().close();
  });

  test('_alert with a reason titles the dialog with it; OK without a function just closes it', async () => {
    const page = await freshApp();
    await page.evaluate(() => _alert('Body', 'Heading'));
    assert.deepEqual((await seen(page, true)).dialogs, [{ title: 'Heading', text: 'Body', buttons: ['OK'], spinner: false }]);
    await page.keyboard.press('Enter');
    assert.deepEqual(await seen(page), { loader: false, dialogs: [], toasts: [] });
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('_alert_quit: OK closes the popup and the dialog and goes back one page', async () => {
    const page = await freshApp();
    await page.evaluate(() => mainView.router.navigate('/settings/'));
    for (let i = 0; i < 20 && !(await page.$('.page[data-name="settings-page"].page-current')); i++) await page.clock.runFor(500);
    await page.waitForSelector('.page[data-name="settings-page"].page-current');
    await page.clock.runFor(30000); // the page's own loader timers
    await page.evaluate(() => {
      _popup_open('.popup-login');
      _alert_quit('You are offline', 'No network');
    });
    assert.equal(await page.locator('.popup-login.modal-in').count(), 1);
    assert.deepEqual((await seen(page)).dialogs, ['No network']);
    await page.click('.dialog.modal-in .dialog-button');
    for (let i = 0; i < 20 && !(await page.$('.page[data-name="index-page"].page-current')); i++) await page.clock.runFor(500);
    await page.waitForSelector('.page[data-name="index-page"].page-current');
    assert.equal(await page.locator('.popup-login.modal-in').count(), 0);
    assert.equal(await page.locator('.page[data-name="settings-page"]').count(), 0);
    assert.deepEqual((await seen(page)).dialogs, []);
    await page.context().close();
  });
});

describe('_err', () => {
  const CASES = [
    ['nothing', 'undefined', ERR_INTERNET],
    ['a failed request', '({ status: 404, responseText: "" })', 'Request failed (status 404)'],
    ['a request that never reached the server', '({ status: 0 })', ERR_INTERNET],
    ['an exception', 'new Error("timeout")', 'timeout'],
    ['a text, shown as text', '"Bad <b>answer</b>"', 'Bad <b>answer</b>'],
  ];
  let page;
  before(async () => { page = await freshApp(); });
  after(() => page.context().close());
  for (const [name, err, toast] of CASES) {
    test(`given ${name}: toast, connection alert, loader hidden, false`, async () => {
      page.logs.length = 0;
      const result = await page.evaluate(`_show_loader(0); _err(${err})`);
      assert.equal(result, false);
      const now = await seen(page, true);
      assert.deepEqual(now, {
        loader: false,
        dialogs: [{ title: ERR_INTERNET, text: RETRY, buttons: ['OK'], spinner: false }],
        toasts: [toast],
      });
      assert.ok(page.logs.some((l) => l.startsWith('Error')), page.logs.join('\n'));
      await page.clock.runFor(2999);
      assert.deepEqual((await seen(page)).toasts, [toast]);
      await page.clock.runFor(1);
      assert.deepEqual(await seen(page), { loader: false, dialogs: [ERR_INTERNET], toasts: [] }, 'the alert waits for OK');
      await page.keyboard.press('Enter');
      await drain(page);
    });
  }
});

describe('sheet and popups', () => {
  test('_sheet appends the items as external links and opens the sheet over a backdrop', async () => {
    const page = await freshApp();
    const lines = () => page.$$eval('.notice-sheet .list-elements a', (as) => as.map((a) => ({
      href: a.getAttribute('href'), text: a.textContent, cls: a.className, inSpan: a.parentElement.tagName,
    })));
    const open = () => page.evaluate(() => ({
      sheet: !!document.querySelector('.notice-sheet.modal-in'),
      backdrop: !!document.querySelector('.sheet-backdrop.backdrop-in'),
    }));
    assert.deepEqual(await open(), { sheet: false, backdrop: false });
    await page.evaluate(() => _sheet('.notice-sheet', [
      { link: 'https://example.org/exams', text: 'Exam dates' },
      { link: 'mailto:office@example.org', text: 'Write <to> us' },
    ]));
    assert.deepEqual(await open(), { sheet: true, backdrop: true });
    await page.evaluate(() => app.sheet.close('.notice-sheet'));
    await page.evaluate(() => _sheet('.notice-sheet', [{ link: 'tel:+237699112233', text: 'Call us' }]));
    const cls = 'link external text-color-black';
    assert.deepEqual(await lines(), [
      { href: 'https://example.org/exams', text: 'Exam dates', cls, inSpan: 'SPAN' },
      { href: 'mailto:office@example.org', text: 'Write <to> us', cls, inSpan: 'SPAN' },
      { href: 'tel:+237699112233', text: 'Call us', cls, inSpan: 'SPAN' },
    ]);
    assert.deepEqual(await open(), { sheet: true, backdrop: true });
    await page.context().close();
  });

  test('_popup_open hides the loader and its popup stays on a backdrop click (a default popup does not)', async () => {
    const page = await freshApp();
    const openAndClickBackdrop = (how) => page.evaluate((how) => new Promise((resolve) => {
      const el = document.querySelector(how === 'helper' ? '.popup-psuedo-users' : '.popup-login');
      // Framework7 binds its backdrop handler just after this event.
      el.addEventListener('popup:opened', () => Promise.resolve().then(() => {
        document.querySelector('.popup-backdrop').click();
        resolve();
      }), { once: true });
      if (how === 'helper') _popup_open('.popup-psuedo-users');
      else app.popup.create({ el: '.popup-login' }).open();
    }), how);
    const openPopups = () => page.$$eval('.popup.modal-in', (ps) => ps.map((p) => p.classList[1]));

    await page.evaluate(() => _show_loader(0));
    await openAndClickBackdrop('helper');
    assert.deepEqual(await openPopups(), ['popup-psuedo-users']);
    assert.equal((await seen(page)).loader, false);
    await page.evaluate(() => app.popup.close('.popup-psuedo-users'));

    await openAndClickBackdrop('default');
    assert.deepEqual(await openPopups(), []);
    await page.context().close();
  });
});
