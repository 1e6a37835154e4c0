#!/usr/bin/env node
// Builds the content database script from content/.
//
//   node tools/content/build-db.mjs --out <path/to/db.js> [--content <content folder>] [--require-targets]
//        [--require-sheets] [--no-compressed-size]   (the last skips the slow Brotli figure)
//
// Checks every source first; on any error nothing is written, the errors are
// listed on stderr and the exit status is 1. On success it prints the number of
// questions per class and subject against the targets of content/targets.json,
// with the share explained, and the size of the written file, raw and
// Brotli-compressed. --require-targets (or "enforce": true in targets.json)
// makes a class subject below its target an error. Then it prints the revision
// sheets per class and subject against its topics, with the structural
// questions; --require-sheets (or "enforce_sheets": true in targets.json)
// makes a topic without a sheet an error.

import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { ContentError, countTable, sheetTable, writeDb } from './lib/index.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const usage = 'usage: node tools/content/build-db.mjs --out <path/to/db.js> [--content <content folder>] [--require-targets] [--require-sheets] [--no-compressed-size]';

function parseArgs(argv) {
  const opts = { content: path.resolve(here, '../../content'), out: null, outArg: null, requireTargets: false, requireSheets: false };
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    const value = argv[i + 1];
    if ((arg === '--out' || arg === '--content') && value !== undefined && !value.startsWith('--')) {
      opts[arg.slice(2)] = path.resolve(value);
      if (arg === '--out') opts.outArg = value;
      i++;
    } else if (arg === '--require-targets') {
      opts.requireTargets = true;
    } else if (arg === '--require-sheets') {
      opts.requireSheets = true;
    } else if (arg === '--no-compressed-size') {
      opts.compressedSize = false;
    } else if (arg === '--help' || arg === '-h') {
      console.log(usage);
      process.exit(0);
    } else {
      throw new Error(`unexpected argument "${arg}"`);
    }
  }
  if (!opts.out) throw new Error('--out is required');
  return opts;
}

let opts;
try {
  opts = parseArgs(process.argv.slice(2));
} catch (err) {
  console.error(`build-db: ${err.message}\n${usage}`);
  process.exit(2);
}

try {
  const { students, warnings, targets, bytes, brotliBytes } = writeDb(opts.content, opts.out,
    { requireTargets: opts.requireTargets, requireSheets: opts.requireSheets, compressedSize: opts.compressedSize });
  for (const w of warnings) console.warn(`warning: ${w}`);
  console.log(countTable(students, targets));
  console.log(`\n${sheetTable(students)}`);
  const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
  const compressed = brotliBytes === null ? '' : `, ${brotliBytes} bytes (${kib(brotliBytes)}) Brotli-compressed (quality 11, window 2^24)`;
  console.log(`\nWrote ${opts.outArg}: ${bytes} bytes (${kib(bytes)}) raw${compressed}`);
} catch (err) {
  if (err instanceof ContentError) {
    console.error(`build-db: ${err.message}`);
    console.error('build-db: nothing written');
    process.exit(1);
  }
  console.error(`build-db: ${err.stack ?? err}`);
  process.exit(1);
}
