// The partners a class names are in reference/partners.json; their pictures count as used.

export function checkPartners(ctx) {
  const { errors, model } = ctx;
  const partnerIds = new Set((model.reference.partners ?? []).map((p) => p?.id));
  for (const { key, partners } of model.profiles) {
    for (const id of Array.isArray(partners) ? partners : []) {
      if (!partnerIds.has(id)) errors.push(`classes.json: class ${key}: partner "${id}" is not in reference/partners.json`);
      else ctx.usedImages.add(model.reference.partners.find((p) => p.id === id).img);
    }
  }
}
