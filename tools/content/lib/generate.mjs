// Generated topics: runs the generator modules of tools/content/generators/
// (see generators/README.md for the module shape) and turns their topics into
// topic files, figures and key checks in the shapes loadContent uses.
//
// Each topic is written out in the topic file format and read back by the
// same parser, so generated and hand-written questions meet the same rules.
// Question ids are the topic id followed by two digits unless given.

import { GENERATORS } from '../generators/index.mjs';
import { renderTopic } from './topic-format.mjs';

export { GENERATORS };

/** Runs the generators; returns { topics, images, errors } in the shapes loadContent uses. */
export function runGenerators(generators) {
  const topics = [];
  const images = [];
  const errors = [];
  for (const { name, module: m } of generators) {
    let list;
    try {
      list = m.topics();
      if (!Array.isArray(list)) throw new Error('topics() must return a list');
    } catch (err) {
      errors.push(`${name}: ${err.message}`);
      continue;
    }
    for (const t of list) {
      const { text, ids } = renderTopic(t);
      const checks = new Map();
      (t.questions ?? []).forEach((q, i) => {
        if (q.check !== undefined) checks.set(ids[i], q.check);
        if (q.figure) images.push({ name: q.figure.name, bytes: Buffer.from(q.figure.svg), origin: name });
      });
      topics.push({
        path: `questions/${t.class}/${m.subject}/${t.file}.txt`,
        text,
        origin: name,
        checks,
        solve: typeof m.solve === 'function' ? m.solve : null,
      });
    }
    if (typeof m.images === 'function') {
      for (const img of m.images()) images.push({ name: img.name, bytes: Buffer.from(img.svg), origin: name });
    }
  }
  return { topics, images, errors };
}

// The shipped generators are deterministic: run them once per process, on
// first use, and hand every caller its own copies.
let shippedRun = null;
export function shippedGenerated() {
  shippedRun ??= runGenerators(GENERATORS);
  return {
    topics: shippedRun.topics.map((t) => ({ ...t })),
    images: shippedRun.images.map((i) => ({ ...i })),
    errors: [...shippedRun.errors],
  };
}
