// Start-up figures of the real window: exec -> the start page's load, and
// the summed PSS of the shell's processes (UI, web, network) after load.
// Prints medians; asserts nothing. Needs a display: run via `make bench`
// (which wraps it in xvfb-run) or inside one.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { AUTOMATION_BINARY } from '../lib/webdriver.mjs';

const RUNS = Number(process.env.PEXO_BENCH_RUNS || 5);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function children(pid) {
  const out = [];
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (ppid === pid) out.push(Number(d), ...children(Number(d)));
    } catch { /* gone */ }
  }
  return out;
}

function pssKb(pid) {
  try {
    return Number(fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+)/m)[1]);
  } catch { return 0; }
}

const procName = (pid) => { try { return fs.readFileSync(`/proc/${pid}/comm`, 'utf8').trim(); } catch { return '?'; } };

async function once() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-bench-'));
  const t0 = process.hrtime.bigint();
  const child = spawn(AUTOMATION_BINARY, ['--profile', profile, '--report-load'], { stdio: ['ignore', 'pipe', 'ignore'] });
  const loadMs = await new Promise((resolve, reject) => {
    child.stdout.on('data', (d) => { if (String(d).includes('load finished')) resolve(Number(process.hrtime.bigint() - t0) / 1e6); });
    child.once('exit', () => reject(new Error('the shell exited before loading')));
  });
  await sleep(1500);  // let the start-up script settle
  const pids = [child.pid, ...children(child.pid)];
  const parts = Object.fromEntries(pids.map((p) => [`${procName(p)}(${p})`, Math.round(pssKb(p) / 1024)]));
  const pss = pids.reduce((sum, p) => sum + pssKb(p), 0) / 1024;
  child.kill('SIGTERM');
  await new Promise((r) => child.once('exit', r));
  fs.rmSync(profile, { recursive: true, force: true });
  return { loadMs, pss, parts };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const results = [];
for (let i = 0; i < RUNS; i++) results.push(await once());
console.log(`start-up over ${RUNS} runs (median): exec -> load ${median(results.map((r) => r.loadMs)).toFixed(0)} ms, ` +
  `summed PSS ${median(results.map((r) => r.pss)).toFixed(0)} MB`);
console.log('last run, PSS by process (MB):', results.at(-1).parts);
