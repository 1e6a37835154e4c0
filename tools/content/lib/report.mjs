// What the build prints: the table of question counts and the compressed size of db.js.

import zlib from 'node:zlib';

/**
 * A plain-text table of question counts per class and subject. Each subject
 * cell reads "count/target coverage%" (the share of questions with an
 * explanation); a count below its target is marked "*". Subjects without a
 * target show the count alone, and "-" when the class has no such subject.
 */
export function countTable(students, targets = {}) {
  const subjects = students[Object.keys(students)[0]].assets_temp.subjects.map((s) => s.name);
  const head = ['Class', ...subjects, 'All', 'Explained', 'Topics', 'Images', 'Partners'];
  const pct = (part, whole) => (whole ? `${Math.floor((100 * part) / whole)}%` : '-');
  const rows = [];
  const total = { perSubject: subjects.map(() => [0, 0]), all: 0, explained: 0, topics: 0, images: 0, partners: 0 };
  for (const [key, b] of Object.entries(students)) {
    const row = [`${key} ${b.user.name}`];
    let all = 0;
    let explained = 0;
    const topics = new Set();
    subjects.forEach((s, i) => {
      const list = b.assets_temp.mcqs[s];
      const target = targets[key]?.[s];
      if (!list) { row.push(target ? `0/${target}*` : '-'); return; }
      const withExpl = list.filter((q) => q.explanation !== null && q.explanation !== '').length;
      const count = target ? `${list.length}/${target}${list.length < target ? '*' : ''}` : String(list.length);
      row.push(`${count} ${pct(withExpl, list.length)}`);
      all += list.length;
      explained += withExpl;
      total.perSubject[i][0] += list.length;
      total.perSubject[i][1] += withExpl;
      for (const q of list) for (const t of q.topic_arr) topics.add(`${s}/${t.id}`);
    });
    row.push(String(all), pct(explained, all), String(topics.size), String(b.imgs.length), String(b.assets_perm.partners.length));
    total.all += all;
    total.explained += explained;
    total.topics += topics.size;
    total.images += b.imgs.length;
    total.partners += b.assets_perm.partners.length;
    rows.push(row);
  }
  rows.push(['Total', ...total.perSubject.map(([n, e]) => (n ? `${n} ${pct(e, n)}` : '-')), String(total.all),
    pct(total.explained, total.all), String(total.topics), String(total.images), String(total.partners)]);
  const widths = head.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
  const fmt = (r) => r.map((c, i) => (i === 0 ? c.padEnd(widths[i]) : c.padStart(widths[i]))).join('  ');
  return [
    fmt(head), fmt(widths.map((w) => '-'.repeat(w))), ...rows.map(fmt),
    '',
    'Each subject: questions/target and the share with an explanation; * = below target.',
  ].join('\n');
}

/**
 * A plain-text table of revision sheets per class and subject. Each cell
 * reads "sheets/topics structurals": the topics that have a sheet among the
 * class subject's topics, and the number of structural questions; "-" when
 * the class has no such subject.
 */
export function sheetTable(students) {
  const subjects = students[Object.keys(students)[0]].assets_temp.subjects.map((s) => s.name);
  const head = ['Class', ...subjects, 'Sheets', 'Structurals'];
  const rows = [];
  const total = { perSubject: subjects.map(() => [0, 0, 0]), sheets: 0, topics: 0, structurals: 0 };
  const mapOf = (v) => (v && !Array.isArray(v) ? v : {});
  for (const [key, b] of Object.entries(students)) {
    const notes = mapOf(b.assets_temp.notes);
    const structurals = mapOf(b.assets_temp.structurals);
    const row = [`${key} ${b.user.name}`];
    let sheets = 0;
    let topics = 0;
    let open = 0;
    subjects.forEach((s, i) => {
      const list = b.assets_temp.mcqs[s];
      if (!list) { row.push('-'); return; }
      const ids = new Set(list.flatMap((q) => q.topic_arr.map((t) => t.id)));
      const have = (notes[s] ?? []).filter((n) => ids.has(n.id)).length;
      const n = (structurals[s] ?? []).length;
      row.push(`${have}/${ids.size} ${n}`);
      sheets += have;
      topics += ids.size;
      open += n;
      total.perSubject[i][0] += have;
      total.perSubject[i][1] += ids.size;
      total.perSubject[i][2] += n;
    });
    row.push(`${sheets}/${topics}`, String(open));
    total.sheets += sheets;
    total.topics += topics;
    total.structurals += open;
    rows.push(row);
  }
  rows.push(['Total', ...total.perSubject.map(([h, t, n]) => (t ? `${h}/${t} ${n}` : '-')), `${total.sheets}/${total.topics}`, String(total.structurals)]);
  const widths = head.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
  const fmt = (r) => r.map((c, i) => (i === 0 ? c.padEnd(widths[i]) : c.padStart(widths[i]))).join('  ');
  return [
    fmt(head), fmt(widths.map((w) => '-'.repeat(w))), ...rows.map(fmt),
    '',
    'Each subject: topics with a revision sheet/topics, then structural questions (a topic serving several classes counts in each).',
  ].join('\n');
}

/** Bytes of `text` compressed with Brotli at quality 11 and a 16 MiB window. */
export function brotliSize(text) {
  return zlib.brotliCompressSync(Buffer.from(text), {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_LGWIN]: 24,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: Buffer.byteLength(text),
    },
  }).length;
}

