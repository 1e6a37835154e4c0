// essays/<class>.json and videos/<class>.json: per subject, non-empty lists of records of fixed shape.

import { ESSAY_FIELDS, VIDEO_FIELDS, isPlainObject, isText } from '../shapes.mjs';
import { checkShape } from './shape-check.mjs';

export function checkEssaysAndVideos(ctx) {
  const { errors, model, classByKey, subjectByName } = ctx;
  for (const [kind, fields] of [['essays', ESSAY_FIELDS], ['videos', VIDEO_FIELDS]]) {
    for (const [key, map] of Object.entries(ctx.content[kind] ?? {})) {
      const where = `${kind}/${key}.json`;
      if (!classByKey.has(key)) { errors.push(`${where}: "${key}" is not a class key (f1 to f12)`); continue; }
      if (!isPlainObject(map)) { errors.push(`${where}: expected an object: subject name -> list of records`); continue; }
      for (const [subject, list] of Object.entries(map)) {
        if (!subjectByName.has(subject)) { errors.push(`${where}: "${subject}" is not a subject of subjects.json`); continue; }
        if (!Array.isArray(list) || list.length === 0) { errors.push(`${where}: ${subject} must hold a non-empty list`); continue; }
        list.forEach((rec, i) => {
          const w = `${where}: ${subject} record ${i + 1}`;
          checkShape(rec, Object.fromEntries(fields.map((f) => [f, f === 'img' ? 'image' : 'text'])), w, errors, model.images);
          if (kind === 'videos' && isText(rec?.link) && !/^[A-Za-z0-9_-]{11}$/.test(rec.link)) errors.push(`${w}: link must be an 11-character video id`);
          if (kind === 'essays' && isText(rec?.img)) ctx.usedImages.add(rec.img);
        });
      }
      model[kind][key] = map;
    }
  }
}
