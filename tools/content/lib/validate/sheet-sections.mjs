// A sheet has two sections, "## Fiche" then "## Questions", and no other
// level-2 heading.

export function checkSheetSections(ctx, parsed, where) {
  const { errors } = ctx;
  const titles = parsed.sections.map((s) => s.title);
  parsed.sections.forEach((s, i) => {
    if (s.title !== 'Fiche' && s.title !== 'Questions') errors.push(`${where}:${s.line}: unexpected section "## ${s.title}" (a sheet has "## Fiche" then "## Questions")`);
    else if (titles.indexOf(s.title) !== i) errors.push(`${where}:${s.line}: section "## ${s.title}" given twice`);
  });
  if (!titles.includes('Fiche')) errors.push(`${where}: missing section "## Fiche"`);
  if (!titles.includes('Questions')) errors.push(`${where}: missing section "## Questions"`);
  else if (titles.includes('Fiche') && titles.indexOf('Questions') < titles.indexOf('Fiche')) {
    errors.push(`${where}: "## Fiche" must come before "## Questions"`);
  }
}
