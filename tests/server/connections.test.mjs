// The account server's connections over real sockets on loopback: how long a
// client may take, how many may be open, floods, the file limit and TLS.
// Timeouts are set to 1 s per server so that the tests stay short.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import https from 'node:https';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { startAccountServer } from '../lib/account-server.mjs';

const run = promisify(execFile);
const SCHOOLS = '/SERVER/api_v3/Misc/load_schools/';

// An open socket that records what it receives and when the server closes it.
function open(port) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1');
    socket.received = '';
    socket.setEncoding('latin1');
    socket.on('data', (d) => { socket.received += d; });
    socket.closedAt = new Promise((r) => socket.on('close', () => r(performance.now())));
    socket.on('error', () => {});
    socket.once('connect', () => resolve(socket));
    socket.once('error', reject);
  });
}

// Resolves with the moment the server closed the socket, or null after `ms`.
function closedWithin(socket, ms) {
  return Promise.race([socket.closedAt, new Promise((r) => setTimeout(() => r(null), ms).unref())]);
}

// Waits until `socket` has received `pattern`.
async function receive(socket, pattern, ms = 5000) {
  for (const end = performance.now() + ms; performance.now() < end;) {
    if (pattern.test(socket.received)) return;
    await new Promise((r) => setTimeout(r, 10));
  }
  assert.fail(`nothing matching ${pattern} received: ${JSON.stringify(socket.received.slice(0, 200))}`);
}

// Asks for the school list until it is answered 200; gives the milliseconds
// it took, or fails after `ms`.
async function answeredWithin(base, ms) {
  const start = performance.now();
  let last = '';
  while (performance.now() - start < ms) {
    try {
      const res = await fetch(base + SCHOOLS.slice('/SERVER/api_v3/'.length), { signal: AbortSignal.timeout(500) });
      if (res.status === 200 && (await res.json()).status === 'success') return performance.now() - start;
      last = `status ${res.status}`;
    } catch (e) {
      last = e.cause?.code || e.message;
    }
    await new Promise((r) => setTimeout(r, 25));
  }
  return assert.fail(`not answered within ${ms} ms (last: ${last})`);
}

describe('time limits of a connection', () => {
  let server;
  before(async () => {
    server = await startAccountServer({ args: ['--header-timeout', '1', '--idle-timeout', '1', '--body-timeout', '1'] });
  });
  after(() => server?.stop());

  test('a client that stops sending is closed once its time is up, whatever it was sending', async () => {
    const cases = [
      { what: 'nothing at all', send: '', log: 'request headers' },
      { what: 'half a request', send: `GET ${SCHOOLS} HTTP/1.1\r\nHost: pexo-server\r\n`, log: 'request headers' },
      {
        what: 'a body cut short',
        send: 'POST /SERVER/api_v3/Misc/add_user HTTP/1.1\r\nHost: pexo-server\r\n'
          + 'Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 100\r\n\r\nname=Ama',
        log: 'the request body',
      },
      { what: 'a kept-alive connection after its answer', send: `GET ${SCHOOLS} HTTP/1.1\r\nHost: pexo-server\r\n\r\n`, answered: true },
    ];
    // All at once: the whole table takes about one timeout.
    await Promise.all(cases.map(async (c) => {
      const socket = await open(server.port);
      const start = performance.now();
      if (c.send) socket.write(c.send);
      if (c.answered) await receive(socket, /^HTTP\/1\.1 200 [\s\S]*"status":"success"/);
      const closed = await closedWithin(socket, 5000);
      assert.ok(closed !== null, `${c.what}: still open after 5 s`);
      assert.ok(closed - start >= 900, `${c.what}: closed after ${closed - start} ms, before its time`);
      socket.destroy();
    }));
    for (const c of cases.filter((k) => k.log)) {
      assert.ok(server.log.some((l) => l.includes(`timed out waiting for ${c.log}`)), `${c.what}: ${server.log.join('\n')}`);
    }
    // Idle keep-alive connections end quietly.
    assert.ok(!server.log.some((l) => l.includes('the next request')));
    await answeredWithin(server.base, 1000);
  });

  test('a client that keeps sending requests stays connected past the timeouts', async () => {
    const socket = await open(server.port);
    for (let i = 1; i <= 4; i++) {
      socket.write(`GET ${SCHOOLS} HTTP/1.1\r\nHost: pexo-server\r\n\r\n`);
      await receive(socket, new RegExp(`(HTTP/1\\.1 200 [\\s\\S]*){${i}}`));
      await new Promise((r) => setTimeout(r, 500));
    }
    assert.equal(socket.destroyed, false);
    socket.destroy();
  });
});

describe('floods', () => {
  test('connections over the cap are answered 503 and closed; the server answers within a second of the flood ending', async () => {
    const server = await startAccountServer({ args: ['--max-connections', '20', '--header-timeout', '60'] });
    try {
      const sockets = await Promise.all(Array.from({ length: 60 }, () => open(server.port)));
      // The first 20 are held open, sending nothing; the other 40 are refused.
      await Promise.all(sockets.slice(20).map(async (s) => {
        assert.ok((await closedWithin(s, 5000)) !== null, 'a connection over the cap was left open');
        assert.match(s.received, /^HTTP\/1\.1 503 /);
        assert.deepEqual(JSON.parse(s.received.slice(s.received.indexOf('\r\n\r\n') + 4)), { status: 'error', err: 'server busy, retry' });
      }));
      assert.ok(sockets.slice(0, 20).every((s) => !s.destroyed && s.received === ''));
      await server.waitForLog(/^refused \d+ connection\(s\) with 503: 20 open connections \(limit 20\)$/);
      const busy = await fetch(server.base + 'Misc/load_schools/').catch((e) => e);
      assert.equal(busy.status, 503);
      // The flood ends.
      for (const s of sockets) s.destroy();
      const ms = await answeredWithin(server.base, 1000);
      assert.ok(ms < 1000, `answered after ${ms} ms`);
    } finally {
      await server.stop();
    }
  });

  test('the open-file limit is raised to its maximum and the cap kept below it, so a flood never leaves the server deaf', async () => {
    // Soft limit 128, hard 256: the server raises it to 256 and takes at most
    // 256 - 64 connections.
    const server = await startAccountServer({ fileLimit: [128, 256], args: ['--header-timeout', '60'] });
    try {
      const limits = await readFile(`/proc/${server.pid}/limits`, 'utf8');
      assert.match(limits, /^Max open files\s+256\s+256\s+files/m);
      await server.waitForLog(/at most 192 connections \(open files limited to 256\)/);
      const sockets = [];
      for (let i = 0; i < 300; i++) sockets.push(await open(server.port));
      await Promise.all(sockets.slice(192).map((s) => closedWithin(s, 5000)));
      assert.equal(sockets.slice(192).filter((s) => /^HTTP\/1\.1 503 /.test(s.received)).length, 300 - 192);
      for (const s of sockets) s.destroy();
      await answeredWithin(server.base, 1000);
    } finally {
      await server.stop();
    }
  });

  test('the listen queue holds a school\'s worth of connections', async () => {
    const server = await startAccountServer();
    try {
      const { stdout } = await run('ss', ['-Hltn', `sport = :${server.port}`]);
      // For a listening socket the Send-Q column is its backlog.
      const [, , backlog] = stdout.trim().split(/\s+/);
      assert.equal(Number(backlog), 1024);
    } finally {
      await server.stop();
    }
  });
});

describe('TLS', () => {
  test('with a certificate and key the server speaks HTTPS only', async () => {
    const dir = await mkdtemp(path.join(os.tmpdir(), 'pexo-tls-'));
    const cert = path.join(dir, 'server.crt');
    const key = path.join(dir, 'server.key');
    await run('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes', '-days', '1',
      '-subj', '/CN=pexo-server', '-addext', 'subjectAltName=DNS:pexo-server,IP:127.0.0.1', '-keyout', key, '-out', cert]);
    const server = await startAccountServer({ args: ['--tls-cert', cert, '--tls-key', key] });
    try {
      assert.match(server.base, /^https:\/\/127\.0\.0\.1:\d+\/SERVER\/api_v3\/$/);
      const ca = await readFile(cert);
      const answer = await new Promise((resolve, reject) => {
        https.get(`${server.base}Misc/load_schools/`, { ca }, (res) => {
          let text = '';
          res.setEncoding('utf8');
          res.on('data', (d) => { text += d; });
          res.on('end', () => resolve({ status: res.statusCode, body: JSON.parse(text) }));
        }).on('error', reject);
      });
      assert.deepEqual(answer, { status: 200, body: { status: 'success', data: [] } });
      // Plain HTTP gets no answer.
      const plain = await open(server.port);
      plain.write(`GET ${SCHOOLS} HTTP/1.1\r\nHost: pexo-server\r\n\r\n`);
      await closedWithin(plain, 5000);
      assert.doesNotMatch(plain.received, /^HTTP\/1\.1 200/);
      plain.destroy();
    } finally {
      await server.stop();
      await rm(dir, { recursive: true, force: true });
    }
  });

  test('a certificate that cannot be read stops the server at start', async () => {
    await assert.rejects(startAccountServer({ args: ['--tls-cert', '/nonexistent.crt', '--tls-key', '/nonexistent.key'] }),
      /cannot load the TLS certificate/);
  });
});
