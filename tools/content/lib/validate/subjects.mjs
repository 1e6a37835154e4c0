// subjects.json: the subject records, their ids, names, server table names and question language.

import {
  DEFAULT_SUBJECT_LANG, QUESTION_LANGS, SUBJECT_FIELDS, SUBJECT_LANGS, SUBJECT_TABLE_KINDS, isPlainObject, isText,
} from '../shapes.mjs';

export function checkSubjects(ctx) {
  const { errors, model, subjectByName } = ctx;
  const subjects = ctx.content.subjects;
  if (!Array.isArray(subjects)) {
    if (subjects !== undefined) errors.push('subjects.json: expected a list of subjects');
    return;
  }
  const seenIds = new Set();
  subjects.forEach((entry, i) => {
    const where = `subjects.json: subject ${i + 1}`;
    if (!isPlainObject(entry) || !isPlainObject(entry.record)) { errors.push(`${where}: expected {"lang", "record"}`); return; }
    for (const k of Object.keys(entry)) if (!['lang', 'record'].includes(k)) errors.push(`${where}: unknown field "${k}"`);
    const r = entry.record;
    const name = isText(r.name) ? r.name : `#${i + 1}`;
    const w = `subjects.json: subject "${name}"`;
    if (!QUESTION_LANGS.includes(entry.lang)) errors.push(`${w}: lang must be one of ${QUESTION_LANGS.join(', ')}`);
    else if (isText(r.name) && entry.lang !== (SUBJECT_LANGS[r.name] ?? DEFAULT_SUBJECT_LANG)) {
      errors.push(`${w}: lang must be "${SUBJECT_LANGS[r.name] ?? DEFAULT_SUBJECT_LANG}" for ${r.name}, found "${entry.lang}"`);
    }
    for (const k of Object.keys(r)) if (!SUBJECT_FIELDS.includes(k)) errors.push(`${w}: unknown field "${k}"`);
    for (const k of SUBJECT_FIELDS) {
      if (!(k in r)) { errors.push(`${w}: missing field "${k}"`); continue; }
      if (k === 'admin_email') { if (r[k] !== null) errors.push(`${w}: admin_email must be null`); continue; }
      if (!isText(r[k])) errors.push(`${w}: field "${k}" must be text`);
    }
    if (!/^\d+$/.test(r.id ?? '')) errors.push(`${w}: id must be a number written as text`);
    if (seenIds.has(r.id)) errors.push(`${w}: id "${r.id}" used twice`);
    seenIds.add(r.id);
    if (r.subject_id !== r.id) errors.push(`${w}: subject_id must equal id`);
    if (r.subject_name !== r.name) errors.push(`${w}: subject_name must equal name`);
    if (!/^[A-Z][A-Za-z]*$/.test(r.name ?? '')) errors.push(`${w}: name must be one word of letters (it names folders and routes)`);
    const word = /^z_(.+)_topics_tbl$/.exec(r.subject_topics ?? '')?.[1];
    for (const [field, kind] of Object.entries(SUBJECT_TABLE_KINDS)) {
      if (word === undefined || r[field] !== `z_${word}_${kind}_tbl`) {
        errors.push(`${w}: ${field} must be "z_<subject word>_${kind}_tbl" with the same word as subject_topics`);
      }
    }
    if (!/^\d{9}$/.test(r.admin_contact ?? '')) errors.push(`${w}: admin_contact must be a nine-digit number`);
    if (subjectByName.has(r.name)) errors.push(`${w}: name used twice`);
    subjectByName.set(r.name, { index: i, record: r, lang: entry.lang });
    model.subjects.push(Object.fromEntries(SUBJECT_FIELDS.map((k) => [k, r[k]])));
  });
}
