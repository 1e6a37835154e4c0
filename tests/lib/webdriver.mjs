// A small W3C WebDriver client for WebKitGTK's driver (WebKitWebDriver),
// which starts the automation build of the shell and drives its real window.
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import net from 'node:net';
import path from 'node:path';

import { BUILD } from './serve.mjs';

export const AUTOMATION_BINARY = path.join(BUILD, 'pexo-zizurez-automation');

// A free TCP port on loopback.
export function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export class WebDriverError extends Error {
  constructor(value) {
    super(`${value.error}: ${value.message}`);
    this.error = value.error;
  }
}

// One WebKitWebDriver process; `env` is passed on to the shell it starts.
export async function startDriver(env = {}) {
  const port = await freePort();
  const child = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: ['ignore', process.env.PEXO_DRIVER_STDOUT ? 'inherit' : 'ignore', 'pipe'], env: { ...process.env, ...env },
  });
  child.stderr.setEncoding('utf8');
  let log = '';
  child.stderr.on('data', (d) => { log += d; });
  const base = `http://127.0.0.1:${port}`;
  for (let i = 0; i < 100; i++) {
    try {
      const r = await fetch(`${base}/status`);
      if (r.ok) break;
    } catch { /* not listening yet */ }
    await sleep(100);
  }
  return {
    base,
    get log() { return log; },
    async stop() {
      child.kill('SIGTERM');
      await new Promise((r) => (child.exitCode !== null ? r() : child.once('exit', r)));
    },
  };
}

async function call(base, method, url, body) {
  const r = await fetch(base + url, {
    method, headers: { 'content-type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
  });
  const json = await r.json();
  if (!r.ok) throw new WebDriverError(json.value);
  return json.value;
}

export class Session {
  static async create(driver, args = []) {
    const value = await call(driver.base, 'POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: AUTOMATION_BINARY, args: ['--automation', ...args] } } },
    });
    const s = new Session(driver.base, value.sessionId);
    await s.waitFor('document.readyState === "complete" && typeof app !== "undefined"');
    return s;
  }
  constructor(base, id) { this.base = base; this.id = id; }
  cmd(method, url, body) { return call(this.base, method, `/session/${this.id}${url}`, body); }
  execute(script, ...args) { return this.cmd('POST', '/execute/sync', { script, args }); }
  // `script` is the body of an async function; its result is returned.
  run(script, ...args) {
    return this.cmd('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1];
        (async (...args) => { ${script} })(...Array.prototype.slice.call(arguments, 0, -1))
          .then((v) => done({ ok: v }), (e) => done({ err: typeof e === 'string' ? e : String(e && e.message || e) }));`,
      args,
    });
  }
  async waitFor(expression, timeoutMs = 60000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      try {
        if (await this.execute(`return !!(${expression});`)) return;
      } catch (e) {
        if (!(e instanceof WebDriverError)) throw e;
      }
      if (Date.now() > end) throw new Error(`timed out waiting for ${expression}`);
      await sleep(100);
    }
  }
  // Start-up is over: a new profile has installed its classes and started
  // the page again, and the learner's name is in the bar.
  started() {
    return this.waitFor('typeof app !== "undefined" && document.querySelector(".username-menu") &&' +
      ' document.querySelector(".username-menu").textContent === "Pexo Zizurez"', 120000);
  }
  async click(selector) {
    const el = await this.cmd('POST', '/element', { using: 'css selector', value: selector });
    return this.cmd('POST', `/element/${Object.values(el)[0]}/click`, {});
  }
  close() { return call(this.base, 'DELETE', `/session/${this.id}`); }
}

// X tools on the window, found by its title.
export const WINDOW_TITLE = 'Pexo Zizurez Secondary Cameroun fr';

// `pid` narrows the search to the window of one process. Polls for up to
// 20 s: a search can fail while windows come and go.
export function windowId(pid) {
  const byPid = pid ? ['--pid', String(pid)] : [];
  const end = Date.now() + 20000;
  for (;;) {
    const r = spawnSync('xdotool', ['search', '--onlyvisible', ...byPid, '--name', `^${WINDOW_TITLE}$`], { encoding: 'utf8' });
    const id = (r.stdout || '').trim().split('\n')[0];
    if (r.status === 0 && id) return id;
    if (Date.now() > end) throw new Error(`no window titled ${WINDOW_TITLE}${pid ? ` for process ${pid}` : ''}`);
    Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 100);
  }
}

export function clientGeometry(id) {
  const info = execFileSync('xwininfo', ['-id', id], { encoding: 'utf8' });
  const num = (label) => Number(info.match(new RegExp(`${label}:\\s+(-?\\d+)`))[1]);
  return { x: num('Absolute upper-left X'), y: num('Absolute upper-left Y'), width: num('Width'), height: num('Height') };
}

// Shared set-up of a real-window test file (run under an X server): a window
// manager, one WebKitWebDriver whose shells run in `env`, and a scratch
// folder. Call at the top of the file; the fields are set once the hooks ran.
export function windowHarness(before, after, env) {
  const h = { tmp: fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-window-')) };
  before(async () => {
    if (!process.env.DISPLAY) throw new Error('run these tests under an X server');
    h.wm = spawn('openbox', ['--sm-disable'], { stdio: 'ignore' });
    await new Promise((r) => setTimeout(r, 500));
    h.driver = await startDriver(env);
  });
  after(async () => {
    await h.driver?.stop();
    h.wm?.kill();
    fs.rmSync(h.tmp, { recursive: true, force: true });
  });
  return h;
}
