// A school for browser tests: the bundle server, the account server on
// loopback (allowing the bundle server's origin), and a Chromium that
// reaches the server's host name through a host-resolver rule.
//
//   ({ bundle, account, browser } = await startSchool((account) => account.admin([...])));
//   await stopSchool({ bundle, account, browser });
import { chromium } from 'playwright-core';

import { startAccountServer } from './account-server.mjs';
import { startServer } from './serve.mjs';

export async function startSchool(seed = async () => {}) {
  const bundle = await startServer();
  // The tests sign many learners up from one address within a minute.
  const account = await startAccountServer({ allowOrigin: bundle.url, args: ['--signup-limit', '100', '--refusal-limit', '100'] });
  await seed(account);
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--no-first-run', `--host-resolver-rules=MAP pexo-server 127.0.0.1:${account.port}`],
  });
  return { bundle, account, browser };
}

export async function stopSchool({ bundle, account, browser } = {}) {
  await browser?.close();
  await account?.stop();
  await bundle?.stop();
}
