// Opens the real front-end in Chromium, served by pexo-bundle-serve, with
// an optional store written before the app starts, a locale, and a
// controlled clock.
//
//   const page = await openApp(browser, server, {
//     store: { userData: record, users: [record] },   // localForage keys, written first
//     locale: 'fr-FR',                                 // navigator.language
//     clock: true | Date | number,                     // a paused page.clock from before any script
//                                                      // (true: 2 March 2026, 10:00 local time)
//     path: '/',                                       // what to open
//     initScript: fn,                                  // runs before the page's own scripts
//     quota: bytes,                                    // the origin's storage quota (a real limit
//                                                      // of Chromium's quota manager, set before
//                                                      // the store is first opened)
//   });
import { newPage } from './chromium.mjs';

export async function seedStore(page, server, store) {
  // A same-origin page that does not start the app: the licence text.
  await page.goto(server.url + '/license.txt');
  await page.addScriptTag({ url: '/assets/js/localforage.min.js' });
  await page.evaluate(async (entries) => {
    await localforage.clear();
    for (const [k, v] of entries) await localforage.setItem(k, v);
  }, Object.entries(store));
}

export async function openApp(browser, server, options = {}) {
  const { store, locale = 'en-US', clock, path = '/', waitFor = 'typeof app !== "undefined"', initScript, quota } = options;
  const page = await newPage(browser, { locale });
  if (initScript) await page.addInitScript(initScript);
  if (quota) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Storage.overrideQuotaForOrigin', { origin: server.url, quotaSize: quota });
  }
  if (clock !== undefined && clock !== false) {
    // The page's time moves only by page.clock.runFor / fastForward.
    const start = clock === true ? new Date('2026-03-02T10:00:00').getTime() : new Date(clock).getTime();
    await page.clock.install({ time: start - 60000 });
    await page.clock.pauseAt(start);
  }
  if (store) await seedStore(page, server, store);
  await page.goto(server.url + path, { waitUntil: 'load' });
  if (waitFor) await page.waitForFunction(waitFor);
  // Start-up schedules its timers (the page loader's close among them) only
  // once it has read the learner from the store; a test that moved a paused
  // clock before that would leave them waiting for a tick that never comes.
  // The learner's name in the navigation bar is drawn after that read.
  if (clock !== undefined && clock !== false && store?.userData?.assets_temp && path === '/') {
    await page.waitForFunction(() => document.querySelector('.username-menu')?.textContent === 'Pexo Zizurez', null, { timeout: 60000 });
  }
  return page;
}

// Waits until `predicate`, run in the page, gives a truthy value and
// returns it. The predicate may return a promise (a store read): use this,
// not page.waitForFunction, which takes the promise itself for a truthy
// value and returns at once.
export async function waitInPage(page, predicate, arg, { timeout = 30000 } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await page.evaluate(predicate, arg);
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${timeout} ms waiting for ${predicate}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Reads localForage keys from the running app.
export function readStore(page, ...keys) {
  return page.evaluate((ks) => Promise.all(ks.map((k) => localforage.getItem(k))), keys);
}

// Starts the app on a paused clock with `store`, lets start-up finish, then
// opens `route` and waits for its page `dataName` to be current.
export async function openPageAt(browser, server, store, route, dataName) {
  const page = await openApp(browser, server, { clock: true, store });
  await page.clock.runFor(600);
  await page.evaluate((r) => mainView.router.navigate(r), route);
  await page.waitForSelector(`.page[data-name="${dataName}"].page-current`);
  return page;
}

// Moves the paused clock on until `selector` is in the document: page
// transitions run on timers, template loads in real time, so each step gives
// the page half a second of real time before the clock moves `step` ms on.
export async function until(page, selector, { step = 250, steps = 60 } = {}) {
  for (let i = 0; i < steps; i++) {
    if (await page.waitForSelector(selector, { state: 'attached', timeout: 500 }).catch(() => null)) return;
    await page.clock.runFor(step);
  }
  const pages = await page.evaluate(() => [...document.querySelectorAll('.page')].map((p) => `${p.dataset.name} ${p.className}`));
  throw new Error(`${selector} never appeared; pages: ${pages.join(' | ')}`);
}
