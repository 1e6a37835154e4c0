// Revision sheets (revision/<class key>/<Subject>/<slug>.md): where they lie,
// their header, their sections, the markup they use, their pictures, the
// length of the sheet and its questions, then their place in every class
// their topic serves: one note record and the structural question records.

import { CLASS_KEYS } from '../shapes.mjs';
import { parseSheet, renderMarkdown } from '../sheet-format.mjs';
import { checkSheetHeader } from './sheet-header.mjs';
import { checkSheetSections } from './sheet-sections.mjs';
import { checkSheetMarkup } from './sheet-markup.mjs';
import { checkSheetImages } from './sheet-images.mjs';
import { checkSheetLength } from './sheet-length.mjs';
import { checkSheetQuestions } from './sheet-questions.mjs';
import { placeSheet } from './sheet-unique.mjs';

// The parts of a sheet rendered, each with the line its source starts on.
function renderParts(parsed) {
  const parts = [];
  if (parsed.fiche) parts.push({ kind: 'fiche', line: parsed.fiche.firstLine, ...renderMarkdown(parsed.fiche.source) });
  parsed.questions.forEach((x, i) => {
    parts.push({ kind: 'question', index: i, line: x.line, ...renderMarkdown(x.q, { inline: true }) });
    if (x.r !== null) parts.push({ kind: 'answer', index: i, line: x.rLine, ...renderMarkdown(x.r) });
  });
  return parts;
}

export function checkSheets(ctx) {
  const { errors, subjectByName } = ctx;
  for (const file of ctx.content.sheets ?? []) {
    const where = file.path;
    const parts = file.path.replace(/^revision\//, '').split('/');
    if (file.text === null || parts.length !== 3 || !parts[2].endsWith('.md')) {
      errors.push(`${where}: expected revision/<class key>/<Subject>/<topic file name>.md`);
      continue;
    }
    const [key, subject, fname] = parts;
    if (!CLASS_KEYS.includes(key)) { errors.push(`${where}: "${key}" is not a class key (f1 to f12)`); continue; }
    if (!subjectByName.has(subject)) { errors.push(`${where}: "${subject}" is not a subject of subjects.json`); continue; }

    const parsed = parseSheet(file.text, where);
    errors.push(...parsed.errors);
    const topic = checkSheetHeader(ctx, parsed.header, where, { key, subject, slug: fname.replace(/\.md$/, '') });
    checkSheetSections(ctx, parsed, where);
    const rendered = renderParts(parsed);
    checkSheetMarkup(ctx, rendered, where);
    checkSheetImages(ctx, parsed.header, rendered, where);
    checkSheetLength(ctx, rendered, where);
    checkSheetQuestions(ctx, parsed.questions, where);
    if (topic) placeSheet(ctx, { where, subject, topic, img: parsed.header.img ?? '', rendered });
  }
}
