// Upload throughput of the account server: 200 score uploads at concurrency 8
// over loopback, each the learner's whole list (growing by one record per
// upload, as the app sends it). Prints uploads per second and p50/p95 latency.
//   node tests/bench/account-server.mjs [uploads] [concurrency]
import { performance } from 'node:perf_hooks';
import { encodeForm, startAccountServer } from '../lib/account-server.mjs';

const UPLOADS = Number(process.argv[2] || 200);
const CONCURRENCY = Number(process.argv[3] || 8);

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

const server = await startAccountServer();
try {
  const { school_id: school } = await server.admin(['--add-school', 'Lycée de Nkol-Eton', '--town', 'Yaoundé']);
  const learners = [];
  for (let i = 0; i < CONCURRENCY; i++) {
    const res = await fetch(`${server.base}Misc/add_user`, {
      method: 'POST', headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
      body: encodeForm({ gender: 'Female', name: `Bench ${i}`, email: `bench${i}@example.cm`, system: '2',
        number: `23769${String(i).padStart(7, '0')}`, school, class: '8' }),
    });
    learners.push({ profile: (await res.json()).data, list: [] });
  }

  const latencies = [];
  let next = 0;
  const start = performance.now();
  // Each worker is one learner; its uploads follow one another, as in the app.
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
      const res = await fetch(`${server.base}Misc/backup_udata`, {
        method: 'POST', headers: { 'Content-Type': 'application/x-www-form-urlencoded' }, body,
      });
      const answer = await res.json();
      latencies.push(performance.now() - t0);
      if (answer.status !== 'updated') throw new Error(`unexpected answer ${JSON.stringify(answer)}`);
    }
  }));
  const seconds = (performance.now() - start) / 1000;
  latencies.sort((a, b) => a - b);
  const pct = (p) => latencies[Math.min(latencies.length - 1, Math.ceil((p / 100) * latencies.length) - 1)];
  const longest = Math.max(...learners.map((l) => l.list.length));
  console.log(`account server: ${latencies.length} uploads at concurrency ${CONCURRENCY} (lists up to ${longest} records)`);
  console.log(`  ${(latencies.length / seconds).toFixed(0)} uploads/s   p50 ${pct(50).toFixed(2)} ms   p95 ${pct(95).toFixed(2)} ms`);
} finally {
  await server.stop();
}
