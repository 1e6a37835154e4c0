// A question's picture exists among the images.

export function checkQuestionImage(ctx, q, w) {
  if (q.img === null) return;
  if (!ctx.model.images.has(q.img)) ctx.errors.push(`${w}: image "${q.img}" is not in content/images`);
  ctx.usedImages.add(q.img);
}
