// The two .deb files that `make package` leaves in the build folder, and
// helpers to read them.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { BUILD } from './serve.mjs';

export const VERSION = JSON.parse(fs.readFileSync(new URL('../../package.json', import.meta.url), 'utf8')).version;
export const APP = 'pexo-zizurez';
export const SERVER = 'pexo-account-server';

// The one .deb of `name` in the build folder, for this machine's architecture.
export function debFile(name) {
  const arch = execFileSync('dpkg', ['--print-architecture'], { encoding: 'utf8' }).trim();
  const file = path.join(BUILD, `${name}_${VERSION}_${arch}.deb`);
  if (!fs.existsSync(file)) throw new Error(`${file} is missing: run make package`);
  return file;
}

// Control fields of a .deb, as a record.
export function control(deb) {
  const text = execFileSync('dpkg-deb', ['-f', deb], { encoding: 'utf8' });
  const fields = {};
  let last;
  for (const line of text.split('\n')) {
    const m = line.match(/^([A-Za-z0-9-]+):\s*(.*)$/);
    if (m) fields[last = m[1]] = m[2];
    else if (last && line.startsWith(' ')) fields[last] += '\n' + line.slice(1);
  }
  return fields;
}

// The package names of a Depends field (alternatives included).
export function dependsNames(field) {
  return field.split(/[,|]/).map((d) => d.trim().split(/[\s(]/)[0]).filter(Boolean);
}

// Paths a .deb installs ("/usr/bin/pexo-zizurez", "/usr/share/doc/..."), directories with a trailing "/".
export function debPaths(deb) {
  return execFileSync('dpkg-deb', ['-c', deb], { encoding: 'utf8' }).trim().split('\n')
    .map((line) => line.split(/\s+/).slice(5).join(' ').replace(/ -> .*$/, '').replace(/^\.\//, '/'))
    .filter((p) => p !== '/');
}

// Unpacks a .deb into a new temporary folder; returns the folder.
export function unpack(deb) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-deb-'));
  execFileSync('dpkg-deb', ['-x', deb, dir]);
  return dir;
}
