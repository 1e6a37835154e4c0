// A systemd service unit read and, where systemd is not running (a
// container), its ExecStart line run the way systemd would run it: the
// environment of Environment= and EnvironmentFile=, $NAME and ${NAME}
// expanded, the state directory made and given to the service's user, an
// unprivileged user for DynamicUser=, the ambient capabilities, the working
// directory and the umask.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

// Words of a line, double quotes kept together ('a "b c"' -> ['a', 'b c']).
function words(line) {
  return [...line.matchAll(/"((?:[^"\\]|\\.)*)"|(\S+)/g)].map((m) => (m[1] !== undefined ? m[1] : m[2]));
}

// The [Service] section: each key's values, in order.
export function readUnit(file) {
  const keys = {};
  let section = '';
  for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
    const line = raw.trim();
    if (!line || line.startsWith('#') || line.startsWith(';')) continue;
    const s = line.match(/^\[(.+)\]$/);
    if (s) { section = s[1]; continue; }
    const m = line.match(/^([A-Za-z]+)=(.*)$/);
    if (m && section === 'Service') (keys[m[1]] ||= []).push(m[2]);
  }
  return keys;
}

// KEY=VALUE lines; a value may be in double quotes.
function readEnvironmentFile(file) {
  const env = {};
  for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
    const m = raw.trim().match(/^([A-Za-z_][A-Za-z0-9_]*)=(.*)$/);
    if (m) env[m[1]] = m[2].replace(/^"(.*)"$/, '$1');
  }
  return env;
}

export function unitEnvironment(unit) {
  const env = {};
  for (const line of unit.Environment || []) {
    for (const w of words(line)) {
      const i = w.indexOf('=');
      env[w.slice(0, i)] = w.slice(i + 1);
    }
  }
  for (const entry of unit.EnvironmentFile || []) {
    const optional = entry.startsWith('-');
    const file = optional ? entry.slice(1) : entry;
    if (!fs.existsSync(file)) {
      if (optional) continue;
      throw new Error(`${file} is missing`);
    }
    Object.assign(env, readEnvironmentFile(file));
  }
  return env;
}

// ExecStart as systemd expands it: a word "$NAME" becomes the value's words
// (none when empty); "${NAME}" becomes the value, one word.
export function execStart(unit, env) {
  const [line, ...more] = unit.ExecStart || [];
  if (!line || more.length) throw new Error('one ExecStart line expected');
  if (/^[-@+!:]/.test(line)) throw new Error(`ExecStart prefixes are not handled: ${line}`);
  return words(line).flatMap((w) => {
    const whole = w.match(/^\$([A-Za-z_][A-Za-z0-9_]*)$/);
    if (whole) return (env[whole[1]] || '').split(/\s+/).filter(Boolean);
    return [w.replace(/\$\{([A-Za-z_][A-Za-z0-9_]*)\}/g, (_, name) => env[name] ?? '')];
  });
}

const CAPABILITY = (name) => name.replace(/^CAP_/, '').toLowerCase();

// Starts the unit's ExecStart (as root, which setpriv needs). `uid` stands
// for the dynamic user. Returns the child process.
export function startWithoutSystemd(unit, { uid }) {
  if (unit.DynamicUser?.[0] !== 'yes') throw new Error('only DynamicUser=yes services are handled');
  const env = unitEnvironment(unit);
  const argv = execStart(unit, env);
  const stateDirs = (unit.StateDirectory || []).flatMap((l) => l.split(/\s+/)).map((d) => path.join('/var/lib', d));
  for (const dir of stateDirs) {
    fs.mkdirSync(dir, { recursive: true, mode: 0o755 });
    fs.chownSync(dir, uid, uid);
  }
  const caps = (unit.AmbientCapabilities || []).flatMap((l) => l.split(/\s+/)).map(CAPABILITY);
  const bounding = (unit.CapabilityBoundingSet || []).flatMap((l) => l.split(/\s+/)).map(CAPABILITY);
  const setpriv = ['--reuid', String(uid), '--regid', String(uid), '--clear-groups'];
  if (caps.length) {
    const list = caps.map((c) => `+${c}`).join(',');
    setpriv.push('--inh-caps', list, '--ambient-caps', list);
  }
  if (bounding.length) setpriv.push('--bounding-set', ['-all', ...bounding.map((c) => `+${c}`)].join(','));
  if (unit.NoNewPrivileges?.[0] === 'yes') setpriv.push('--no-new-privs');
  const umask = unit.UMask ? parseInt(unit.UMask[0], 8) : 0o022;
  const previous = process.umask(umask);
  try {
    return spawn('setpriv', [...setpriv, '--', ...argv], {
      cwd: unit.WorkingDirectory?.[0] || '/',
      env: { PATH: '/usr/sbin:/usr/bin:/sbin:/bin', LANG: 'C.UTF-8', ...env, STATE_DIRECTORY: stateDirs.join(':') },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
  } finally {
    process.umask(previous);
  }
}
