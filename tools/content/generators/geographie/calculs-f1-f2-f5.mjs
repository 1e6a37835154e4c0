// Geographie: computable questions (map scales, directions, longitude and time,
// population density and rates, temperature and altitude, climate diagrams).
// Every question carries a `check`; solve(check) recomputes the key its own way.

import { mulberry32, shuffled, fr, uniq } from './_geo.mjs';
import { deArticle, le, ucfirst } from '../kit/french.mjs';

export const subject = 'Geographie';

// ---------------------------------------------------------------------------
// Formatting shared by generation and solve (the text of an answer)
// ---------------------------------------------------------------------------

const scaleText = (s) => `1/${fr(s)}`;
// A length in metres written in km (or m below 1 km).
function lengthText(m) {
  if (m >= 1000) return `${fr(m / 1000)} km`;
  return `${fr(m)} m`;
}
const cmText = (cm) => `${fr(cm)} cm`;
const hourText = (h) => `${((h % 24) + 24) % 24} h`;
const perMille = (x) => `${fr(x)} ‰`;
const pct = (x) => `${fr(x)} %`;
const degC = (x) => `${fr(x)} °C`;

// Directions in clockwise order, with the article used in a sentence.
const DIRS = ['nord', 'nord-est', 'est', 'sud-est', 'sud', 'sud-ouest', 'ouest', 'nord-ouest'];
const withArticle = (d) => le(d);
const cap = ucfirst;
const TURNS = {
  'un quart de tour vers la droite': 90,
  'un quart de tour vers la gauche': -90,
  'un demi-tour': 180,
  'un huitième de tour vers la droite': 45,
};

const MONTHS = ['J', 'F', 'M', 'A', 'M', 'J', 'J', 'A', 'S', 'O', 'N', 'D'];
const MONTH_NAMES = ['janvier', 'février', 'mars', 'avril', 'mai', 'juin', 'juillet', 'août', 'septembre', 'octobre', 'novembre', 'décembre'];

// ---------------------------------------------------------------------------
// Question makers
// ---------------------------------------------------------------------------

// Real distance from a map distance: d cm at 1/S.
function realDistance(d, S) {
  const m = (d * S) / 100;
  return {
    question: `Sur une carte à l'échelle ${scaleText(S)}, deux localités sont séparées de ${cmText(d)}. Quelle est la distance réelle entre elles ?`,
    answers: uniq(lengthText(m), [lengthText(m * 10), lengthText(m / 10), lengthText(m * 100), lengthText(m / 100)]),
    explanation: `Distance réelle = distance sur la carte × dénominateur de l'échelle : ${fr(d)} × ${fr(S)} = ${fr(d * S)} cm, soit ${lengthText(m)}.`,
    check: { kind: 'real', d, S },
  };
}

// Map distance from a real distance: D km at 1/S.
function mapDistance(D, S) {
  const cm = (D * 100000) / S;
  return {
    question: `Deux villes sont distantes de ${fr(D)} km. Quelle distance les sépare sur une carte à l'échelle ${scaleText(S)} ?`,
    answers: uniq(cmText(cm), [cmText(cm * 10), cmText(cm / 10), cmText(cm * 100), cmText(cm / 100)]),
    explanation: `${fr(D)} km = ${fr(D * 100000)} cm ; distance sur la carte = ${fr(D * 100000)} ÷ ${fr(S)} = ${cmText(cm)}.`,
    check: { kind: 'map', D, S },
  };
}

// Scale from a map distance d cm standing for D km.
function findScale(d, D) {
  const S = (D * 100000) / d;
  return {
    question: `Sur une carte, ${cmText(d)} représentent ${fr(D)} km sur le terrain. Quelle est l'échelle de cette carte ?`,
    answers: uniq(scaleText(S), [scaleText(S * 10), scaleText(S / 10), scaleText(S * 100), scaleText((D * 1000) / d)]),
    explanation: `${fr(D)} km = ${fr(D * 100000)} cm ; ${fr(D * 100000)} ÷ ${fr(d)} = ${fr(S)}, donc 1 cm représente ${fr(S)} cm : échelle ${scaleText(S)}.`,
    check: { kind: 'scale', d, D },
  };
}

function turn(start, turnName) {
  const i = DIRS.indexOf(start);
  const j = (i + TURNS[turnName] / 45 + 8) % 8;
  const right = cap(withArticle(DIRS[j]));
  const wrong = [DIRS[(i - TURNS[turnName] / 45 + 16) % 8], DIRS[(j + 4) % 8], DIRS[(j + 2) % 8], DIRS[(j + 6) % 8], start]
    .map((d) => cap(withArticle(d)));
  return {
    question: `Tu regardes vers ${withArticle(start)}. Tu fais ${turnName}. Vers quelle direction regardes-tu maintenant ?`,
    answers: uniq(right, wrong),
    explanation: `Dans l'ordre des aiguilles d'une montre : nord, nord-est, est, sud-est, sud, sud-ouest, ouest, nord-ouest. ${cap(turnName)} en partant ${deArticle(withArticle(start))} mène vers ${withArticle(DIRS[j])}.`,
    check: { kind: 'turn', start, turn: turnName },
  };
}

function opposite(d) {
  const i = DIRS.indexOf(d);
  const right = cap(withArticle(DIRS[(i + 4) % 8]));
  return {
    question: `Quelle direction est exactement opposée ${withArticle(d).replace(/^le /, 'au ').replace(/^l'/, "à l'")} ?`,
    answers: uniq(right, [DIRS[(i + 2) % 8], DIRS[(i + 6) % 8], DIRS[(i + 3) % 8], d].map((x) => cap(withArticle(x)))),
    explanation: `Sur la rose des vents, la direction opposée se trouve à un demi-tour (180°).`,
    check: { kind: 'opposite', d },
  };
}

// Local solar time at longitude L (positive east) when it is h o'clock at Greenwich.
function localTime(h, L) {
  const shift = L / 15;
  const side = L > 0 ? 'Est' : 'Ouest';
  return {
    question: `Il est ${h} h à Greenwich (longitude 0°). Quelle est l'heure solaire d'un lieu situé à ${Math.abs(L)}° de longitude ${side} ?`,
    answers: uniq(hourText(h + shift), [hourText(h - shift), hourText(h + shift + 1), hourText(h + shift - 1), hourText(h + Math.abs(L) / 10)]),
    explanation: `La Terre tourne de 15° par heure d'ouest en est : ${Math.abs(L)}° ÷ 15 = ${Math.abs(shift)} h ${L > 0 ? 'de plus (à l\'est, il est plus tard)' : 'de moins (à l\'ouest, il est plus tôt)'}.`,
    check: { kind: 'time', h, L },
  };
}

function hoursForDegrees(deg) {
  return {
    question: `Quel décalage horaire correspond à une différence de longitude de ${deg}° ?`,
    answers: uniq(`${fr(deg / 15)} h`, [`${fr(deg / 10)} h`, `${fr(deg / 15 + 1)} h`, `${fr(deg * 4)} h`, `${fr(deg / 30)} h`]),
    explanation: `La Terre fait un tour (360°) en 24 h, donc 15° par heure : ${deg} ÷ 15 = ${fr(deg / 15)} h.`,
    check: { kind: 'hours', deg },
  };
}

function density(area, dens) {
  const pop = area * dens;
  return {
    question: `Un territoire de ${fr(area)} km² compte ${fr(pop)} habitants. Quelle est sa densité de population ?`,
    answers: uniq(`${fr(dens)} hab./km²`, [`${fr(dens * 10)} hab./km²`, `${fr(dens / 10)} hab./km²`, `${fr(dens * 100)} hab./km²`, `${fr(dens / 100)} hab./km²`]),
    explanation: `Densité = population ÷ superficie = ${fr(pop)} ÷ ${fr(area)} = ${fr(dens)} habitants par km².`,
    check: { kind: 'density', area, pop },
  };
}

function growth(tn, tm) {
  const r = (tn - tm) / 10;
  return {
    question: `Un pays a un taux de natalité de ${tn} ‰ et un taux de mortalité de ${tm} ‰. Quel est son taux d'accroissement naturel ?`,
    answers: uniq(pct(r), [pct((tn + tm) / 10), pct(tn - tm), pct(r / 10), pct(tm / 10)]),
    explanation: `Taux d'accroissement naturel = natalité − mortalité = ${tn} − ${tm} = ${tn - tm} ‰, soit ${pct(r)}.`,
    check: { kind: 'growth', tn, tm },
  };
}

function birthRate(pop, rate) {
  const births = (pop * rate) / 1000;
  return {
    question: `Une ville de ${fr(pop)} habitants a enregistré ${fr(births)} naissances en une année. Quel est son taux de natalité ?`,
    answers: uniq(perMille(rate), [perMille(rate / 10), perMille(rate * 10), pct(rate), perMille(rate / 100)]),
    explanation: `Taux de natalité = naissances × 1 000 ÷ population = ${fr(births)} × 1 000 ÷ ${fr(pop)} = ${perMille(rate)}.`,
    check: { kind: 'birth', pop, births },
  };
}

function deathRate(pop, rate) {
  const deaths = (pop * rate) / 1000;
  return {
    question: `Une région de ${fr(pop)} habitants a enregistré ${fr(deaths)} décès en une année. Quel est son taux de mortalité ?`,
    answers: uniq(perMille(rate), [perMille(rate / 10), perMille(rate * 10), pct(rate), perMille(rate / 100)]),
    explanation: `Taux de mortalité = décès × 1 000 ÷ population = ${fr(deaths)} × 1 000 ÷ ${fr(pop)} = ${perMille(rate)}.`,
    check: { kind: 'death', pop, deaths },
  };
}

function urbanRate(total, rate) {
  const urban = (total * rate) / 100;
  return {
    question: `Sur ${fr(total)} habitants d'un pays, ${fr(urban)} vivent en ville. Quel est le taux d'urbanisation ?`,
    answers: uniq(pct(rate), [pct(100 - rate), pct(rate / 10), pct(rate / 2)]),
    explanation: `Taux d'urbanisation = population urbaine × 100 ÷ population totale = ${fr(urban)} × 100 ÷ ${fr(total)} = ${pct(rate)}.`,
    check: { kind: 'urban', total, urban },
  };
}

function altitudeTemp(t0, alt) {
  const t = t0 - (alt / 100) * 0.6;
  return {
    question: `Au niveau de la mer, il fait ${degC(t0)}. En admettant que la température baisse de 0,6 °C tous les 100 m, quelle température fait-il à ${fr(alt)} m d'altitude ?`,
    answers: uniq(degC(t), [degC(t0 - alt / 100), degC(t0 + (alt / 100) * 0.6), degC(t0 - (alt / 1000) * 0.6), degC(t0 - (alt / 100) * 6)]),
    explanation: `${fr(alt)} m = ${fr(alt / 100)} fois 100 m ; baisse = ${fr(alt / 100)} × 0,6 = ${degC((alt / 100) * 0.6)} ; ${fr(t0)} − ${fr((alt / 100) * 0.6)} = ${degC(t)}.`,
    check: { kind: 'alt', t0, alt },
  };
}

function amplitude(hot, hotMonth, cold, coldMonth) {
  return {
    question: `Dans une station, le mois le plus chaud (${MONTH_NAMES[hotMonth]}) a une moyenne de ${degC(hot)} et le mois le plus froid (${MONTH_NAMES[coldMonth]}) ${degC(cold)}. Quelle est l'amplitude thermique annuelle ?`,
    answers: uniq(degC(hot - cold), [degC(hot + cold), degC((hot + cold) / 2), degC(hot), degC(hot - cold + 1)]),
    explanation: `Amplitude thermique = moyenne du mois le plus chaud − moyenne du mois le plus froid = ${fr(hot)} − ${fr(cold)} = ${degC(hot - cold)}.`,
    check: { kind: 'amp', hot, cold },
  };
}

// Climate diagram (Gaussen: a month is dry when P ≤ 2T). Drawn with P and 2T on one scale.
function climateStation(rnd, n, dryCount, prefix) {
  const start = Math.floor(rnd() * 12);
  const dry = new Set();
  for (let k = 0; k < dryCount; k++) dry.add((start + k) % 12);
  const base = 22 + Math.floor(rnd() * 6);
  const T = MONTHS.map((_, m) => base + Math.round(3 * Math.sin(((m - start) / 12) * 2 * Math.PI)));
  const P = T.map((t, m) => (dry.has(m) ? Math.max(0, Math.floor(rnd() * (2 * t - 30))) : 2 * t + 35 + Math.floor(rnd() * 220)));
  // Keep one clearly wettest month.
  const wet = P.map((p, m) => [p, m]).filter(([, m]) => !dry.has(m)).sort((a, b) => b[0] - a[0]);
  if (wet.length > 1 && wet[0][0] - wet[1][0] < 40) P[wet[0][1]] = wet[1][0] + 40 + Math.floor(rnd() * 30);
  const wettest = wet.length ? P.indexOf(Math.max(...P)) : -1;
  // SVG: 12 bars (P, left axis 0–400 mm), line (T, right axis 0–200 °C at 2 mm per °C).
  const W = 330, H = 210, x0 = 40, y0 = 180, ph = 160, bw = 20;
  const y = (mm) => (y0 - (Math.min(mm, 400) / 400) * ph).toFixed(1);
  let svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${W} ${H}" font-family="sans-serif" font-size="10">`;
  svg += `<rect width="${W}" height="${H}" fill="#fff"/>`;
  P.forEach((p, m) => { svg += `<rect x="${x0 + m * 22 + 1}" y="${y(p)}" width="${bw}" height="${(y0 - y(p)).toFixed(1)}" fill="#4a90d9"/>`; });
  svg += `<polyline fill="none" stroke="#d0342c" stroke-width="2" points="${T.map((t, m) => `${x0 + m * 22 + 11},${y(2 * t)}`).join(' ')}"/>`;
  svg += `<line x1="${x0}" y1="${y0}" x2="${x0 + 264}" y2="${y0}" stroke="#000"/><line x1="${x0}" y1="${y0}" x2="${x0}" y2="${y0 - ph}" stroke="#000"/><line x1="${x0 + 264}" y1="${y0}" x2="${x0 + 264}" y2="${y0 - ph}" stroke="#000"/>`;
  for (const mm of [0, 100, 200, 300, 400]) svg += `<text x="${x0 - 4}" y="${Number(y(mm)) + 3}" text-anchor="end">${mm}</text><text x="${x0 + 268}" y="${Number(y(mm)) + 3}">${mm / 2}</text>`;
  MONTHS.forEach((l, m) => { svg += `<text x="${x0 + m * 22 + 11}" y="${y0 + 13}" text-anchor="middle">${l}</text>`; });
  svg += `<text x="4" y="12">P (mm)</text><text x="${W - 40}" y="12" fill="#d0342c">T (°C)</text></svg>`;
  const name = `${prefix}-${String(n).padStart(2, '0')}.svg`;
  return { P, T, dry: dry.size, wettest, svg, name };
}

function dryMonthsQuestion(st, n) {
  const k = st.dry;
  return {
    question: `Sur le diagramme ombrothermique de la station n° ${n} (barres : précipitations ; courbe : températures, avec P = 2T), combien de mois secs compte-t-on ?`,
    answers: uniq(`${k}`, [`${12 - k}`, `${k + 2}`, `${Math.max(0, k - 2) === k ? k + 3 : Math.max(0, k - 2)}`, `${k + 1}`]),
    explanation: `Un mois est sec quand la barre des précipitations reste sous la courbe des températures (P ≤ 2T) : ${k === 0 ? 'aucun mois ici' : `${k} mois ici`}.`,
    figure: { name: st.name, svg: st.svg },
    check: { kind: 'dry', P: st.P, T: st.T },
  };
}

function wettestQuestion(st, n) {
  const m = st.wettest;
  const cand = [m - 3, m + 3, m + 6, m - 1].map((x) => MONTH_NAMES[(x + 12) % 12]);
  return {
    question: `Sur le diagramme ombrothermique de la station n° ${n}, quel est le mois le plus pluvieux ?`,
    answers: uniq(cap(MONTH_NAMES[m]), cand.map(cap)),
    explanation: `C'est le mois dont la barre des précipitations est la plus haute.`,
    img: st.name,
    check: { kind: 'wettest', P: st.P },
  };
}


// Compass rose with a red arrow pointing to one of the eight directions (0° = north, clockwise).
function roseQuestion(n, deg) {
  const c = 80, r = 60;
  const pt = (a, len) => [c + len * Math.sin((a * Math.PI) / 180), c - len * Math.cos((a * Math.PI) / 180)].map((v) => v.toFixed(1)).join(',');
  let svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 160" font-family="sans-serif" font-size="14"><rect width="160" height="160" fill="#fff"/>`;
  svg += `<circle cx="${c}" cy="${c}" r="${r}" fill="none" stroke="#888"/>`;
  for (let a = 0; a < 360; a += 45) svg += `<line x1="${c}" y1="${c}" x2="${pt(a, a % 90 ? r * 0.6 : r).split(',')[0]}" y2="${pt(a, a % 90 ? r * 0.6 : r).split(',')[1]}" stroke="#555" stroke-width="${a % 90 ? 1 : 2}"/>`;
  svg += `<text x="${c}" y="14" text-anchor="middle" font-weight="bold">N</text>`;
  const [x2, y2] = pt(deg, r - 4).split(',');
  const tipL = pt(deg - 8, r - 16), tipR = pt(deg + 8, r - 16);
  svg += `<line x1="${c}" y1="${c}" x2="${x2}" y2="${y2}" stroke="#d0342c" stroke-width="4"/><polygon points="${x2},${y2} ${tipL} ${tipR}" fill="#d0342c"/></svg>`;
  const d = DIRS[deg / 45];
  return {
    question: `Sur la rose des vents n° ${n}, seul le nord (N) est indiqué. Quelle direction montre la flèche rouge ?`,
    answers: uniq(cap(withArticle(d)), [DIRS[(deg / 45 + 4) % 8], DIRS[(deg / 45 + 2) % 8], DIRS[(deg / 45 + 6) % 8], DIRS[(deg / 45 + 1) % 8]].map((x) => cap(withArticle(x)))),
    explanation: `En tournant dans le sens des aiguilles d'une montre à partir du nord : nord-est, est, sud-est, sud, sud-ouest, ouest, nord-ouest. La flèche est à ${deg}° du nord : ${withArticle(d)}.`,
    figure: { name: `geo-f1-rose-${String(n).padStart(2, '0')}.svg`, svg },
    check: { kind: 'arrow', deg },
  };
}

// Graphic scale: a bar of 3 segments of 1 cm (drawn 40 units) labelled every `km` kilometres.
function barQuestion(n, km, d, prefix) {
  let svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 60" font-family="sans-serif" font-size="11"><rect width="200" height="60" fill="#fff"/>`;
  for (let i = 0; i < 3; i++) svg += `<rect x="${20 + i * 40}" y="20" width="40" height="8" fill="${i % 2 ? '#fff' : '#222'}" stroke="#222"/>`;
  for (let i = 0; i <= 3; i++) svg += `<text x="${20 + i * 40}" y="44" text-anchor="middle">${fr(i * km)}</text>`;
  svg += `<text x="165" y="44">km</text><text x="20" y="14">1 segment = 1 cm</text></svg>`;
  const real = d * km;
  return {
    question: `L'échelle graphique n° ${n} accompagne une carte. Sur cette carte, deux villages sont à ${fr(d)} cm l'un de l'autre. Quelle est la distance réelle ?`,
    answers: uniq(`${fr(real)} km`, [`${fr(km)} km`, `${fr(real * 10)} km`, `${fr(d + km)} km`, `${fr(real / 10)} km`]),
    explanation: `Chaque segment de 1 cm représente ${fr(km)} km ; ${fr(d)} × ${fr(km)} = ${fr(real)} km.`,
    figure: { name: `${prefix}-${String(n).padStart(2, '0')}.svg`, svg },
    check: { kind: 'bar', km, d },
  };
}

// ---------------------------------------------------------------------------
// solve: recomputes each key by its own road
// ---------------------------------------------------------------------------

export function solve(c) {
  switch (c.kind) {
    case 'real': { const km = c.d * (c.S / 100000); return km >= 1 ? `${fr(km)} km` : `${fr(km * 1000)} m`; }
    case 'map': return `${fr((c.D * 1000 * 100) / c.S)} cm`;
    case 'scale': return `1/${fr(Math.round((c.D * 1000 * 100) / c.d))}`;
    case 'turn': {
      const deg = (DIRS.indexOf(c.start) * 45 + TURNS[c.turn] + 360) % 360;
      const d = DIRS[deg / 45];
      return d[0] === 'e' || d[0] === 'o' ? `L'${d}` : `Le ${d}`;
    }
    case 'opposite': {
      const deg = (DIRS.indexOf(c.d) * 45 + 180) % 360;
      const d = DIRS[deg / 45];
      return d[0] === 'e' || d[0] === 'o' ? `L'${d}` : `Le ${d}`;
    }
    case 'time': { let t = c.h + (c.L * 4) / 60; while (t < 0) t += 24; while (t >= 24) t -= 24; return `${t} h`; }
    case 'hours': return `${fr((c.deg * 4) / 60)} h`;
    case 'density': return `${fr(c.pop / c.area)} hab./km²`;
    case 'growth': return `${fr(c.tn / 10 - c.tm / 10)} %`;
    case 'birth': return `${fr(Math.round((c.births / c.pop) * 1e7) / 1e4)} ‰`;
    case 'death': return `${fr(Math.round((c.deaths / c.pop) * 1e7) / 1e4)} ‰`;
    case 'urban': return `${fr(Math.round((c.urban / c.total) * 1e6) / 1e4)} %`;
    case 'alt': return `${fr(Math.round((c.t0 - (c.alt * 6) / 1000) * 100) / 100)} °C`;
    case 'amp': return `${fr(c.hot - c.cold)} °C`;
    case 'arrow': { const names = ['Le nord', 'Le nord-est', "L'est", 'Le sud-est', 'Le sud', 'Le sud-ouest', "L'ouest", 'Le nord-ouest']; return names[Math.round(c.deg / 45) % 8]; }
    case 'bar': return `${fr(c.km * c.d)} km`;
    case 'dry': return String(c.P.filter((p, i) => p <= 2 * c.T[i]).length);
    case 'wettest': { let best = 0; c.P.forEach((p, i) => { if (p > c.P[best]) best = i; }); return cap(MONTH_NAMES[best]); }
    default: return undefined;
  }
}

// ---------------------------------------------------------------------------
// Topics
// ---------------------------------------------------------------------------

const SCALES = [10000, 20000, 25000, 50000, 100000, 200000, 250000, 500000, 1000000, 2000000];

function scaleSet(seed, nReal, nMap, nScale) {
  const rnd = mulberry32(seed);
  const real = [];
  const seen = new Set();
  while (real.length < nReal) {
    const S = SCALES[Math.floor(rnd() * SCALES.length)];
    const d = 1 + Math.floor(rnd() * 12) + (rnd() < 0.3 ? 0.5 : 0);
    const k = `${d}/${S}`;
    if (seen.has(k)) continue;
    seen.add(k);
    real.push(realDistance(d, S));
  }
  const map = [];
  while (map.length < nMap) {
    const S = SCALES[Math.floor(rnd() * SCALES.length)];
    const cm = [1, 2, 3, 4, 5, 6, 8, 10, 12, 15][Math.floor(rnd() * 10)];
    const D = (cm * S) / 100000;
    const k = `m${D}/${S}`;
    if (seen.has(k) || D < 0.5) continue;
    seen.add(k);
    map.push(mapDistance(D, S));
  }
  const sc = [];
  while (sc.length < nScale) {
    const S = SCALES[Math.floor(rnd() * SCALES.length)];
    const d = [2, 3, 4, 5, 6, 8][Math.floor(rnd() * 6)];
    const D = (d * S) / 100000;
    const k = `s${d}/${D}`;
    if (seen.has(k)) continue;
    seen.add(k);
    sc.push(findScale(d, D));
  }
  return { real, map, sc };
}

function timeSet(seed, n) {
  const rnd = mulberry32(seed);
  const out = [];
  const seen = new Set();
  while (out.length < n) {
    const h = [6, 8, 10, 12, 14, 16][Math.floor(rnd() * 6)];
    const L = [15, 30, 45, 60, 75, 90, 105, 120, 135, 150][Math.floor(rnd() * 10)] * (rnd() < 0.5 ? 1 : -1);
    if (seen.has(`${h}/${L}`)) continue;
    seen.add(`${h}/${L}`);
    out.push(localTime(h, L));
  }
  return out;
}

function stations(seed, n, prefix) {
  const rnd = mulberry32(seed);
  const qs = [];
  for (let i = 1; i <= n; i++) {
    const st = climateStation(rnd, i, [0, 2, 3, 4, 5, 6, 7, 8, 9, 1, 5, 6, 3, 7, 4][i % 15], prefix);
    qs.push(dryMonthsQuestion(st, i));
    if (st.wettest >= 0) qs.push(wettestQuestion(st, i));
  }
  return qs;
}

function densitySet(seed, n) {
  const rnd = mulberry32(seed);
  const out = [];
  const seen = new Set();
  while (out.length < n) {
    const area = [500, 800, 1000, 1200, 2000, 2500, 4000, 5000, 8000, 10000, 15000, 20000][Math.floor(rnd() * 12)];
    const dens = [5, 8, 12, 15, 20, 25, 30, 40, 45, 60, 75, 90, 120, 150][Math.floor(rnd() * 14)];
    if (seen.has(`${area}/${dens}`)) continue;
    seen.add(`${area}/${dens}`);
    out.push(density(area, dens));
  }
  return out;
}

function altSet(seed, n) {
  const rnd = mulberry32(seed);
  const out = [];
  const seen = new Set();
  while (out.length < n) {
    const t0 = 22 + Math.floor(rnd() * 9);
    const alt = [500, 1000, 1500, 2000, 2500, 3000, 3500, 4000][Math.floor(rnd() * 8)];
    if (seen.has(`${t0}/${alt}`)) continue;
    seen.add(`${t0}/${alt}`);
    out.push(altitudeTemp(t0, alt));
  }
  return out;
}

function ampSet(seed, n) {
  const rnd = mulberry32(seed);
  const out = [];
  const seen = new Set();
  while (out.length < n) {
    const hot = 24 + Math.floor(rnd() * 12);
    const cold = hot - 1 - Math.floor(rnd() * 14);
    const hm = Math.floor(rnd() * 12);
    const cm = (hm + 4 + Math.floor(rnd() * 5)) % 12;
    if (seen.has(`${hot}/${cold}`)) continue;
    seen.add(`${hot}/${cold}`);
    out.push(amplitude(hot, hm, cold, cm));
  }
  return out;
}

export function topics() {
  const f1 = scaleSet(101, 22, 12, 8);
  const f5 = scaleSet(505, 12, 10, 8);
  const turns = [];
  for (const d of DIRS) for (const t of Object.keys(TURNS)) turns.push(turn(d, t));
  const rndT = mulberry32(7);
  const f5rates = [];
  const tnTm = [[45, 15], [40, 12], [38, 10], [35, 9], [30, 8], [25, 7], [20, 9], [15, 10], [12, 11], [10, 9], [42, 14], [36, 11]];
  for (const [tn, tm] of tnTm) f5rates.push(growth(tn, tm));
  for (const [pop, rate] of [[200000, 35], [50000, 40], [1000000, 28], [80000, 25], [400000, 32], [25000, 44]]) f5rates.push(birthRate(pop, rate));
  for (const [pop, rate] of [[300000, 10], [60000, 12], [2000000, 8], [150000, 14], [40000, 9]]) f5rates.push(deathRate(pop, rate));
  const urb = [[1000000, 45], [2000000, 56], [500000, 30], [800000, 62], [4000000, 75], [250000, 20], [1500000, 38], [600000, 85], [3000000, 52], [1200000, 65]]
    .map(([t, r]) => urbanRate(t, r));
  void rndT;
  return [
    { class: 'f1', file: 'calcul-des-distances-reelles', id: 1051, topic: 'Cartes et échelles: Calculer une distance réelle', questions: f1.real },
    { class: 'f1', file: 'distance-sur-la-carte-et-echelle', id: 1052, topic: 'Cartes et échelles: Distance sur la carte et échelle', questions: [...f1.map, ...f1.sc] },
    { class: 'f1', file: 'se-reperer-avec-les-points-cardinaux', id: 1053, topic: 'Orientation: Se repérer avec les points cardinaux', questions: [...turns, ...DIRS.map(opposite)] },
    { class: 'f1', file: 'rose-des-vents-et-echelle-graphique', id: 1055, topic: 'Orientation: Rose des vents et échelle graphique', questions: [
      ...[0, 45, 90, 135, 180, 225, 270, 315].map((deg, i) => roseQuestion(i + 1, [135, 270, 45, 315, 180, 0, 225, 90][i])),
      ...[[5, 3], [2, 7], [10, 4], [20, 2.5], [50, 3], [1, 6], [25, 4], [100, 2]].map(([km, d], i) => barQuestion(i + 1, km, d, 'geo-f1-echelle')),
    ] },
    { class: 'f1', file: 'longitude-et-heure', id: 1054, topic: 'La Terre: Longitude et heure', questions: [...timeSet(11, 14), ...[15, 30, 45, 60, 90, 120, 180].map(hoursForDegrees)] },
    { class: 'f2', file: 'lire-un-diagramme-ombrothermique', id: 2051, topic: 'Climats: Lire un diagramme ombrothermique', questions: [...stations(21, 8, 'geo-f2-climat'), ...ampSet(22, 6)] },
    { class: 'f2', file: 'altitude-et-temperature', id: 2052, topic: 'Relief: Altitude et température', questions: altSet(23, 12) },
    { class: 'f2', file: 'calculer-une-densite', id: 2053, topic: 'Population: Calculer une densité', questions: densitySet(24, 14) },
    { class: 'f5', file: 'calculs-demographiques', id: 5051, topic: 'Démographie: Calculs démographiques', questions: [...f5rates, ...densitySet(51, 10)] },
    { class: 'f5', file: 'diagrammes-ombrothermiques', id: 5052, topic: 'Climatologie: Diagrammes et amplitudes', questions: [...stations(52, 8, 'geo-f5-climat'), ...ampSet(53, 6), ...altSet(54, 8)] },
    { class: 'f5', file: 'taux-d-urbanisation', id: 5053, topic: 'Urbanisation: Le taux d\'urbanisation', questions: urb },
    { class: 'f5', file: 'longitudes-et-fuseaux', id: 5055, topic: 'Cartographie: Longitude et heure solaire', questions: [...timeSet(55, 16), ...[15, 30, 45, 75, 90, 135, 180].map(hoursForDegrees)] },
    { class: 'f5', file: 'echelles-et-distances', id: 5054, topic: 'Cartographie: Échelles et distances', questions: [...f5.real, ...f5.map, ...f5.sc] },
  ];
}
void shuffled;
