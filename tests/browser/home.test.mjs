// The home page in the real front-end: tiles, advert strips, greeting and
// teaser, contacts button and notice sheet.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp } from '../lib/app.mjs';
import { learner } from '../lib/fixtures.mjs';
import { browser, server } from '../lib/harness.mjs';


// Opens the app on `record` and lets start-up finish (its loader hides 500 ms
// after the navigation-bar label is written).
async function openHome(record, options = {}) {
  const page = await openApp(browser, server, { clock: true, store: { userData: record, users: [record] }, ...options });
  await page.clock.runFor(600);
  return page;
}

// What each advert strip of the document shows, strip by strip (the copies
// the slider makes for its endless loop left out).
const strips = (page) => page.$$eval('.swiper-wrapper', (wrappers) => wrappers.map((w) =>
  [...w.querySelectorAll('.swiper-slide:not(.swiper-slide-duplicate)')].map((s) => {
    const a = s.querySelector('a');
    const img = s.querySelector('img');
    return {
      kind: s.classList.contains('slide-text') ? 'text' : s.classList.contains('slide-img') ? 'picture' : 'other',
      link: a && a.getAttribute('href'), external: !!a && a.classList.contains('external'),
      text: s.textContent, img: img && img.getAttribute('src'),
    };
  })));

const LONG = 'Revise every day with Pexo! '.repeat(6).slice(0, 150);
const ADVERTS = {
  long: { text: LONG, img: 'img/logo.png', link: 'https://example.com/long', subject: '["1","4"]' }, // SVT, Physique
  picture: { text: '', img: 'img/template.jpg', link: 'https://example.com/picture', subject: '["4"]' }, // Physique
  any: { text: 'For every class', img: '', link: 'https://example.com/any' }, // no subject
};
const SLIDES = {
  long: { kind: 'text', link: 'https://example.com/long', external: true, text: LONG.slice(0, 100), img: null },
  picture: { kind: 'picture', link: 'https://example.com/picture', external: true, text: '', img: 'img/template.jpg' },
  any: { kind: 'text', link: 'https://example.com/any', external: true, text: 'For every class', img: null },
};

describe('advert strips', () => {
  test('show the class adverts, cut to 100 characters, and follow the subject asked for', async () => {
    const record = learner('5', 'Seconde A', { assets_temp: { adverts: Object.values(ADVERTS) } });
    const page = await openHome(record);
    assert.equal(LONG.length, 150);

    // Each step runs after the previous one, so "unchanged" means the strip
    // still shows what the step before left in it.
    const steps = [
      { why: 'start-up, no subject: every advert', expect: ['long', 'picture', 'any'] },
      { why: 'SVT: the adverts naming subject id 1', subject: 'SVT', expect: ['long'] },
      { why: 'a subject the learner does not have changes nothing', subject: 'Latin', expect: ['long'] },
      { why: 'Physique: the adverts naming subject id 4', subject: 'Physique', expect: ['long', 'picture'] },
      { why: 'a known subject that no advert names empties the strip', subject: 'Histoire', expect: [] },
      { why: 'no subject again: every advert', subject: null, expect: ['long', 'picture', 'any'] },
      {
        why: 'a class without an advert list leaves the strip as it is', subject: 'SVT', expect: ['long', 'picture', 'any'],
        store: learner('5', 'Seconde A'),
      },
    ];
    for (const step of steps) {
      if (step.store) await page.evaluate((r) => localforage.setItem('userData', r), step.store);
      if ('subject' in step) await page.evaluate((s) => show_adverts(s), step.subject);
      assert.deepEqual(await strips(page), [step.expect.map((k) => SLIDES[k])], step.why);
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test('fill every strip of the document, the settings page\'s too', async () => {
    const page = await openHome(learner('5', 'Seconde A', { assets_temp: { adverts: Object.values(ADVERTS) } }));
    await page.evaluate(() => mainView.router.navigate('/settings/'));
    await page.waitForSelector('.page[data-name="settings-page"].page-current');
    await page.clock.runFor(600);
    await page.evaluate(() => show_adverts('SVT'));
    assert.deepEqual(await strips(page), [[SLIDES.long], [SLIDES.long]]);
    await page.context().close();
  });

  test('show 1, 2, 3 and 5 slides at once in windows 500, 700, 1400 and 2000 pixels wide', async () => {
    const adverts = Array.from({ length: 6 }, (_, i) => ({ text: `Advert ${i + 1}`, img: '', link: `https://example.com/${i}` }));
    const page = await openHome(learner('5', 'Seconde A', { assets_temp: { adverts } }));
    const inView = () => page.evaluate(() => {
      const box = document.querySelector('.page-current .swiper-container').getBoundingClientRect();
      return [...document.querySelectorAll('.page-current .swiper-slide')].filter((s) => {
        const r = s.getBoundingClientRect();
        return r.width > 0 && r.left >= box.left - 1 && r.right <= box.right + 1;
      }).length;
    });
    for (const [width, slides] of [[500, 1], [700, 2], [1400, 3], [2000, 5], [400, 1]]) {
      await page.setViewportSize({ width, height: 700 });
      await page.waitForFunction((n) => {
        const s = document.querySelector('.page-current .swiper-container').swiper;
        return s && s.params.slidesPerView === n;
      }, slides, { timeout: 5000 });
      assert.equal(await inView(), slides, `${width} px`);
    }
    await page.context().close();
  });
});

describe('tiles', () => {
  test('content kinds the class lacks hide their tiles; content keyed by subject keeps them', async () => {
    const videos = { Informatique: [{ id: '1', title: 'Algorithms', link: 'abc' }] };
    const cases = [
      { content: {}, tiles: 13, hidden: ['/main-notes/', '/main-structurals/', '/videos/'] },
      { content: { videos }, tiles: 14, hidden: ['/main-notes/', '/main-structurals/'] },
    ];
    for (const { content, tiles, hidden } of cases) {
      const page = await openHome(learner('5', 'Seconde A', { assets_temp: content }));
      const shown = await page.$$eval('.home-icons a', (as) => as.filter((a) => a.getClientRects().length > 0)
        .map((a) => a.getAttribute('href')));
      assert.equal(shown.length, tiles);
      for (const route of hidden) assert.ok(!shown.includes(route), route);
      assert.ok(shown.includes('/main-evaluation/'), 'the MCQs tile stays');
      assert.equal(await page.textContent('.home-settings'), 'SETTINGS');
      await page.context().close();
    }
  });
});

describe('greeting and teaser', () => {
  test('the greeting of the hour follows the local clock', async () => {
    const page = await openHome(learner(), { clock: new Date('2024-05-06T08:00:00') });
    for (const [time, greeting] of [['11:59', 'Good morning'], ['12:00', 'Good afternoon'], ['17:59', 'Good afternoon'],
      ['18:00', 'Good evening'], ['23:59', 'Good evening']]) {
      await page.clock.setSystemTime(new Date(`2024-05-06T${time}:00`));
      assert.equal(await page.evaluate(() => greetings()), greeting, time);
    }
    await page.context().close();
  });

  test('a teaser with a line break is typed on two lines, one character at a time, behind a block cursor', async () => {
    const page = await openHome(learner());
    await page.clock.runFor(30000); // the start-up teaser has finished typing
    const area = page.locator('.intro-stats .type-writer');
    await area.evaluate((n) => {
      n.innerHTML = 'Well <b>done</b>\nKeep going';
      animateTextTyping(n);
    });
    const state = () => area.evaluate((n) => {
      const spans = [...n.querySelectorAll('span')];
      const br = spans.findIndex((s) => s.querySelector('br'));
      const last = spans[spans.length - 1];
      return {
        typing: n.classList.contains('typing'), spans: spans.length, text: n.textContent, bold: n.querySelectorAll('b').length,
        lines: br < 0 ? 1 : (spans[br + 1] && spans[br + 1].getBoundingClientRect().top > spans[br - 1].getBoundingClientRect().bottom - 1 ? 2 : 1),
        cursor: last ? getComputedStyle(last).backgroundColor : null,
      };
    });
    const start = await state();
    assert.equal(start.typing, true);
    assert.equal(start.text, 'W');
    await page.clock.runFor(120); // 20 to 120 ms between two characters
    const early = await state();
    assert.ok(early.spans >= 2 && early.spans <= 7, `${early.spans} characters after 120 ms`);
    assert.equal(early.cursor, 'rgb(0, 0, 0)');

    await page.clock.runFor(21 * 120); // 21 characters, at most 120 ms each
    await page.clock.runFor(170); // the class goes at most 170 ms after the last character
    const end = await state();
    assert.deepEqual(end, {
      typing: false, spans: 'Well done\nKeep going'.length, text: 'Well doneKeep going', bold: 0, lines: 2, cursor: 'rgb(0, 0, 0)',
    });
    await page.context().close();
  });
});

describe('contacts button', () => {
  test('offers, bottom to top, the students, WhatsApp, e-mail and the focal point\'s phone', async () => {
    const page = await openHome(learner('5', 'Seconde A', { user: { zip: '+237', contact: '677001122' } }));
    await page.click('.page-current .pexo-contact-fab > a');
    await page.locator('#add-psuedo-user').waitFor({ state: 'visible' });
    const email = await page.evaluate(() => contact_email);
    assert.match(email, /^[^@\s]+@[^@\s]+\.[a-z]+$/);
    const buttons = await page.$$eval('.pexo-contacts a', (as) => as
      .map((a) => ({ href: a.getAttribute('href'), external: a.classList.contains('external'), y: a.getBoundingClientRect().top }))
      .sort((a, b) => b.y - a.y)
      .map(({ href, external }) => ({ href, external })));
    assert.deepEqual(buttons, [
      { href: '#', external: false },
      { href: 'https://api.whatsapp.com/send?phone=+237677001122&text=I%20love%20Pexo%20Dededed', external: true },
      { href: `mailto:${email}`, external: true },
      { href: 'tel:+237677001122', external: true },
    ]);
    // The person opens the student chooser.
    await page.click('#add-psuedo-user');
    await page.locator('.popup-psuedo-users.modal-in').waitFor();
    await page.context().close();
  });
});

describe('notice sheet', () => {
  test('opens at start-up with one link per notice, and not at all without notices', async () => {
    const NOTICES = [
      { text: 'Mock exams start on Monday', link: 'https://example.com/mock' },
      { text: 'New videos for Informatique', link: 'https://example.com/videos' },
    ];
    for (const notices of [[], NOTICES]) {
      const page = await openHome(learner('5', 'Seconde A', { assets_temp: { notices } }));
      const open = page.locator('.notice-sheet.modal-in');
      assert.equal(await open.count(), notices.length ? 1 : 0, `${notices.length} notices`);
      const links = await page.$$eval('.notice-sheet #list-elements a', (as) => as.map((a) => ({
        text: a.textContent, link: a.getAttribute('href'), external: a.classList.contains('external'),
        visible: a.getClientRects().length > 0,
      })));
      assert.deepEqual(links, notices.map(({ text, link }) => ({ text, link, external: true, visible: true })));
      if (notices.length) {
        assert.equal(await page.textContent('.notice-sheet .home-news'), 'News');
        await page.click('.notice-sheet .sheet-close');
        await open.waitFor({ state: 'detached' });
      }
      await page.context().close();
    }
  });
});

describe('home page built again by the router', () => {
  test('its own handler fills it', async () => {
    const record = learner('5', 'Seconde A', { assets_temp: { adverts: [ADVERTS.any] } });
    const page = await openHome(record);
    await page.evaluate(() => mainView.router.navigate('/index/'));
    const fresh = page.locator('.page[data-name="index-page"].page-current');
    await fresh.waitFor();
    await page.waitForFunction(() => document.querySelector('.page-current .username-menu').textContent === 'Pexo Zizurez');
    await page.clock.runFor(600);
    assert.equal(await fresh.locator('.pexo-contacts a').count(), 4);
    assert.deepEqual(await fresh.locator('.swiper-slide:not(.swiper-slide-duplicate)').allTextContents(), ['For every class']);
    assert.equal(await fresh.locator('.home-careers').textContent(), 'CAREERS');
    assert.equal(await page.locator('.preloader-backdrop.backdrop-in, .preloader-modal.modal-in').count(), 0, 'the page loader is hidden');
    await page.context().close();
  });
});
