// When two texts count as the same. Shared by the validator and by the
// generators' kit (generators/kit/choices.mjs), so that a generator never
// writes a choice list the validator would refuse, nor drops one it would accept.

// Choices: markup and runs of blanks do not count; letter case does
// ("n = m / M" is not "n = M / m").
export const squash = (s) => String(s).replace(/<[^>]*>/g, ' ').replace(/\s+/g, ' ').trim();
// Question texts also ignore letter case.
export const normalise = (s) => squash(s).toLowerCase();
