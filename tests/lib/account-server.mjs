// Starts build/pexo-account-server on a free loopback port with a database in
// a fresh temporary directory.
//
//   const server = await startAccountServer({ allowOrigin: 'http://127.0.0.1:8123' });
//   server.base                      // http://127.0.0.1:PORT/SERVER/api_v3/
//   await server.admin(['--add-school', 'Lycée de Nkol-Eton', '--town', 'Yaoundé'])  // -> parsed JSON answer
//   await server.stop();
import { execFile, spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { BUILD } from './serve.mjs';

export const ACCOUNT_SERVER = path.join(BUILD, 'pexo-account-server');
const run = promisify(execFile);

// allowOrigin: one origin or a list, allowed besides pexo://app.
// listenLan: listen on every interface. db: use this file instead of a new one.
// args: more options of the server. fileLimit: [soft, hard] limits of open
// files for the server process.
export async function startAccountServer({ allowOrigin, listenLan = false, db, args: extra = [], fileLimit } = {}) {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'pexo-account-'));
  const dbFile = db || path.join(dir, 'account.sqlite');
  const args = ['--db', dbFile, '--port', '0'];
  for (const origin of [allowOrigin].flat().filter(Boolean)) args.push('--allow-origin', origin);
  if (listenLan) args.push('--listen-lan');
  args.push(...extra);
  const child = fileLimit
    ? spawn('prlimit', [`--nofile=${fileLimit[0]}:${fileLimit[1]}`, '--', ACCOUNT_SERVER, ...args], { stdio: ['ignore', 'pipe', 'pipe'] })
    : spawn(ACCOUNT_SERVER, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  const log = [];
  const waiters = new Set();
  let partial = '';
  child.stderr.setEncoding('utf8');
  child.stderr.on('data', (d) => {
    const lines = (partial + d).split('\n');
    partial = lines.pop();
    log.push(...lines.filter(Boolean));
    for (const w of waiters) w();
  });
  const { scheme, host, port } = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.setEncoding('utf8');
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/^pexo-account-server listening on (https?):\/\/([^:/]+):(\d+)\/SERVER\/api_v3\/$/m);
      if (m) resolve({ scheme: m[1], host: m[2], port: Number(m[3]) });
    });
    child.on('exit', (code) => reject(new Error(`pexo-account-server exited with ${code}: ${log.join('\n')}`)));
  });
  const url = `${scheme}://127.0.0.1:${port}`;
  return {
    url,
    port,
    host,
    base: `${url}/SERVER/api_v3/`,
    db: dbFile,
    log,
    pid: child.pid,
    // Resolves with the first log line (method, path, status, time) that matches.
    waitForLog(pattern) {
      return new Promise((resolve, reject) => {
        const check = () => {
          const line = log.find((l) => pattern.test(l));
          if (line !== undefined) {
            waiters.delete(check);
            resolve(line);
          } else if (child.exitCode !== null) {
            waiters.delete(check);
            reject(new Error('pexo-account-server exited'));
          }
        };
        waiters.add(check);
        check();
      });
    },
    // Runs an admin command on the same database; gives its JSON answer.
    async admin(adminArgs) {
      const { stdout } = await run(ACCOUNT_SERVER, ['--db', dbFile, ...adminArgs]);
      return JSON.parse(stdout);
    },
    async stop() {
      if (child.exitCode === null) {
        child.kill('SIGTERM');
        await new Promise((r) => (child.exitCode !== null ? r() : child.once('exit', r)));
      }
      await rm(dir, { recursive: true, force: true });
    },
  };
}

// Encodes a record as the app's form posts do: name[field]=v for records,
// name[]=v for lists of plain values, name[i][field]=v for lists of records,
// "name=" for null.
export function encodeForm(record) {
  const params = new URLSearchParams();
  const add = (name, value) => {
    if (value === null || value === undefined) params.append(name, '');
    else if (Array.isArray(value)) {
      value.forEach((v, i) => add(v !== null && typeof v === 'object' ? `${name}[${i}]` : `${name}[]`, v));
    } else if (typeof value === 'object') {
      for (const [k, v] of Object.entries(value)) add(`${name}[${k}]`, v);
    } else params.append(name, String(value));
  };
  for (const [k, v] of Object.entries(record)) add(k, v);
  return params.toString();
}

// A form post as the app sends it; gives {status, headers, body (parsed JSON)}.
export async function postForm(url, record, headers = {}) {
  const res = await fetch(url, {
    method: 'POST',
    headers: { 'Content-Type': 'application/x-www-form-urlencoded; charset=UTF-8', ...headers },
    body: encodeForm(record),
  });
  return { status: res.status, headers: res.headers, body: await res.json() };
}
