// A generated question that carries a `check` has its key recomputed by the
// generator's solve(), by a road of its own; the two must agree.

import { squash } from './context.mjs';

export function checkQuestionKey(ctx, q, w, file) {
  if (!file.checks?.has(q.id)) return;
  let expected;
  try {
    expected = file.solve ? String(file.solve(file.checks.get(q.id))) : undefined;
  } catch (err) {
    expected = `(check failed: ${err.message})`;
  }
  if (expected === undefined) ctx.errors.push(`${w}: carries a check but its generator has no solve()`);
  else if (squash(expected) !== squash(q.answers.a ?? '')) ctx.errors.push(`${w}: choice a is "${q.answers.a}" but the independent check gives "${expected}"`);
}
