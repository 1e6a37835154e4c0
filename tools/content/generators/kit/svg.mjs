// SVG primitives for generated figures. Coordinates are written to a tenth.

/** A coordinate written to a tenth. */
export const n1 = (x) => Math.round(x * 10) / 10;
const esc = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

/** A figure of w × h; `background` paints it first (a colour), `fontSize` in pixels. */
export function svg(w, h, body, { fontSize = 14, background = null } = {}) {
  const bg = background ? `<rect width="${w}" height="${h}" fill="${background}"/>` : '';
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${w} ${h}" width="${w}" height="${h}" font-family="sans-serif" font-size="${fontSize}">${bg}${body}</svg>`;
}
// `extra` attributes replace the default stroke and stroke-width (an attribute may appear only once).
export const line = (x1, y1, x2, y2, extra = '') => `<line x1="${n1(x1)}" y1="${n1(y1)}" x2="${n1(x2)}" y2="${n1(y2)}"${/ stroke=/.test(extra) ? '' : ' stroke="#000"'}${/ stroke-width=/.test(extra) ? '' : ' stroke-width="1.5"'}${extra}/>`;
/** Text at (x, y); `s` is written as text, never as markup. */
export const text = (x, y, s, extra = '') => `<text x="${n1(x)}" y="${n1(y)}"${extra}>${esc(s)}</text>`;
/** Text centred on x. */
export const label = (x, y, s, extra = '') => text(x, y, s, ` text-anchor="middle"${extra}`);
export const polygon = (pts, fill = 'none') => `<polygon points="${pts.map(([x, y]) => `${n1(x)},${n1(y)}`).join(' ')}" fill="${fill}" stroke="#000" stroke-width="1.5"/>`;
export const dot = (x, y) => `<circle cx="${n1(x)}" cy="${n1(y)}" r="2.5"/>`;
