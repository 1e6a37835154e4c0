// Debian's Chromium, driven through playwright-core.
import { chromium } from 'playwright-core';

export function launchChromium() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--no-first-run'],
  });
}

// A page that records console errors and uncaught exceptions.
export async function newPage(browser, options = {}) {
  const context = await browser.newContext({ viewport: { width: 400, height: 700 }, ...options });
  const page = await context.newPage();
  // The start page loads the whole content database (about 13 MB of script).
  page.setDefaultNavigationTimeout(90000);
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(String(e)));
  return page;
}
