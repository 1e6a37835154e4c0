// Shared tools of the Mathematique generators: a seeded pseudo-random source,
// French number writing, fractions, the topic builder and small SVG figures.

import { mulberry32, int, pick } from '../kit/random.mjs';
import { distinctChoices, questionKey } from '../kit/choices.mjs';
import { frac, gcd, number as fr } from '../kit/french.mjs';
import { n1, svg, line, polygon as poly2, label, dot } from '../kit/svg.mjs';
export { mulberry32, frac, gcd, fr, svg, line, poly2, label, dot };

/** Random helpers over one generator. */
export function randoms(seed) {
  const rng = mulberry32(seed);
  const R = {
    rng,
    int: (a, b) => int(rng, a, b),
    pick: (list) => pick(rng, list),
    nz: (a, b) => { let x = 0; while (x === 0) x = R.int(a, b); return x; },
    sign: () => (rng() < 0.5 ? -1 : 1),
  };
  return R;
}

/** A signed term in a sum: "+ 3", "− 3". */
export const term = (x) => (x < 0 ? `− ${fr(-x)}` : `+ ${fr(x)}`);
/** A number in brackets when negative: "(−3)". */
export const par = (x) => (x < 0 ? `(${fr(x)})` : fr(x));

/** "a x + b" written neatly ("3x − 2", "−x + 5", "x"). */
export function affine(a, b, v = 'x') {
  let s = a === 0 ? '' : a === 1 ? v : a === -1 ? `−${v}` : `${fr(a)}${v}`;
  if (b !== 0) s = s ? `${s} ${term(b)}` : fr(b);
  return s || '0';
}

/** A polynomial from its coefficients, highest degree first: [2, -3, 1] → "2x² − 3x + 1". */
export function poly(coefs, v = 'x') {
  const sup = ['', '', '²', '³', '⁴'];
  const deg = coefs.length - 1;
  let out = '';
  coefs.forEach((c, i) => {
    const p = deg - i;
    if (c === 0) return;
    const mono = p === 0 ? fr(Math.abs(c)) : `${Math.abs(c) === 1 ? '' : fr(Math.abs(c))}${v}${sup[p]}`;
    if (!out) out = c < 0 ? `−${mono}` : mono;
    else out += c < 0 ? ` − ${mono}` : ` + ${mono}`;
  });
  return out || '0';
}

/**
 * Builds `count` questions from `makers` (functions of the random helpers
 * returning a question or null), in turn, with distinct texts. Wrong answers
 * equal to the key or to each other are dropped; at most four choices stay.
 */
export function questions(makers, count, seed, taken = new Set()) {
  const R = randoms(seed);
  const out = [];
  let tries = 0;
  while (out.length < count) {
    if (++tries > count * 200) throw new Error(`only ${out.length} distinct questions of ${count} (seed ${seed})`);
    const q = makers[tries % makers.length](R);
    if (!q) continue;
    const key = questionKey(q.question);
    if (taken.has(key)) continue;
    const answers = distinctChoices(q.answers[0], q.answers.slice(1));
    if (answers.length < 2) continue;
    taken.add(key);
    out.push({ ...q, answers });
  }
  return out;
}

/** A topic record for the pipeline; figures are named after the file and number. */
export function topic({ cls, file, id, name, classes, makers, count, seed = id, taken }) {
  const qs = questions(makers, count, seed, taken);
  qs.forEach((q, i) => {
    if (q.svg) {
      q.figure = { name: `maths-${cls}-${file}-${String(i + 1).padStart(2, '0')}.svg`, svg: q.svg };
      delete q.svg;
    }
  });
  return { class: cls, file, id, topic: name, ...(classes ? { classes } : {}), questions: qs };
}

// ---------------------------------------------------------------------------
// SVG figures
// ---------------------------------------------------------------------------


/** A label placed just outside a polygon vertex (pushed away from the centre). */
export function vertexLabel(pts, i, name) {
  const cx = pts.reduce((s, p) => s + p[0], 0) / pts.length;
  const cy = pts.reduce((s, p) => s + p[1], 0) / pts.length;
  const [x, y] = pts[i];
  const dx = x - cx; const dy = y - cy; const l = Math.hypot(dx, dy) || 1;
  return label(x + (12 * dx) / l, y + (12 * dy) / l + 5, name);
}

/** A label at the middle of a side, pushed away from the centre. */
export function sideLabel(pts, i, j, t) {
  const cx = pts.reduce((s, p) => s + p[0], 0) / pts.length;
  const cy = pts.reduce((s, p) => s + p[1], 0) / pts.length;
  const mx = (pts[i][0] + pts[j][0]) / 2; const my = (pts[i][1] + pts[j][1]) / 2;
  const dx = mx - cx; const dy = my - cy; const l = Math.hypot(dx, dy) || 1;
  return label(mx + (16 * dx) / l, my + (16 * dy) / l + 5, t, ' fill="#1a4d8f"');
}

/** The small square marking a right angle at `b` between the sides towards `a` and `c`. */
export function rightMark(a, b, c, s = 10) {
  const u = [(a[0] - b[0]) / Math.hypot(a[0] - b[0], a[1] - b[1]), (a[1] - b[1]) / Math.hypot(a[0] - b[0], a[1] - b[1])];
  const v = [(c[0] - b[0]) / Math.hypot(c[0] - b[0], c[1] - b[1]), (c[1] - b[1]) / Math.hypot(c[0] - b[0], c[1] - b[1])];
  const p1 = [b[0] + s * u[0], b[1] + s * u[1]];
  const p2 = [p1[0] + s * v[0], p1[1] + s * v[1]];
  const p3 = [b[0] + s * v[0], b[1] + s * v[1]];
  return `<polyline points="${[p1, p2, p3].map(([x, y]) => `${n1(x)},${n1(y)}`).join(' ')}" fill="none" stroke="#000"/>`;
}

/**
 * A graph in a square grid: x from x0 to x1, y from y0 to y1 (whole numbers),
 * `unit` pixels per unit; `curves` are functions drawn as polylines, `points` [x, y, name].
 */
export function graph({ x0, x1, y0, y1, unit = 24, curves = [], points = [], names = [] }) {
  const W = (x1 - x0) * unit + 20; const H = (y1 - y0) * unit + 20;
  const X = (x) => 10 + (x - x0) * unit; const Y = (y) => 10 + (y1 - y) * unit;
  let body = '';
  for (let x = x0; x <= x1; x++) body += `<line x1="${X(x)}" y1="${Y(y0)}" x2="${X(x)}" y2="${Y(y1)}" stroke="#ddd"/>`;
  for (let y = y0; y <= y1; y++) body += `<line x1="${X(x0)}" y1="${Y(y)}" x2="${X(x1)}" y2="${Y(y)}" stroke="#ddd"/>`;
  body += `<line x1="${X(x0)}" y1="${Y(0)}" x2="${X(x1)}" y2="${Y(0)}" stroke="#000"/><line x1="${X(0)}" y1="${Y(y0)}" x2="${X(0)}" y2="${Y(y1)}" stroke="#000"/>`;
  body += `<text x="${X(0) - 8}" y="${Y(0) + 14}" font-size="11">O</text><text x="${X(1)}" y="${Y(0) + 14}" font-size="11" text-anchor="middle">1</text><text x="${X(0) - 8}" y="${Y(1) + 4}" font-size="11" text-anchor="middle">1</text>`;
  curves.forEach((f, k) => {
    const pts = [];
    for (let i = 0; i <= (x1 - x0) * 8; i++) {
      const x = x0 + i / 8; const y = f(x);
      if (Number.isFinite(y) && y >= y0 - 0.5 && y <= y1 + 0.5) pts.push(`${n1(X(x))},${n1(Y(y))}`);
      else if (pts.length && pts[pts.length - 1] !== '|') pts.push('|');
    }
    const colour = ['#c0392b', '#1a4d8f', '#27ae60'][k % 3];
    for (const seg of pts.join(' ').split('|')) if (seg.trim().includes(' ')) body += `<polyline points="${seg.trim()}" fill="none" stroke="${colour}" stroke-width="2"/>`;
    if (names[k]) {
      const xs = x1 - 0.6; const ys = f(xs);
      if (Number.isFinite(ys) && ys > y0 && ys < y1) body += `<text x="${n1(X(xs))}" y="${n1(Y(ys) - 6)}" fill="${colour}" text-anchor="end">${names[k]}</text>`;
    }
  });
  for (const [x, y, nm] of points) body += `<circle cx="${X(x)}" cy="${Y(y)}" r="3"/>${nm ? `<text x="${X(x) + 6}" y="${Y(y) - 6}">${nm}</text>` : ''}`;
  return svg(W, H, body);
}

/** A decimal value written as the fraction with the smallest denominator (for solvers). */
export function asFraction(x, maxDen = 5000) {
  for (let d = 1; d <= maxDen; d++) {
    const n = Math.round(x * d);
    if (Math.abs(n / d - x) < 1e-9) return frac(n, d);
  }
  throw new Error(`no fraction for ${x}`);
}

/** A number line from a to b (whole numbers) with the named points [x, name]. */
export function numberLine(a, b, points, step = 1) {
  const n = (b - a) / step; const u = Math.min(40, 440 / n);
  const X = (x) => 20 + ((x - a) / step) * u;
  let body = line(X(a) - 10, 40, X(b) + 10, 40);
  for (let i = 0; i <= n; i++) {
    const v = a + i * step;
    body += line(X(v), 34, X(v), 46, ' stroke-width="1"');
    if (v === 0 || v === a || v === b || (points.length === 0)) body += label(X(v), 64, fr(v), ' font-size="12"');
  }
  for (const [x, nm] of points) body += `<circle cx="${X(x).toFixed(1)}" cy="40" r="4" fill="#c0392b"/>` + label(X(x), 26, nm, ' fill="#c0392b"');
  return svg(Math.round(X(b) + 30), 74, body);
}
