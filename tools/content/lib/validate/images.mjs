// Pictures: supported types and names, size, well-formed SVG; each becomes a data address.

import path from 'node:path';
import { IMAGE_TYPES, MAX_IMAGE_BYTES } from '../shapes.mjs';

function imageDataAddress(img) {
  const type = IMAGE_TYPES[path.extname(img.name).toLowerCase()];
  return `data:${type};base64,${img.bytes.toString('base64')}`;
}

export function checkImages(ctx) {
  const { errors, model } = ctx;
  for (const img of ctx.content.images ?? []) {
    const where = img.origin ? `${img.origin}: image ${img.name}` : `images/${img.name}`;
    if (model.images.has(img.name)) { errors.push(`${where}: an image with this name already exists`); continue; }
    const ext = path.extname(img.name).toLowerCase();
    if (!IMAGE_TYPES[ext]) { errors.push(`${where}: unsupported image type (use ${Object.keys(IMAGE_TYPES).join(', ')})`); continue; }
    if (!/^[A-Za-z0-9][A-Za-z0-9._-]*$/.test(img.name)) { errors.push(`${where}: image names use letters, digits, ".", "_" and "-" only`); continue; }
    if (img.bytes.length === 0) { errors.push(`${where}: image file is empty`); continue; }
    if (img.bytes.length > MAX_IMAGE_BYTES) errors.push(`${where}: image is ${img.bytes.length} bytes, more than ${MAX_IMAGE_BYTES}`);
    if (ext === '.svg') {
      const text = img.bytes.toString('utf8');
      if (!/<svg[\s>]/.test(text)) errors.push(`${where}: not an SVG document`);
      // A repeated attribute makes the document malformed XML, and the picture does not show.
      for (const tag of text.match(/<[A-Za-z][^<>]*>/g) ?? []) {
        const names = [...tag.matchAll(/\s([A-Za-z_:][-\w:.]*)\s*=/g)].map((m) => m[1]);
        const twice = names.find((n, i) => names.indexOf(n) !== i);
        if (twice) { errors.push(`${where}: attribute "${twice}" given twice in ${tag.slice(0, 40)}…`); break; }
      }
    }
    model.images.set(img.name, imageDataAddress(img));
  }
}
