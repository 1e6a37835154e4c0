// targets.json: the least number of questions of each class and subject.
// Checked against the counts only when enforced ("enforce": true, or the
// build's --require-targets), so that content can grow in steps.
// "enforce_sheets" does the same for revision sheets (validate/sheet-coverage.mjs).

import { isPlainObject } from '../shapes.mjs';

export function checkTargets(ctx) {
  const { errors, model, classByKey } = ctx;
  const targets = ctx.content.targets;
  if (targets === undefined) return;
  const where = 'targets.json';
  if (!isPlainObject(targets) || !isPlainObject(targets.targets) || typeof (targets.enforce ?? false) !== 'boolean'
    || typeof (targets.enforce_sheets ?? false) !== 'boolean') {
    errors.push(`${where}: expected {"enforce": true or false, "enforce_sheets": true or false, "targets": {<class key>: {<subject>: <count>}}}`);
    return;
  }
  for (const k of Object.keys(targets)) if (!['enforce', 'enforce_sheets', 'targets'].includes(k)) errors.push(`${where}: unknown field "${k}"`);
  for (const [key, map] of Object.entries(targets.targets)) {
    const c = classByKey.get(key);
    if (!c) { errors.push(`${where}: "${key}" is not a class key (f1 to f12)`); continue; }
    if (!isPlainObject(map)) { errors.push(`${where}: ${key}: expected {<subject>: <count>}`); continue; }
    for (const [subject, n] of Object.entries(map)) {
      if (!Array.isArray(c.mcq_subjects) || !c.mcq_subjects.includes(subject)) { errors.push(`${where}: ${key}: ${subject} is not in the class's mcq_subjects`); continue; }
      if (!Number.isInteger(n) || n <= 0) { errors.push(`${where}: ${key} ${subject}: the target must be a positive whole number`); continue; }
      (model.targets[key] ??= {})[subject] = n;
    }
  }
  if (ctx.options.requireTargets || targets.enforce === true) {
    for (const [key, map] of Object.entries(model.targets)) {
      for (const [subject, n] of Object.entries(map)) {
        const have = model.questions[key]?.[subject]?.length ?? 0;
        if (have < n) errors.push(`${where}: ${key} (${classByKey.get(key).name}) ${subject} has ${have} question${have === 1 ? '' : 's'}, below its target of ${n}`);
      }
    }
  }
}
