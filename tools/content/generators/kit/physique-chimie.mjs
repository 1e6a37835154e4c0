// Shared helpers of the Physique, Chimie and PCT generators: seeded random
// numbers, French number formatting, choice lists and small SVG figures.

import { mulberry32 as rng, int, pick } from './random.mjs';
import { choices, questionKey } from './choices.mjs';
import { de as deWith, deArticle, fixed, le as leWith, number } from './french.mjs';
import { svg as svgWith, line, text } from './svg.mjs';
export { rng, int, pick, choices, line, text };
export { seriesCircuit, parallelCircuit } from './circuits.mjs';

// The texts of Physique, Chimie and PCT write the typographic apostrophe.
/** "de" with elision: de('eau') -> "d’eau", de('fer') -> "de fer". */
export const de = (w) => deWith(w, '’');
/** "de" before a noun group with its article: du('le cuivre') -> "du cuivre", du('l’eau') -> "de l’eau". */
export const du = (s) => deArticle(s, '’');
/** The masculine article before a word: le('zinc') -> "le zinc", le('éthanol') -> "l’éthanol". */
export const le = (w) => leWith(w, '’');

/** x rounded to d decimals, written the French way (kit/french.mjs). */
export const fmt = fixed;

/** Scientific notation with `sig` significant figures: "1,23 × 10<sup>−5</sup>". */
export function sci(x, sig = 3) {
  if (x === 0) return '0';
  let e = Math.floor(Math.log10(Math.abs(x)));
  let m = x / 10 ** e;
  if (Math.abs(Number(m.toFixed(sig - 1))) >= 10) { e += 1; m = x / 10 ** e; }
  const ms = fmt(m, sig - 1);
  return e === 0 ? ms : `${ms} × 10<sup>${number(e)}</sup>`;
}

/** A quantity: number formatted with `dec` decimals (or "s3" = scientific, 3 figures) and a unit. */
export function qty(x, dec, unit) {
  const n = dec === 'n' ? nz(x, 6) : typeof dec === 'string' && dec.startsWith('s') ? sci(x, Number(dec.slice(1))) : fmt(x, dec);
  return unit ? `${n}${unit === '°' ? '' : ' '}${unit}` : n;
}


/**
 * A numeric question. spec: { k, p, dec, unit, val, wrong: [numbers], text, expl, figure }.
 * The check carries k, p, dec and unit so that the module's solve() can recompute the key.
 */
export function numq({ k, p, dec, unit = '', val, wrong = [], text, expl, figure, signed = false }) {
  // A key that is exact with one or two more decimals is shown exactly rather than rounded.
  // A rounding the text states itself is kept as stated.
  const dec0 = dec;
  if (typeof dec === 'number' && !exactAt(val, dec) && !STATED.test(text)) for (const more of [1, 2]) if (exactAt(val, dec + more)) { dec += more; break; }
  // The explanation then shows the key as exactly as the choice does.
  if (dec !== dec0 && typeof expl === 'string') expl = expl.split(qty(val, dec0, unit)).join(qty(val, dec, unit));
  const f = (v) => qty(v, dec, unit);
  const tiny = typeof dec === 'number' ? 0.5 * 10 ** -dec : 0;
  const okW = wrong.filter((v) => Number.isFinite(v) && (signed || v > 0 === val > 0) && Math.abs(v) >= tiny);
  const fb = [val * 10, val / 10, val * 2, val / 2, val * 1.5, val * 100].filter((v) => Number.isFinite(v) && Math.abs(v) >= tiny);
  const q = { question: withRounding(text, val, dec), answers: choices(f(val), okW.map(f), fb.map(f)), explanation: expl, check: { k, p, dec, unit } };
  if (figure) q.figure = figure;
  return q;
}

const exactAt = (val, dec) => Math.abs(Math.round(val * 10 ** dec) - val * 10 ** dec) < 1e-6;
const STATED = /arrondi|(?<![a-zà-ÿ])près|au dixième|au centième|au millième|au dix-millième|à l’unité|chiffres significatifs/;
const ROUNDING = ['à l’unité', 'au dixième', 'au centième', 'au millième', 'au dix-millième'];
/** States the rounding in the question when the key is rounded and the text does not say it yet. */
function withRounding(text, val, dec) {
  if (STATED.test(text)) return text;
  if (dec === 'n') return text;
  if (typeof dec === 'string') return `${text} (résultat à ${dec.slice(1)} chiffres significatifs)`;
  if (exactAt(val, dec)) return text;
  return `${text} (résultat arrondi ${ROUNDING[dec]})`;
}

/** Conceptual rows [question, right, wrong1, wrong2?, wrong3?, explanation] -> questions. */
export function concepts(rows) {
  return rows.map(([question, right, ...rest]) => {
    const explanation = rest.pop();
    return { question, answers: choices(right, rest), explanation };
  });
}

/**
 * Builds up to `count` questions by calling the makers in turn with a seeded
 * generator; questions whose text was already produced are dropped.
 */
export function build(seed, count, makers, fixed = []) {
  const r = rng(seed);
  const out = [];
  const seen = new Set();
  const add = (q) => {
    if (!q) return;
    const key = questionKey(q.question);
    if (seen.has(key) || out.length >= count) return;
    seen.add(key);
    out.push(q);
  };
  fixed.forEach(add);
  let i = 0;
  let tries = 0;
  while (out.length < count && tries < count * 40 && makers.length) {
    add(makers[i % makers.length](r, out.length));
    i += 1;
    tries += 1;
  }
  return out;
}

/** Names figures of one topic: prefix-01.svg, prefix-02.svg, ... */
export function figNamer(prefix) {
  let n = 0;
  // A figure is an SVG text, or { svg, netlist } for a circuit.
  return (fig) => {
    n += 1;
    const name = `${prefix}-${String(n).padStart(2, '0')}.svg`;
    return typeof fig === 'string' ? { name, svg: fig } : { name, ...fig };
  };
}

// ---------------------------------------------------------------------------
// SVG figures
// ---------------------------------------------------------------------------
export const svg = (w, h, body) => svgWith(w, h, body, { fontSize: 12, background: '#fff' });
export function arrow(x1, y1, x2, y2, color = '#c00', label = '', lx = 0, ly = 0) {
  const a = Math.atan2(y2 - y1, x2 - x1);
  const h = 8;
  const p1 = [x2 - h * Math.cos(a - 0.4), y2 - h * Math.sin(a - 0.4)];
  const p2 = [x2 - h * Math.cos(a + 0.4), y2 - h * Math.sin(a + 0.4)];
  const r = (v) => Math.round(v * 10) / 10;
  return `<line x1="${r(x1)}" y1="${r(y1)}" x2="${r(x2)}" y2="${r(y2)}" stroke="${color}" stroke-width="2"/><polygon points="${r(x2)},${r(y2)} ${r(p1[0])},${r(p1[1])} ${r(p2[0])},${r(p2[1])}" fill="${color}"/>${label ? text(r(x2 + lx), r(y2 + ly), label, ` fill="${color}"`) : ''}`;
}

/** Inclined plane of angle `deg` with a block; forces: true draws P and R, 'thread' adds a thread up the slope and its tension T. */
export function incline(deg, label = '', forces = false) {
  const w = 260; const h = 150;
  const a = (deg * Math.PI) / 180;
  const L = 200; const x0 = 30; const y0 = 130;
  // A steep plane gets a shorter base so that the drawn angle stays true.
  const run = Math.min(L, 110 / Math.tan(a));
  const x1 = x0 + run; const y1 = y0 - run * Math.tan(a);
  const t = (v) => Math.round(v * 10) / 10;
  let b = `<polygon points="${x0},${y0} ${t(x1)},${y0} ${t(x1)},${t(y1)}" fill="#eee" stroke="#000" stroke-width="1.5"/>`;
  const ang = Math.atan2(y0 - y1, x1 - x0);
  const cx = x0 + 0.55 * (x1 - x0); const cy = y0 - 0.55 * (y0 - y1);
  b += `<rect x="${t(cx - 14)}" y="${t(cy - 22)}" width="28" height="22" fill="#9cf" stroke="#000" transform="rotate(${t((-ang * 180) / Math.PI)} ${t(cx)} ${t(cy)})"/>`;
  b += `<path d="M ${x0 + 40} ${y0} A 40 40 0 0 0 ${t(x0 + 40 * Math.cos(ang))} ${t(y0 - 40 * Math.sin(ang))}" fill="none" stroke="#000"/>`;
  b += text(x0 + 46, y0 - 6, `${deg}°`);
  const gx = cx - 11 * Math.sin(ang); const gy = cy - 11 * Math.cos(ang);
  if (forces) {
    b += arrow(gx, gy, gx, gy + 45, '#c00', 'P', 4, 0);
    b += arrow(gx, gy, gx - 40 * Math.sin(ang), gy - 40 * Math.cos(ang), '#06c', 'R', -14, 0);
  }
  if (forces === 'thread') {
    // The thread runs up the slope to the top of the plane; T acts along it.
    const tx = cx + 14 * Math.cos(ang) - 11 * Math.sin(ang); const ty = cy - 14 * Math.sin(ang) - 11 * Math.cos(ang);
    b += line(t(tx), t(ty), t(x1 - 11 * Math.sin(ang)), t(y1 - 11 * Math.cos(ang)), ' stroke-width="1"') + `<circle cx="${t(x1 - 11 * Math.sin(ang))}" cy="${t(y1 - 11 * Math.cos(ang))}" r="2.5"/>`;
    b += arrow(gx, gy, gx + 40 * Math.cos(ang), gy - 40 * Math.sin(ang), '#080', 'T', 2, -6);
  }
  if (label) b += text(10, 16, label);
  return svg(w, h, b);
}

/** Horizontal spring-mass oscillator. */
export function springMass(kLabel, mLabel) {
  let b = `<rect x="10" y="20" width="8" height="70" fill="#888"/>${line(18, 90, 250, 90)}`;
  let d = 'M 18 60';
  for (let i = 0; i < 10; i++) d += ` L ${26 + i * 10} ${i % 2 ? 68 : 52}`;
  d += ' L 128 60 L 140 60';
  b += `<path d="${d}" fill="none" stroke="#000" stroke-width="1.5"/><rect x="140" y="40" width="44" height="50" fill="#9cf" stroke="#000"/>`;
  b += text(60, 40, kLabel) + text(146, 70, mLabel);
  return svg(260, 100, b);
}

/** Thin lens on an optical axis, object AB at distance `oa` (cm, negative = left), focal f (cm). */
export function lensDiagram(oa, f, converging = true, scale = 4) {
  const w = 320; const h = 140; const cx = 160; const cy = 80;
  const t = (v) => Math.round(v * 10) / 10;
  let b = line(5, cy, w - 5, cy, ' stroke-dasharray="4 3"');
  b += converging ? arrow(cx, cy + 2, cx, cy - 60, '#000') + arrow(cx, cy - 2, cx, cy + 55, '#000')
    : `${line(cx, cy - 55, cx, cy + 55)}${line(cx - 6, cy - 61, cx, cy - 55)}${line(cx + 6, cy - 61, cx, cy - 55)}${line(cx - 6, cy + 61, cx, cy + 55)}${line(cx + 6, cy + 61, cx, cy + 55)}`;
  const s = Math.min(scale, 140 / Math.max(Math.abs(oa), Math.abs(f)) );
  b += `<circle cx="${t(cx - f * s)}" cy="${cy}" r="2.5"/>` + text(t(cx - f * s - 4), cy + 16, 'F');
  b += `<circle cx="${t(cx + f * s)}" cy="${cy}" r="2.5"/>` + text(t(cx + f * s - 4), cy + 16, "F'");
  b += text(cx + 4, cy + 14, 'O');
  const ax = t(cx + oa * s);
  b += arrow(ax, cy, ax, cy - 35, '#06c', 'B', -4, -4) + text(ax - 4, cy + 14, 'A');
  return svg(w, h, b);
}

/** Graduated cylinder with liquid level v (mL, out of max) and optional solid inside. */
export function cylinder(v, max, solid = false, label = '') {
  const top = 20; const bottom = 170; const x = 60; const wd = 50;
  const y = (val) => Math.round((bottom - ((bottom - top) * val) / max) * 10) / 10;
  let b = `<rect x="${x}" y="${y(v)}" width="${wd}" height="${Math.round((bottom - y(v)) * 10) / 10}" fill="#bde"/>`;
  b += `<path d="M ${x} ${top - 8} L ${x} ${bottom} L ${x + wd} ${bottom} L ${x + wd} ${top - 8}" fill="none" stroke="#000" stroke-width="1.5"/>`;
  const step = max / 10;
  for (let i = 0; i <= 10; i++) {
    b += line(x, y(i * step), x + (i % 5 ? 10 : 18), y(i * step), ' stroke-width="1"');
    if (i % 5 === 0) b += text(x - 36, y(i * step) + 4, `${i * step}`);
  }
  if (solid) b += `<rect x="${x + 15}" y="${bottom - 22}" width="20" height="18" fill="#777"/>`;
  b += text(x + wd + 8, 24, 'mL');
  if (label) b += text(x + wd + 8, 100, label);
  return svg(200, 190, b);
}

/** Vessel of liquid with a point at depth h. */
export function liquidDepth(hLabel, liquid) {
  let b = `<rect x="40" y="40" width="140" height="120" fill="#bde" stroke="#000" stroke-width="1.5"/>`;
  b += line(30, 40, 190, 40, ' stroke-dasharray="3 3"') + `<circle cx="120" cy="120" r="4" fill="#c00"/>` + text(128, 124, 'M');
  b += arrow(100, 40, 100, 118, '#000') + arrow(100, 118, 100, 42, '#000') + text(62, 84, hLabel) + text(45, 150, liquid);
  return svg(220, 175, b);
}

/** Projectile thrown from the origin with angle deg. */
export function projectile(deg, v0Label) {
  const a = (deg * Math.PI) / 180;
  let d = 'M 30 150';
  for (let i = 1; i <= 20; i++) {
    const u = i / 20;
    const x = 30 + 220 * u; const yv = 150 - 4 * u * (1 - u) * 100 * Math.min(1.4, Math.tan(a));
    d += ` L ${Math.round(x)} ${Math.round(yv)}`;
  }
  let b = arrow(20, 150, 270, 150, '#000', 'x', -8, 14) + arrow(30, 160, 30, 10, '#000', 'y', 6, 8);
  b += `<path d="${d}" fill="none" stroke="#06c" stroke-width="1.5" stroke-dasharray="5 3"/>`;
  b += arrow(30, 150, 30 + 55 * Math.cos(a), 150 - 55 * Math.sin(a), '#c00', v0Label, 4, -4);
  b += text(60, 145, `${deg}°`) + text(14, 166, 'O');
  return svg(290, 175, b);
}

/** Sinusoidal wave with a marked wavelength. */
export function wave(label, periods = 2) {
  let d = 'M 20 60';
  for (let i = 1; i <= 120; i++) {
    const x = 20 + (240 * i) / 120;
    d += ` L ${Math.round(x * 10) / 10} ${Math.round((60 - 30 * Math.sin((2 * Math.PI * periods * i) / 120)) * 10) / 10}`;
  }
  let b = line(15, 60, 270, 60, ' stroke-dasharray="3 3"') + `<path d="${d}" fill="none" stroke="#06c" stroke-width="2"/>`;
  const l = 240 / periods;
  b += arrow(20 + l / 4, 20, 20 + l / 4 + l, 20, '#c00') + arrow(20 + l / 4 + l, 20, 20 + l / 4, 20, '#c00') + text(20 + l / 4 + l / 2 - 10, 14, label, ' fill="#c00"');
  return svg(280, 110, b);
}

/** Forces applied at one point: list of [angleDeg, length, label, color]. */
export function forceDiagram(forces, title = '') {
  const cx = 130; const cy = 95;
  let b = `<circle cx="${cx}" cy="${cy}" r="4"/>`;
  for (const [deg, len, lab, color] of forces) {
    const a = (deg * Math.PI) / 180;
    b += arrow(cx, cy, cx + len * Math.cos(a), cy - len * Math.sin(a), color ?? '#c00', lab, Math.cos(a) >= 0 ? 6 : -26, Math.sin(a) > 0 ? -4 : 14);
  }
  if (title) b += text(8, 16, title);
  return svg(260, 190, b);
}

/** Burette above a beaker (titration set-up). */
export function titration(top, bottom) {
  let b = `<rect x="100" y="10" width="16" height="110" fill="#fde" stroke="#000"/>${line(108, 120, 108, 135)}`;
  for (let i = 0; i < 10; i++) b += line(100, 20 + i * 10, 106, 20 + i * 10, ' stroke-width="1"');
  b += `<path d="M 70 140 L 70 190 L 146 190 L 146 140" fill="none" stroke="#000" stroke-width="1.5"/><rect x="71" y="160" width="74" height="29" fill="#bde"/>`;
  b += text(124, 40, top) + text(152, 180, bottom);
  return svg(320, 200, b);
}

/** A parameter written without useless zeros: nz(2.50) -> "2,5", nz(3) -> "3". */
export const nz = (x, d = 3) => number(x, d);
/** Scientific notation of a given parameter, trailing zeros removed: 1,6 × 10<sup>−19</sup>. */
export const sz = (x, sig = 3) => sci(x, sig).replace(/^([-−]?\d+),(\d*?)0*(?= ×|$)/, (m, a, b) => (b ? `${a},${b}` : a));
