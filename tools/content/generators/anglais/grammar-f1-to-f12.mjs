// English grammar drills whose keys follow from a rule or a table: numbers and
// the clock, plurals, a/an, the third person -s, irregular verbs, comparatives,
// the past continuous, question tags, the passive, reported speech and
// gerund/infinitive. Each question carries a `check`; solve() rebuilds the key
// from it by a road of its own (spelling rules, a second verb table).
import { mulberry32 as rng } from '../kit/random.mjs';
import { distinctChoices } from '../kit/choices.mjs';

export const subject = 'Anglais';

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

// Irregular verbs: base, past simple, past participle, French meaning, a
// confusable wrong form learners produce.
const IRREGULAR = [
  ['be', 'was/were', 'been', 'être'], ['become', 'became', 'become', 'devenir', 'becomed'],
  ['begin', 'began', 'begun', 'commencer', 'begined'], ['bite', 'bit', 'bitten', 'mordre', 'bited'],
  ['blow', 'blew', 'blown', 'souffler', 'blowed'], ['break', 'broke', 'broken', 'casser', 'breaked'],
  ['bring', 'brought', 'brought', 'apporter', 'bringed'], ['build', 'built', 'built', 'construire', 'builded'],
  ['buy', 'bought', 'bought', 'acheter', 'buyed'], ['catch', 'caught', 'caught', 'attraper', 'catched'],
  ['choose', 'chose', 'chosen', 'choisir', 'choosed'], ['come', 'came', 'come', 'venir', 'comed'],
  ['cost', 'cost', 'cost', 'coûter', 'costed'], ['cut', 'cut', 'cut', 'couper', 'cutted'],
  ['do', 'did', 'done', 'faire', 'doed'], ['draw', 'drew', 'drawn', 'dessiner', 'drawed'],
  ['drink', 'drank', 'drunk', 'boire', 'drinked'], ['drive', 'drove', 'driven', 'conduire', 'drived'],
  ['eat', 'ate', 'eaten', 'manger', 'eated'], ['fall', 'fell', 'fallen', 'tomber', 'falled'],
  ['feel', 'felt', 'felt', 'sentir, ressentir', 'feeled'], ['fight', 'fought', 'fought', 'se battre', 'fighted'],
  ['find', 'found', 'found', 'trouver', 'finded'], ['fly', 'flew', 'flown', 'voler (en l’air)', 'flied'],
  ['forget', 'forgot', 'forgotten', 'oublier', 'forgetted'], ['get', 'got', 'got', 'obtenir', 'getted'],
  ['give', 'gave', 'given', 'donner', 'gived'], ['go', 'went', 'gone', 'aller', 'goed'],
  ['grow', 'grew', 'grown', 'grandir, cultiver', 'growed'], ['have', 'had', 'had', 'avoir', 'haved'],
  ['hear', 'heard', 'heard', 'entendre', 'heared'], ['hide', 'hid', 'hidden', 'cacher', 'hided'],
  ['hold', 'held', 'held', 'tenir', 'holded'], ['hurt', 'hurt', 'hurt', 'blesser', 'hurted'],
  ['keep', 'kept', 'kept', 'garder', 'keeped'], ['know', 'knew', 'known', 'savoir, connaître', 'knowed'],
  ['leave', 'left', 'left', 'quitter, partir', 'leaved'], ['lend', 'lent', 'lent', 'prêter', 'lended'],
  ['lose', 'lost', 'lost', 'perdre', 'losed'], ['make', 'made', 'made', 'fabriquer, faire', 'maked'],
  ['meet', 'met', 'met', 'rencontrer', 'meeted'], ['pay', 'paid', 'paid', 'payer', 'payed'],
  ['put', 'put', 'put', 'mettre', 'putted'], ['read', 'read', 'read', 'lire', 'readed'],
  ['ride', 'rode', 'ridden', 'monter (à vélo, à cheval)', 'rided'], ['ring', 'rang', 'rung', 'sonner', 'ringed'],
  ['run', 'ran', 'run', 'courir', 'runned'], ['say', 'said', 'said', 'dire', 'sayed'],
  ['see', 'saw', 'seen', 'voir', 'seed'], ['sell', 'sold', 'sold', 'vendre', 'selled'],
  ['send', 'sent', 'sent', 'envoyer', 'sended'], ['shut', 'shut', 'shut', 'fermer', 'shutted'],
  ['sing', 'sang', 'sung', 'chanter', 'singed'], ['sit', 'sat', 'sat', 's’asseoir', 'sitted'],
  ['sleep', 'slept', 'slept', 'dormir', 'sleeped'], ['speak', 'spoke', 'spoken', 'parler', 'speaked'],
  ['spend', 'spent', 'spent', 'dépenser, passer (du temps)', 'spended'], ['stand', 'stood', 'stood', 'être debout', 'standed'],
  ['steal', 'stole', 'stolen', 'voler (dérober)', 'stealed'], ['swim', 'swam', 'swum', 'nager', 'swimmed'],
  ['take', 'took', 'taken', 'prendre', 'taked'], ['teach', 'taught', 'taught', 'enseigner', 'teached'],
  ['tell', 'told', 'told', 'dire, raconter', 'telled'], ['think', 'thought', 'thought', 'penser', 'thinked'],
  ['throw', 'threw', 'thrown', 'lancer', 'throwed'], ['understand', 'understood', 'understood', 'comprendre', 'understanded'],
  ['wake', 'woke', 'woken', 'se réveiller', 'woked'], ['wear', 'wore', 'worn', 'porter (un vêtement)', 'weared'],
  ['win', 'won', 'won', 'gagner', 'winned'], ['write', 'wrote', 'written', 'écrire', 'writed'],
];
// The same forms typed a second time, as the learner's list reads: solve() uses only this.
const VERB_LIST = `be was/were been; become became become; begin began begun; bite bit bitten; blow blew blown;
break broke broken; bring brought brought; build built built; buy bought bought; catch caught caught;
choose chose chosen; come came come; cost cost cost; cut cut cut; do did done; draw drew drawn; drink drank drunk;
drive drove driven; eat ate eaten; fall fell fallen; feel felt felt; fight fought fought; find found found;
fly flew flown; forget forgot forgotten; get got got; give gave given; go went gone; grow grew grown; have had had;
hear heard heard; hide hid hidden; hold held held; hurt hurt hurt; keep kept kept; know knew known; leave left left;
lend lent lent; lose lost lost; make made made; meet met met; pay paid paid; put put put; read read read;
ride rode ridden; ring rang rung; run ran run; say said said; see saw seen; sell sold sold; send sent sent;
shut shut shut; sing sang sung; sit sat sat; sleep slept slept; speak spoke spoken; spend spent spent;
stand stood stood; steal stole stolen; swim swam swum; take took taken; teach taught taught; tell told told;
think thought thought; throw threw thrown; understand understood understood; wake woke woken; wear wore worn;
win won won; write wrote written`;
const VERBS2 = new Map(VERB_LIST.split(';').map((s) => s.trim().split(/\s+/)).map(([b, p, pp]) => [b, { past: p, pp }]));

// ---------------------------------------------------------------------------
// Independent rules used by solve()
// ---------------------------------------------------------------------------

const UNITS = 'zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen'.split(' ');
const TENS = { 2: 'twenty', 3: 'thirty', 4: 'forty', 5: 'fifty', 6: 'sixty', 7: 'seventy', 8: 'eighty', 9: 'ninety' };
function wordsRule(n) {
  if (n >= 1000) return wordsRule(Math.floor(n / 1000)) + ' thousand' + (n % 1000 ? (n % 1000 < 100 ? ' and ' : ' ') + wordsRule(n % 1000) : '');
  if (n >= 100) return UNITS[Math.floor(n / 100)] + ' hundred' + (n % 100 ? ' and ' + wordsRule(n % 100) : '');
  if (n < 20) return UNITS[n];
  return TENS[Math.floor(n / 10)] + (n % 10 ? '-' + UNITS[n % 10] : '');
}
const VOWELS = 'aeiou';
const isCons = (c) => /[a-z]/.test(c) && !VOWELS.includes(c);
function pluralRule(n) {
  const irregular = { man: 'men', woman: 'women', child: 'children', foot: 'feet', tooth: 'teeth', mouse: 'mice', sheep: 'sheep', ox: 'oxen', goose: 'geese', deer: 'deer' };
  if (irregular[n]) return irregular[n];
  const oS = ['photo', 'radio', 'piano', 'kilo', 'video', 'zoo'];
  if (n === 'hero') return 'heroes';
  if (oS.includes(n)) return n + 's';
  if (/(s|x|z|ch|sh|o)$/.test(n)) return n + 'es';
  if (n.endsWith('y') && isCons(n.at(-2))) return n.slice(0, -1) + 'ies';
  const fToV = ['knife', 'wife', 'life', 'leaf', 'loaf', 'thief', 'shelf', 'half', 'wolf', 'calf'];
  if (fToV.includes(n)) return n.replace(/fe?$/, 'ves');
  return n + 's';
}
function thirdRule(v) {
  if (v === 'have') return 'has';
  if (/(s|x|z|ch|sh|o)$/.test(v)) return v + 'es';
  if (v.endsWith('y') && isCons(v.at(-2))) return v.slice(0, -1) + 'ies';
  return v + 's';
}
// -ing form: the doubling verbs are the one-syllable consonant-vowel-consonant ones of the drills.
function ingRule(v) {
  if (v.endsWith('ie')) return v.slice(0, -2) + 'ying';
  if (v.endsWith('e') && !v.endsWith('ee')) return v.slice(0, -1) + 'ing';
  const oneSyllableCVC = /^[^aeiou]*[aeiou][^aeiouwxy]$/.test(v);
  return oneSyllableCVC ? v + v.at(-1) + 'ing' : v + 'ing';
}
function comparativeRule(adj, syllables) {
  const irregular = { good: ['better', 'the best'], bad: ['worse', 'the worst'], far: ['farther', 'the farthest'] };
  if (irregular[adj]) return irregular[adj];
  if (syllables >= 3 || (syllables === 2 && !adj.endsWith('y'))) return [`more ${adj}`, `the most ${adj}`];
  let stem = adj;
  if (adj.endsWith('y')) stem = adj.slice(0, -1) + 'i';
  else if (adj.endsWith('e')) stem = adj.slice(0, -1);
  else if (/^[^aeiou]*[aeiou][^aeiouwy]$/.test(adj)) stem = adj + adj.at(-1);
  return [stem + 'er', `the ${stem}est`];
}
const PP = (v) => (VERBS2.has(v) ? VERBS2.get(v).pp : (v.endsWith('e') ? v + 'd' : v.endsWith('y') && isCons(v.at(-2)) ? v.slice(0, -1) + 'ied' : v + 'ed'));
const PAST = (v) => (VERBS2.has(v) ? VERBS2.get(v).past : PP(v));

export function solve(c) {
  switch (c.k) {
    case 'words': return wordsRule(c.n);
    case 'digits': return String(c.n);
    case 'ordinal': {
      const special = { one: 'first', two: 'second', three: 'third', five: 'fifth', eight: 'eighth', nine: 'ninth', twelve: 'twelfth' };
      const w = wordsRule(c.n);
      const parts = w.split(/([ -])/);
      const last = parts.pop();
      const ord = special[last] ?? (last.endsWith('y') ? last.slice(0, -1) + 'ieth' : last + 'th');
      return parts.join('') + ord;
    }
    case 'sum': return wordsRule(c.x + c.y);
    case 'clock': {
      const hw = (h) => wordsRule(((h + 11) % 12) + 1);
      if (c.m === 0) return `${hw(c.h)} o'clock`;
      if (c.m === 30) return `half past ${hw(c.h)}`;
      if (c.m === 15) return `a quarter past ${hw(c.h)}`;
      if (c.m === 45) return `a quarter to ${hw(c.h + 1)}`;
      return c.m < 30 ? `${wordsRule(c.m)} past ${hw(c.h)}` : `${wordsRule(60 - c.m)} to ${hw(c.h + 1)}`;
    }
    case 'month': {
      const months = 'January February March April May June July August September October November December'.split(' ');
      return months[(c.i + c.d + 12) % 12];
    }
    case 'day': {
      const days = 'Monday Tuesday Wednesday Thursday Friday Saturday Sunday'.split(' ');
      return days[(c.i + c.d + 7) % 7];
    }
    case 'plural': return pluralRule(c.n);
    case 'article': return c.sound === 'vowel' ? 'an' : 'a';
    case 'third': return thirdRule(c.v);
    case 'past': return PAST(c.v);
    case 'pp': return PP(c.v);
    case 'forms': return `${c.v} – ${PAST(c.v)} – ${PP(c.v)}`;
    case 'comp': return comparativeRule(c.adj, c.syl)[c.sup ? 1 : 0];
    case 'pastcont': return `${c.plural ? 'were' : 'was'}${c.neg ? 'n’t' : ''} ${ingRule(c.v)}`;
    case 'tag': {
      let aux = c.aux;
      if (!aux) aux = c.tense === 'past' ? 'did' : c.plural ? 'do' : 'does';
      if (c.neg) return `${aux} ${c.pron}?`;
      const negs = { am: 'aren’t', will: 'won’t', can: 'can’t', shall: 'shan’t' };
      return `${negs[aux] ?? aux + 'n’t'} ${c.pron}?`;
    }
    case 'passive': {
      const be = {
        present: c.plural ? 'are' : 'is', past: c.plural ? 'were' : 'was', future: 'will be',
        perfect: c.plural ? 'have been' : 'has been', modal: `${c.modal} be`, continuous: c.plural ? 'are being' : 'is being',
      }[c.tense];
      return `${be} ${PP(c.v)}`;
    }
    case 'backshift': {
      const words = c.direct.split(' ');
      const map = { am: 'was', is: 'was', are: 'were', will: 'would', can: 'could', may: 'might', have: 'had', has: 'had', do: 'did', does: 'did', shall: 'should' };
      if (map[words[0]]) return [map[words[0]], ...words.slice(1)].join(' ');
      if (words[0] === 'must') return ['had to', ...words.slice(1)].join(' ');
      if (c.form === 'past') return ['had', PP(c.verb), ...words.slice(1)].join(' ');
      return [PAST(c.verb), ...words.slice(1)].join(' ');
    }
    case 'gerinf': return GER_SET.has(c.verb) ? ingRule(c.v) : `to ${c.v}`;
    default: throw new Error(`unknown check ${c.k}`);
  }
}
// Verbs followed by the -ing form (used by solve only).
const GER_SET = new Set(['enjoy', 'finish', 'avoid', 'mind', 'keep', 'stop', 'practise', 'suggest', 'admit', 'deny', 'miss', 'consider', 'imagine', 'risk', "can't stand"]);

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------

// Keeps the first four distinct choices (the key first).
const choices = (key, ...wrong) => distinctChoices(key, wrong);
const Q = (question, answers, explanation, check) => ({ question, answers, explanation, check });

// ---------------------------------------------------------------------------
// Numbers, time, calendar (f1, f2)
// ---------------------------------------------------------------------------

function numberQuestions() {
  const r = rng(11);
  const qs = [];
  const seen = new Set();
  const pick = () => {
    let n;
    do n = 13 + Math.floor(r() * 87); while (seen.has(n));
    seen.add(n);
    return n;
  };
  const word = (n) => {
    const ones = ['', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
    const teens = ['ten', 'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
    const tens = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
    if (n < 10) return ones[n] || 'zero';
    if (n < 20) return teens[n - 10];
    return tens[Math.floor(n / 10)] + (n % 10 ? `-${ones[n % 10]}` : '');
  };
  const misspell = (w) => w.replace('forty', 'fourty').replace('ninety', 'ninty').replace('fifty', 'fivety').replace('twelve', 'twelf');
  for (let i = 0; i < 12; i++) {
    const n = pick();
    const swapped = (n % 10) * 10 + Math.floor(n / 10);
    const wrong = [misspell(word(n)) !== word(n) ? misspell(word(n)) : word(n + 1 > 99 ? n - 1 : n + 1),
      swapped >= 10 && swapped !== n ? word(swapped) : word(n - 2), word(n + 10 > 99 ? n - 10 : n + 10)];
    qs.push(Q(`How do you write the number ${n} in words?`, choices(word(n), ...wrong),
      `${n} = ${Math.floor(n / 10) * 10} + ${n % 10}: ${word(n)}${n % 10 && n > 20 ? ' (tens and units joined by a hyphen)' : ''}.`, { k: 'words', n }));
  }
  for (let i = 0; i < 8; i++) {
    const n = pick();
    const swapped = (n % 10) * 10 + Math.floor(n / 10);
    const alt = n % 10 === Math.floor(n / 10) || n % 10 === 0 ? n + 1 : swapped;
    qs.push(Q(`Which number is "${word(n)}"?`, choices(String(n), String(alt), String(n > 89 ? n - 10 : n + 10), String(n - 1)),
      `"${word(n)}" is ${n}.`, { k: 'digits', n }));
  }
  // Teens against tens: the classic confusion.
  for (const n of [13, 14, 15, 16, 18]) {
    if (seen.has(n)) continue;
    qs.push(Q(`How do you write the number ${n} in words?`, choices(word(n), word(n % 10 * 10), word(n + 1), word(n - 1)),
      `${n} is "${word(n)}" (stress on -teen); ${n % 10 * 10} is "${word(n % 10 * 10)}".`, { k: 'words', n }));
  }
  for (const n of [100, 250, 1000, 1960, 2500]) {
    const w = wordsRule(n);
    qs.push(Q(`How do you say ${n} in words in British English (as a number, not a year)?`,
      choices(w, w.replace(' and ', ' '), w.replace('hundred', 'hundreds').replace('thousand', 'thousands'), wordsRule(n + 10)),
      `British English puts "and" before the tens and units; "hundred" and "thousand" take no -s after a number.`, { k: 'words', n }));
  }
  return qs;
}

function ordinalQuestions() {
  const list = [1, 2, 3, 5, 8, 9, 12, 20, 21, 22, 23, 30, 31, 40, 45, 50, 99];
  const wrongOrd = { 1: ['oneth', 'firth'], 2: ['twoth', 'secondth'], 3: ['threeth', 'thirdth'], 5: ['fiveth', 'fivth'], 8: ['eightth', 'eigth'], 9: ['nineth', 'nineht'], 12: ['twelveth', 'twelfed'] };
  const ordinal = (n) => solve({ k: 'ordinal', n });
  return list.map((n) => {
    const w = ordinal(n);
    const base = wordsRule(n);
    const last = n % 10 && n > 20 ? n % 10 : n;
    const wrong = wrongOrd[last] ? wrongOrd[last].map((x) => (n > 20 ? `${base.split('-')[0]}-${x}` : x)) : [`${base}th`, `${base}st`];
    if (n > 20 && n % 10) wrong.push(`${base.split('-')[0].replace(/y$/, 'ieth')}-${base.split('-')[1]}`);
    else wrong.push(wordsRule(n));
    const suffix = n % 10 === 1 && n !== 11 ? 'st' : n % 10 === 2 && n !== 12 ? 'nd' : n % 10 === 3 && n !== 13 ? 'rd' : 'th';
    return Q(`How do you write the ordinal number ${n}<sup>${suffix}</sup> in words?`, choices(w, ...wrong),
      `${n}${suffix} = ${w}. Only the last part of the number becomes an ordinal.`, { k: 'ordinal', n });
  });
}

function clockQuestions() {
  const times = [[7, 0], [9, 30], [6, 15], [10, 45], [3, 20], [8, 40], [11, 5], [1, 55], [4, 25], [12, 30], [2, 50], [5, 10]];
  return times.map(([h, m]) => {
    const key = solve({ k: 'clock', h, m });
    const hw = (x) => wordsRule(((x + 11) % 12) + 1);
    const wrong = m === 0 ? [`${hw(h)} hours`, `half past ${hw(h)}`, `${hw(h + 1)} o'clock`]
      : m === 30 ? [`half past ${hw(h + 1)}`, `half to ${hw(h)}`, `thirty to ${hw(h)}`]
        : m < 30 ? [`${m === 15 ? 'a quarter' : wordsRule(m)} to ${hw(h)}`, `${m === 15 ? 'a quarter' : wordsRule(m)} past ${hw(h + 1)}`, `${hw(h)} past ${wordsRule(m)}`]
          : [`${m === 45 ? 'a quarter' : wordsRule(60 - m)} past ${hw(h)}`, `${m === 45 ? 'a quarter' : wordsRule(60 - m)} to ${hw(h)}`, `${wordsRule(m)} past ${hw(h + 1)}`];
    const mm = String(m).padStart(2, '0');
    return Q(`What time is it? The clock shows ${h}:${mm}.`, choices(key, ...wrong),
      m === 0 ? 'On the hour we say "o\'clock".' : m <= 30 ? `Up to 30 minutes we count "past" the hour: ${m} minutes past ${h}.` : `After 30 minutes we count the minutes "to" the next hour: ${60 - m} minutes to ${((h) % 12) + 1}.`,
      { k: 'clock', h, m });
  });
}

function calendarQuestions() {
  const months = 'January February March April May June July August September October November December'.split(' ');
  const days = 'Monday Tuesday Wednesday Thursday Friday Saturday Sunday'.split(' ');
  const qs = [];
  [0, 2, 4, 6, 7, 9, 11].forEach((i) => qs.push(Q(`Which month comes after ${months[i]}?`,
    choices(months[(i + 1) % 12], months[(i + 11) % 12], months[(i + 2) % 12], months[(i + 6) % 12]),
    `The months in order: … ${months[i]}, ${months[(i + 1) % 12]} …`, { k: 'month', i, d: 1 })));
  [1, 3, 5, 8, 10].forEach((i) => qs.push(Q(`Which month comes before ${months[i]}?`,
    choices(months[(i + 11) % 12], months[(i + 1) % 12], months[(i + 10) % 12], months[(i + 6) % 12]),
    `The months in order: … ${months[(i + 11) % 12]}, ${months[i]} …`, { k: 'month', i, d: -1 })));
  [[8, 'ninth'], [4, 'fifth'], [11, 'twelfth'], [1, 'second'], [7, 'eighth'], [2, 'third']].forEach(([i, o]) => qs.push(Q(`What is the ${o} month of the year?`,
    choices(months[i], months[i + 1 > 11 ? i - 1 : i + 1], months[(i + 10) % 12], months[(i + 3) % 12]),
    `Count from January (first): the ${o} month is ${months[i]}.`, { k: 'month', i: 0, d: i })));
  [2, 4, 5, 6].forEach((i) => qs.push(Q(`Which day comes after ${days[i]}?`,
    choices(days[(i + 1) % 7], days[(i + 6) % 7], days[(i + 2) % 7], days[(i + 3) % 7]),
    `The days in order: … ${days[i]}, ${days[(i + 1) % 7]} …`, { k: 'day', i, d: 1 })));
  [0, 3, 4, 6].forEach((i) => qs.push(Q(`Which day comes before ${days[i]}?`,
    choices(days[(i + 6) % 7], days[(i + 1) % 7], days[(i + 5) % 7], days[(i + 3) % 7]),
    `The days in order: … ${days[(i + 6) % 7]}, ${days[i]} …`, { k: 'day', i, d: -1 })));
  return qs;
}

function sumQuestions() {
  const pairs = [[7, 8], [12, 9], [20, 15], [33, 11], [45, 5], [16, 16], [50, 40], [9, 4], [25, 25], [60, 17]];
  return pairs.map(([x, y]) => Q(`Work it out in English: ${wordsRule(x)} plus ${wordsRule(y)} equals …`,
    choices(wordsRule(x + y), wordsRule(x + y + 1), wordsRule(x + y - 1), wordsRule(Math.abs(x - y) || x + y + 10)),
    `${x} + ${y} = ${x + y}: ${wordsRule(x + y)}.`, { k: 'sum', x, y }));
}

// ---------------------------------------------------------------------------
// Plurals, articles, third person (f1, f2)
// ---------------------------------------------------------------------------

const NOUNS = [
  ['box', 'boxes'], ['bus', 'buses'], ['church', 'churches'], ['dish', 'dishes'], ['glass', 'glasses'], ['watch', 'watches'],
  ['tomato', 'tomatoes'], ['potato', 'potatoes'], ['hero', 'heroes'], ['photo', 'photos'], ['radio', 'radios'],
  ['baby', 'babies'], ['city', 'cities'], ['lady', 'ladies'], ['family', 'families'], ['boy', 'boys'], ['key', 'keys'], ['day', 'days'],
  ['knife', 'knives'], ['wife', 'wives'], ['leaf', 'leaves'], ['thief', 'thieves'], ['shelf', 'shelves'],
  ['man', 'men'], ['woman', 'women'], ['child', 'children'], ['foot', 'feet'], ['tooth', 'teeth'], ['mouse', 'mice'],
  ['sheep', 'sheep'], ['goose', 'geese'], ['goat', 'goats'], ['pencil', 'pencils'],
];
function pluralQuestions() {
  return NOUNS.map(([n, p]) => {
    const irregular = p === n || ['men', 'women', 'children', 'feet', 'teeth', 'mice', 'geese'].includes(p);
    const wrong = [n + 's', n + 'es'];
    if (n.endsWith('y')) wrong.push(n.slice(0, -1) + 'ies', n.slice(0, -1) + 'yes');
    if (/fe?$/.test(n)) wrong.push(n.replace(/fe?$/, 'ves'));
    if (irregular && p !== n) wrong.push(p + 's');
    if (/(s|x|ch|sh)$/.test(n)) wrong.push(n + 'ies');
    if (/o$/.test(n)) wrong.push(n.slice(0, -1) + 'ies');
    if (!/(s|x|ch|sh|o|y|fe?)$/.test(n) && !irregular) wrong.push(n + 'ies');
    let why;
    if (p === n) why = `"${n}" keeps the same form in the plural: one ${n}, two ${p}.`;
    else if (irregular) why = `"${n}" has an irregular plural: ${p}.`;
    else if (p.endsWith('ves')) why = `Some nouns in -f/-fe change to -ves: ${n} → ${p}.`;
    else if (p.endsWith('ies')) why = `Consonant + y → -ies: ${n} → ${p}.`;
    else if (n.endsWith('y')) why = `Vowel + y just takes -s: ${n} → ${p}.`;
    else if (p.endsWith('oes')) why = `Many nouns in -o take -es: ${n} → ${p}.`;
    else if (n.endsWith('o')) why = `Some nouns in -o (often short or borrowed words) take only -s: ${n} → ${p}.`;
    else if (p.endsWith('es')) why = `Nouns in -s, -x, -ch, -sh take -es: ${n} → ${p}.`;
    else why = `Most nouns simply take -s: ${n} → ${p}.`;
    return Q(`What is the plural of "${n}"?`, choices(p, ...wrong.filter((w) => w && w !== p)), why, { k: 'plural', n });
  });
}

const ARTICLE_NOUNS = [
  ['orange', 'vowel', 'I eat ___ orange every morning.'], ['umbrella', 'vowel', 'Take ___ umbrella; it is raining.'],
  ['egg', 'vowel', 'My little brother wants ___ egg for breakfast.'], ['hour', 'vowel', 'The lesson lasts ___ hour.'],
  ['honest', 'vowel', 'Our headmaster is ___ honest man.'], ['university', 'consonant', 'My cousin studies at ___ university in Buea.'],
  ['uniform', 'consonant', 'Every pupil must wear ___ uniform.'], ['European', 'consonant', 'A tourist from ___ European country visited Kribi.'],
  ['one-way', 'consonant', 'This is ___ one-way street.'], ['house', 'consonant', 'They live in ___ house near the market.'],
  ['apple', 'vowel', 'Would you like ___ apple?'], ['elephant', 'vowel', 'We saw ___ elephant in Waza National Park.'],
  ['ant', 'vowel', 'There is ___ ant on the table.'], ['ball', 'consonant', 'The boys are playing with ___ ball.'],
  ['engineer', 'vowel', 'Her father is ___ engineer.'], ['teacher', 'consonant', 'My mother is ___ teacher.'],
  ['island', 'vowel', 'Is Bioko ___ island?'], ['year', 'consonant', 'There are twelve months in ___ year.'],
  ['old', 'vowel', 'My grandfather lives in ___ old house.'], ['useful', 'consonant', 'A dictionary is ___ useful book.'],
];
function articleQuestions() {
  return ARTICLE_NOUNS.map(([w, sound, s]) => {
    const key = sound === 'vowel' ? 'an' : 'a';
    const tricky = /^[hu]/i.test(w) || w.startsWith('Eu') || w.startsWith('one');
    const why = tricky
      ? `It is the sound that counts, not the letter: "${w}" begins with a ${sound} sound, so we say "${key} ${w}".`
      : `"${w}" begins with a ${sound} sound, so we use "${key}".`;
    return Q(`Choose the correct article: ${s}`, [key, key === 'a' ? 'an' : 'a'], why, { k: 'article', sound });
  });
}

const THIRD = [
  ['watch', 'My father ___ (watch) the news every evening.'], ['go', 'Amina ___ (go) to the market on Saturdays.'],
  ['study', 'My sister ___ (study) in the library after school.'], ['play', 'Paul ___ (play) the guitar in the church choir.'],
  ['fix', 'The mechanic ___ (fix) cars in his garage.'], ['wash', 'Grandmother ___ (wash) the clothes on Mondays.'],
  ['have', 'Our teacher ___ (have) a new bicycle.'], ['do', 'Ngono ___ (do) her homework before dinner.'],
  ['cry', 'The baby ___ (cry) when he is hungry.'], ['carry', 'The porter ___ (carry) heavy bags at the station.'],
  ['say', 'The doctor ___ (say) that fruit is good for us.'], ['miss', 'Tom ___ (miss) his family when he is away.'],
  ['teach', 'Mr Fon ___ (teach) English at our school.'], ['fly', 'A pilot ___ (fly) planes.'],
  ['buy', 'Mother ___ (buy) bread every morning.'], ['catch', 'The goalkeeper ___ (catch) the ball.'],
  ['brush', 'My brother ___ (brush) his teeth twice a day.'], ['enjoy', 'Aminatou ___ (enjoy) reading stories.'],
  ['mix', 'The cook ___ (mix) the flour and the water.'], ['worry', 'Father ___ (worry) when we come home late.'],
];
function thirdQuestions() {
  return THIRD.map(([v, s]) => {
    const key = thirdRule(v);
    const wrong = [v, v + 's', v + 'es', v.endsWith('y') ? v.slice(0, -1) + 'ies' : v + 'ing', v === 'have' ? 'haves' : null];
    const why = v === 'have' ? 'With he/she/it, "have" becomes "has".'
      : key.endsWith('ies') ? `Consonant + y → -ies with he/she/it: ${v} → ${key}.`
        : key.endsWith('es') ? `Verbs in -s, -x, -ch, -sh, -o take -es with he/she/it: ${v} → ${key}.`
          : `With he/she/it the simple present takes -s: ${v} → ${key}.`;
    return Q(s, choices(key, ...wrong.filter((w) => w !== key)), why, { k: 'third', v });
  });
}

// ---------------------------------------------------------------------------
// Verbs and adjectives (f3 and up)
// ---------------------------------------------------------------------------

const byBase = new Map(IRREGULAR.map((r) => [r[0], r]));
const CONFUSE = { bring: 'brang', buy: 'brought', think: 'thought', teach: 'thaught', catch: 'cought', fight: 'fighted', lend: 'lended', lose: 'loosed', feel: 'fell', fall: 'felt', leave: 'lived', sit: 'set', lie: 'lay', win: 'wan', see: 'seen', do: 'done', go: 'gone', eat: 'eaten' };

function pastSimpleQuestions() {
  const skip = new Set(['be', 'buy']);
  return IRREGULAR.filter((r) => !skip.has(r[0])).slice(0, 40).map(([b, past, pp, fr, wrong]) => {
    const w = [wrong, pp !== past ? pp : null, CONFUSE[b] && CONFUSE[b] !== past ? CONFUSE[b] : null, b !== past ? b : b + 's', b + 'ing'];
    return Q(`Give the past simple of the irregular verb "to ${b}" (${fr}).`, choices(past, ...w), `${b} – ${past} – ${pp}.`, { k: 'past', v: b });
  });
}
function ppQuestions() {
  const skip = new Set(['be', 'go', 'write']);
  return IRREGULAR.filter((r) => !skip.has(r[0])).slice(20, 60).map(([b, past, pp, fr, wrong]) => {
    const w = [wrong, past !== pp ? past : b + 'en', pp.endsWith('en') ? pp.slice(0, -1) : pp + 'en', b + 'ed'];
    return Q(`What is the past participle of "to ${b}" (${fr})?`, choices(pp, ...w), `${b} – ${past} – ${pp}. The past participle is used in perfect tenses and in the passive.`, { k: 'pp', v: b });
  });
}
function formsQuestions() {
  const skip = new Set(['be']);
  return IRREGULAR.filter((r, i) => !skip.has(r[0]) && i % 2 === 0).map(([b, past, pp, fr, wrong]) => {
    const key = `${b} – ${past} – ${pp}`;
    const w = [`${b} – ${wrong} – ${wrong}`, past !== pp ? `${b} – ${past} – ${past}` : `${b} – ${past} – ${b}en`,
      past !== pp ? `${b} – ${pp} – ${past}` : `${b} – ${b} – ${pp}`, `${b} – ${past} – ${wrong}`];
    return Q(`Which line gives the three forms of the verb "${b}" (${fr})?`, choices(key, ...w), `Base form – past simple – past participle: ${key}.`, { k: 'forms', v: b });
  });
}

const ADJECTIVES = [
  ['big', 1], ['hot', 1], ['thin', 1], ['wet', 1], ['tall', 1], ['small', 1], ['cheap', 1], ['long', 1], ['strong', 1], ['young', 1],
  ['large', 1], ['nice', 1], ['wide', 1], ['happy', 2], ['easy', 2], ['heavy', 2], ['busy', 2], ['dirty', 2], ['careful', 2], ['famous', 2],
  ['modern', 2], ['beautiful', 3], ['expensive', 3], ['important', 3], ['difficult', 3], ['interesting', 3], ['dangerous', 3], ['good', 1], ['bad', 1], ['far', 1],
];
function compQuestions() {
  const qs = [];
  const forms = (a) => {
    if (a === 'good') return ['better', 'the best'];
    if (a === 'bad') return ['worse', 'the worst'];
    if (a === 'far') return ['farther', 'the farthest'];
    return comparativeRule(a, ADJECTIVES.find((x) => x[0] === a)[1]);
  };
  ADJECTIVES.forEach(([adj, syl], i) => {
    const [c, s] = forms(adj);
    const short = syl === 1 || (syl === 2 && adj.endsWith('y'));
    const dbl = adj + adj.at(-1);
    let naive;
    let naiveS;
    if (!short) {
      naive = [adj + 'er', `more ${adj}er`, `most ${adj}`];
      naiveS = [`the ${adj}est`, `the most ${adj}est`, `the more ${adj}`];
    } else if (adj.endsWith('y')) {
      naive = [adj + 'er', `more ${adj}`, `more ${c}`];
      naiveS = [`the ${adj}est`, `the most ${adj}`, `the most ${s.slice(4)}`];
    } else if (adj.endsWith('e')) {
      naive = [adj + 'er', `more ${adj}`, `more ${c}`];
      naiveS = [`the ${adj}est`, `the most ${adj}`, `the most ${s.slice(4)}`];
    } else if (c === dbl + 'er') {
      naive = [adj + 'er', `more ${adj}`, `more ${c}`];
      naiveS = [`the ${adj}est`, `the most ${adj}`, `the most ${s.slice(4)}`];
    } else if (/[^aeiou]{2}$/.test(adj)) {
      naive = [`more ${adj}`, `more ${c}`, `the ${adj}est`];
      naiveS = [`the most ${adj}`, `the most ${s.slice(4)}`, c];
    } else {
      naive = [`more ${adj}`, dbl + 'er', `more ${c}`];
      naiveS = [`the most ${adj}`, `the ${dbl}est`, `the most ${s.slice(4)}`];
    }
    if (['good', 'bad', 'far'].includes(adj)) {
      const wrongC = { good: ['gooder', 'more good', 'best'], bad: ['badder', 'worst', 'more bad'], far: ['farer', 'more far', 'farrer'] }[adj];
      const wrongS = { good: ['the goodest', 'the better', 'the most good'], bad: ['the baddest', 'the worse', 'the most bad'], far: ['the farest', 'the most far', 'the farer'] }[adj];
      const supSentence = adj === 'far' ? `Of the three villages, ours is ___ (${adj}) from the town.` : `This is ___ (${adj}) road I know.`;
      qs.push(Q(`Complete with the superlative: ${supSentence}`, choices(s, ...wrongS), `"${adj}" is irregular: ${adj} – ${c} – ${s}${adj === 'far' ? ' (further, the furthest are also correct)' : ''}.`, { k: 'comp', adj, syl, sup: true }));
      const compSentence = adj === 'far' ? `My school is ___ (${adj}) from the market than yours.` : `Her second test was ___ (${adj}) than the first.`;
      qs.push(Q(`Complete with the comparative: ${compSentence}`, choices(c, ...wrongC), `"${adj}" is irregular: ${adj} – ${c} – ${s}${adj === 'far' ? ' (further, the furthest are also correct)' : ''}.`, { k: 'comp', adj, syl, sup: false }));
      return;
    }
    const why = !short ? `Adjectives of two or more syllables (except those in -y) take "more" / "the most": ${c}, ${s}.`
      : adj.endsWith('y') ? `Adjectives in consonant + y change y to i: ${c}, ${s}.`
        : c.length === adj.length + 3 ? `One syllable ending in one vowel + one consonant: double the consonant: ${c}, ${s}.`
          : adj.endsWith('e') ? `Adjectives ending in -e just add -r / -st: ${c}, ${s}.`
            : `Short adjectives take -er / -est: ${c}, ${s}.`;
    if (i % 2 === 0) qs.push(Q(`Complete with the comparative: This one is ___ (${adj}) than that one.`, choices(c, ...naive.filter((x) => x !== c)), why, { k: 'comp', adj, syl, sup: false }));
    else qs.push(Q(`Complete with the superlative: It is ___ (${adj}) of all.`, choices(s, ...naiveS.filter((x) => x !== s)), why, { k: 'comp', adj, syl, sup: true }));
  });
  return qs;
}

// Past continuous: subject, plural?, verb, rest of the sentence, negative?
const PASTCONT = [
  ['At eight o’clock last night, my sisters ___ (watch) television.', true, 'watch'],
  ['When the rain started, Paul ___ (ride) his bicycle.', false, 'ride'],
  ['While we ___ (eat), the lights went off.', true, 'eat'],
  ['I ___ (sleep) when you called me.', false, 'sleep'],
  ['The children ___ (swim) in the river when the storm came.', true, 'swim'],
  ['What ___ you ___ (do) at 10 a.m. yesterday? — This gap takes "were … doing"; choose the verb form only: you ___ .', true, 'do'],
  ['Mother ___ (cook) when the guests arrived.', false, 'cook'],
  ['The teacher came in while the pupils ___ (write) their test.', true, 'write'],
  ['It ___ (rain) heavily when we left Bamenda.', false, 'rain'],
  ['She hurt her leg while she ___ (run) in the stadium.', false, 'run'],
  ['We ___ (sit) under the mango tree when the bell rang.', true, 'sit'],
  ['Ali ___ (not / listen) when the teacher gave the homework.', false, 'listen', true],
  ['They ___ (not / play) football at four o’clock; they were at church.', true, 'play', true],
  ['My father ___ (drive) to Douala when he saw the accident.', false, 'drive'],
  ['The girls ___ (dance) when the music stopped.', true, 'dance'],
  ['I saw Ngono while she ___ (shop) at the market.', false, 'shop'],
  ['You ___ (make) a lot of noise when I was studying.', true, 'make'],
  ['The baby ___ (cry) all night long.', false, 'cry'],
  ['The farmers ___ (plant) maize when the rain came.', true, 'plant'],
  ['He ___ (lie) on the bed when the phone rang.', false, 'lie'],
];
function pastContQuestions() {
  return PASTCONT.filter((r) => !r[0].startsWith('What')).map(([s, plural, v, neg]) => {
    const ing = ingRule(v);
    const be = plural ? 'were' : 'was';
    const other = plural ? 'was' : 'were';
    const key = `${be}${neg ? 'n’t' : ''} ${ing}`;
    const wrong = neg ? [`${other}n’t ${ing}`, `didn’t ${ing}`, `${be}n’t ${v}`] : [`${other} ${ing}`, `${be} ${v}`, v.endsWith('e') && !v.endsWith('ee') ? `${be} ${v}ing` : `did ${ing}`];
    const why = `Past continuous: ${be}${neg ? 'n’t' : ''} + -ing (${plural ? 'plural subject → were' : 'singular subject → was'}); ${v} → ${ing}. It describes an action in progress at a moment in the past.`;
    return Q(s, choices(key, ...wrong.filter((w) => w !== key)), why, { k: 'pastcont', plural, v, neg: !!neg });
  });
}

// Question tags: sentence, pronoun, auxiliary (null = do/does/did), negative?, plural?, tense
const TAGS = [
  ['She is a nurse, ___', 'she', 'is', false], ['You are from Garoua, ___', 'you', 'are', false],
  ['They aren’t at home, ___', 'they', 'are', true], ['I am late, ___', 'I', 'am', false],
  ['Your brother can swim, ___', 'he', 'can', false], ['We will win the match, ___', 'we', 'will', false],
  ['Ali has finished his work, ___', 'he', 'has', false], ['You haven’t seen my pen, ___', 'you', 'have', true],
  ['Fatima lives in Maroua, ___', 'she', null, false, false, 'present'], ['Your parents work in Douala, ___', 'they', null, false, true, 'present'],
  ['He didn’t come yesterday, ___', 'he', 'did', true], ['The pupils went to Kribi, ___', 'they', null, false, true, 'past'],
  ['It was hot yesterday, ___', 'it', 'was', false], ['You weren’t ill, ___', 'you', 'were', true],
  ['She doesn’t eat meat, ___', 'she', 'does', true], ['The girls should study harder, ___', 'they', 'should', false],
  ['Paul won’t come, ___', 'he', 'will', true], ['We must leave now, ___', 'we', 'must', false],
  ['Your sister slept well, ___', 'she', null, false, false, 'past'], ['You can’t drive, ___', 'you', 'can', true],
];
function tagQuestions() {
  return TAGS.map(([s, pron, aux, neg, plural, tense]) => {
    const check = { k: 'tag', pron, aux, neg, plural: !!plural, tense };
    const key = solve(check);
    const a = aux ?? (tense === 'past' ? 'did' : plural ? 'do' : 'does');
    const negForm = { am: 'aren’t', will: 'won’t', can: 'can’t' }[a] ?? `${a}n’t`;
    const wrong = neg ? [`${negForm} ${pron}?`, `${a} not ${pron}?`] : [`${a} ${pron}?`, a === 'am' ? 'amn’t I?' : `${negForm} ${pron === 'I' ? 'you' : pron === 'they' ? 'them' : pron === 'he' ? 'she' : 'it'}?`];
    if (!aux) wrong.push(tense === 'past' ? `didn’t ${pron === 'she' ? 'it' : 'he'}?` : `${negForm.replace(a, a === 'do' ? 'does' : 'do')} ${pron}?`, tense === 'past' ? 'wasn’t it?' : `isn’t ${pron}?`);
    else wrong.push(neg ? `${a} ${pron === 'you' ? 'we' : 'you'}?` : `don’t ${pron}?`);
    const why = neg ? `Negative statement → positive tag with the same auxiliary: ${key}`
      : a === 'am' ? 'After "I am…" the tag is "aren’t I?".'
        : !aux ? `No auxiliary in the statement: use do/does/did in the tag (${tense === 'past' ? 'past → did' : plural ? 'plural → do' : 'he/she → does'}), negative because the statement is positive: ${key}`
          : `Positive statement → negative tag with the same auxiliary and a pronoun: ${key}`;
    return Q(`Add the question tag: "${s}"`, choices(key, ...wrong), why, check);
  });
}

// Passive: active sentence, passive frame, tense, plural object?, verb, modal
const PASSIVE = [
  ['The pupils clean the classroom every day.', 'The classroom ___ by the pupils every day.', 'present', false, 'clean'],
  ['Farmers grow cocoa in the South Region.', 'Cocoa ___ in the South Region.', 'present', false, 'grow'],
  ['My uncle built these houses in 2010.', 'These houses ___ by my uncle in 2010.', 'past', true, 'build'],
  ['Someone stole my bicycle last night.', 'My bicycle ___ last night.', 'past', false, 'steal'],
  ['The teacher will correct the tests tomorrow.', 'The tests ___ by the teacher tomorrow.', 'future', true, 'correct'],
  ['They speak English and French in Cameroon.', 'English and French ___ in Cameroon.', 'present', true, 'speak'],
  ['The headmaster has signed the reports.', 'The reports ___ by the headmaster.', 'perfect', true, 'sign'],
  ['The nurse gave the children vaccines.', 'The children ___ vaccines by the nurse.', 'past', true, 'give'],
  ['You must wash your hands before meals.', 'Your hands ___ before meals.', 'modal', true, 'wash', 'must'],
  ['Workers are repairing the bridge.', 'The bridge ___ by workers.', 'continuous', false, 'repair'],
  ['The government has opened a new hospital.', 'A new hospital ___ by the government.', 'perfect', false, 'open'],
  ['Ngono wrote this poem.', 'This poem ___ by Ngono.', 'past', false, 'write'],
  ['People sell palm oil at the Youpwe market.', 'Palm oil ___ at the Youpwe market.', 'present', false, 'sell'],
  ['We will send the letters on Monday.', 'The letters ___ on Monday.', 'future', true, 'send'],
  ['You should keep medicines away from children.', 'Medicines ___ away from children.', 'modal', true, 'keep', 'should'],
  ['The storm broke many windows.', 'Many windows ___ by the storm.', 'past', true, 'break'],
  ['The referee has chosen the captains.', 'The captains ___ by the referee.', 'perfect', true, 'choose'],
  ['They make bread in this bakery.', 'Bread ___ in this bakery.', 'present', false, 'make'],
  ['A dog bit the little boy.', 'The little boy ___ by a dog.', 'past', false, 'bite'],
  ['Someone can solve this problem.', 'This problem ___ .', 'modal', false, 'solve', 'can'],
  ['The police caught the thieves.', 'The thieves ___ by the police.', 'past', true, 'catch'],
  ['They are building a new stadium in Garoua.', 'A new stadium ___ in Garoua.', 'continuous', false, 'build'],
  ['The committee will announce the results.', 'The results ___ by the committee.', 'future', true, 'announce'],
  ['Mothers teach children many songs.', 'Many songs ___ to children by mothers.', 'present', true, 'teach'],
];
function passiveQuestions(filter) {
  return PASSIVE.filter(filter).map(([act, frame, tense, plural, v, modal]) => {
    const check = { k: 'passive', tense, plural, v, modal };
    const key = solve(check);
    const pp = PP(v);
    const [be] = key.split(` ${pp}`);
    const alt = { is: 'are', are: 'is', was: 'were', were: 'was', 'has been': 'have been', 'have been': 'has been', 'is being': 'are being', 'are being': 'is being' }[be];
    const badBe = { present: plural ? 'are been' : 'is been', continuous: plural ? 'are been' : 'is been', past: plural ? 'were been' : 'was been', future: 'will been', perfect: plural ? 'have be' : 'has be' }[tense];
    const wrong = [alt ? `${alt} ${pp}` : `will ${pp}`, `${be} ${v}`, modal ? `${modal} ${pp}` : `${badBe} ${pp}`, tense === 'perfect' ? `${be.replace(' been', '')} ${pp}` : `${be} ${PAST(v) !== pp ? PAST(v) : v + 'ing'}`];
    return Q(`Turn into the passive: "${act}" → "${frame}"`, choices(key, ...wrong), `Passive = be (in the tense of the active verb: ${tense === 'modal' ? modal + ' be' : tense}) + past participle (${v} → ${pp}): ${key}.`, check);
  });
}

// Reported speech: direct words, tense form, main verb, key, distractors
const REPORTED = [
  ['He said, "I am tired."', 'He said that he ___ tired.', 'am', 'present', 'be'],
  ['She said, "I will come tomorrow."', 'She said that she ___ the next day.', 'will come', 'future', 'come'],
  ['Paul said, "I can swim."', 'Paul said that he ___ .', 'can swim', 'modal', 'swim'],
  ['They said, "We are hungry."', 'They said that they ___ hungry.', 'are', 'present', 'be'],
  ['Ali said, "I live in Ngaoundéré."', 'Ali said that he ___ in Ngaoundéré.', 'live', 'present', 'live'],
  ['My mother said, "I bought some fish."', 'My mother said that she ___ some fish.', 'bought', 'past', 'buy'],
  ['The teacher said, "I have finished the lesson."', 'The teacher said that she ___ the lesson.', 'have finished', 'perfect', 'finish'],
  ['Fatima said, "I may be late."', 'Fatima said that she ___ late.', 'may be', 'modal', 'be'],
  ['He said, "I saw the accident."', 'He said that he ___ the accident.', 'saw', 'past', 'see'],
  ['They said, "We will help you."', 'They said that they ___ me.', 'will help', 'future', 'help'],
  ['She said, "I don’t like rice."', 'She said that she ___ like rice.', 'do not', 'present', 'like'],
  ['The doctor said, "You must rest."', 'The doctor said that I ___ rest.', 'must', 'modal', 'rest'],
  ['Ngono said, "I am reading a novel."', 'Ngono said that she ___ a novel.', 'am reading', 'present', 'read'],
  ['He said, "I wrote to my uncle."', 'He said that he ___ to his uncle.', 'wrote', 'past', 'write'],
  ['The pupils said, "We have lost the ball."', 'The pupils said that they ___ the ball.', 'have lost', 'perfect', 'lose'],
  ['She said, "I know the answer."', 'She said that she ___ the answer.', 'know', 'present', 'know'],
  ['John said, "I went to Limbe."', 'John said that he ___ to Limbe.', 'went', 'past', 'go'],
  ['Aminatou said, "I can’t find my keys."', 'Aminatou said that she ___ find her keys.', 'can not', 'modal', 'find'],
  ['The man said, "It is raining."', 'The man said that it ___ .', 'is raining', 'present', 'rain'],
  ['My friend said, "I will call you."', 'My friend said that he ___ me.', 'will call', 'future', 'call'],
  ['Grandpa said, "I met your father in 1980."', 'Grandpa said that he ___ my father in 1980.', 'met', 'past', 'meet'],
  ['She said, "I have seen that film."', 'She said that she ___ that film.', 'have seen', 'perfect', 'see'],
];
function reportedQuestions() {
  return REPORTED.map(([direct, frame, dv, form, verb]) => {
    const check = { k: 'backshift', direct: dv, form, verb };
    let key = solve(check);
    let keyShown = key;
    if (dv === 'do not') keyShown = 'didn’t';
    if (dv === 'can not') keyShown = 'couldn’t';
    // Distractors are forms that are wrong in the reported sentence (never a form that
    // could be defended when the fact is still true, such as an unchanged present).
    const wrong = [];
    const [first, ...rest] = dv.split(' ');
    const tail = rest.join(' ');
    if (form === 'past') wrong.push(`would ${verb}`, `have ${PP(verb)}`, `was ${PP(verb)}`);
    else if (form === 'perfect') wrong.push(`had ${verb}`, `would ${PP(verb)}`, `has ${verb}`);
    else if (form === 'future') wrong.push(`will ${PAST(verb)}`, `would ${PAST(verb)}`, `would to ${verb}`);
    else if (dv === 'do not') wrong.push('don’t', 'hadn’t', 'wasn’t');
    else if (dv === 'can not') wrong.push('wasn’t', 'hadn’t', 'couldn’t have');
    else if (dv === 'must') wrong.push('must to', 'musted', 'must had');
    else if (first === 'am' || first === 'is') wrong.push(`were${tail ? ' ' + tail : ''}`, tail ? `had ${tail}` : 'be', tail ? `did ${tail}` : 'been');
    else if (first === 'are') wrong.push('was', 'be', 'been');
    else if (first === 'may') wrong.push('might been', 'mights be', 'might to be');
    else if (first === 'can') wrong.push(`could ${PAST(verb)}`, `can ${PAST(verb)}`, `could to ${verb}`);
    else wrong.push(dv, `had ${verb}`, `was ${verb}`);
    const why = form === 'past' ? `Past simple moves back to the past perfect: ${PAST(verb)} → had ${PP(verb)}.`
      : form === 'perfect' ? `Present perfect moves back to the past perfect: ${dv} → ${key}.`
        : `After a reporting verb in the past, the tense moves one step back: ${dv.replace('do not', 'don’t').replace('can not', 'can’t')} → ${keyShown}.`;
    if (dv === 'do not' || dv === 'can not') key = keyShown;
    return Q(`Report the sentence: ${direct} → ${frame}`, choices(keyShown, ...wrong.filter((w) => w !== keyShown)), why,
      dv === 'do not' || dv === 'can not' ? undefined : check);
  });
}

// Gerund or infinitive: verb, base verb, sentence
const GERINF = [
  ['enjoy', 'dance', 'My sisters enjoy ___ at weddings.'], ['want', 'become', 'I want ___ a doctor.'],
  ['finish', 'write', 'Have you finished ___ your essay?'], ['decide', 'travel', 'We decided ___ to Kribi by bus.'],
  ['avoid', 'eat', 'You should avoid ___ too much sugar.'], ['hope', 'pass', 'She hopes ___ the Probatoire.'],
  ['mind', 'open', 'Would you mind ___ the window?'], ['refuse', 'pay', 'The customer refused ___ for the broken glass.'],
  ['keep', 'talk', 'The boys kept ___ during the lesson.'], ['promise', 'help', 'He promised ___ me with my homework.'],
  ['stop', 'smoke', 'My uncle stopped ___ last year; he is healthier now.'], ['learn', 'drive', 'My brother is learning ___ .'],
  ['practise', 'speak', 'You must practise ___ English every day.'], ['agree', 'meet', 'They agreed ___ at the stadium.'],
  ['suggest', 'go', 'The teacher suggested ___ to the museum.'], ['plan', 'build', 'The council plans ___ a new market.'],
  ['admit', 'take', 'The boy admitted ___ the money.'], ['offer', 'carry', 'Paul offered ___ the old lady’s bag.'],
  ['deny', 'break', 'She denied ___ the window.'], ['expect', 'finish', 'We expect ___ the work by Friday.'],
  ['miss', 'play', 'He misses ___ with his friends in the village.'], ['manage', 'solve', 'Did you manage ___ the problem?'],
  ['consider', 'move', 'They are considering ___ to Yaoundé.'], ['afford', 'buy', 'We can’t afford ___ a car.'],
];
function gerInfQuestions() {
  const INF_VERBS = ['want', 'decide', 'hope', 'refuse', 'promise', 'learn', 'agree', 'plan', 'offer', 'expect', 'manage', 'afford'];
  return GERINF.map(([verb, v, s]) => {
    const ger = !INF_VERBS.includes(verb);
    const ing = ingRule(v);
    const key = ger ? ing : `to ${v}`;
    const wrong = ger ? [`to ${v}`, v, `to ${ing}`] : [ing, v, `for ${v}`];
    const why = ger ? `"${verb}" is followed by the -ing form (gerund): ${verb} ${ing}.` : `"${verb}" is followed by the infinitive with "to": ${verb} to ${v}.`;
    return Q(s, choices(key, ...wrong), why, { k: 'gerinf', verb, v });
  });
}

// ---------------------------------------------------------------------------
// Topics
// ---------------------------------------------------------------------------

const T = (cls, id, file, topic, classes, questions) => ({ class: cls, id, file, topic, classes, questions });

export function topics() {
  return [
    T('f1', 1001, 'numbers-in-words', 'Vocabulary: Numbers and simple sums', [1, 2], [...numberQuestions(), ...sumQuestions()]),
    T('f1', 1002, 'ordinal-numbers-and-time', 'Vocabulary: Ordinal numbers and telling the time', [1, 2], [...ordinalQuestions(), ...clockQuestions()]),
    T('f1', 1003, 'days-and-months', 'Vocabulary: Days of the week and months of the year', [1, 2], calendarQuestions()),
    T('f1', 1004, 'plurals-of-nouns', 'Grammar: Plurals of nouns', [1, 2], pluralQuestions()),
    T('f1', 1005, 'articles-a-and-an', 'Grammar: The articles a and an', [1, 2], articleQuestions()),
    T('f1', 1006, 'third-person-singular', 'Grammar: The third person singular -s', [1, 2], thirdQuestions()),
    T('f3', 3001, 'irregular-verbs-past-simple', 'Grammar: Irregular verbs in the past simple', [3, 4], pastSimpleQuestions()),
    T('f3', 3002, 'the-past-continuous', 'Grammar: The past continuous', [3, 4], pastContQuestions()),
    T('f3', 3003, 'comparative-and-superlative-forms', 'Grammar: Forming comparatives and superlatives', [3, 4], compQuestions()),
    T('f3', 3004, 'question-tags', 'Grammar: Question tags', [3, 4], tagQuestions()),
    T('f5', 5001, 'past-participles', 'Grammar: Past participles of irregular verbs', [5, 12], ppQuestions()),
    T('f5', 5002, 'passive-simple-tenses', 'Grammar: The passive in the present, past and future', [5, 12], passiveQuestions((r) => ['present', 'past', 'future'].includes(r[2]))),
    T('f6', 6001, 'three-forms-of-irregular-verbs', 'Grammar: The three forms of irregular verbs', [6, 10, 11], formsQuestions()),
    T('f6', 6002, 'gerund-or-infinitive', 'Grammar: Gerund or infinitive', [6, 10, 11], gerInfQuestions()),
    T('f7', 7001, 'reported-statements', 'Grammar: Reported statements and tense changes', [7, 8, 9], reportedQuestions()),
    T('f7', 7002, 'passive-all-tenses', 'Grammar: The passive with perfect, continuous and modal forms', [7, 8, 9], passiveQuestions(() => true)),
  ];
}
