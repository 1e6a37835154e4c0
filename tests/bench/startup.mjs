// Start-up figures of the real window (prints medians; asserts nothing).
// For each build given (default: build/):
//   floor   the start page with its libraries and db.js, and nothing else
//   first   first start on an empty profile: install twelve classes, reload (to the second load)
//   normal  a later start of the same profile
// plus the summed PSS of the shell's processes (UI, web, network) after a normal
// start, the IndexedDB size after installation, and the CPU time (user and
// system) those processes spent on a first and a normal start, which a busy
// machine disturbs less than the wall-clock times.
// Needs a display (make bench runs it under xvfb-run).
//
// usage: node tests/bench/startup.mjs [BUILD_DIR[=LABEL] ...]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { ROOT } from '../lib/serve.mjs';

const RUNS = Number(process.env.PEXO_BENCH_RUNS || 5);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function descendants(pid) {
  const out = [];
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      if (Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === pid) out.push(Number(d), ...descendants(Number(d)));
    } catch { /* gone */ }
  }
  return out;
}

function pssMb(pids) {
  let kb = 0;
  for (const p of pids) {
    try { kb += Number(fs.readFileSync(`/proc/${p}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+)/m)[1]); } catch { /* gone */ }
  }
  return kb / 1024;
}

// CPU time (user + system) of processes, in ms: less at the mercy of other
// work on the machine than the wall-clock figures.
function cpuMs(pids) {
  let ticks = 0;
  for (const p of pids) {
    try {
      const stat = fs.readFileSync(`/proc/${p}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks += Number(f[11]) + Number(f[12]);
    } catch { /* gone */ }
  }
  return (ticks * 1000) / 100;
}

function duMb(dir) {
  let bytes = 0;
  const walk = (d) => {
    for (const e of fs.readdirSync(d, { withFileTypes: true })) {
      const p = path.join(d, e.name);
      if (e.isDirectory()) walk(p); else bytes += fs.statSync(p).size;
    }
  };
  if (fs.existsSync(dir)) walk(dir);
  return bytes / 1048576;
}

// Starts the shell and resolves after `loads` load events, with the time from
// exec and the shell's PSS then (after a short settle).
async function start(binary, profile, loads, extra = []) {
  const t0 = process.hrtime.bigint();
  const child = spawn(binary, ['--profile', profile, '--report-load', ...extra], { stdio: ['ignore', 'pipe', 'ignore'] });
  let seen = 0;
  const ms = await new Promise((resolve, reject) => {
    child.stdout.on('data', (d) => {
      seen += String(d).split('load finished').length - 1;
      if (seen >= loads) resolve(Number(process.hrtime.bigint() - t0) / 1e6);
    });
    child.once('exit', () => reject(new Error('the shell exited before loading')));
  });
  await sleep(1500);
  const pids = [child.pid, ...descendants(child.pid)];
  const pss = pssMb(pids);
  const cpu = cpuMs(pids);
  child.kill('SIGTERM');
  await new Promise((r) => (child.exitCode !== null ? r() : child.once('exit', r)));
  return { ms, pss, cpu };
}

async function measure(buildDir) {
  const binary = path.join(buildDir, 'pexo-zizurez-automation');
  const db = fs.statSync(path.join(buildDir, 'www/assets/js/db.js')).size;
  const r = { floor: [], first: [], normal: [], pss: [], idb: [], firstCpu: [], normalCpu: [] };
  for (let i = 0; i < RUNS; i++) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-bench-'));
    r.floor.push((await start(binary, path.join(profile, 'floor'), 1, ['--bench-floor'])).ms);
    const first = await start(binary, profile, 2);
    r.first.push(first.ms);
    r.firstCpu.push(first.cpu);
    await sleep(500);
    r.idb.push(duMb(path.join(profile, 'data')));
    const normal = await start(binary, profile, 1);
    r.normal.push(normal.ms);
    r.normalCpu.push(normal.cpu);
    r.pss.push(normal.pss);
    fs.rmSync(profile, { recursive: true, force: true });
  }
  return {
    db, floor: median(r.floor), first: median(r.first), normal: median(r.normal), pss: median(r.pss), idb: median(r.idb),
    firstCpu: median(r.firstCpu), normalCpu: median(r.normalCpu),
  };
}

const builds = process.argv.slice(2).length ? process.argv.slice(2) : [path.join(ROOT, 'build')];
console.log(`start-up in the real window, medians of ${RUNS} runs`);
for (const spec of builds) {
  const [dir, label = path.relative(ROOT, spec) || spec] = spec.split('=');
  const m = await measure(path.resolve(dir));
  console.log(`${label}: db.js ${(m.db / 1048576).toFixed(1)} MB | floor ${m.floor.toFixed(0)} ms | ` +
    `first start ${m.first.toFixed(0)} ms (${(m.first / m.floor).toFixed(2)} x floor, includes the 3 s install wait) | ` +
    `normal start ${m.normal.toFixed(0)} ms (${(m.normal / m.floor).toFixed(2)} x floor) | ` +
    `PSS after normal start ${m.pss.toFixed(0)} MB | web storage after install ${m.idb.toFixed(1)} MB | ` +
    `CPU time of the shell's processes: first start ${m.firstCpu.toFixed(0)} ms, normal start ${m.normalCpu.toFixed(0)} ms`);
}
