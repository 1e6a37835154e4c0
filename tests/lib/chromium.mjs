// Debian's Chromium, driven through playwright-core.
import { chromium } from 'playwright-core';

export function launchChromium() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--no-first-run'],
  });
}

// Framework7's page and modal transitions run in real time (250-400 ms)
// whatever the page's clock says. A click whose press and release fall on
// either side of a moving frame lands on two different elements, and the
// browser then sends no click to the button at all; a loaded machine makes
// that likely. The tests see every transition end at once instead: the same
// states in the same order, with nothing left moving under the pointer.
const INSTANT_TRANSITIONS = () => {
  const add = () => {
    const style = document.createElement('style');
    // Modals slide or zoom in and out; pages and their bars animate during a
    // route change. Nothing else is touched: a jump the app makes with no
    // transition stays a jump.
    style.textContent = '.modal-in, .modal-out { transition-duration: 1ms !important; transition-delay: 0s !important; }' +
      ' .page, .navbar, .navbar-inner { animation-duration: 1ms !important; animation-delay: 0s !important; }';
    (document.head || document.documentElement).appendChild(style);
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', add);
  else add();
};

// A page that records console errors and uncaught exceptions.
export async function newPage(browser, options = {}) {
  const context = await browser.newContext({ viewport: { width: 400, height: 700 }, ...options });
  await context.addInitScript(INSTANT_TRANSITIONS);
  const page = await context.newPage();
  // The start page loads the whole content database (about 13 MB of script).
  page.setDefaultNavigationTimeout(90000);
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(String(e)));
  return page;
}
