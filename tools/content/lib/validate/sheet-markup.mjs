// The markup a sheet may use: "###" and "####" headings (none in questions
// and answers), paragraphs, "-" and "1." lists, pipe tables, bold, italic,
// quote blocks, pictures and inline code (`=SOMME($A$1:A5)`, `SELECT *`,
// a path: what is typed at a keyboard, as typed). No raw HTML, no link, no
// code block, no rule, no TeX: formulas are written in plain text with
// Unicode, so that they read aloud.
// After rendering, only the tags and attributes the note and structural
// pages lay out well remain.

import { visibleText, walkTokens } from '../sheet-format.mjs';

const REFUSED = {
  html: 'raw HTML',
  link: 'a link',
  code: 'a code block',
  hr: 'a horizontal rule',
  del: 'strikethrough',
  def: 'a link definition',
  checkbox: 'a check box',
  escape: 'a backslash escape',
};

// Tags and the attributes each may carry once rendered.
const ALLOWED_TAGS = {
  h3: [], h4: [], p: [], ul: [], ol: ['start'], li: [], blockquote: [], strong: [], em: [], br: [],
  div: ['class'], table: [], thead: [], tbody: [], tr: [], th: ['align'], td: ['align'],
  img: ['class', 'data-img', 'alt'], code: [],
};

// Leftovers of TeX or of Markdown that did not parse.
const TEX = /[$\\^_]/;

const lineOf = (part, tokens, index) => part.line + tokens.slice(0, index).reduce((n, t) => n + (t.raw.match(/\n/g) ?? []).length, 0);

export function checkSheetMarkup(ctx, rendered, where) {
  const { errors } = ctx;
  for (const part of rendered) {
    const label = part.kind === 'fiche' ? 'the sheet' : part.kind === 'question' ? 'the question' : 'the answer';
    const seen = new Set();
    const say = (line, msg) => {
      const text = `${where}:${line}: ${msg}`;
      if (!seen.has(text)) errors.push(text);
      seen.add(text);
    };
    walkTokens(part.tokens, (t, i) => {
      const line = lineOf(part, part.tokens, i);
      if (REFUSED[t.type]) say(line, `${label} uses ${REFUSED[t.type]} ("${t.raw.trim().slice(0, 40)}"), which a sheet may not hold`);
      else if (t.type === 'heading' && (part.kind !== 'fiche' || (t.depth !== 3 && t.depth !== 4))) {
        say(line, `${label} has a level-${t.depth} heading; the sheet uses "###" and "####" only, questions and answers none`);
      } else if (t.type === 'paragraph' && /^\s*\|/.test(t.raw)) {
        say(line, `${label} has a table that does not parse: the line under the header row must be |---|---| with as many cells`);
      }
    });
    part.tokens.forEach((t, i) => {
      if (t.type === 'space') return;
      // Pictures and inline code may hold what a formula may not.
      const source = t.raw.replace(/!\[[^\]]*\]\([^)]*\)/g, '').replace(/(`+)[^`]*?\1/g, '');
      const m = TEX.exec(source);
      if (m) say(lineOf(part, part.tokens, i), `${label} holds "${m[0]}": write formulas in plain text with Unicode (× ÷ ² √ ≤ →), no TeX`);
    });
    const text = visibleText(part.html.replace(/<code>[\s\S]*?<\/code>/g, ''));
    if (text.includes('*')) say(part.line, `${label} shows a "*" once rendered: bold and italic must open and close, and × is the multiplication sign`);
    for (const m of part.html.matchAll(/<\/?([a-zA-Z0-9]+)([^>]*)>/g)) {
      const tag = m[1].toLowerCase();
      const attrs = [...m[2].matchAll(/([a-zA-Z-]+)=/g)].map((a) => a[1]);
      if (!(tag in ALLOWED_TAGS)) say(part.line, `${label} renders a <${tag}> element, which the note pages do not lay out`);
      else if (attrs.some((a) => !ALLOWED_TAGS[tag].includes(a))) say(part.line, `${label} renders <${tag}${m[2]}>, an attribute the note pages do not use`);
    }
  }
}
