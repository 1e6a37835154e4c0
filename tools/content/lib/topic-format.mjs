// The topic file format: parsed for hand-written files under
// content/questions/, written for generated topics, so both meet the same rules.

const oneLine = (s) => String(s).replace(/\s*\n\s*/g, ' ');

/** Writes a generated topic in the topic file format. */
export function renderTopic(t) {
  const lines = [];
  if (t.category !== undefined) lines.push(`category: ${t.category}`);
  else lines.push(`id: ${t.id}`, `topic: ${t.topic}`);
  if (t.classes) lines.push(`classes: ${t.classes.join(', ')}`);
  const ids = [];
  (t.questions ?? []).forEach((q, i) => {
    const id = q.id ?? (t.category !== undefined ? i + 1 : Number(t.id) * 100 + i + 1);
    ids.push(String(id));
    const ans = Array.isArray(q.answers) ? Object.fromEntries(q.answers.map((x, j) => ['abcd'[j], x])) : q.answers;
    lines.push('', `${id}. ${oneLine(q.question)}`);
    for (const l of ['a', 'b', 'c', 'd']) if (ans[l] !== undefined && ans[l] !== null) lines.push(`${l}) ${oneLine(ans[l])}`);
    if (q.explanation) lines.push(`> ${oneLine(q.explanation)}`);
    const img = q.figure ? q.figure.name : q.img;
    if (img) lines.push(`img: ${img}`);
  });
  return { text: `${lines.join('\n')}\n`, ids };
}

/**
 * Parses one topic file. Format (lines starting with "#" are comments):
 *
 *   id: 101
 *   topic: Theme: Sub-topic
 *   classes: 7, 8, 9            (optional; defaults to the class of the folder)
 *
 *   10101. Question text (HTML allowed)
 *   a) right answer
 *   b) wrong answer
 *   c) wrong answer             (optional)
 *   d) wrong answer             (optional, needs c)
 *   > explanation               (optional)
 *   img: picture.svg            (optional)
 *
 * A category file has `category: <name>` instead of `id` and `topic`.
 * Returns { header, questions, errors } with line-numbered messages.
 */
export function parseTopicFile(text, where = 'topic file') {
  const errors = [];
  const err = (line, msg) => errors.push(`${where}:${line}: ${msg}`);
  const header = {};
  const questions = [];
  const lines = text.replace(/^\uFEFF/, '').split(/\r?\n/);
  let inHeader = true;
  let q = null;

  const close = () => {
    if (q) questions.push(q);
    q = null;
  };

  lines.forEach((raw, i) => {
    const n = i + 1;
    const line = raw.replace(/\s+$/, '');
    if (line.startsWith('#')) return;
    if (line === '') {
      if (inHeader && Object.keys(header).length) inHeader = false;
      close();
      return;
    }
    if (inHeader) {
      const m = /^(id|topic|classes|category):\s*(.*)$/.exec(line);
      if (!m) { err(n, `unexpected header line "${line}" (expected id:, topic:, classes: or category:)`); return; }
      if (m[1] in header) { err(n, `header "${m[1]}" given twice`); return; }
      header[m[1]] = m[2];
      header[`${m[1]}Line`] = n;
      return;
    }
    let m;
    if ((m = /^(\d+)\.\s+(\S.*)$/.exec(line))) {
      if (q) err(n, `question ${m[1]} starts without a blank line after question ${q.id}`);
      close();
      q = { id: m[1], line: n, question: m[2], answers: {}, explanation: null, img: null, order: [] };
      return;
    }
    if (!q) { err(n, `line outside a question: "${line}"`); return; }
    if ((m = /^([a-d])\)\s*(.*)$/.exec(line))) {
      if (m[1] in q.answers) { err(n, `choice ${m[1]} given twice in question ${q.id}`); return; }
      q.answers[m[1]] = m[2];
      q.order.push(m[1]);
      return;
    }
    if ((m = /^>\s*(.*)$/.exec(line))) {
      if (q.explanation !== null) { err(n, `explanation given twice in question ${q.id}`); return; }
      q.explanation = m[1];
      return;
    }
    if ((m = /^img:\s*(.*)$/.exec(line))) {
      if (q.img !== null) { err(n, `img given twice in question ${q.id}`); return; }
      q.img = m[1];
      return;
    }
    err(n, `unexpected line in question ${q.id}: "${line}" (expected "a) ", "b) ", "c) ", "d) ", "> " or "img: ")`);
  });
  close();
  return { header, questions, errors };
}
