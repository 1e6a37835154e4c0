#!/usr/bin/env node
// Assembles the served tree of the front-end:
//   src/**                     the application's own pages, styles, images, sounds
//   frontend/functions/*.js    joined, in file-name order, into assets/js/functions.js
//   content/ (via tools/content/build-db.mjs)   assets/js/db.js
//   node_modules/...           the pinned libraries, under their served names
//   license.txt                third-party notices of the bundled libraries
// Files are written only when their bytes change, and files that no longer
// belong to the tree are removed, so the bundler sees exactly this tree.
//
// usage: node tools/assemble.mjs --out DIR [--server-host H] [--server-scheme http|https] [--contact-email E] [--report-email E]
//                                [--db-js FILE]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const outIndex = process.argv.indexOf('--out');
if (outIndex < 0 || !process.argv[outIndex + 1]) {
  console.error('usage: node tools/assemble.mjs --out DIR');
  process.exit(2);
}
const out = path.resolve(process.argv[outIndex + 1]);
const option = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
};
// Build settings written into the application script.
const SETTINGS = {
  // The account server's host name: a single-label machine name on the school's network.
  '@PEXO_SERVER_HOST@': [option('--server-host', 'pexo-server'), /^[A-Za-z0-9.-]+(:[0-9]+)?$/],
  // How it is reached: https when the server has a certificate (--tls-cert).
  '@PEXO_SERVER_SCHEME@': [option('--server-scheme', 'http'), /^https?$/],
  // The maker's contact address (the contacts button's e-mail link).
  '@PEXO_CONTACT_EMAIL@': [option('--contact-email', 'contact@pexo-zizurez.example'), /^[^\s"'<>\\]+@[^\s"'<>\\]+$/],
  // Where learners report a faulty question.
  '@PEXO_REPORT_EMAIL@': [option('--report-email', 'questions@pexo-zizurez.example'), /^[^\s"'<>\\]+@[^\s"'<>\\]+$/],
};
for (const [name, [value, pattern]] of Object.entries(SETTINGS)) {
  if (!pattern.test(value)) {
    console.error(`assemble: bad value for ${name}: ${value}`);
    process.exit(2);
  }
}
const nm = (p) => path.join(root, 'node_modules', p);

// Served name -> library file. The versions are pinned in package.json.
export const LIBRARIES = {
  'assets/js/framework7.min.js': nm('framework7/js/framework7.min.js'),
  'assets/js/template7.min.js': nm('template7/dist/template7.min.js'),
  'assets/js/jquery-3.6.3.slim.min.js': nm('jquery/dist/jquery.slim.min.js'),
  'assets/js/Chart.min.js': nm('chart.js/dist/Chart.min.js'),
  'assets/js/localforage.min.js': nm('localforage/dist/localforage.min.js'),
  'assets/js/alasql.min.js': nm('alasql/dist/alasql.min.js'),
  'assets/js/jquery.dataTables.min.js': nm('datatables.net/js/jquery.dataTables.min.js'),
  'assets/css/framework7.min.css': nm('framework7/css/framework7.min.css'),
  'assets/css/framework7-icons.css': nm('framework7-icons/css/framework7-icons.css'),
  'assets/fonts/Framework7Icons-Regular.woff2': nm('framework7-icons/fonts/Framework7Icons-Regular.woff2'),
  'assets/fonts/Framework7Icons-Regular.woff': nm('framework7-icons/fonts/Framework7Icons-Regular.woff'),
  'assets/fonts/Framework7Icons-Regular.ttf': nm('framework7-icons/fonts/Framework7Icons-Regular.ttf'),
  'assets/fonts/Framework7Icons-Regular.eot': nm('framework7-icons/fonts/Framework7Icons-Regular.eot'),
};

const NOTICES = [
  ['Framework7 3.6.2', 'framework7/LICENSE', 'framework7/js/framework7.min.js'],
  ['Template7 1.3.5', 'template7/LICENSE'],
  ['Framework7 Icons 2.3.1', 'framework7-icons/LICENSE'],
  ['jQuery 3.6.3', 'jquery/LICENSE.txt'],
  ['DataTables 1.10.19', 'datatables.net/License.txt'],
  ['Chart.js 2.7.2', 'chart.js/LICENSE.md'],
  ['localForage 1.7.3', 'localforage/LICENSE'],
  ['AlaSQL 0.5.1', 'alasql/LICENSE'],
];

function walk(dir, base = dir, acc = []) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) walk(p, base, acc);
    else if (e.isFile()) acc.push(path.relative(base, p).split(path.sep).join('/'));
  }
  return acc;
}

const planned = new Map(); // served path -> Buffer

function add(served, bytes) {
  if (planned.has(served)) throw new Error(`two sources for ${served}`);
  planned.set(served, bytes);
}

// The application's own static files.
for (const rel of walk(path.join(root, 'src'))) add(rel, fs.readFileSync(path.join(root, 'src', rel)));

// The application script: small files by area, joined in file-name order.
const partsDir = path.join(root, 'frontend/functions');
const parts = fs.readdirSync(partsDir).filter((f) => f.endsWith('.js')).sort();
add('assets/js/functions.js', Buffer.from(parts.map((f) =>
  `/* ---- ${f} ---- */\n` + fs.readFileSync(path.join(partsDir, f), 'utf8').replace(/\s*$/, '\n'))
  .join('\n').replace(/@PEXO_[A-Z_]+@/g, (name) => {
    if (!SETTINGS[name]) throw new Error(`unknown build setting ${name}`);
    return SETTINGS[name][0];
  })));

// Libraries.
for (const [served, file] of Object.entries(LIBRARIES)) add(served, fs.readFileSync(file));

// Third-party notices.
const MIT = `Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.`;

function licenceText(rel, bannerFrom) {
  const file = nm(rel);
  if (fs.existsSync(file)) return fs.readFileSync(file, 'utf8').trim();
  // A package without a licence file: its MIT banner plus the MIT text.
  const pkg = JSON.parse(fs.readFileSync(nm(rel.split('/')[0] + '/package.json'), 'utf8'));
  if (pkg.license !== 'MIT' || !bannerFrom) throw new Error(`no licence text for ${rel}`);
  const banner = fs.readFileSync(nm(bannerFrom), 'utf8').match(/^\/\*\*[\s\S]*?\*\//)[0];
  return banner.replace(/^\s*\/?\*+\/?\s?/gm, '').trim() + '\n\n' + MIT;
}
add('license.txt', Buffer.from(
  'Pexo Zizurez Secondary includes the following third-party software.\n\n' +
  NOTICES.map(([name, rel, banner]) => `==== ${name} ====\n\n${licenceText(rel, banner)}\n`).join('\n')));

// The content database, rebuilt only when its sources are newer; or, for
// benchmarks, a given file (--db-js).
const dbOut = path.join(out, 'assets/js/db.js');
const dbGiven = option('--db-js', '');
const newest = (dirs) => Math.max(0, ...dirs.flatMap((d) => fs.existsSync(d)
  ? walk(d).map((f) => fs.statSync(path.join(d, f)).mtimeMs) : []));
const dbStale = !fs.existsSync(dbOut) ||
  fs.statSync(dbOut).mtimeMs < newest([path.join(root, 'content'), path.join(root, 'tools/content')]);
if (dbGiven) {
  const bytes = fs.readFileSync(dbGiven);
  if (!fs.existsSync(dbOut) || !fs.readFileSync(dbOut).equals(bytes)) {
    fs.mkdirSync(path.dirname(dbOut), { recursive: true });
    fs.writeFileSync(dbOut, bytes);
  }
} else if (dbStale) {
  fs.mkdirSync(path.dirname(dbOut), { recursive: true });
  execFileSync(process.execPath, [path.join(root, 'tools/content/build-db.mjs'), '--out', dbOut], { stdio: 'inherit' });
}

// Write what changed, remove what no longer belongs.
let written = 0;
for (const [served, bytes] of planned) {
  const target = path.join(out, served);
  if (fs.existsSync(target) && fs.readFileSync(target).equals(bytes)) continue;
  fs.mkdirSync(path.dirname(target), { recursive: true });
  fs.writeFileSync(target, bytes);
  written++;
}
planned.set('assets/js/db.js', null);
let removed = 0;
if (fs.existsSync(out)) {
  for (const rel of walk(out)) {
    if (!planned.has(rel)) { fs.rmSync(path.join(out, rel)); removed++; }
  }
}
console.log(`assemble: ${planned.size} files in ${path.relative(root, out) || out} (${written} written, ${removed} removed)`);
