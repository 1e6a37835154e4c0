// Checks one record against a field shape of lib/shapes.mjs.

import { INSTITUTION_FIELDS, isNonEmptyText, isPlainObject, isText } from '../shapes.mjs';

export function checkShape(obj, shape, where, errors, images) {
  if (!isPlainObject(obj)) { errors.push(`${where}: expected an object`); return; }
  const fields = Object.keys(shape);
  for (const k of Object.keys(obj)) if (!fields.includes(k)) errors.push(`${where}: unknown field "${k}"`);
  for (const [k, type] of Object.entries(shape)) {
    const v = obj[k];
    if (!(k in obj)) { errors.push(`${where}: missing field "${k}"`); continue; }
    switch (type) {
      case 'text':
        if (!isText(v)) errors.push(`${where}: field "${k}" must be text`);
        break;
      case 'text|null':
        if (v !== null && !isText(v)) errors.push(`${where}: field "${k}" must be text or null`);
        break;
      case 'json-list': {
        let parsed;
        try { parsed = JSON.parse(v); } catch { parsed = undefined; }
        if (!isText(v) || !Array.isArray(parsed) || !parsed.every(isText)) {
          errors.push(`${where}: field "${k}" must be text holding a JSON list of texts`);
        }
        break;
      }
      case 'image':
        if (!isNonEmptyText(v)) errors.push(`${where}: field "${k}" must name an image`);
        else if (!images.has(v)) errors.push(`${where}: image "${v}" is not in content/images`);
        break;
      case 'institutions':
        if (!Array.isArray(v) || v.length === 0) { errors.push(`${where}: field "${k}" must be a non-empty list`); break; }
        v.forEach((inst, i) => {
          if (isNonEmptyText(inst)) return;
          if (!isPlainObject(inst)) { errors.push(`${where}: institution ${i + 1} must be text or an object`); return; }
          for (const f of Object.keys(inst)) if (!INSTITUTION_FIELDS.includes(f)) errors.push(`${where}: institution ${i + 1} has unknown field "${f}"`);
          for (const f of INSTITUTION_FIELDS) if (!isText(inst[f])) errors.push(`${where}: institution ${i + 1} field "${f}" must be text`);
        });
        break;
      default:
        throw new Error(`unknown shape type ${type}`);
    }
  }
}
