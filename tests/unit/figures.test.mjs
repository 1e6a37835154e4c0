// The labels of every generated figure keep apart: no two texts of a figure
// run into each other. A text's box is estimated from its position, anchor,
// font size and length (0.55 em a character, 0.75 em above the baseline and
// 0.15 em below), which is close to the sans-serif the figures use.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { GENERATORS } from '../../tools/content/lib/index.mjs';

const attr = (tag, name) => new RegExp(`\\s${name}="([^"]*)"`).exec(tag)?.[1];

function textBoxes(svg) {
  const base = Number(attr(/<svg[^>]*>/.exec(svg)?.[0] ?? '', 'font-size') ?? 16);
  const boxes = [];
  for (const [, tag, inner] of svg.matchAll(/<text([^>]*)>([\s\S]*?)<\/text>/g)) {
    // A text turned with its own transform (a letter inside a turned meter) is left out.
    if (/\stransform=/.test(tag)) continue;
    const s = inner.replace(/<[^>]*>/g, '').replace(/&(?:[a-z]+|#\d+);/g, 'x');
    if (!s.trim()) continue;
    const size = Number(attr(tag, 'font-size') ?? base);
    const x = Number(attr(tag, 'x'));
    const y = Number(attr(tag, 'y'));
    const w = [...s].length * size * 0.55;
    const anchor = attr(tag, 'text-anchor') ?? 'start';
    const x0 = anchor === 'middle' ? x - w / 2 : anchor === 'end' ? x - w : x;
    boxes.push({ s, x0, x1: x0 + w, y0: y - 0.75 * size, y1: y + 0.15 * size });
  }
  return boxes;
}

/** Pairs of texts whose boxes overlap by more than a pixel each way. */
function overlaps(svg) {
  const b = textBoxes(svg);
  const out = [];
  for (let i = 0; i < b.length; i++) {
    for (let j = i + 1; j < b.length; j++) {
      const ox = Math.min(b[i].x1, b[j].x1) - Math.max(b[i].x0, b[j].x0);
      const oy = Math.min(b[i].y1, b[j].y1) - Math.max(b[i].y0, b[j].y0);
      if (ox > 1 && oy > 1) out.push(`"${b[i].s}" runs into "${b[j].s}"`);
    }
  }
  return out;
}

const SVG = (body) => `<svg xmlns="http://www.w3.org/2000/svg" font-size="12">${body}</svg>`;
const CASES = [
  ['two side labels of a thin triangle', SVG('<text x="33" y="85" text-anchor="middle">40 cm</text><text x="60" y="84" text-anchor="middle">41 cm</text>'), 1],
  ['two resistor labels side by side', SVG('<text x="70" y="14" text-anchor="middle">R1 = 100 Ω</text><text x="130" y="14" text-anchor="middle">R2 = 220 Ω</text>'), 1],
  ['labels on two lines', SVG('<text x="70" y="14">R1 = 100 Ω</text><text x="70" y="30">R2 = 220 Ω</text>'), 0],
  ['a label ending where the next starts', SVG('<text x="10" y="20" text-anchor="end">AB</text><text x="12" y="20">AC</text>'), 0],
];

for (const [name, svg, count] of CASES) {
  test(`label check: ${name}`, () => assert.equal(overlaps(svg).length, count, overlaps(svg).join('; ')));
}

test('no two labels of a generated figure run into each other', () => {
  const failures = [];
  let figures = 0;
  for (const { name, module: m } of GENERATORS) {
    const figs = m.topics().flatMap((t) => (t.questions ?? []).map((q) => q.figure).filter(Boolean));
    if (typeof m.images === 'function') figs.push(...m.images());
    for (const f of figs) {
      figures += 1;
      for (const o of overlaps(f.svg)) failures.push(`${name}: ${f.name}: ${o}`);
    }
  }
  assert.ok(figures > 0, 'the generators draw figures');
  assert.deepEqual(failures, []);
});
