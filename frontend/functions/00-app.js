// The application, its main view and the shared globals. This file runs
// first: every other part of the application script may use what it defines.

var app = new Framework7({
  root: '#app',
  name: 'pexo academy',
  id: 'cm.pexozizurez.secondary',
  routes: [
    { name: 'index', path: '/index/', url: './index.html' },
    { name: 'partners', path: '/partners/', url: 'pages/partners.html' },
    { name: 'partner', path: '/partner/:index/', url: 'pages/partner.html' },
    { name: 'main-notes', path: '/main-notes/', url: 'pages/main-notes.html' },
    { name: 'main-structurals', path: '/main-structurals/', url: 'pages/main-structurals.html' },
    { name: 'videos', path: '/videos/', url: 'pages/videos.html' },
    { name: 'main-evaluation', path: '/main-evaluation/', url: 'pages/main-evaluation.html' },
    { name: 'top-scores', path: '/top-scores/', url: 'pages/top-scores.html' },
    { name: 'evaluation', path: '/evaluation/:index/', url: 'pages/evaluation.html' },
    { name: 'notes', path: '/notes/:index/', url: 'pages/notes.html' },
    { name: 'structurals', path: '/structurals/:index/', url: 'pages/structurals.html' },
    { name: 'video', path: '/video/:index/', url: 'pages/video.html' },
    { name: 'detailed-notes', path: '/detailed-notes/:subject/:index/', url: 'pages/detailed-notes.html' },
    { name: 'statistics', path: '/statistics/', url: 'pages/statistics.html' },
    { name: 'results', path: '/results/', url: 'pages/results.html' },
    { name: 'settings', path: '/settings/', url: 'pages/settings.html' },
    { name: 'career', path: '/career/', url: 'pages/career.html' },
    { name: 'teachers', path: '/teachers/', url: 'pages/teachers-page.html' },
    { name: 'subjects', path: '/subjects/', url: 'pages/subjects-page.html' },
    { name: 'tips', path: '/tips/', url: 'pages/tips-page.html' },
    { name: 'faqs', path: '/faqs/', url: 'pages/faqs.html' },
    { name: 'dictionary', path: '/dictionary/', url: 'pages/dictionary.html' },
    { name: 'pexo-games', path: '/pexo-games/', url: 'pages/pexo-games.html' },
    { name: 'mistakes', path: '/mistakes/', url: 'pages/mistakes.html' },
  ],
});
