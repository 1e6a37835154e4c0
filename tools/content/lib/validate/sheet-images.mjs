// The pictures a sheet names (its card picture "img:" and its "![…](name)"
// figures) are among the images, named without a folder, each with a text
// that says what it shows.

import { walkTokens } from '../sheet-format.mjs';

export function checkSheetImages(ctx, header, rendered, where) {
  const { errors, model, usedImages } = ctx;
  const named = [];
  if (header.img) named.push({ name: header.img, line: header.imgLine, alt: 'card' });
  for (const part of rendered) {
    walkTokens(part.tokens, (t) => { if (t.type === 'image') named.push({ name: t.href, line: part.line, alt: t.text }); });
  }
  for (const { name, line, alt } of named) {
    if (!model.images.has(name)) {
      errors.push(`${where}:${line}: picture "${name}" is not in content/images${/[/:]/.test(name) ? ' (name a picture, not a path or an address)' : ''}`);
      continue;
    }
    if (!alt.trim()) errors.push(`${where}:${line}: picture "${name}" has no text in ![…] saying what it shows`);
    usedImages.add(name);
  }
}
