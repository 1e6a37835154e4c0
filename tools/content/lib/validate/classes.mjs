// classes.json: the shared learner profile and the twelve classes with their subjects and partners.

import {
  CLASS_KEYS, PER_CLASS_PROFILE_FIELDS, PROFILE_FIELDS, PUB_LIST_SIZES, isNonEmptyText, isPlainObject, isText,
} from '../shapes.mjs';

function checkSharedProfile(shared, errors) {
  for (const k of Object.keys(shared)) {
    if (PER_CLASS_PROFILE_FIELDS.includes(k)) errors.push(`classes.json: profile: "${k}" differs per class and belongs in each class entry`);
    else if (!PROFILE_FIELDS.includes(k)) errors.push(`classes.json: profile: unknown field "${k}"`);
  }
  for (const k of PROFILE_FIELDS) {
    if (PER_CLASS_PROFILE_FIELDS.includes(k)) continue;
    if (!(k in shared)) errors.push(`classes.json: profile: missing field "${k}"`);
    else if (!isText(shared[k])) errors.push(`classes.json: profile: field "${k}" must be text`);
  }
  if (isText(shared.subjects)) {
    let ids;
    try { ids = JSON.parse(shared.subjects); } catch { ids = undefined; }
    if (!Array.isArray(ids) || !ids.every((x) => isText(x) && /^\d+$/.test(x))) {
      errors.push('classes.json: profile: subjects must be text holding a JSON list of subject ids written as strings');
    }
  }
  for (const [k, size] of Object.entries(PUB_LIST_SIZES)) {
    if (!isText(shared[k])) continue;
    const parts = shared[k].split(', ');
    if (parts.length !== size || parts.some((p) => p.trim() === '' || p.includes(','))) {
      errors.push(`classes.json: profile: ${k} must hold ${size} name${size > 1 ? 's separated by ", "' : ''}`);
    }
  }
  if (isText(shared.contact) && !/^\d{9}$/.test(shared.contact)) errors.push('classes.json: profile: contact must be a nine-digit number');
  if (isText(shared.zip) && !/^\+\d+$/.test(shared.zip)) errors.push('classes.json: profile: zip must be "+" and digits');
  for (const k of ['max', 'class_memo', 'gender', 'system', 'start', 'digits']) {
    if (isText(shared[k]) && !/^\d+$/.test(shared[k])) errors.push(`classes.json: profile: ${k} must be a number written as text`);
  }
}

export function checkClasses(ctx) {
  const { errors, model, subjectByName, classByKey, classByNumber } = ctx;
  const classes = ctx.content.classes;
  if (classes === undefined) return;
  if (!isPlainObject(classes) || !isPlainObject(classes.profile) || !Array.isArray(classes.classes)) {
    errors.push('classes.json: expected {"profile": {...}, "classes": [...]}');
    return;
  }
  const shared = classes.profile;
  checkSharedProfile(shared, errors);
  const subjectOrder = [...subjectByName.keys()];

  if (classes.classes.length !== CLASS_KEYS.length) errors.push(`classes.json: expected ${CLASS_KEYS.length} classes, found ${classes.classes.length}`);
  classes.classes.forEach((c, i) => {
    const expectedKey = CLASS_KEYS[i];
    const where = `classes.json: class ${i + 1}`;
    if (!isPlainObject(c)) { errors.push(`${where}: expected an object`); return; }
    for (const k of Object.keys(c)) if (!['key', '_key', 'name', 'mcq_subjects', 'partners'].includes(k)) errors.push(`${where}: unknown field "${k}"`);
    if (c.key !== expectedKey) errors.push(`${where}: key must be "${expectedKey}" (classes are listed f1 to f12 in order)`);
    if (c._key !== String(i + 1)) errors.push(`${where}: _key must be "${i + 1}"`);
    if (!isNonEmptyText(c.name)) errors.push(`${where}: name must be text`);
    if (!Array.isArray(c.mcq_subjects) || c.mcq_subjects.length === 0) {
      errors.push(`${where}: mcq_subjects must list the subjects that have questions`);
    } else {
      let last = -1;
      for (const s of c.mcq_subjects) {
        const subj = subjectByName.get(s);
        if (!subj) { errors.push(`${where}: mcq_subjects names unknown subject "${s}"`); continue; }
        if (subj.index <= last) errors.push(`${where}: mcq_subjects must follow the subject order ${subjectOrder.join(', ')}`);
        last = subj.index;
      }
    }
    if (!Array.isArray(c.partners) || !c.partners.every(isText)) errors.push(`${where}: partners must be a list of partner ids`);
    classByKey.set(c.key, c);
    classByNumber.set(c._key, c);
    const profile = {};
    for (const k of PROFILE_FIELDS) {
      if (k === '_key' || k === 'class') profile[k] = c._key;
      else if (k === 'name') profile[k] = c.name;
      else profile[k] = shared[k];
    }
    model.profiles.push({ key: c.key, profile, partners: c.partners ?? [] });
  });
  const names = classes.classes.map((c) => c?.name);
  names.forEach((nm, i) => { if (names.indexOf(nm) !== i) errors.push(`classes.json: class name "${nm}" used twice`); });
}
