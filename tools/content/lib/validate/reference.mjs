// reference/*.json: the lists every class shares, each record of its fixed shape, ids unique.

import { REFERENCE_ID_FIELD, REFERENCE_LISTS, REFERENCE_SHAPES, isText } from '../shapes.mjs';
import { checkShape } from './shape-check.mjs';

export function checkReference(ctx) {
  const { errors, model } = ctx;
  for (const list of REFERENCE_LISTS) {
    const items = ctx.content.reference?.[list];
    const where = `reference/${list}.json`;
    if (items === undefined) continue; // already reported as missing
    // Partners may be none at all: only real, verified partners are listed.
    if (!Array.isArray(items) || (items.length === 0 && list !== 'partners')) { errors.push(`${where}: expected a ${list === 'partners' ? '' : 'non-empty '}list`); continue; }
    const idField = REFERENCE_ID_FIELD[list];
    const seen = new Set();
    items.forEach((item, i) => {
      const w = `${where}: record ${i + 1}`;
      checkShape(item, REFERENCE_SHAPES[list], w, errors, model.images);
      if (idField && isText(item?.[idField])) {
        if (seen.has(item[idField])) errors.push(`${w}: ${idField} "${item[idField]}" used twice`);
        seen.add(item[idField]);
      }
    });
    model.reference[list] = items;
  }
}
