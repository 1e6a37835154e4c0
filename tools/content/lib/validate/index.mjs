// Validation of a whole loaded content set: each rule reads and fills the
// shared context in turn (pictures and subjects first, as later rules look
// them up).

import { createContext } from './context.mjs';
import { checkImages } from './images.mjs';
import { checkSubjects } from './subjects.mjs';
import { checkClasses } from './classes.mjs';
import { checkTopics } from './topics.mjs';
import { checkReadingPassages } from './reading-passages.mjs';
import { checkCoverage } from './coverage.mjs';
import { checkTargets } from './targets.mjs';
import { checkSheets } from './sheets.mjs';
import { checkSheetCoverage } from './sheet-coverage.mjs';
import { checkEssaysAndVideos } from './essays-videos.mjs';
import { checkReference } from './reference.mjs';
import { checkPartners } from './partners.mjs';
import { warnUnusedImages } from './unused-images.mjs';

const RULES = [
  checkImages, checkSubjects, checkClasses, checkTopics, checkReadingPassages, checkCoverage, checkTargets,
  checkSheets, checkSheetCoverage, checkEssaysAndVideos, checkReference, checkPartners, warnUnusedImages,
];

/**
 * Checks a loaded content set. Returns { errors, warnings, model }; `model`
 * holds the checked, normalised data that buildStudents turns into bundles
 * and is only meaningful when `errors` is empty.
 */
export function validateContent(content, options = {}) {
  const ctx = createContext(content, options);
  for (const rule of RULES) rule(ctx);
  return { errors: ctx.errors, warnings: ctx.warnings, model: ctx.model };
}
