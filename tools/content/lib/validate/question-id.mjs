// Question ids: positive numbers written plainly, increasing through a file.
// `state.lastId` carries the previous id of the file.

export function checkQuestionId(ctx, q, w, state) {
  const idNum = Number(q.id);
  if (q.id !== String(idNum) || idNum <= 0) ctx.errors.push(`${w}: id must be a positive number without leading zeros`);
  if (idNum <= state.lastId) ctx.errors.push(`${w}: ids must increase through the file (previous ${state.lastId})`);
  state.lastId = Math.max(state.lastId, idNum);
}
