// The .deb files as built: Debian's and freedesktop.org's checkers pass, the
// version is the project's, and Depends holds only what running needs.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, test } from 'node:test';

import { APP, SERVER, VERSION, control, debFile, dependsNames, unpack } from '../lib/packages.mjs';

const unpacked = [];
after(() => { for (const dir of unpacked) fs.rmSync(dir, { recursive: true, force: true }); });

const run = (cmd, args) => spawnSync(cmd, args, { encoding: 'utf8' });

test('lintian finds no error and no warning (explained ones are overridden in the package)', () => {
  // --fail-on none: the verdict is the tags printed, which the failure shows.
  const r = run('lintian', ['--fail-on', 'none', '--no-tag-display-limit', debFile(APP), debFile(SERVER)]);
  assert.equal(r.status, 0, r.stderr);
  const tags = r.stdout.split('\n').filter((l) => /^[EW]: /.test(l));
  assert.deepEqual(tags, []);
});

test('the desktop entry and the metainfo pass their validators', () => {
  const root = unpack(debFile(APP));
  unpacked.push(root);
  const desktop = path.join(root, 'usr/share/applications/cm.pexozizurez.secondary.desktop');
  const d = run('desktop-file-validate', [desktop]);
  assert.equal(d.status, 0, d.stdout + d.stderr);
  assert.equal(d.stdout + d.stderr, '', 'no warning and no hint');
  const metainfo = path.join(root, 'usr/share/metainfo/cm.pexozizurez.secondary.metainfo.xml');
  const a = run('appstreamcli', ['validate', '--no-net', '--pedantic', metainfo]);
  assert.equal(a.status, 0, a.stdout + a.stderr);
  assert.doesNotMatch(a.stdout, /^[EWI]: /m, a.stdout);
});

test('both packages carry the project version, which the metainfo and desktop entry show too', () => {
  for (const name of [APP, SERVER]) {
    const fields = control(debFile(name));
    assert.equal(fields.Package, name);
    assert.equal(fields.Version, VERSION);
  }
  const root = unpack(debFile(APP));
  unpacked.push(root);
  const read = (rel) => fs.readFileSync(path.join(root, rel), 'utf8');
  assert.match(read('usr/share/metainfo/cm.pexozizurez.secondary.metainfo.xml'),
    new RegExp(`<release version="${VERSION.replace(/\./g, '\\.')}" date="\\d{4}-\\d\\d-\\d\\d"/>`));
  assert.match(read('usr/share/applications/cm.pexozizurez.secondary.desktop'), new RegExp(`^X-Pexo-Version=${VERSION}$`, 'm'));
});

test('Depends: the shared libraries found in the programs, the run-time helpers, no build or test tool', () => {
  const app = dependsNames(control(debFile(APP)).Depends);
  for (const lib of ['libgtk-3-0', 'libwebkit2gtk-4.1-0', 'libsoup-3.0-0', 'libbrotli1', 'libc6',
    'espeak-ng', 'alsa-utils', 'gstreamer1.0-plugins-base', 'gstreamer1.0-plugins-good']) {
    assert.ok(app.includes(lib), `pexo-zizurez depends on ${lib}: ${app.join(', ')}`);
  }
  const server = dependsNames(control(debFile(SERVER)).Depends);
  for (const lib of ['libsoup-3.0-0', 'libsqlite3-0', 'libglib2.0-0', 'libc6']) {
    assert.ok(server.includes(lib), `pexo-account-server depends on ${lib}: ${server.join(', ')}`);
  }
  assert.ok(!server.includes('libgtk-3-0') && !server.includes('libwebkit2gtk-4.1-0'), 'the server needs no GUI');
  const tools = /-dev$|^(chromium|webkit2gtk-driver|xvfb|xdotool|wmctrl|openbox|cmake|ninja-build|build-essential|nodejs|npm|clang|googletest|lintian)$/;
  assert.deepEqual([...app, ...server].filter((d) => tools.test(d)), []);
});
