// The shared context the validation rules read and fill in turn: the loaded
// content, the error and warning lists, the checked model that buildStudents
// turns into bundles, and the indexes one rule builds for the next.

import { isPlainObject, isText } from '../shapes.mjs';

export function createContext(content, options = {}) {
  return {
    content,
    options,
    errors: [...(content.loadErrors ?? [])],
    warnings: [],
    model: { profiles: [], subjects: [], questions: {}, notes: {}, structurals: {}, essays: {}, videos: {}, reference: {}, images: new Map(), targets: {} },
    usedImages: new Set(),
    subjectByName: new Map(), // name -> { index, record, lang }
    classByKey: new Map(),
    classByNumber: new Map(),
    // Per class and subject ("f1/SVT"): { topicNames: Map, ids: Map, texts: Map, questions: [] }
    buckets: new Map(),
    topicIds: new Map(), // subject -> Map(topic id -> file)
    // subject -> Map(topic id -> { id, name, served: class numbers, key: folder class, slug })
    topicInfo: new Map(),
    // Revision sheets placed per class and subject ("f3/PCT"): { notes: [], structurals: [] }
    sheetBuckets: new Map(),
    sheetOf: new Map(), // "<subject>/<topic id>" -> sheet file
  };
}

export function bucket(ctx, key, subject) {
  const id = `${key}/${subject}`;
  if (!ctx.buckets.has(id)) ctx.buckets.set(id, { topicNames: new Map(), ids: new Map(), texts: new Map(), questions: [] });
  return ctx.buckets.get(id);
}

export { normalise, squash } from '../text-keys.mjs';

export function findMarkers(text) {
  return [...text.matchAll(/_[A-Za-z0-9]+_/g)].map((m) => m[0]);
}

export { isText, isPlainObject };
