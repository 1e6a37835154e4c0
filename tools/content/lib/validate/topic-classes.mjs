// The classes a topic file serves: its folder's class, or its "classes:" line,
// which must hold that class; every class served must list the subject.

export function servedClasses(ctx, h, where, owner, subject) {
  const { errors, classByNumber } = ctx;
  let served = owner ? [owner._key] : [];
  if ('classes' in h) {
    const nums = h.classes.split(',').map((s) => s.trim());
    const bad = nums.filter((x) => !classByNumber.has(x));
    if (bad.length) errors.push(`${where}:${h.classesLine}: unknown class number ${bad.join(', ')} (classes are 1 to 12)`);
    else if (owner && !nums.includes(owner._key)) errors.push(`${where}:${h.classesLine}: classes must include ${owner._key}, the class of the folder`);
    else if (new Set(nums).size !== nums.length) errors.push(`${where}:${h.classesLine}: a class is listed twice`);
    else served = nums.sort((a, b) => a - b);
  }
  for (const num of served) {
    const c = classByNumber.get(num);
    if (c && Array.isArray(c.mcq_subjects) && !c.mcq_subjects.includes(subject)) {
      errors.push(`${where}: class ${c.key} (${c.name}) has no ${subject} in its mcq_subjects`);
    }
  }
  return served;
}
