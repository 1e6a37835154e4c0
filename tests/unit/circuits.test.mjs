// Every circuit diagram the generators draw is checked electrically: the
// connections are rebuilt from the drawing's own coordinates (wires and the
// terminals of each component), compared with the netlist the generator keeps
// beside the drawing, and the netlist must have no short circuit and every
// component in a closed loop with the generator.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { GENERATORS } from '../../tools/content/lib/index.mjs';
import { parallelCircuit, seriesCircuit } from '../../tools/content/generators/kit/circuits.mjs';

const num = (s) => Number(s);
const attr = (tag, name) => num(new RegExp(`\\s${name}="([^"]*)"`).exec(tag)?.[1]);

/** Wires and component terminals of a drawing, in drawing order. */
function readDrawing(svg) {
  const wires = (svg.match(/<line [^>]*class="wire"[^>]*>/g) ?? [])
    .map((t) => [[attr(t, 'x1'), attr(t, 'y1')], [attr(t, 'x2'), attr(t, 'y2')]]);
  const parts = [...svg.matchAll(/<g data-ends="([^"]*)"/g)]
    .map((m) => m[1].split(' ').map((p) => p.split(',').map(num)));
  return { wires, parts };
}

const onSegment = ([px, py], [[x1, y1], [x2, y2]]) => {
  const cross = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
  return Math.abs(cross) < 1e-6 && px >= Math.min(x1, x2) - 1e-6 && px <= Math.max(x1, x2) + 1e-6
    && py >= Math.min(y1, y2) - 1e-6 && py <= Math.max(y1, y2) + 1e-6;
};

/**
 * The conductors of a drawing: wires touching each other form one net. Returns
 * for each component the nets of its two terminals, and the problems found
 * (a terminal touching no wire, a net that reaches fewer than two terminals).
 */
function drawnConnections({ wires, parts }) {
  const parent = wires.map((_, i) => i);
  const find = (i) => (parent[i] === i ? i : (parent[i] = find(parent[i])));
  const join = (a, b) => { parent[find(a)] = find(b); };
  wires.forEach((w, i) => wires.forEach((v, j) => {
    if (i < j && (w.some((p) => onSegment(p, v)) || v.some((p) => onSegment(p, w)))) join(i, j);
  }));
  const problems = [];
  const touching = (p) => wires.map((w, i) => (onSegment(p, w) ? i : -1)).filter((i) => i >= 0);
  for (const ends of parts) for (const p of ends) { const t = touching(p); t.slice(1).forEach((i) => join(t[0], i)); }
  const nets = parts.map((ends, k) => ends.map((p) => {
    const t = touching(p);
    if (t.length === 0) problems.push(`component ${k}: terminal ${p} touches no wire`);
    return t.length ? find(t[0]) : `loose ${k} ${p}`;
  }));
  const reached = new Map();
  for (const pair of nets) for (const n of pair) reached.set(n, (reached.get(n) ?? 0) + 1);
  for (const i of new Set(wires.map((_, i) => find(i)))) {
    if ((reached.get(i) ?? 0) < 2) problems.push(`a wire reaches ${reached.get(i) ?? 0} terminal(s)`);
  }
  return { nets, problems };
}

/** Problems of a drawing against its netlist, and of the netlist itself. */
function circuitProblems(svg, netlist) {
  const drawing = readDrawing(svg);
  const { nets, problems } = drawnConnections(drawing);
  const parts = netlist.parts;
  if (drawing.parts.length !== parts.length) problems.push(`${drawing.parts.length} components drawn, ${parts.length} in the netlist`);
  // The drawing shows the netlist when one net stands for each node, and different nodes for different nets.
  const netOf = new Map();
  const nodeOf = new Map();
  parts.forEach((p, k) => p.ends.forEach((node, e) => {
    const net = nets[k]?.[e];
    if (net === undefined) return;
    if (netOf.has(node) && netOf.get(node) !== net) problems.push(`node ${node} is drawn as two unconnected points`);
    if (nodeOf.has(net) && nodeOf.get(net) !== node) problems.push(`nodes ${nodeOf.get(net)} and ${node} are joined in the drawing`);
    netOf.set(node, net);
    nodeOf.set(net, node);
  }));
  // The netlist: the generator first, no component shorted, none without a loop through the generator.
  const [gen, ...rest] = parts;
  if (gen?.kind !== 'G') { problems.push('the first part is not the generator'); return problems; }
  for (const p of parts) if (p.ends[0] === p.ends[1]) problems.push(`${p.kind} ${p.label}: both ends on node ${p.ends[0]} (short circuit)`);
  const [plus, minus] = gen.ends;
  // Every simple path from one terminal of the generator to the other through the other parts.
  const paths = [];
  const walk = (node, used, visited) => {
    if (node === minus) { paths.push(used); return; }
    rest.forEach((p, i) => {
      if (used.includes(i) || !p.ends.includes(node)) return;
      const other = p.ends[0] === node ? p.ends[1] : p.ends[0];
      if (visited.has(other)) return;
      walk(other, [...used, i], new Set([...visited, other]));
    });
  };
  walk(plus, [], new Set([plus]));
  const conductor = new Set(['A', 'K']);
  for (const path of paths) {
    if (path.every((i) => conductor.has(rest[i].kind))) problems.push(`the generator is shorted through ${path.map((i) => rest[i].kind).join(', ')}`);
  }
  rest.forEach((p, i) => {
    if (!paths.some((path) => path.includes(i))) problems.push(`${p.kind} ${p.label}: in no closed loop with the generator`);
  });
  return problems;
}

// Small drawings that show each fault.
const wire = (x1, y1, x2, y2) => `<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" class="wire"/>`;
const part = (a, b) => `<g data-ends="${a} ${b}"></g>`;
const G = (ends) => ({ kind: 'G', label: 'G', ends });
const R = (ends, label = 'R') => ({ kind: 'R', label, ends });
// A loop: generator on the left (0,40)-(0,60), resistor on top (40,0)-(60,0).
const LOOP = wire(0, 0, 0, 40) + wire(0, 60, 0, 100) + wire(0, 0, 40, 0) + wire(60, 0, 100, 0) + wire(100, 0, 100, 100) + wire(0, 100, 100, 100);
const FAULTS = [
  ['a sound series loop', LOOP + part('0,40', '0,60') + part('40,0', '60,0'), [G([0, 1]), R([0, 1])], []],
  ['a wire drawn under the resistor joins its two ends',
    LOOP + wire(40, 0, 60, 0) + part('0,40', '0,60') + part('40,0', '60,0'), [G([0, 1]), R([0, 1])], [/joined in the drawing/]],
  ['both generator leads on one line, the branch beside it (the old parallel drawing)',
    wire(0, 0, 0, 40) + wire(0, 60, 0, 100) + wire(0, 0, 50, 0) + wire(0, 100, 50, 100) + wire(50, 0, 50, 100)
      + wire(50, 50, 70, 50) + wire(90, 50, 120, 50) + wire(120, 0, 120, 100) + part('0,40', '0,60') + part('70,50', '90,50'),
    [G([0, 1]), R([0, 2])], [/joined in the drawing/, /in no closed loop/]],
  ['a netlist whose generator is shorted by an ammeter', LOOP + part('0,40', '0,60') + part('40,0', '60,0'),
    [G([0, 1]), { kind: 'A', label: '', ends: [0, 1] }], [/generator is shorted through A/]],
  ['a resistor hanging on one node', LOOP + part('0,40', '0,60') + part('40,0', '60,0'), [G([0, 1]), R([0, 0])], [/both ends on node 0/, /in no closed loop/]],
  ['a terminal left in the air', LOOP + part('0,40', '0,60') + part('40,0', '60,0') + part('200,200', '220,200'),
    [G([0, 1]), R([0, 1]), R([1, 2], 'R2')], [/touches no wire/]],
];

for (const [name, svg, parts, expected] of FAULTS) {
  test(`circuit check: ${name}`, () => {
    const problems = circuitProblems(`<svg>${svg}</svg>`, { parts });
    if (expected.length === 0) assert.deepEqual(problems, []);
    for (const re of expected) assert.ok(problems.some((p) => re.test(p)), `${re} in ${JSON.stringify(problems)}`);
  });
}

test('the kit draws series and parallel circuits as their netlists say', () => {
  const cases = [
    seriesCircuit([['R', 'R1 = 100 Ω'], ['L', ''], ['A', '']], 'G'),
    seriesCircuit([['K', 'K'], ['R', 'R'], ['C', 'C']], 'E'),
    parallelCircuit([[['L', 'L1']], [['L', 'L2']], [['R', 'R']]], null, 'G'),
    parallelCircuit([[['R', 'R2 = 40 Ω']], [['R', 'R3 = 60 Ω'], ['A', '']]], ['R', 'R1 = 50 Ω'], '12 V'),
    parallelCircuit([[['R', 'R']], [['V', '']]], ['A', ''], 'G'),
  ];
  for (const { svg, netlist } of cases) assert.deepEqual(circuitProblems(svg, netlist), [], svg);
  // Two branches in parallel share both of their nodes with the generator.
  const { netlist } = parallelCircuit([[['R', 'a']], [['R', 'b']]], null, 'G');
  assert.deepEqual(netlist.parts.map((p) => p.ends), [[0, 1], [0, 1], [0, 1]]);
});

test('every circuit figure of the generators matches its netlist and is electrically sound', () => {
  const failures = [];
  let circuits = 0;
  for (const { name, module: m } of GENERATORS) {
    for (const t of m.topics()) {
      for (const q of t.questions ?? []) {
        const fig = q.figure;
        if (!fig) continue;
        const drawn = /<g data-ends=/.test(fig.svg);
        if (drawn !== Boolean(fig.netlist)) { failures.push(`${name}: ${fig.name}: a circuit drawing needs its netlist, and only a circuit has one`); continue; }
        if (!drawn) continue;
        circuits += 1;
        for (const p of circuitProblems(fig.svg, fig.netlist)) failures.push(`${name}: ${fig.name}: ${p}`);
      }
    }
  }
  assert.ok(circuits > 0, 'the generators draw circuits');
  assert.deepEqual(failures, []);
});
