// Upload throughput of the account server over loopback: score uploads at a
// few concurrencies (one learner per client, its uploads one after another,
// as in the app), each the learner's whole list growing by one record per
// upload. Prints uploads per second, p50/p95/p99 latency, the uploads that
// failed at TCP level (reset or refused) and the kernel's listen-queue
// overflows during the run (counted for the whole machine).
//   node tests/bench/account-server.mjs [uploads] [concurrency,...] [-- server options...]
import { readFile } from 'node:fs/promises';
import { performance } from 'node:perf_hooks';
import { encodeForm, startAccountServer } from '../lib/account-server.mjs';

const dash = process.argv.indexOf('--');
const ARGS = dash === -1 ? process.argv.slice(2) : process.argv.slice(2, dash);
const SERVER_ARGS = dash === -1 ? [] : process.argv.slice(dash + 1);
const UPLOADS = Number(ARGS[0] || 1024);
const CONCURRENCIES = String(ARGS[1] || '32,128').split(',').map(Number);

function record(date, order) {
  return {
    _numerical_order: order, _date: date, subject: 'Physique', topic: `Mécanique: Topic ${order % 7}`,
    report: {
      correct: ['4101', '4102', '4103', '4104', '4105', '4106', '4107'],
      wrong: [{ qn_id: '4108', u_ans: 'b' }, { qn_id: '4109', u_ans: 'c' }, { qn_id: '4110' }],
      class: '8', percentage: '70.00', date: new Date(date).toISOString(), time: '3:12', _numerical_order: order,
      qns: ['4101', '4102', '4103', '4104', '4105', '4106', '4107', '4108', '4109', '4110'],
    },
  };
}

async function listenOverflows() {
  const text = await readFile('/proc/net/netstat', 'utf8').catch(() => '');
  const lines = text.split('\n').filter((l) => l.startsWith('TcpExt:'));
  if (lines.length < 2) return 0;
  const names = lines[0].split(/\s+/);
  const values = lines[1].split(/\s+/);
  return Number(values[names.indexOf('ListenOverflows')] || 0);
}

async function run(concurrency) {
  const server = await startAccountServer({ args: SERVER_ARGS });
  try {
    const { school_id: school } = await server.admin(['--add-school', 'Lycée de Nkol-Eton', '--town', 'Yaoundé']);
    const learners = [];
    for (let i = 0; i < concurrency; i++) {
      const res = await fetch(`${server.base}Misc/add_user`, {
        method: 'POST', headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
        body: encodeForm({ gender: 'Female', name: `Bench ${i}`, email: `bench${i}@example.cm`, system: '2',
          number: `2376${String(i).padStart(8, '0')}`, school, class: '8' }),
      });
      const answer = await res.json();
      if (answer.status !== 'success') throw new Error(`sign-up refused: ${JSON.stringify(answer)}`);
      learners.push({ profile: answer.data, list: [] });
    }

    const latencies = [];
    const failures = new Map();
    let next = 0;
    const overflowsBefore = await listenOverflows();
    const start = performance.now();
    await Promise.all(learners.map(async (learner) => {
      while (next < UPLOADS) {
        next++;
        learner.list.push(record(Date.UTC(2025, 2, 5) + learner.list.length * 60000, learner.list.length + 1));
        const body = encodeForm({
          _key: learner.profile._key, secret: learner.profile.secret, user: learner.profile,
          stats: [{ subj: 'Physique', mark: 70, frequency: learner.list.length }], career: null,
          quiz: learner.list, quiz_count: learner.list.length,
        });
        const t0 = performance.now();
        try {
          const res = await fetch(`${server.base}Misc/backup_udata`, {
            method: 'POST', headers: { 'Content-Type': 'application/x-www-form-urlencoded' }, body,
          });
          const answer = await res.json();
          if (answer.status !== 'updated') throw new Error(`unexpected answer ${res.status} ${JSON.stringify(answer)}`);
          latencies.push(performance.now() - t0);
        } catch (e) {
          const code = e.cause?.code || e.code;
          if (!code) throw e;
          failures.set(code, (failures.get(code) || 0) + 1);
        }
      }
    }));
    const seconds = (performance.now() - start) / 1000;
    const overflows = (await listenOverflows()) - overflowsBefore;
    latencies.sort((a, b) => a - b);
    const pct = (p) => latencies[Math.min(latencies.length - 1, Math.ceil((p / 100) * latencies.length) - 1)] ?? NaN;
    const longest = Math.max(...learners.map((l) => l.list.length));
    const failed = [...failures.values()].reduce((a, b) => a + b, 0);
    const kinds = [...failures].map(([k, v]) => `${k} ${v}`).join(', ');
    console.log(`account server: ${UPLOADS} uploads at concurrency ${concurrency} (lists up to ${longest} records)`);
    console.log(`  ${(latencies.length / seconds).toFixed(0)} uploads/s   p50 ${pct(50).toFixed(1)} ms   p95 ${pct(95).toFixed(1)} ms`
      + `   p99 ${pct(99).toFixed(1)} ms   resets ${failed}${kinds ? ` (${kinds})` : ''}   listen overflows ${overflows}`);
  } finally {
    await server.stop();
  }
}

for (const c of CONCURRENCIES) await run(c);
