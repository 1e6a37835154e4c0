// A picture no record uses is worth a warning: it only makes db.js larger.

export function warnUnusedImages(ctx) {
  for (const name of ctx.model.images.keys()) if (!ctx.usedImages.has(name)) ctx.warnings.push(`images/${name}: not used by any record`);
}
