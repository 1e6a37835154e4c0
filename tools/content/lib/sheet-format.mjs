// The revision sheet format (content/revision/<class key>/<Subject>/<slug>.md):
// a header, then "## Fiche" (the sheet, a small Markdown subset) and
// "## Questions" (open questions, each "Q:" with its model answer "R:").
//
//   topic-id: 41
//   topic: Géométrie: Le théorème de Thalès
//   img: thales.svg              (optional)
//
//   ## Fiche
//   ### L'essentiel
//   …
//   ## Questions
//
//   Q: Définis …
//   R: …
//
// parseSheet splits a file into its parts with line numbers; renderMarkdown
// turns a part into HTML and hands back the Markdown tokens, which the
// validator's sheet rules read. Raw HTML in a source is never passed through:
// it is written out as text, and the markup rule refuses it.

import { Marked } from 'marked';

const escapeHtml = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

const markdown = new Marked({ gfm: true, breaks: false, async: false }).use({
  renderer: {
    // Raw HTML is shown as the text it is, never as markup.
    html({ text }) {
      return escapeHtml(text);
    },
    // A picture is named, not addressed: the page looks the name up among the
    // class's images, as it does for a question's picture.
    image({ href, text }) {
      return `<img class="sheet-figure" data-img="${escapeHtml(href)}" alt="${escapeHtml(text)}">`;
    },
    // Links are refused by the markup rule; their text is all that would show.
    link({ tokens }) {
      return this.parser.parseInline(tokens);
    },
  },
});

/**
 * A Markdown part rendered to HTML. A table is wrapped in a block that
 * scrolls sideways, so that a wide one stays inside a narrow window.
 * With `inline`, a part that is one paragraph is rendered without it.
 * Returns { html, tokens }.
 */
export function renderMarkdown(source, { inline = false } = {}) {
  const tokens = markdown.lexer(source);
  const blocks = tokens.filter((t) => t.type !== 'space');
  let html;
  if (inline && blocks.length === 1 && blocks[0].type === 'paragraph') html = markdown.Parser.parseInline(blocks[0].tokens, markdown.defaults);
  else html = markdown.parser(tokens);
  html = html.replace(/<table>/g, '<div class="sheet-table"><table>').replace(/<\/table>/g, '</table></div>')
    .replace(/>\n+</g, '><').trim();
  return { html, tokens };
}

/** Calls fn(token, topLevelIndex) for every token, nested ones included. */
export function walkTokens(tokens, fn) {
  tokens.forEach((top, i) => markdown.walkTokens([top], (t) => fn(t, i)));
}

/** The text of rendered HTML as a reader sees it: tags dropped, entities decoded. */
export function visibleText(html) {
  return String(html)
    .replace(/<[^>]*>/g, ' ')
    .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&#39;/g, "'").replace(/&amp;/g, '&')
    .replace(/\s+/g, ' ')
    .trim();
}

/** Words of a text: runs that hold a letter or a digit. */
export function wordCount(text) {
  return String(text).split(/\s+/).filter((w) => /[\p{L}\p{N}]/u.test(w)).length;
}

const HEADER_KEYS = ['topic-id', 'topic', 'img'];

/**
 * Splits a sheet into { header, fiche, questions, stray, errors }:
 * - header: { 'topic-id', topic, img } with `<key>Line` line numbers;
 * - fiche: { source, line } (line of the "## Fiche" heading), or null;
 * - questions: [{ q, r, line, rLine }] in file order (r null when missing);
 * - sections: the level-2 headings in order, [{ title, line }];
 * - errors: line-numbered problems of the layout.
 */
export function parseSheet(text, where = 'sheet') {
  const errors = [];
  const err = (line, msg) => errors.push(`${where}:${line}: ${msg}`);
  const lines = String(text).replace(/^\uFEFF/, '').split('\n');
  const header = {};
  const sections = [];
  let fiche = null;
  const questions = [];

  let i = 0;
  for (; i < lines.length; i++) {
    const line = lines[i].replace(/\s+$/, '');
    if (line === '') { if (Object.keys(header).length) break; continue; }
    const m = /^([a-z-]+):\s*(.*)$/.exec(line);
    if (!m || !HEADER_KEYS.includes(m[1])) {
      if (line.startsWith('#')) break;
      err(i + 1, `unexpected header line "${line}" (expected topic-id:, topic: or img:)`);
      continue;
    }
    if (m[1] in header) { err(i + 1, `header "${m[1]}" given twice`); continue; }
    header[m[1]] = m[2];
    header[`${m[1]}Line`] = i + 1;
  }

  // The body: level-2 sections.
  let current = null;
  const body = [];
  for (; i < lines.length; i++) {
    const raw = lines[i].replace(/\r$/, '');
    const h = /^(#{1,2})\s+(.*?)\s*#*\s*$/.exec(raw);
    if (h) {
      if (h[1] === '#') { err(i + 1, `a level-1 heading ("# ${h[2]}") has no place in a sheet; sections are "## Fiche" and "## Questions"`); continue; }
      current = { title: h[2], line: i + 1, lines: [] };
      sections.push(current);
      body.push(current);
      continue;
    }
    if (!current) {
      if (raw.trim() !== '') err(i + 1, `text before "## Fiche": "${raw.trim()}"`);
      continue;
    }
    current.lines.push({ n: i + 1, text: raw });
  }

  const ficheSection = body.find((s) => s.title === 'Fiche');
  if (ficheSection) {
    fiche = { source: ficheSection.lines.map((l) => l.text).join('\n'), line: ficheSection.line, firstLine: ficheSection.line + 1 };
  }
  const qSection = body.find((s) => s.title === 'Questions');
  if (qSection) {
    let q = null;
    let part = null;
    for (const { n, text: l } of qSection.lines) {
      const m = /^([QR]):\s?(.*)$/.exec(l);
      if (m && m[1] === 'Q') {
        q = { q: [m[2]], r: null, line: n, rLine: null };
        questions.push(q);
        part = 'q';
        continue;
      }
      if (m && m[1] === 'R') {
        if (!q) { err(n, '"R:" before any "Q:"'); continue; }
        if (q.r !== null) { err(n, `a second "R:" for the question of line ${q.line}`); continue; }
        q.r = [m[2]];
        q.rLine = n;
        part = 'r';
        continue;
      }
      if (!q) {
        if (l.trim() !== '') err(n, `text before the first "Q:": "${l.trim()}"`);
        continue;
      }
      q[part].push(l);
    }
    for (const x of questions) {
      x.q = x.q.join('\n').trim();
      x.r = x.r === null ? null : x.r.join('\n').trim();
    }
  }
  return { header, fiche, questions, sections, errors };
}
