// Content pipeline: reads the human-readable sources under content/ and the
// generators under tools/content/generators/, checks them and turns them into
// the content database script assets/js/db.js, which defines the global
// `students` (twelve class bundles, "f1" to "f12").
//
//   shapes.mjs        fixed shapes of the bundle and the reference lists
//   topic-format.mjs  the topic file format (parse and render)
//   sheet-format.mjs  the revision sheet format (parse, Markdown to HTML)
//   load.mjs          a content folder read into one object
//   generate.mjs      the generators run into topic files and figures
//   validate/         one file per rule over a shared context
//   build.mjs         bundles, the db.js text and its atomic write
//   report.mjs        the count and sheet tables and the compressed size
//
// Importing does no work: the generators run on the first loadContent.
// Everything is pure apart from loadContent (reads a content folder) and
// writeDb (writes the script); the command line lives in ../build-db.mjs.

export {
  CLASS_KEYS, PROFILE_FIELDS, SUBJECT_FIELDS, QUESTION_LANGS, SUBJECT_LANGS, MIN_TOPIC_QUESTIONS, MARKERS, REFERENCE_LISTS,
} from './shapes.mjs';
export { parseTopicFile, renderTopic } from './topic-format.mjs';
export { parseSheet, renderMarkdown } from './sheet-format.mjs';
export { loadContent } from './load.mjs';
export { GENERATORS, runGenerators } from './generate.mjs';
export { validateContent } from './validate/index.mjs';
export { ContentError, buildStudents, renderDbJs, writeDb } from './build.mjs';
export { brotliSize, countTable, sheetTable } from './report.mjs';
