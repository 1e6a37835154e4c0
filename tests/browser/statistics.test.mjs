// The statistics page in the real front-end: subject averages drawn as a
// chart, the chart-type buttons, the career suggestion and the paged marksheet.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp, openPageAt } from '../lib/app.mjs';
import { learner } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';

// A score record as marking stores it: quiz `n` of the learner, marked on
// day n of March 2026 at 08:05 local time, with four questions.
function scoreRecord(n, subject, percentage, { topic = 'Theme: Sub-topic' } = {}) {
  const date = new Date(2026, 2, n, 8, 5);
  const qns = [1, 2, 3, 4].map((q) => String(n * 10 + q));
  return {
    _numerical_order: n, _date: date.getTime(), subject, topic,
    report: {
      correct: qns.slice(0, 2), wrong: [{ qn_id: qns[2], u_ans: 'b' }, { qn_id: qns[3] }], class: '5', percentage,
      date, time: ` 0 : 2 : ${n} `, _numerical_order: n, qns,
    },
  };
}
// The date text of a marksheet row, in local time.
const dateText = (ms) => { const d = new Date(ms); return `${d.getDate()}/${d.getMonth() + 1}/${d.getFullYear()} | ${d.getHours()}:${d.getMinutes()}`; };

const CAREERS = [
  { subject: 'SVT', career: 'Medicine', institution: 'Faculty of Medicine of Yaounde', country: 'Cameroun' },
  { subject: 'ECM', career: 'Law', institution: 'University of Douala', country: 'Cameroun' },
  { subject: 'Biology', career: 'Nursing', institution: 'Nursing School of Garoua', country: 'Cameroun' },
];

// Opens the statistics page of learner "5" holding `scores` (no list at all
// when null) and lets the chart animation and the page loader finish.
async function openStats(scores, careers = CAREERS) {
  const record = learner('5', 'Seconde A', { assets_perm: { careers } });
  const store = { userData: record, users: [record] };
  if (scores) store.uscore_status_5 = scores;
  const page = await openPageAt(browser, server, store, '/statistics/', 'statistics-page');
  await page.waitForFunction(() => {
    const c = document.querySelector('.page-current #chart');
    return (c && c._pexo_chart) || document.querySelector('.dialog.modal-in');
  });
  await page.clock.runFor(1500);
  return page;
}

// What the chart canvas shows: its kind, bars or slices, title, legend and
// axis, and for a bar chart whether each bar really ends at its value on the
// drawn 0–100 axis (the pixel a little before the end has the bar's colour,
// the pixel a little after it has not).
const chartView = (page) => page.evaluate(() => {
  const canvas = document.querySelector('.page-current #chart');
  const chart = Chart.instances && Object.values(Chart.instances).find((c) => c.canvas === canvas);
  if (!chart || !canvas.offsetWidth) return null;
  const o = chart.options;
  const view = {
    type: chart.config.type,
    labels: chart.data.labels,
    values: chart.data.datasets[0].data.map((v) => Math.round(v * 100) / 100),
    colours: chart.data.datasets[0].backgroundColor,
    title: o.title.display ? o.title.text : null,
    legend: o.legend.display,
  };
  if (view.type === 'horizontalBar') {
    const axis = chart.scales['x-axis-0'];
    view.axis = [axis.min, axis.max];
    const ctx = canvas.getContext('2d');
    const ratio = chart.currentDevicePixelRatio || 1;
    const rgb = (x, y) => Array.from(ctx.getImageData(Math.round(x * ratio), Math.round(y * ratio), 1, 1).data);
    const meta = chart.getDatasetMeta(0);
    view.barEnds = view.values.map((v, i) => {
      const end = axis.getPixelForValue(v);
      const y = meta.data[i]._model.y;
      const want = chart.data.datasets[0].backgroundColor[i].match(/\d+/g).slice(0, 3).map(Number);
      const near = (px) => px[3] > 150 && px.slice(0, 3).every((c, k) => Math.abs(c - want[k]) <= 4);
      return near(rgb(end - 3, y)) && !near(rgb(end + 3, y));
    });
  }
  return view;
});

const COLOURS = ['rgba(255, 99, 132, 0.8)', 'rgba(54, 162, 235, 0.8)', 'rgba(255, 206, 86, 0.8)'];
const bar = (labels, values) => ({
  type: 'horizontalBar', labels, values, colours: COLOURS.slice(0, labels.length), title: 'Score Chart', legend: false,
  axis: [0, 100], barEnds: labels.map(() => true),
});
const verdict = (subject, career, institution) => `You seem to be performing well in ${subject}. In Cameroun consider taking courses in ${career} at the ${institution}.`;
const noVerdict = (subject) => `You seem to be performing well in ${subject}. In Cameroun we haven't figured a career or an institution for you yet. Please just be patient we will get back to you.`;

describe('statistics page', () => {
  const cases = [
    {
      why: 'averages per subject in first-occurrence order; the best subject gets its career',
      scores: [['SVT', '40.00'], ['ECM', '80.00'], ['SVT', '60.00']],
      chart: bar(['SVT', 'ECM'], [50, 80]),
      verdict: verdict('ECM', 'Law', 'University of Douala'),
    },
    {
      why: 'on equal averages the subject met last is the best',
      scores: [['SVT', '70.00'], ['ECM', '70.00']],
      chart: bar(['SVT', 'ECM'], [70, 70]),
      verdict: verdict('ECM', 'Law', 'University of Douala'),
    },
    {
      why: 'a best subject no career names gets the waiting text; a quiz without questions counts 0',
      scores: [['Histoire', 'NaN'], ['SVT', '55.00'], ['Histoire', '90.00']],
      careers: CAREERS.filter((c) => c.subject === 'Biology'),
      chart: bar(['Histoire', 'SVT'], [45, 55]),
      verdict: noVerdict('SVT'),
    },
  ];
  for (const c of cases) {
    test(c.why, async () => {
      const page = await openStats(c.scores.map(([s, p], i) => scoreRecord(i + 1, s, p)), c.careers);
      assert.deepEqual(await chartView(page), c.chart);
      assert.equal(await page.textContent('.page-current .orientation-verdict'), c.verdict);
      assert.equal(await page.textContent('.page-current .page-title'), 'STATISTICS');
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }

  test('the chart buttons switch between bar, pie and polar charts and back', async () => {
    const page = await openStats([['SVT', '40.00'], ['ECM', '80.00'], ['SVT', '60.00']].map(([s, p], i) => scoreRecord(i + 1, s, p)));
    const library = { labels: ['SVT', 'ECM'], values: [50, 80], colours: COLOURS.slice(0, 2), title: null, legend: true };
    const steps = [
      ['pie-chart', { type: 'pie', ...library }],
      ['polar-chart', { type: 'polarArea', ...library }],
      ['bar-chart', bar(['SVT', 'ECM'], [50, 80])],
    ];
    const active = () => page.$$eval('.page-current .chart-buttons .button-active', (bs) => bs.map((b) => b.textContent));
    assert.deepEqual(await active(), ['BAR CHART']);
    for (const [button, chart] of steps) {
      await page.click(`.page-current .${button}`);
      await page.clock.runFor(1500);
      assert.deepEqual(await chartView(page), chart, button);
      assert.deepEqual(await active(), [await page.textContent(`.page-current .${button}`)]);
      assert.equal(await page.evaluate(() => Object.keys(Chart.instances).length), 1, 'one chart on the canvas');
    }
    await page.context().close();
  });

  test('23 records fill a marksheet of three pages, sorted by subject, same subjects in stored order', async () => {
    const subjects = ['SVT', 'ECM', 'Anglais', 'Histoire'];
    const scores = Array.from({ length: 23 }, (_, i) =>
      scoreRecord(i + 1, subjects[i % 4], (i * 4 + 3).toFixed(2), { topic: `Topic ${i + 1}` }));
    const page = await openStats(scores);
    const rowsShown = () => page.$$eval('.page-current #userMarkTable tbody tr', (trs) =>
      trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
    const expected = scores.map((s) => [s.subject, s.topic, s.report.percentage, s.report.time, dateText(s._date)])
      .sort((a, b) => (a[0].toLowerCase() < b[0].toLowerCase() ? -1 : a[0].toLowerCase() > b[0].toLowerCase() ? 1 : 0));

    assert.deepEqual(await page.$$eval('.page-current #userMarkTable thead th', (ths) => ths.map((th) => th.textContent)),
      ['SUBJECT', 'TOPIC', 'PERCENTAGE', 'TIME TAKEN', 'DATE | TIME']);
    const pages = [];
    for (let n = 0; n < 3; n++) {
      if (n) await page.click('.page-current .paginate_button.next');
      pages.push(await rowsShown());
    }
    assert.deepEqual(pages.map((p) => p.length), [10, 10, 3]);
    assert.deepEqual(pages.flat(), expected);
    assert.match(await page.textContent('.page-current .dataTables_info'), /21 to 23 of 23/);

    // A click on a column head sorts by it.
    await page.click('.page-current #userMarkTable thead th:nth-child(3)');
    assert.deepEqual((await rowsShown()).map((r) => r[2]), ['3.00', '7.00', '11.00', '15.00', '19.00', '23.00', '27.00', '31.00', '35.00', '39.00']);
    await page.context().close();
  });

  test('the marksheet speaks the language of the page: its own texts in French, the library\'s in English', async () => {
    const scores = Array.from({ length: 12 }, (_, i) => scoreRecord(i + 1, 'SVT', '50.00', { topic: `Topic ${i + 1}` }));
    for (const [locale, info, search, next] of [
      ['fr-FR', 'Lignes 1 à 10 sur 12', 'Rechercher :', 'Suivant'],
      ['en-US', 'Showing 1 to 10 of 12 entries', 'Search:', 'Next'],
    ]) {
      const record = learner('5', 'Seconde A');
      const page = await openApp(browser, server, { clock: true, locale, store: { userData: record, users: [record], uscore_status_5: scores } });
      await page.clock.runFor(600);
      await page.evaluate(() => mainView.router.navigate('/statistics/'));
      await page.waitForSelector('.page-current .dataTables_info');
      const texts = await page.evaluate(() => ['.dataTables_info', '.dataTables_filter label', '.paginate_button.next']
        .map((sel) => document.querySelector('.page-current ' + sel).textContent.trim()));
      assert.deepEqual(texts, [info, search, next], locale);
      await page.context().close();
    }
  });
});

describe('statistics page without scores', () => {
  test('no score list: the notice and nothing drawn; an empty list: the alert and no suggestion', async () => {
    const cases = [
      { scores: null, dialog: 'You have no statistics yet, start by taking evaluations now', rows: 0, chart: false },
      { scores: [], dialog: 'No Statistics! You have no statistics yet, start by taking evaluations now', rows: 1, chart: true },
    ];
    for (const c of cases) {
      const page = await openStats(c.scores);
      const seen = await page.evaluate(() => ({
        dialog: document.querySelector('.dialog.modal-in .dialog-inner').textContent.replace(/\s+/g, ' ').trim(),
        rows: document.querySelectorAll('.page-current #userMarkTable tbody tr').length,
        chart: !!document.querySelector('.page-current #chart')._pexo_chart,
        verdict: document.querySelector('.page-current .orientation-verdict').textContent,
      }));
      // DataTables writes one "no data" row into an empty table.
      assert.deepEqual(seen, { dialog: c.dialog, rows: c.rows, chart: c.chart, verdict: '' });
      await page.context().close();
    }
  });
});
