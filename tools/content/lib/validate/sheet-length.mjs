// The sheet itself ("## Fiche") holds 300 to 700 words: enough to revise
// the topic from, short enough to read in a few minutes.

import { visibleText, wordCount } from '../sheet-format.mjs';
import { SHEET_WORDS } from '../shapes.mjs';

export function checkSheetLength(ctx, rendered, where) {
  const fiche = rendered.find((p) => p.kind === 'fiche');
  if (!fiche) return;
  const n = wordCount(visibleText(fiche.html));
  if (n < SHEET_WORDS.min || n > SHEET_WORDS.max) {
    ctx.errors.push(`${where}:${fiche.line - 1}: the sheet has ${n} word${n === 1 ? '' : 's'}; it needs ${SHEET_WORDS.min} to ${SHEET_WORDS.max}`);
  }
}
