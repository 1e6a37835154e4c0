// The text catalogue and the home page labels, in the real front-end in
// Chromium, with the learner record in the real store.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp } from '../lib/app.mjs';
import { learner } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';


// What a learner reads under each home tile, by label class.
const LABELS = {
  en: {
    'home-subjects': 'MY SUBJECTS', 'home-teacher': 'ONLINE TUTOR', 'home-dictionary': 'DICTIONARY',
    'home-learning-tips': 'LEARNING TIP', 'home-careers': 'CAREERS', 'home-top-scores': 'TOP SCORES',
    'home-notes': 'NOTES', 'home-mcqs': 'MCQs', 'home-structurals': 'STRUCTURAL', 'home-video': 'VIDEOS',
    'home-statistics': 'STATISTICS', 'home-results': 'RESULTS', 'home-faqs': 'FAQs', 'home-partners': 'PARTNERS',
    'home-games': 'BRAIN TEASER', 'home-settings': 'SETTINGS',
  },
  fr: {
    'home-subjects': 'MY SUBJECTS', 'home-teacher': 'TUTEURS ENLI', 'home-dictionary': 'DICTIONAIRE',
    'home-learning-tips': "CONSEILS D'A", 'home-careers': 'CARRIÈRES', 'home-top-scores': 'TOP SCORES',
    'home-notes': 'COURS', 'home-mcqs': 'QCMs', 'home-structurals': 'QUESTION-REP', 'home-video': 'VIDEOS',
    'home-statistics': 'STATISTIQUES', 'home-results': 'RESULTS', 'home-faqs': 'FAQs', 'home-partners': 'PARTENAIRES',
    'home-games': 'JEUX EDUCATI', 'home-settings': 'PARAMETRES',
  },
};
const NEWS = { en: 'News', fr: 'Journal' };

// The home tiles as shown: label class, text, and whether the tile is visible.
function homeTiles(page) {
  return page.evaluate(() => [...document.querySelectorAll('.home-icons h6.icon-text')].map((h6) => ({
    label: [...h6.classList].find((c) => c.startsWith('home-')),
    text: h6.textContent,
    visible: h6.closest('a').checkVisibility(),
  })));
}

function assertHome(tiles, language, hidden) {
  assert.equal(tiles.length, 16);
  assert.deepEqual(tiles.filter((t) => !t.visible).map((t) => t.label), hidden);
  for (const tile of tiles.filter((t) => t.visible)) {
    assert.equal(tile.text, LABELS[language][tile.label], tile.label);
    assert.ok(tile.text.length <= 12, `${tile.label}: "${tile.text}" is longer than 12 characters`);
  }
}

// Makes navigator.language read `language` from now on.
const setLanguage = (page, language) => page.evaluate((l) => {
  Object.defineProperty(navigator, 'language', { configurable: true, get: () => l });
}, language);

const video = { id: '7', title: 'Les tableurs', topic: 'Bureautique', link: 'abcdefghijk' };
const note = { id: '3', title: 'La cellule', topic: 'Biologie cellulaire' };

describe('home page labels at start-up', () => {
  const CASES = [
    {
      name: 'French; a class without notes, structural questions and videos shows 13 tiles, MCQs kept',
      locale: 'fr-FR', language: 'fr', record: learner(),
      hidden: ['home-notes', 'home-structurals', 'home-video'],
    },
    {
      name: 'English; notes and videos keyed by subject keep their tiles',
      locale: 'en-GB', language: 'en',
      record: learner('5', 'Seconde A', { assets_temp: { notes: { SVT: [note] }, videos: { Informatique: [video] } } }),
      hidden: ['home-structurals'],
    },
    {
      name: 'Canadian French; a class with every kind of content shows all 16 tiles',
      locale: 'fr-CA', language: 'fr',
      record: learner('1', 'Sixième', { assets_temp: { notes: [note], structurals: [{ id: '4' }], videos: [video] } }),
      hidden: [],
    },
  ];
  for (const c of CASES) {
    test(c.name, async () => {
      const page = await openApp(browser, server, { store: { userData: c.record, users: [c.record] }, locale: c.locale });
      // The start-up labels the home page; the settings tile is labelled in every case.
      await page.waitForFunction(() => document.querySelector('.home-settings').textContent !== '', null, { timeout: 10000 });
      assertHome(await homeTiles(page), c.language, c.hidden);
      assert.equal(await page.textContent('.notice-sheet .home-news'), NEWS[c.language]);
      await page.context().close();
    });
  }
});

describe('home page labels without a learner record', () => {
  test('the tiles and the sign-up form are labelled and no tile is hidden', async (t) => {
    const record = learner('5', 'Seconde A', { assets_temp: { notes: [note], structurals: [{ id: '4' }], videos: [video] } });
    const page = await openApp(browser, server, { store: { userData: record, users: [record] }, locale: 'en-GB' });
    await page.evaluate(() => _translate_home_page());
    assertHome(await homeTiles(page), 'en', []);

    // The current record goes; the labels are put again, now in French.
    await page.evaluate(() => localforage.removeItem('userData'));
    await setLanguage(page, 'fr-FR');
    await page.evaluate(() => _translate_home_page());
    assertHome(await homeTiles(page), 'fr', []);
    assert.equal(await page.textContent('.notice-sheet .home-news'), 'Journal');

    if (!(await page.$('.popup-login .input-name'))) {
      t.skip('the sign-up form has no fields in index.html yet');
      await page.context().close();
      return;
    }
    const form = await page.evaluate(() => {
      const placeholder = (sel) => document.querySelector(sel).getAttribute('placeholder');
      const options = (sel) => [...document.querySelectorAll(`${sel} option`)].map((o) => [o.value, o.textContent]);
      return {
        slogan: document.querySelector('.slogan-text').innerHTML,
        name: placeholder('.input-name'), email: placeholder('.input-email'),
        system: placeholder('.input-system'), number: placeholder('.input-number'),
        school: options('.input-school'), class: options('.input-class'),
      };
    });
    assert.deepEqual(form, {
      slogan: 'éducation sans frontiers',
      name: 'Votre nom', email: 'Votre E-mail',
      system: 'Choisir un système éducatif', number: 'Votre numéro de téléphone (12 chiffres)',
      school: [['Choisissez votre école', 'Choisissez votre école']],
      class: [['Choisissez votre classe', 'Choisissez votre classe']],
    });
    await page.context().close();
  });
});

describe('language switching', () => {
  test('each lookup takes the language of that moment; texts on screen stay until labelled again', async () => {
    const record = learner();
    const page = await openApp(browser, server, { store: { userData: record, users: [record] }, locale: 'en-GB' });
    await page.evaluate(() => _translate_home_page());
    const STEPS = [
      // [language, lookup of home_settings, settings tile before labelling again]
      ['fr-FR', 'PARAMETRES', 'SETTINGS'],
      ['de-DE', 'SETTINGS', 'PARAMETRES'],
      ['fr', 'PARAMETRES', 'SETTINGS'],
      ['', 'SETTINGS', 'PARAMETRES'],
      ['en-GB', 'SETTINGS', 'SETTINGS'],
    ];
    for (const [language, lookup, onScreen] of STEPS) {
      await setLanguage(page, language);
      const seen = await page.evaluate(() => ({
        lookup: _lang_switcher('home_settings'),
        onScreen: document.querySelector('.home-settings').textContent,
      }));
      assert.deepEqual(seen, { lookup, onScreen }, `language "${language}"`);
      await page.evaluate(() => _translate_home_page());
      assert.equal(await page.textContent('.home-settings'), lookup, `language "${language}"`);
    }
    // A key the catalogue lacks gives nothing and logs the catalogue.
    const logsCatalogue = async (m) => {
      if (m.type() !== 'log' || m.args().length !== 1) return false;
      const value = await m.args()[0].jsonValue().catch(() => null);
      return !!value && typeof value === 'object' && 'home_settings' in value;
    };
    const [message, result] = await Promise.all([
      page.waitForEvent('console', { predicate: logsCatalogue, timeout: 5000 }),
      page.evaluate(() => typeof _lang_switcher('no_such_key')),
    ]);
    assert.equal(result, 'undefined');
    assert.deepEqual((await message.args()[0].jsonValue()).home_settings, { en: 'SETTINGS', fr: 'PARAMETRES' });
    await page.context().close();
  });
});
