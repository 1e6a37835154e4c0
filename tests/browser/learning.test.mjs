// The learning-content pages in the real front-end, from fixture learner
// records: the subject hubs, notes and read-aloud, structural questions,
// videos, the dictionary, tips and FAQs, careers, partners and tutors.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openPageAt, until } from '../lib/app.mjs';
import { learner } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';

// The page open with its loaders over (they hide themselves on the paused clock).
async function open(record, route, dataName) {
  const page = await openPageAt(browser, server, { userData: record, users: [record] }, route, dataName);
  await settle(page);
  return page;
}
async function settle(page) {
  await page.clock.runFor(2100);
}
const current = (dataName) => `.page[data-name="${dataName}"].page-current`;
const texts = (page, sel) => page.$$eval(sel, (els) => els.map((e) => e.textContent.trim()));
const dialogTexts = (page) => page.$$eval('.dialog.modal-in', (ds) => ds.map((d) => [
  d.querySelector('.dialog-title')?.textContent ?? '', d.querySelector('.dialog-text')?.textContent ?? '']));

// Records every utterance handed to the speech queue (blank runs read as
// one space: engines lay block breaks out differently) and every cancel.
function spySpeech() {
  window.__speech = [];
  const speak = speechSynthesis.speak.bind(speechSynthesis);
  const cancel = speechSynthesis.cancel.bind(speechSynthesis);
  speechSynthesis.speak = (u) => {
    window.__speech.push({ text: u.text.replace(/\s+/g, ' '), lang: u.lang, rate: u.rate, pitch: u.pitch, volume: u.volume });
    speak(u);
  };
  speechSynthesis.cancel = () => {
    window.__speech.push('cancel');
    cancel();
  };
}

const video = (i) => ({ id: String(20 - i), title: `T${i}`, topic: 'Algo', link: `vid${String(i).padStart(8, '0')}` });

describe('subject hubs', () => {
  test('a map lists its subjects in stored order with three-letter badges', async () => {
    const me = learner('5', 'Seconde A', { assets_temp: { videos: { SVT: [video(1)], Mathematique: [video(2)], Informatique: [] } } });
    const page = await open(me, '/videos/', 'videos-page');
    await page.waitForSelector(`${current('videos-page')} #notes-subject-list li`);
    assert.deepEqual(await texts(page, `${current('videos-page')} .el-box`), ['SVT', 'Mat', 'Inf']);
    assert.deepEqual(await page.$$eval(`${current('videos-page')} .el-box`, (els) => els.map((e) => getComputedStyle(e).textTransform)),
      ['uppercase', 'uppercase', 'uppercase']);
    assert.deepEqual(await page.$$eval(`${current('videos-page')} a.hub-subject`, (as) => as.map((a) => [a.textContent, a.getAttribute('href')])),
      [['SVT', '/video/SVT/'], ['Mathematique', '/video/Mathematique/'], ['Informatique', '/video/Informatique/']]);
    assert.equal(await page.textContent(`${current('videos-page')} .module-name`), 'MY CLASS VIDEOS');
    await page.close();
  });

  test('empty lists give an empty hub; an absent field gives the notice (notes: the alert only)', async () => {
    // [stored assets_temp changes, route, page, dialogs seen at once, dialogs seen 5 s later]
    const cases = [
      [{}, '/main-notes/', 'main-notes-page', [], []],
      [{ structurals: undefined }, '/main-structurals/', 'main-structurals-page', ['preloader'], ['alert']],
      [{ videos: undefined }, '/videos/', 'videos-page', ['preloader'], ['alert']],
      [{ notes: undefined }, '/main-notes/', 'main-notes-page', ['alert'], ['alert']],
    ];
    const shown = (page) => page.$$eval('.dialog.modal-in', (ds) => ds.map((d) => (d.classList.contains('dialog-preloader')
      ? 'preloader' : (d.querySelector('.dialog-text').textContent.startsWith('Your content did not load') ? 'alert' : d.textContent))));
    for (const [temp, route, name, first, later] of cases) {
      const me = learner();
      for (const k of Object.keys(temp)) delete me.assets_temp[k];
      const page = await openPageAt(browser, server, { userData: me, users: [me] }, route, name);
      await page.clock.runFor(100);
      assert.deepEqual(await shown(page), first, `${route} ${Object.keys(temp)} at once`);
      await page.clock.runFor(5000);
      assert.deepEqual(await shown(page), later, `${route} ${Object.keys(temp)} later`);
      assert.equal(await page.$$eval(`${current(name)} li`, (l) => l.length), 0);
      await page.close();
    }
  });
});

describe('notes', () => {
  const notes = {
    SVT: [
      { id: '1', topic: 'La cellule', img: '', subject: 'SVT', lang: 'fr-FR', text: '<p>La cellule est <b>l’unité</b> du vivant.</p>' },
      { id: 2, topic: 'Le sang', img: 'None', subject: 'SVT', lang: 'FR-fr', text: 'Texte 2' },
      { id: '2', topic: 'Le sang (suite)', img: '1.png', subject: 'SVT', lang: 'fr', text: 'Texte 3' },
    ],
  };

  test('cards: the red block without an image, the template for an unknown one, the link label by language', async () => {
    const page = await open(learner('5', 'Seconde A', { assets_temp: { notes } }), '/notes/SVT/', 'notes-page');
    const sel = `${current('notes-page')} #topic-list .card`;
    await page.waitForFunction((s) => document.querySelectorAll(s).length === 3, sel);
    const cards = await page.$$eval(sel, (cs) => cs.map((c) => ({
      title: c.querySelector('h3').textContent,
      block: c.querySelector('.notes-non-img')?.textContent ?? null,
      img: c.querySelector('img')?.getAttribute('src').slice(0, 22) ?? null,
      link: [c.querySelector('.card-footer a').textContent, c.querySelector('.card-footer a').getAttribute('href')],
    })));
    assert.deepEqual(cards, [
      { title: 'La cellule', block: 'SVT', img: null, link: ['LIRE PLUS ...', '/detailed-notes/SVT/1/'] },
      { title: 'Le sang', block: null, img: 'img/template.jpg', link: ['READ MORE ...', '/detailed-notes/SVT/2/'] },
      { title: 'Le sang (suite)', block: null, img: 'data:image/png;base64,', link: ['READ MORE ...', '/detailed-notes/SVT/2/'] },
    ]);
    assert.equal(await page.textContent(`${current('notes-page')} .subject-title`), 'SVT');
    await page.close();
  });

  test('detailed note: loose ids, two taps queue two readings, leaving silences', async () => {
    const me = learner('5', 'Seconde A', { assets_temp: { notes } });
    const page = await open(me, '/notes/SVT/', 'notes-page');
    await page.evaluate(spySpeech);
    await page.evaluate(() => localStorage.setItem('volSize', '1.5'));
    await page.evaluate(() => mainView.router.navigate('/detailed-notes/SVT/2/'));
    const sel = current('detailed-notes-page');
    await page.waitForFunction((s) => document.querySelectorAll(`${s} .note-body`).length === 2, sel);
    await settle(page);
    // Both notes with id 2 (one stored as a number), the later one's topic in the title.
    assert.equal(await page.textContent(`${sel} .topic-title`), 'Le sang (suite)');
    assert.deepEqual(await page.$$eval(`${sel} #notes-in-detail img`, (is) => is.map((i) => [i.style.width, i.style.maxWidth])),
      [['88vw', '400px'], ['88vw', '400px']]);
    await page.click(`${sel} .note-body >> nth=0 >> .read-me`);
    await page.click(`${sel} .note-body >> nth=0 >> .read-me`);
    const spoken = await page.evaluate(() => window.__speech);
    // Each line of the card (title, text) ends in a pause.
    assert.deepEqual(spoken, [1, 2].map(() => ({ text: 'Le sang. Texte 2.', lang: 'FR-fr', rate: 1.5, pitch: 2, volume: 1 })));
    await page.click(`${sel} .stop-reading`);
    await until(page, current('evaluation-page'));
    assert.equal((await page.evaluate(() => window.__speech)).at(-1), 'cancel');
    await page.close();
  });

  test('the red block is read with the note; no stored rate reads at 0.5; an unknown id shows nothing', async () => {
    const page = await open(learner('5', 'Seconde A', { assets_temp: { notes } }), '/detailed-notes/SVT/1/', 'detailed-notes-page');
    await page.evaluate(spySpeech);
    const sel = current('detailed-notes-page');
    await page.click(`${sel} .read-me`);
    assert.deepEqual(await page.evaluate(() => window.__speech), [
      { text: 'La cellule. SVT. La cellule est l’unité du vivant.', lang: 'fr-FR', rate: 0.5, pitch: 2, volume: 1 },
    ]);
    await page.evaluate(() => mainView.router.navigate('/detailed-notes/SVT/99/'));
    await page.waitForSelector(`${sel}:not(:has(.note-body))`);
    assert.equal(await page.textContent(`${current('detailed-notes-page')} .topic-title`), '');
    await page.close();
  });
});

test('a revision sheet is read line by line, its table cell by cell, its formulas in words', async () => {
  const table = '<div class="sheet-table"><table><thead><tr><th>Grandeur</th><th>Formule</th></tr></thead>' +
    '<tbody><tr><td>Tension</td><td>U = R × I</td></tr></tbody></table></div>';
  const notes = { PCT: [
    { id: '4001', topic: 'La loi d’Ohm', img: '', subject: 'PCT', lang: 'fr-FR',
      text: `<h3>Formules</h3>${table}<ul><li>1 kΩ = 10³ Ω</li><li>L’ion chlorure Cl⁻ ; 1 L = 10⁻³ m³</li></ul>` },
    { id: '4002', topic: 'Speed', img: '', subject: 'PCT', lang: 'en-US', text: `<p>v = d / t, in km/h</p>${table}` },
  ] };
  const page = await open(learner('5', 'Seconde A', { assets_temp: { notes } }), '/detailed-notes/PCT/4001/', 'detailed-notes-page');
  await page.evaluate(spySpeech);
  await page.click(`${current('detailed-notes-page')} .read-me`);
  await page.evaluate(() => mainView.router.navigate('/detailed-notes/PCT/4002/'));
  await page.waitForFunction((s) => document.querySelector(`${s} .topic-title`)?.textContent === 'Speed', current('detailed-notes-page'));
  await settle(page);
  await page.click(`${current('detailed-notes-page')} .read-me`);
  assert.deepEqual((await page.evaluate(() => window.__speech)).filter((u) => u !== 'cancel').map((u) => [u.text, u.lang]), [
    ['La loi d’Ohm. PCT. Formules. Grandeur, Formule. Tension, U égale R fois I. 1 kiloohms égale 10 puissance 3 ohms. ' +
      'L’ion chlorure Cl moins ; 1 L égale 10 puissance moins 3 m³.', 'fr-FR'],
    ['Speed. PCT. v equals d divided by t, in km per h. Grandeur, Formule. Tension, U equals R times I.', 'en-US'],
  ]);
  await page.close();
});

test('structural questions: markup rendered, one answer open at a time', async () => {
  const structurals = { Histoire: [
    { id: 's1', content: 'Pourquoi <b>1960</b> ?', response: '<p>Indépendance du <em>Cameroun</em>.</p>' },
    { id: 's2', content: 'Et 1961 ?', response: '' },
  ] };
  const page = await open(learner('5', 'Seconde A', { assets_temp: { structurals } }), '/structurals/Histoire/', 'structurals-page');
  const sel = current('structurals-page');
  await page.waitForSelector(`${sel} .accordion-item`);
  assert.equal(await page.textContent(`${sel} #s1 b`), '1960');
  assert.equal(await page.textContent(`${sel} .subject-title`), 'Histoire');
  const opened = () => page.$$eval(`${sel} .accordion-item`, (is) => is.map((i) => i.classList.contains('accordion-item-opened')));
  await page.click(`${sel} .accordion-item >> nth=0 >> .accordion-header`);
  await page.waitForSelector(`${sel} .accordion-item-opened em`);
  assert.deepEqual(await opened(), [true, false]);
  await page.click(`${sel} .accordion-item >> nth=1 >> .accordion-header`);
  await page.waitForFunction((s) => !document.querySelector(`${s} .accordion-item`).classList.contains('accordion-item-opened'), sel);
  assert.deepEqual(await opened(), [false, true]);
  assert.equal(await page.textContent(`${sel} .accordion-item-opened .structural-response`), '');
  await page.close();
});

test('videos: one player per record in stored order, every quiz button opens the subject evaluation', async () => {
  const list = Array.from({ length: 14 }, (_, i) => video(i + 1));
  const page = await open(learner('5', 'Seconde A', { assets_temp: { videos: { Informatique: list } } }), '/video/Informatique/', 'video-page');
  const sel = current('video-page');
  await page.waitForFunction((s) => document.querySelectorAll(`${s} iframe`).length === 14, sel);
  const frames = await page.$$eval(`${sel} iframe`, (fs) => fs.map((f) => [f.getAttribute('src'), f.getAttribute('allow'), f.hasAttribute('allowfullscreen'), f.getAttribute('height'), f.getAttribute('width')]));
  assert.deepEqual(frames, list.map((v) => [`https://www.youtube.com/embed/${v.link}`,
    'accelerometer; autoplay; clipboard-write; encrypted-media; gyroscope; picture-in-picture', true, '300', '100%']));
  const buttons = await page.$$eval(`${sel} .video-quiz`, (bs) => bs.map((b) => [b.textContent, b.getAttribute('href')]));
  assert.deepEqual(new Set(buttons.map(String)), new Set([String(['Informatique Quiz', '/evaluation/Informatique/'])]));
  assert.equal(buttons.length, 14);
  await page.click(`${sel} .video-quiz >> nth=0`);
  await until(page, current('evaluation-page'));
  assert.equal(await page.textContent(`${current('evaluation-page')} .module-name`), 'Informatique');
  await page.close();
});

describe('reference pages', () => {
  test('dictionary groups by exact subject text in order of first entry; an empty one alerts', async () => {
    const dictionary = [
      { word: 'Mole', meaning: 'quantité', subject: 'Chimie' }, { word: 'Ion', meaning: 'atome chargé', subject: 'Chimie' },
      { word: 'RAM', meaning: 'mémoire vive', subject: 'Informatique' }, { word: 'pH', meaning: 'acidité', subject: 'Chimie' },
      { word: 'Acide', meaning: 'donneur', subject: 'chimie' },
    ];
    const page = await open(learner('5', 'Seconde A', { assets_perm: { dictionary } }), '/dictionary/', 'dictionary-page');
    const sel = current('dictionary-page');
    await page.waitForSelector(`${sel} .list-group`);
    const groups = await page.$$eval(`${sel} .list-group`, (gs) => gs.map((g) => [g.querySelector('.list-group-title').textContent,
      ...[...g.querySelectorAll('.dictionary-entry')].map((e) => e.textContent)]));
    assert.deepEqual(groups, [
      ['Chimie', 'Mole : quantité', 'Ion : atome chargé', 'pH : acidité'],
      ['Informatique', 'RAM : mémoire vive'],
      ['chimie', 'Acide : donneur'],
    ]);
    await page.evaluate(() => mainView.router.back());
    await until(page, current('index-page'));
    await page.evaluate(async () => {
      const d = await localforage.getItem('userData');
      d.assets_perm.dictionary = [];
      await localforage.setItem('userData', d);
    });
    await page.evaluate(() => mainView.router.navigate('/dictionary/'));
    await until(page, '.dialog.modal-in');
    assert.deepEqual(await dialogTexts(page), [['Dictionary', 'There are no words in your dictionary, please go online to have them']]);
    await page.close();
  });

  test('tips read the label and their number; FAQs keep their stored order', async () => {
    const tips = [{ id: '1', content: 'Lis <b>chaque</b> jour', status: '1' }, { id: '2', content: 'Dors', status: '0' }];
    const faqs = [1, 2, 4, 3, 5].map((n) => ({ faq_id: String(n), faq_question: `Q${n}`, faq_answer: `<b>A${n}</b>`, faq_status: '1', country: null }));
    const me = learner('5', 'Seconde A', { assets_perm: { tips, faqs } });
    const page = await open(me, '/tips/', 'tips-page');
    let sel = current('tips-page');
    await page.waitForSelector(`${sel} .tip-number`);
    assert.deepEqual(await texts(page, `${sel} .accordion-header .item-title`), ['Tip 1', 'Tip 2']);
    assert.equal(await page.textContent(`${sel} .accordion-item-content b`), 'chaque');
    await page.evaluate(() => mainView.router.navigate('/faqs/'));
    sel = current('faqs-page');
    await page.waitForSelector(`${sel} .faq-question`);
    assert.deepEqual(await texts(page, `${sel} .faq-question`), ['Q1', 'Q2', 'Q4', 'Q3', 'Q5']);
    assert.deepEqual(await texts(page, `${sel} .accordion-item-content b`), ['A1', 'A2', 'A4', 'A3', 'A5']);
    await page.close();
  });

  test('career: the wheel lists the professions, the later of two names wins, contacts link their first target', async () => {
    const professions = [
      { id: '1', name: 'Médecin', description: 'Premier', institutions: [], institution: '' },
      { id: '2', name: 'Ingénieur', description: 'Construit', institution: '', institutions: [
        { name: 'École Nationale Supérieure Polytechnique', town: 'Yaoundé', contacts: 'tel:+237222000000;mailto:x@y.cm', programmes: 'Génie civil' },
        { name: 'IUT', town: 'Douala', contacts: '', programmes: 'GMP' },
        'Université de Buea',
      ] },
      { id: '3', name: 'Médecin', description: 'Second', institutions: [], institution: '' },
    ];
    const page = await open(learner('5', 'Seconde A', { assets_perm: { professions } }), '/career/', 'career-page');
    const sel = current('career-page');
    await page.waitForFunction((s) => document.querySelector(`${s} #career`).value !== '', sel);
    assert.equal(await page.inputValue(`${sel} #career`), 'CLICK HERE');
    const set = async (name) => {
      await page.evaluate(({ s, n }) => {
        const input = document.querySelector(`${s} #career`);
        input.value = n;
        app.input.validate; // eslint-disable-line no-unused-expressions
        Dom7(input).trigger('change');
      }, { s: sel, n: name });
      return page.textContent(`${sel} #profession-description`);
    };
    assert.match(await set('Médecin'), /Second/);
    assert.doesNotMatch(await set('Médecin'), /Premier/);
    await set('Ingénieur');
    const blocks = await page.$$eval(`${sel} .institution-block`, (bs) => bs.map((b) => [b.querySelector('a')?.getAttribute('href') ?? null, b.querySelector('b').textContent]));
    assert.deepEqual(blocks, [['tel:+237222000000', 'École Nationale Supérieure Polytechnique'], [null, 'IUT'], [null, 'Université de Buea']]);
    // The wheel picker lists every name in stored order.
    await page.click(`${sel} #career`);
    await page.waitForSelector('.picker.modal-in');
    assert.deepEqual(await texts(page, '.picker.modal-in .picker-item'), ['Médecin', 'Ingénieur', 'Médecin']);
    await page.close();
  });

  test('partners: text cut at 100 characters on the list and whole on its page, the first number as a tel: link', async () => {
    const text = 'x'.repeat(120) + 'y'.repeat(130);
    const partners = [
      { id: '7', name: 'Club', category: 'Tutorat', text, lang: 'fr-FR', number: '["+237 699 11 22 33", "+237677000000"]', img: '1.png', website: '', location: 'Yaoundé' },
      { id: '8', name: 'Other', category: 'Sport', text: 'short', lang: 'en-US', number: '[]', img: 'None', website: 'https://example.cm', location: '' },
    ];
    const page = await open(learner('5', 'Seconde A', { assets_perm: { partners } }), '/partners/', 'partners-page');
    let sel = current('partners-page');
    await page.waitForSelector(`${sel} .partner-card`);
    assert.deepEqual(await texts(page, `${sel} .partner-text`), ['x'.repeat(100), 'short']);
    assert.deepEqual(await texts(page, `${sel} .card-footer a`), ['LIRE PLUS...', 'READ MORE...']);
    await page.click(`${sel} .card-footer a >> nth=0`);
    sel = current('partner-page');
    await page.waitForSelector(`${sel} .partner-card`);
    assert.equal(await page.textContent(`${sel} .partner-text`), text);
    assert.equal(await page.textContent(`${sel} .partner-name`), 'Club');
    assert.deepEqual(await page.$$eval(`${sel} .partner-contact`, (as) => as.map((a) => a.getAttribute('href'))), ['tel:+237699112233']);
    assert.equal(await page.textContent(`${sel} .partner-location-link`), 'Yaoundé');
    await page.evaluate(() => mainView.router.navigate('/partner/8/'));
    await page.waitForFunction(() => document.querySelector('.page-current .partner-name')?.textContent === 'Other');
    assert.deepEqual(await page.$$eval('.page-current .partner-contact', (as) => as.map((a) => a.getAttribute('href'))), ['https://example.cm']);
    assert.equal(await page.$$eval('.page-current .partner-location-link', (l) => l.length), 0);
    await page.close();
  });

  test('tutors: green for the taken tutor, grey otherwise; a second tutor of a subject is refused before any confirmation', async () => {
    const teachers = { SVT: [{ id: '3', username: 'Mbarga', teachers_students: '[]' }, { id: '4', username: 'Fon', teachers_students: '[]' }],
      Histoire: [{ id: '9', username: 'Eto', teachers_students: '["5"]' }, { id: '10', username: 'Nji', teachers_students: '[]' }] };
    const me = learner('5', 'Seconde A', { user: { subscribed: JSON.stringify([{ subject: 1, teacher: '3' }]) }, assets_temp: { teachers } });
    const page = await open(me, '/teachers/', 'teachers-page');
    const sel = current('teachers-page');
    await page.waitForSelector(`${sel} .pexo-badge`);
    const badges = await page.$$eval(`${sel} .pexo-badge`, (bs) => bs.map((b) => [b.closest('.pexo-badge-parent').dataset.key, b.dataset.id,
      b.querySelector('.badge').classList.contains('color-green') ? 'green' : 'grey', b.textContent.trim()]));
    assert.deepEqual(badges, [['SVT', '3', 'green', 'Tr. Mbarga'], ['SVT', '4', 'grey', 'Tr. Fon'],
      ['Histoire', '9', 'grey', 'Tr. Eto'], ['Histoire', '10', 'grey', 'Tr. Nji']]);
    for (const nth of [1, 2]) {
      await page.evaluate(() => app.dialog.close());
      await page.clock.runFor(5000);
      await page.click(`${sel} .accordion-item >> nth=${nth - 1} >> .accordion-header`);
      // A tap on the badge (the accordion may still be opening).
      await page.$eval(`${sel} .pexo-badge[data-id="${nth === 1 ? '4' : '9'}"]`, (b) => b.click());
      await page.waitForSelector('.dialog-preloader.modal-in');
      assert.deepEqual((await dialogTexts(page)).map((d) => d[0]), ['You are already subscribed to this subject.']);
      assert.equal(await page.$$eval('.dialog.modal-in .dialog-button', (b) => b.length), 0);
    }
    await page.close();
  });
});
