// Shared set-up of a browser test file: importing this module registers
// hooks that start one pexo-bundle-serve and one Chromium for the whole file
// and stop them at its end. `server` and `browser` are live bindings, set
// once the hooks have run.
import { after, before } from 'node:test';

import { launchChromium } from './chromium.mjs';
import { startServer } from './serve.mjs';

export let server;
export let browser;

before(async () => {
  server = await startServer();
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.stop();
});
