// Both .deb files installed into this machine with apt-get (as root), used
// as a learner and a school's administrator would, then purged: the machine
// is left as it was found, also when a check fails on the way.
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { APP, SERVER, VERSION, debFile, debPaths } from '../lib/packages.mjs';
import { captureWindow, toPng } from '../lib/screenshot.mjs';
import { BUILD } from '../lib/serve.mjs';
import { readUnit, startWithoutSystemd } from '../lib/systemd-unit.mjs';
import { Session, WINDOW_TITLE, freePort, startDriver } from '../lib/webdriver.mjs';

const LOGS = path.join(BUILD, 'test-logs', 'package');
const DESKTOP_ID = 'cm.pexozizurez.secondary';
const UNIT = '/lib/systemd/system/pexo-account-server.service';
const DEFAULTS = '/etc/default/pexo-account-server';
const STATE = '/var/lib/pexo-account';
const DATABASE = `${STATE}/pexo-account.sqlite`;
const SYSTEMD = fs.existsSync('/run/systemd/system');
// The uid that stands for the service's dynamic user where systemd does not run.
const SERVICE_UID = 61234;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const sh = (cmd, args, opts = {}) => execFileSync(cmd, args, { encoding: 'utf8', ...opts });
const apt = (args) => sh('apt-get', ['-y', '-q', '-o', 'DPkg::Lock::Timeout=600', ...args],
  { env: { ...process.env, DEBIAN_FRONTEND: 'noninteractive' }, stdio: ['ignore', 'pipe', 'pipe'] });
const installedPackages = () => sh('dpkg-query', ['-W', '-f', '${Package}:${Architecture} ${Version} ${Status}\n']);
const isInstalled = (name) => spawnSync('dpkg-query', ['-W', '-f', '${Status}', name], { encoding: 'utf8' })
  .stdout.includes('ok installed');

// ---- what the packages may touch, listed before and after ------------------
// The folders that hold a packaged file, and those the maintainer scripts and
// the service write to; each listed with its entries (caches that dpkg's
// triggers rebuild left out).
function touchedFolders(debs) {
  const dirs = new Set(['/var/lib', '/etc/systemd/system', '/var/lib/systemd']);
  for (const deb of debs) for (const p of debPaths(deb)) dirs.add(path.dirname(p.replace(/\/$/, '')));
  return [...dirs].sort();
}
function listFolders(dirs) {
  const out = {};
  const walk = (dir, depth) => {
    if (!fs.existsSync(dir)) return;
    out[dir] = fs.readdirSync(dir).filter((n) => !n.endsWith('.cache')).sort();
    if (depth > 0) {
      for (const n of out[dir]) {
        const p = path.join(dir, n);
        if (fs.lstatSync(p).isDirectory()) walk(p, depth - 1);
      }
    }
  };
  // Two levels under the systemd folders (the service's links and
  // deb-systemd-helper's records), one elsewhere.
  for (const dir of dirs) walk(dir, dir.startsWith('/etc/systemd') || dir === '/var/lib/systemd' ? 2 : 0);
  return out;
}
// "+ path" for an entry that appeared, "- path" for one that went.
function folderChanges(before, after) {
  const entries = (listing) => new Set(Object.entries(listing).flatMap(([dir, names]) => names.map((n) => path.join(dir, n))));
  const [was, is] = [entries(before), entries(after)];
  return [...[...is].filter((p) => !was.has(p)).map((p) => `+ ${p}`), ...[...was].filter((p) => !is.has(p)).map((p) => `- ${p}`)];
}

// ---- the app ---------------------------------------------------------------
function appEnv(home) {
  return {
    ...process.env, HOME: home, XDG_DATA_HOME: path.join(home, 'data'), XDG_CACHE_HOME: path.join(home, 'cache'),
    XDG_CONFIG_HOME: path.join(home, 'config'), LANG: 'C.UTF-8', LC_ALL: '',
  };
}

function findWindow() {
  const r = spawnSync('xdotool', ['search', '--onlyvisible', '--name', `^${WINDOW_TITLE}$`], { encoding: 'utf8' });
  return r.status === 0 ? r.stdout.trim().split('\n')[0] : '';
}

async function waitForWindow(ms) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(200)) {
    const id = findWindow();
    if (id) return id;
  }
  throw new Error(`no window titled ${WINDOW_TITLE}`);
}

// The share of pixels of the first `rows` rows that differ clearly between
// two pictures of one size.
function difference(a, b, rows) {
  assert.deepEqual([a.width, a.height], [b.width, b.height]);
  let differ = 0;
  for (let i = 0; i < a.width * rows * 3; i += 3) {
    if (Math.max(Math.abs(a.rgb[i] - b.rgb[i]), Math.abs(a.rgb[i + 1] - b.rgb[i + 1]),
      Math.abs(a.rgb[i + 2] - b.rgb[i + 2])) > 48) differ++;
  }
  return differ / (a.width * rows);
}

// The top of the home page once start-up is over: the bar with the learner's
// name (absent while the classes are being installed) and the logo. Below it
// the greeting types itself out and moves the tiles.
const HOME_TOP_ROWS = 240;

// The home page as the automation build shows it once start-up is over,
// taken from its window the same way as the installed app's.
async function referenceHome(home) {
  const driver = await startDriver(appEnv(home));
  try {
    const session = await Session.create(driver, ['--profile', path.join(home, 'reference')]);
    try {
      await session.started();
      return captureWindow(findWindow());
    } finally {
      await session.close();
    }
  } finally {
    await driver.stop();
  }
}

// Processes of an installed program (the app unless told).
function installedPids(program = '/usr/bin/pexo-zizurez') {
  return fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n)).filter((pid) => {
    try {
      return fs.readlinkSync(`/proc/${pid}/exe`).startsWith(program);
    } catch {
      return false;
    }
  }).map(Number);
}

// What GTK and GIO find for the desktop entry and its icon.
function desktopLookup(env) {
  const script = `
import json, gi
gi.require_version('Gtk', '3.0')
from gi.repository import Gio, Gtk
info = Gio.DesktopAppInfo.new('${DESKTOP_ID}.desktop')
theme = Gtk.IconTheme.get_default()
icons = {}
name = info.get_icon().to_string()
for size in (16, 24, 32, 48, 64, 128, 256):
    found = theme.lookup_icon(name, size, 0)
    icons[size] = found.get_filename() if found else None
found = theme.lookup_icon_for_scale(name, 128, 2, 0)
icons['128@2'] = found.get_filename() if found else None
print(json.dumps({'file': info.get_filename(), 'exec': info.get_executable(), 'name': info.get_name(),
                  'wmclass': info.get_startup_wm_class(), 'categories': info.get_categories(),
                  'listed': any(a.get_id() == '${DESKTOP_ID}.desktop' for a in Gio.AppInfo.get_all()), 'icons': icons}))
`;
  return JSON.parse(sh('/usr/bin/python3', ['-c', script], { env }));
}

// ---- the account server ----------------------------------------------------

// The service started by systemd where it runs, else its unit's ExecStart
// run the same way (see tests/lib/systemd-unit.mjs). Gives { stop, log }.
async function startService() {
  if (SYSTEMD) {
    sh('systemctl', ['restart', 'pexo-account-server.service']);
    return {
      stop: async () => sh('systemctl', ['stop', 'pexo-account-server.service']),
      log: () => sh('journalctl', ['-u', 'pexo-account-server.service', '-o', 'cat', '--no-pager']),
    };
  }
  const child = startWithoutSystemd(readUnit(UNIT), { uid: SERVICE_UID });
  let out = '';
  child.stdout.on('data', (d) => { out += d; });
  child.stderr.on('data', (d) => { out += d; });
  const exited = new Promise((r) => child.once('exit', r));
  return {
    stop: async () => {
      if (child.exitCode === null) child.kill('SIGTERM');
      await exited;
    },
    log: () => out,
  };
}

async function api(port, route) {
  const r = await fetch(`http://127.0.0.1:${port}/SERVER/api_v3/${route}`);
  assert.equal(r.status, 200);
  return r.json();
}

// Answers once the server listens; gives the schools.
async function schools(port) {
  for (let i = 0; ; i++) {
    try {
      return (await api(port, 'Misc/load_schools')).data.map((s) => s.school_name);
    } catch (e) {
      if (i > 100) throw e;
      await sleep(100);
    }
  }
}

// ---- the test ----------------------------------------------------------------
const notRoot = process.getuid() !== 0 && 'installing packages into the machine needs root';

test('installed with apt-get: the app starts from its menu entry, the server runs as a service; purged without a trace',
  { skip: notRoot, timeout: 600000 }, async (t) => {
    const debs = [debFile(APP), debFile(SERVER)];
    for (const name of [APP, SERVER]) assert.ok(!isInstalled(name), `${name} is installed already: purge it first`);
    fs.mkdirSync(LOGS, { recursive: true });
    const home = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-package-'));
    const folders = touchedFolders(debs);
    const before = { packages: installedPackages(), folders: listFolders(folders) };
    let installed = [];
    try {
      apt(['install', '--no-install-recommends', ...debs]);
      installed = [APP, SERVER];
      // apt added these two packages and nothing else (everything they need was there).
      const added = installedPackages().split('\n').filter((l) => !before.packages.split('\n').includes(l));
      assert.deepEqual(added.map((l) => l.split(':')[0]).sort(), [SERVER, APP].sort());

      await t.test('one version everywhere', () => {
        assert.equal(sh('/usr/sbin/pexo-account-server', ['--version']).trim(), `pexo-account-server ${VERSION}`);
        for (const name of [APP, SERVER]) assert.equal(sh('dpkg-query', ['-W', '-f', '${Version}', name]), VERSION);
      });

      await t.test('the desktop entry and its icon are found, in English and in French', () => {
        const en = desktopLookup(appEnv(home));
        assert.equal(en.file, `/usr/share/applications/${DESKTOP_ID}.desktop`);
        assert.equal(en.exec, 'pexo-zizurez');
        assert.equal(en.name, 'Pexo Zizurez Secondary');
        assert.equal(en.wmclass, 'pexo-zizurez');
        assert.equal(en.categories, 'Education;');
        assert.equal(en.listed, true);
        for (const size of [16, 24, 32, 48, 64, 128, 256]) {
          assert.equal(en.icons[size], `/usr/share/icons/hicolor/${size}x${size}/apps/${DESKTOP_ID}.png`);
        }
        assert.equal(en.icons['128@2'], `/usr/share/icons/hicolor/128x128@2/apps/${DESKTOP_ID}.png`);
        // GTK 3 takes a picture whenever there is one; the drawing is where
        // the theme keeps scalable application icons, for toolkits that prefer it.
        const theme = fs.readFileSync('/usr/share/icons/hicolor/index.theme', 'utf8');
        assert.match(theme, /^\[scalable\/apps\]\n(?:[^[].*\n)*Type=Scalable$/m);
        assert.ok(fs.existsSync(`/usr/share/icons/hicolor/scalable/apps/${DESKTOP_ID}.svg`));
        const fr = desktopLookup({ ...appEnv(home), LANG: 'fr_FR.UTF-8', LANGUAGE: 'fr' });
        assert.equal(fr.name, 'Pexo Zizurez Secondaire');
      });

      await t.test('launched from its desktop entry, /usr/bin/pexo-zizurez reaches the home page', async () => {
        const reference = await referenceHome(home);
        fs.writeFileSync(path.join(LOGS, 'home-reference.png'), toPng(reference));
        const env = appEnv(home);
        // The reference's window is gone first.
        for (let i = 0; i < 100 && findWindow(); i++) await sleep(200);
        sh('gtk-launch', [DESKTOP_ID], { env, stdio: 'ignore' });
        try {
          const id = await waitForWindow(60000);
          const pid = sh('xdotool', ['getwindowpid', id]).trim();
          assert.equal(fs.readlinkSync(`/proc/${pid}/exe`), '/usr/bin/pexo-zizurez');
          assert.match(sh('xprop', ['-id', id, 'WM_CLASS']), /"pexo-zizurez"/, 'StartupWMClass names the window');
          // A first start installs the classes and starts the page again:
          // the picture settles on the home page.
          let shot;
          let diff = 1;
          for (const end = Date.now() + 180000; diff > 0.002 && Date.now() < end; await sleep(500)) {
            shot = captureWindow(id);
            diff = difference(shot, reference, HOME_TOP_ROWS);
          }
          fs.writeFileSync(path.join(LOGS, 'home.png'), toPng(shot));
          assert.ok(diff <= 0.002, `the top of the window differs from the home page's in ${(diff * 100).toFixed(2)}% of its pixels (${LOGS}/home.png)`);
          // For people (and the app's metainfo): the page a moment later, its loader gone.
          await sleep(3000);
          fs.writeFileSync(path.join(LOGS, 'home.png'), toPng(captureWindow(id)));
          // The learner's data went where the man page says.
          assert.ok(fs.existsSync(path.join(env.XDG_DATA_HOME, DESKTOP_ID)));
        } finally {
          for (const p of installedPids()) process.kill(p, 'SIGTERM');
        }
      });

      await t.test(`the account server runs as a service (${SYSTEMD ? 'systemd' : 'its ExecStart, systemd not running'}), keeps its data over a restart`, async () => {
        // The administrator moves it to a free port for the test.
        const port = await freePort();
        fs.writeFileSync(DEFAULTS, fs.readFileSync(DEFAULTS, 'utf8').replace(/^PORT=.*$/m, `PORT=${port}`));
        let service = await startService();
        try {
          assert.deepEqual(await schools(port), []);
          const added = JSON.parse(sh('/usr/sbin/pexo-account-admin', ['--add-school', 'Lycée de Nkol-Eton', '--town', 'Yaoundé']));
          assert.equal(added.status, 'success');
          assert.deepEqual(await schools(port), ['Lycée de Nkol-Eton']);
          // The database is in the state folder, the service's own.
          const db = fs.statSync(DATABASE);
          assert.notEqual(db.uid, 0, 'the database belongs to the service, not to root');
          assert.equal(fs.statSync(fs.realpathSync(STATE)).uid, db.uid);
          assert.equal(db.mode & 0o077, 0, 'only the service reads the database');
          assert.match(service.log(), new RegExp(`listening on http://0\\.0\\.0\\.0:${port}/SERVER/api_v3/`));
          assert.match(service.log(), /^GET \/SERVER\/api_v3\/Misc\/load_schools 200 /m);

          await service.stop();
          service = await startService();
          assert.deepEqual(await schools(port), ['Lycée de Nkol-Eton'], 'the school is still there after a restart');
        } finally {
          await service.stop();
        }
      });
    } finally {
      for (const p of [...installedPids(), ...(SYSTEMD ? [] : installedPids('/usr/sbin/pexo-account-server'))]) {
        process.kill(p, 'SIGKILL');
      }
      if (installed.length || [APP, SERVER].some(isInstalled)) apt(['purge', APP, SERVER]);
      fs.rmSync(home, { recursive: true, force: true });
    }

    // Everything they installed is gone, and nothing else changed.
    assert.equal(installedPackages(), before.packages);
    assert.deepEqual(folderChanges(before.folders, listFolders(folders)), []);
    for (const p of [...debPaths(debs[0]), ...debPaths(debs[1])].filter((p) => !p.endsWith('/'))) {
      assert.ok(!fs.existsSync(p), `${p} is still there`);
    }
    assert.ok(!fs.existsSync(STATE) && !fs.existsSync('/var/lib/private/pexo-account'), 'the database is purged');
  });
