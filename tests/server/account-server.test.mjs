// The account server over real HTTP on loopback, with a real database file.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import net from 'node:net';
import { promisify } from 'node:util';
import { encodeForm, postForm, startAccountServer } from '../lib/account-server.mjs';

const TEST_ORIGIN = 'http://127.0.0.1:9';

// One raw request on a socket; gives the whole answer text (the server closes).
function rawRequest(port, text) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1', () => socket.write(text));
    let out = '';
    socket.setEncoding('latin1');
    socket.on('data', (d) => {
      out += d;
    });
    socket.on('end', () => resolve(out));
    socket.on('error', reject);
  });
}

function score(date, subject, topic, order) {
  return {
    _numerical_order: order,
    _date: date,
    subject,
    topic,
    report: {
      correct: ['101'],
      wrong: [{ qn_id: '102', u_ans: 'b' }],
      class: '8',
      percentage: '50.00',
      date: new Date(date).toISOString(),
      time: '0:42',
      _numerical_order: order,
      qns: ['101', '102'],
    },
  };
}

async function signUp(server, school, n) {
  const number = `2376900${String(n).padStart(5, '0')}`;
  const { body } = await postForm(`${server.base}Misc/add_user`, {
    gender: 'Male', name: `Learner ${n}`, email: `learner${n}@example.cm`, system: '2', number, school, class: '8',
  });
  assert.equal(body.status, 'success', JSON.stringify(body));
  return body.data;
}

function upload(server, profile, quiz) {
  return postForm(`${server.base}Misc/backup_udata`, {
    _key: profile._key, secret: profile.secret, user: profile,
    stats: [{ subj: 'Physique', mark: 50, frequency: quiz.length }], career: null, quiz, quiz_count: quiz.length,
  });
}

describe('account server', () => {
  let server;
  let school;
  before(async () => {
    // 50 learners sign up from this one address.
    server = await startAccountServer({ allowOrigin: TEST_ORIGIN, args: ['--signup-limit', '1000'] });
    ({ school_id: school } = await server.admin(['--add-school', 'Lycée Bilingue d\'Essos', '--town', 'Yaoundé']));
  });
  after(() => server?.stop());

  test('answers carry CORS headers for allowed origins only, and preflights are answered', async () => {
    for (const origin of ['pexo://app', TEST_ORIGIN]) {
      const res = await fetch(`${server.base}Misc/load_schools/`, { headers: { Origin: origin } });
      assert.equal(res.status, 200);
      assert.equal(res.headers.get('access-control-allow-origin'), origin);
      assert.equal(res.headers.get('vary'), 'Origin');
      assert.equal(res.headers.get('content-type'), 'application/json; charset=utf-8');
      const body = await res.json();
      assert.deepEqual(body, {
        status: 'success',
        data: [{ school_id: school, school_name: 'Lycée Bilingue d\'Essos', town: 'Yaoundé', country_name: 'Cameroun' }],
      });
    }
    const stranger = await fetch(`${server.base}Misc/load_schools/`, { headers: { Origin: 'http://elsewhere.example' } });
    assert.equal(stranger.headers.get('access-control-allow-origin'), null);
    assert.equal(stranger.headers.get('vary'), 'Origin');

    const preflight = await fetch(`${server.base}Misc/backup_udata`, {
      method: 'OPTIONS',
      headers: { Origin: TEST_ORIGIN, 'Access-Control-Request-Method': 'POST', 'Access-Control-Request-Headers': 'content-type' },
    });
    assert.equal(preflight.status, 204);
    assert.equal(preflight.headers.get('access-control-allow-origin'), TEST_ORIGIN);
    assert.match(preflight.headers.get('access-control-allow-methods'), /POST/);
    assert.match(preflight.headers.get('access-control-allow-headers'), /Content-Type/i);
    const refused = await fetch(`${server.base}Misc/backup_udata`, {
      method: 'OPTIONS', headers: { Origin: 'http://elsewhere.example', 'Access-Control-Request-Method': 'POST' },
    });
    assert.equal(refused.status, 403);
    assert.equal(refused.headers.get('access-control-allow-origin'), null);
  });

  test('unknown paths, wrong methods, non-JSON text and bad secrets get JSON errors', async () => {
    const cases = [
      ['GET', 'Misc/no_such_thing', 404],
      ['GET', '../other/', 404],
      ['GET', 'Misc/add_user', 405],
      ['POST', 'Misc/load_schools/', 405],
      ['GET', 'Misc/update_user_subjects?subjects=not%20json&system=2&user_id=1001&secret=x', 405],
      ['POST', 'Misc/update_user_subjects', 403, 'subjects=not%20json&system=2&user_id=1001&secret=x'],
      ['GET', 'Misc/load_all_online_subjects_by_eduSystem/?id=5', 400],
      ['GET', 'Misc/teacher_subscription/5/1?secret=x', 405],
      ['POST', 'Misc/teacher_subscription/5/1', 403, 'secret=x'],
      ['POST', 'Misc/teacher_subscription/5/1', 400, '{"secret":"x"}'],
    ];
    for (const [method, path, status, form = 'a=1'] of cases) {
      const res = await fetch(server.base + path, {
        method, body: method === 'POST' ? form : undefined,
        headers: { Origin: 'pexo://app', ...(form.startsWith('{') ? {} : { 'Content-Type': 'application/x-www-form-urlencoded' }) },
      });
      assert.equal(res.status, status, `${method} ${path}`);
      assert.equal(res.headers.get('access-control-allow-origin'), 'pexo://app');
      const body = await res.json();
      assert.equal(body.status, 'error');
      assert.equal(typeof body.err, 'string');
      if (status === 405) assert.ok(res.headers.get('allow'));
    }
    // Non-JSON subjects from a learner with a sound secret.
    const learner = await signUp(server, school, 900);
    const q = { subjects: 'not json', system: '2', user_id: learner._key, secret: learner.secret };
    assert.equal((await postForm(`${server.base}Misc/update_user_subjects`, q)).status, 400);
    q.subjects = JSON.stringify(['1', '2', '4-8']);
    assert.deepEqual((await postForm(`${server.base}Misc/update_user_subjects`, q)).body, {
      status: 'success', data: { subjects: '["1","2","4-8"]' },
    });
    // Neither secrets nor query strings reach the log.
    assert.match(await server.waitForLog(/^POST \/SERVER\/api_v3\/Misc\/update_user_subjects 200 /), / ms$/);
    assert.ok(!server.log.some((line) => line.includes(learner.secret) || line.includes('?')));
  });

  test('a body over 8 MiB is refused with 413', async () => {
    // Announced with Expect: the answer comes before any body is sent.
    const early = await rawRequest(server.port, 'POST /SERVER/api_v3/Misc/backup_udata HTTP/1.1\r\nHost: pexo-server\r\n'
      + 'Content-Type: application/x-www-form-urlencoded\r\nExpect: 100-continue\r\nContent-Length: 8388609\r\n\r\n');
    assert.match(early, /^HTTP\/1\.1 413 /);
    assert.deepEqual(JSON.parse(early.slice(early.indexOf('\r\n\r\n') + 4)), { status: 'error', err: 'request body too large' });
    // Sent in full by an ordinary client.
    const res = await fetch(`${server.base}Misc/backup_udata`, {
      method: 'POST', headers: { 'Content-Type': 'application/x-www-form-urlencoded' }, body: `quiz=${'a'.repeat(8 * 1024 * 1024)}`,
    });
    assert.equal(res.status, 413);
    assert.equal((await res.json()).status, 'error');
    // Exactly at the limit is read (and refused for what it holds, not its size).
    const atLimit = await fetch(`${server.base}Misc/backup_udata`, {
      method: 'POST', headers: { 'Content-Type': 'application/x-www-form-urlencoded' }, body: `a=${'a'.repeat(8 * 1024 * 1024 - 2)}`,
    });
    assert.equal(atLimit.status, 403);
  });

  test('an absolute-form request line is served like its path', async () => {
    const answer = await rawRequest(server.port, 'GET http://pexo-server/SERVER/api_v3/Misc/load_schools/?system=2 HTTP/1.1\r\n'
      + 'Host: pexo-server\r\nOrigin: pexo://app\r\nConnection: close\r\n\r\n');
    assert.match(answer, /^HTTP\/1\.1 200 /);
    assert.match(answer, /\r\nAccess-Control-Allow-Origin: pexo:\/\/app\r\n/i);
    const body = JSON.parse(Buffer.from(answer.slice(answer.indexOf('\r\n\r\n') + 4), 'latin1').toString('utf8'));
    assert.equal(body.data[0].school_name, 'Lycée Bilingue d\'Essos');
  });

  test('50 learners uploading at once and 20 uploads of one learner lose nothing', async () => {
    const learners = await Promise.all(Array.from({ length: 50 }, (_, i) => signUp(server, school, i + 1)));
    assert.equal(new Set(learners.map((l) => l._key)).size, 50);
    const day = Date.UTC(2025, 2, 5);
    const lists = learners.map((_, i) => [0, 1, 2].map((j) => score(day + i * 1000 + j, 'Physique', `Topic ${j}`, j + 1)));
    const one = learners[0];
    const singles = Array.from({ length: 20 }, (_, k) => score(day + 100000 + k, 'Chimie', `Topic ${k}`, k + 4));
    const answers = await Promise.all([
      ...learners.slice(1).map((l, i) => upload(server, l, lists[i + 1])),
      ...singles.map((s) => upload(server, one, [...lists[0], s])),
    ]);
    for (const a of answers) {
      assert.equal(a.status, 200);
      assert.ok(['updated', 'self_update'].includes(a.body.status), JSON.stringify(a.body));
    }
    // Count through the answers: a one-record list makes the server send the
    // records it holds besides.
    for (const [i, l] of learners.entries()) {
      const { body } = await upload(server, l, [lists[i][0]]);
      assert.equal(body.status, 'self_update');
      const expected = i === 0 ? 23 : 3;
      assert.equal(body.db.length + 1, expected, `learner ${l._key}`);
    }
    const { body } = await upload(server, one, [lists[0][0]]);
    assert.deepEqual([lists[0][0], ...body.db].map((r) => r._date), [...lists[0], ...singles].map((r) => r._date));
  });

  test('mock uploads and a tutor subscription over HTTP', async () => {
    const tutor = await server.admin(['--add-tutor', 'm.essomba', '--subject', 'Mathematique', '--class', '8']);
    await server.admin(['--publish-exam', '--kind', 'country', '--class', '8', '--subject', '12', '--name', 'Bac blanc 1',
      '--start-date', '2025-05-02', '--mcqs', '["12001","12002"]']);
    const learner = await signUp(server, school, 901);
    assert.deepEqual(learner.country_exams.map((e) => [e.subject, e.name, e.mcqs]), [['12', 'Bac blanc 1', '["12001","12002"]']]);
    assert.deepEqual(learner.teachers, { Mathematique: [{ id: tutor.tutor_id, username: 'm.essomba', teachers_students: '[]' }] });

    const record = { ...score(Date.UTC(2025, 4, 3), 'Mathematique', 'Bac blanc 1', 1), class: '8', category: 'Bac blanc 1', percentage: '50.00', subject_id: '12' };
    const mock = (list) => postForm(`${server.base}Misc/backup_country_mock`, {
      _key: learner._key, secret: learner.secret, school: null, teacher: null, system: '2', new_data: list,
    });
    assert.deepEqual((await mock([record])).body, { message: 'success', status: 'updated' });
    assert.deepEqual((await mock([record])).body, { status: 'taken' });

    const path = `${server.base}Misc/teacher_subscription/${learner._key}/${tutor.tutor_id}`;
    const { body: sub } = await postForm(path, { secret: learner.secret });
    assert.equal(sub.status, 'success');
    assert.equal(sub.data.subscribed, JSON.stringify([{ subject: '12', teacher: tutor.tutor_id }]));
    assert.deepEqual((await postForm(path, { secret: learner.secret })).body, { status: 'error', message: 'student_subscription_exist' });
    assert.equal((await postForm(`${server.base}Misc/teacher_subscription/${learner._key}/9999`, { secret: learner.secret })).status, 404);
    assert.equal((await postForm(path, {})).status, 403);
  });
});

test('a failure of the store is answered 500 with a JSON error and the CORS headers', async () => {
  const server = await startAccountServer();
  try {
    // Another process breaks the database under the running server.
    await promisify(execFile)('sqlite3', [server.db, 'DROP TABLE schools']);
    const res = await fetch(`${server.base}Misc/load_schools/`, { headers: { Origin: 'pexo://app' } });
    assert.equal(res.status, 500);
    assert.equal(res.headers.get('content-type'), 'application/json; charset=utf-8');
    assert.equal(res.headers.get('access-control-allow-origin'), 'pexo://app');
    assert.deepEqual(await res.json(), { status: 'error', err: 'server failure' });
  } finally {
    await server.stop();
  }
});

// Listening sockets of a port from the kernel's tables: local addresses in hex.
async function listeningAddresses(port) {
  const hexPort = port.toString(16).toUpperCase().padStart(4, '0');
  const found = [];
  for (const table of ['/proc/net/tcp', '/proc/net/tcp6']) {
    const text = await readFile(table, 'utf8').catch(() => '');
    for (const line of text.split('\n').slice(1)) {
      const cols = line.trim().split(/\s+/);
      if (cols.length < 4 || cols[3] !== '0A') continue;  // 0A = LISTEN
      const [addr, p] = cols[1].split(':');
      if (p === hexPort) found.push(addr);
    }
  }
  return found;
}

describe('listening address', () => {
  test('loopback only by default; every interface with --listen-lan', async () => {
    const local = await startAccountServer();
    try {
      assert.equal(local.host, '127.0.0.1');
      assert.deepEqual(await listeningAddresses(local.port), ['0100007F']);  // 127.0.0.1
    } finally {
      await local.stop();
    }
    const lan = await startAccountServer({ listenLan: true });
    try {
      assert.equal(lan.host, '0.0.0.0');
      const addresses = await listeningAddresses(lan.port);
      assert.ok(addresses.length > 0);
      assert.ok(addresses.every((a) => /^0+$/.test(a)), addresses.join(' '));
      const res = await fetch(`${lan.base}Misc/load_schools/`);
      assert.equal(res.status, 200);
    } finally {
      await lan.stop();
    }
  });
});

test('the form encoder writes nested names as the app does', () => {
  assert.equal(decodeURIComponent(encodeForm({ a: null, b: [1, 2], c: [{ d: 'x' }], e: { f: 'y' } })), 'a=&b[]=1&b[]=2&c[0][d]=x&e[f]=y');
});

test('sign-ups are counted by client address, and a form post from another web origin is refused', async () => {
  const server = await startAccountServer({ args: ['--signup-limit', '2'] });
  try {
    const { school_id: school } = await server.admin(['--add-school', 'Lycée de Mbalmayo', '--town', 'Mbalmayo']);
    const form = (n) => ({ gender: 'Female', name: `L ${n}`, email: `l${n}@example.cm`, system: '2', number: `23769900000${n}`, school, class: '8' });
    // A page elsewhere on the network posting a plain form: refused, nobody added.
    const foreign = await postForm(`${server.base}Misc/add_user`, form(0), { Origin: 'http://192.168.1.50' });
    assert.equal(foreign.status, 403);
    assert.deepEqual(foreign.body, { status: 'error', err: 'origin not allowed' });
    assert.equal((await postForm(`${server.base}Misc/add_user`, form(1), { Origin: 'pexo://app' })).body.status, 'success');
    assert.equal((await postForm(`${server.base}Misc/add_user`, form(2))).body.status, 'success');
    const third = await postForm(`${server.base}Misc/add_user`, form(3));
    assert.equal(third.status, 429);
    assert.deepEqual(third.body, { status: 'error', err: 'too many requests, retry later' });
    assert.ok(Number(third.headers.get('retry-after')) > 0);
    const count = await promisify(execFile)('sqlite3', [server.db, 'SELECT count(*) FROM learners']);
    assert.equal(count.stdout.trim(), '2');
  } finally {
    await server.stop();
  }
});
