// Circuit diagrams with their netlist. Each figure is drawn from wires that
// end on the terminals of the components, and comes with the netlist it
// shows: { parts: [{ kind, label, ends: [node, node] }] }, the generator
// first. The unit tests rebuild the connections from the drawing's own
// coordinates (wires carry class="wire", a component's group its terminals in
// data-ends) and check them against the netlist, then check the netlist:
// no short circuit, every component in a closed loop with the generator.

import { line, svg as svgWith, text } from './svg.mjs';

const svg = (w, h, body) => svgWith(w, h, body, { fontSize: 12, background: '#fff' });
const wire = (x1, y1, x2, y2) => line(x1, y1, x2, y2, ' class="wire"');
const joint = (x, y) => `<circle cx="${x}" cy="${y}" r="3"/>`;

// How far each terminal lies from the centre of a component.
const HALF = { R: 16, L: 10, A: 10, V: 10, M: 10, G: 4, C: 4, K: 12, B: 18 };
// Width a label takes at 12 px (a generous average of 7 px a character).
const labelWidth = (s) => 7 * [...String(s)].length;

/** A component centred on (x, y), horizontal or vertical, with its terminals. */
function comp(kind, x, y, label, vertical) {
  const rot = vertical ? ` transform="rotate(90 ${x} ${y})"` : '';
  let g = '';
  if (kind === 'R') g = `<rect x="${x - 16}" y="${y - 6}" width="32" height="12" fill="#fff" stroke="#000" stroke-width="1.5"/>`;
  if (kind === 'L') g = `<circle cx="${x}" cy="${y}" r="10" fill="#fff" stroke="#000" stroke-width="1.5"/>${line(x - 7, y - 7, x + 7, y + 7)}${line(x - 7, y + 7, x + 7, y - 7)}`;
  if (kind === 'A' || kind === 'V' || kind === 'M') g = `<circle cx="${x}" cy="${y}" r="10" fill="#fff" stroke="#000" stroke-width="1.5"/><text x="${x}" y="${y + 4}" text-anchor="middle" font-weight="bold"${vertical ? ` transform="rotate(-90 ${x} ${y})"` : ''}>${kind}</text>`;
  if (kind === 'G') g = `${line(x - 4, y - 14, x - 4, y + 14)}<line x1="${x + 4}" y1="${y - 7}" x2="${x + 4}" y2="${y + 7}" stroke="#000" stroke-width="4"/>`;
  if (kind === 'C') g = `${line(x - 4, y - 14, x - 4, y + 14)}${line(x + 4, y - 14, x + 4, y + 14)}`;
  if (kind === 'K') g = `<circle cx="${x - 12}" cy="${y}" r="2"/>${line(x - 12, y, x + 10, y - 10)}<circle cx="${x + 12}" cy="${y}" r="2"/>`;
  if (kind === 'B') g = `<rect x="${x - 18}" y="${y - 7}" width="36" height="14" fill="#fff" stroke="#000" stroke-width="1.5"/>${line(x - 18, y - 7, x - 10, y - 7)}<rect x="${x - 18}" y="${y - 7}" width="8" height="14" fill="#000"/>`;
  const d = HALF[kind];
  const ends = vertical ? [[x, y - d], [x, y + d]] : [[x - d, y], [x + d, y]];
  const lab = label ? (vertical ? text(x + 16, y + 4, label) : text(x, y - 16, label, ' text-anchor="middle"')) : '';
  return { ends, svg: `<g data-ends="${ends.map((p) => p.join(',')).join(' ')}"${rot}>${g}</g>${lab}` };
}

/** The generator on the left side (x, from top to bottom), its long plate (+) upwards. */
function generator(x, h, label) {
  const g = comp('G', x, h / 2, '', true);
  return { ...g, svg: g.svg + (label ? text(4, h / 2 + 4, label) : '') + text(x + 8, h / 2 - 12, '+') };
}

/**
 * Series loop: the generator on the left, `parts` ([kind, label] each) along
 * the top side, spaced so that their labels keep apart.
 */
export function seriesCircuit(parts, genLabel = '') {
  const gx = 50;
  const h = 130;
  const step = Math.max(70, ...parts.map(([, lab]) => labelWidth(lab) + 16));
  const right = gx + step * (parts.length + 1);
  const w = right + 30;
  const g = generator(gx, h, genLabel);
  let b = g.svg;
  let x = gx;
  const netParts = [{ kind: 'G', label: genLabel, ends: [0, parts.length] }];
  parts.forEach(([kind, lab], i) => {
    const c = comp(kind, gx + step * (i + 1), 30, lab, false);
    b += wire(x, 30, c.ends[0][0], 30) + c.svg;
    x = c.ends[1][0];
    netParts.push({ kind, label: lab, ends: [i, i + 1] });
  });
  b += wire(x, 30, right, 30) + wire(right, 30, right, h - 30) + wire(gx, h - 30, right, h - 30);
  b += wire(gx, 30, gx, g.ends[0][1]) + wire(gx, g.ends[1][1], gx, h - 30);
  return { svg: svg(w, h, b), netlist: { parts: netParts } };
}

/**
 * The generator on the left, `branches` in parallel between the top and the
 * bottom line (each branch a list of [kind, label], drawn downwards), and an
 * optional `main` part in the main line, between the generator and the branches.
 */
export function parallelCircuit(branches, main = null, genLabel = '') {
  const gx = 50;
  const longest = Math.max(1, ...branches.map((br) => br.length));
  const h = 60 + Math.max(100, 50 * (longest + 1));
  const top = 30;
  const bottom = h - 30;
  const widest = Math.max(0, ...branches.flat().map(([, lab]) => labelWidth(lab)));
  const step = Math.max(80, widest + 40);
  const mainWidth = main ? Math.max(60, labelWidth(main[1]) + 20) : 0;
  const first = gx + 60 + mainWidth;
  const xs = branches.map((_, i) => first + step * i);
  const last = xs[xs.length - 1];
  const w = last + Math.max(40, widest + 30);
  const g = generator(gx, h, genLabel);
  let b = g.svg;
  // Nodes: 0 the top line, 1 the bottom line, 2 the generator's + side when a part stands between.
  const T = 0;
  const B = 1;
  let next = 2;
  const netParts = [];
  if (main) {
    const c = comp(main[0], gx + 30 + mainWidth / 2, top, main[1], false);
    const plus = next++;
    netParts.push({ kind: 'G', label: genLabel, ends: [plus, B] });
    netParts.push({ kind: main[0], label: main[1], ends: [plus, T] });
    b += wire(gx, top, c.ends[0][0], top) + c.svg + wire(c.ends[1][0], top, last, top);
  } else {
    netParts.push({ kind: 'G', label: genLabel, ends: [T, B] });
    b += wire(gx, top, last, top);
  }
  b += wire(gx, bottom, last, bottom);
  b += wire(gx, top, gx, g.ends[0][1]) + wire(gx, g.ends[1][1], gx, bottom);
  branches.forEach((br, i) => {
    const x = xs[i];
    let y = top;
    let node = T;
    br.forEach(([kind, lab], j) => {
      const c = comp(kind, x, top + ((bottom - top) * (j + 1)) / (br.length + 1), lab, true);
      b += wire(x, y, x, c.ends[0][1]) + c.svg;
      y = c.ends[1][1];
      const end = j === br.length - 1 ? B : next++;
      netParts.push({ kind, label: lab, ends: [node, end] });
      node = end;
    });
    b += wire(x, y, x, bottom);
    if (i < branches.length - 1) b += joint(x, top) + joint(x, bottom);
  });
  return { svg: svg(w, h, b), netlist: { parts: netParts } };
}
