// Start-up figures of the real window (prints medians; asserts nothing).
// For each build given (default: build/):
//   floor   the start page with its libraries and db.js, and nothing else
//   first   first start on an empty profile: install twelve classes, reload (to the second load)
//   normal  a later start of the same profile
// plus the summed PSS of the shell's processes (UI, web, network) after a normal
// start and the IndexedDB size after installation.
// With --pairs, the builds are taken two by two (a baseline, then the build
// compared with it), their runs alternate, and each pair also prints the
// ratios of its medians (second / first) for first start, normal start and PSS.
// Needs a display (make bench runs it under xvfb-run).
//
// usage: node tests/bench/startup.mjs [--pairs] [BUILD_DIR[=LABEL] ...]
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
  const pss = pssMb([child.pid, ...descendants(child.pid)]);
  child.kill('SIGTERM');
  await new Promise((r) => (child.exitCode !== null ? r() : child.once('exit', r)));
  return { ms, pss };
}

// One run of each figure on a fresh profile.
async function runOnce(binary, r) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-bench-'));
  try {
    r.floor.push((await start(binary, path.join(profile, 'floor'), 1, ['--bench-floor'])).ms);
    r.first.push((await start(binary, profile, 2)).ms);
    await sleep(500);
    r.idb.push(duMb(path.join(profile, 'data')));
    const normal = await start(binary, profile, 1);
    r.normal.push(normal.ms);
    r.pss.push(normal.pss);
  } finally {
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// Measures the builds with their runs interleaved, so that a change in the
// machine's load falls on all of them alike.
async function measure(buildDirs) {
  const all = buildDirs.map(() => ({ floor: [], first: [], normal: [], pss: [], idb: [] }));
  for (let i = 0; i < RUNS; i++) {
    for (const [k, dir] of buildDirs.entries()) await runOnce(path.join(dir, 'pexo-zizurez-automation'), all[k]);
  }
  return all.map((r, k) => ({
    db: fs.statSync(path.join(buildDirs[k], 'www/assets/js/db.js')).size,
    floor: median(r.floor), first: median(r.first), normal: median(r.normal), pss: median(r.pss), idb: median(r.idb),
  }));
}

function report(label, m) {
  console.log(`${label}: db.js ${(m.db / 1048576).toFixed(1)} MB | floor ${m.floor.toFixed(0)} ms | ` +
    `first start ${m.first.toFixed(0)} ms (${(m.first / m.floor).toFixed(2)} x floor, includes the 3 s install wait) | ` +
    `normal start ${m.normal.toFixed(0)} ms (${(m.normal / m.floor).toFixed(2)} x floor) | ` +
    `PSS after normal start ${m.pss.toFixed(0)} MB | web storage after install ${m.idb.toFixed(1)} MB`);
}

const args = process.argv.slice(2);
const pairs = args.includes('--pairs');
const specs = args.filter((a) => a !== '--pairs');
const builds = (specs.length ? specs : [path.join(ROOT, 'build')]).map((spec) => {
  const [dir, label = path.relative(ROOT, spec) || spec] = spec.split('=');
  return { dir: path.resolve(dir), label };
});
if (pairs && builds.length % 2) throw new Error('--pairs needs an even number of builds');
console.log(`start-up in the real window, medians of ${RUNS} runs`);
const groups = pairs ? builds.flatMap((b, i) => (i % 2 ? [] : [[b, builds[i + 1]]])) : builds.map((b) => [b]);
for (const group of groups) {
  const figures = await measure(group.map((b) => b.dir));
  group.forEach((b, k) => report(b.label, figures[k]));
  if (group.length === 2) {
    const [a, b] = figures;
    console.log(`  ${group[1].label} against ${group[0].label}: first start ${(b.first / a.first).toFixed(2)} x | ` +
      `normal start ${(b.normal / a.normal).toFixed(2)} x | PSS ${(b.pss / a.pss).toFixed(2)} x`);
  }
}
