// The statistics page's drawing: subject averages as a chart, the career
// suggestion for the best subject and the marksheet as a paged table.

// One colour per subject average, in order.
var PEXO_CHART_COLOURS = [
  'rgba(255, 99, 132, 0.8)', 'rgba(54, 162, 235, 0.8)', 'rgba(255, 206, 86, 0.8)',
  'rgba(205, 106, 186, 0.8)', 'rgba(245, 146, 106, 0.8)', 'rgba(225, 156, 186, 0.8)',
  'rgba(215, 156, 126, 0.8)', 'rgba(235, 176, 136, 0.8)', 'rgba(205, 126, 146, 0.8)',
  'rgba(205, 166, 156, 0.8)', 'rgba(215, 250, 126, 0.8)', 'rgba(245, 136, 226, 0.8)',
  'rgba(225, 136, 106, 0.8)', 'rgba(205, 146, 106, 0.8)', 'rgba(235, 196, 156, 0.8)',
];

// The marksheet's own texts in French (the table library speaks English by
// default, which stays for English).
var PEXO_MARKSHEET_FR = {
  emptyTable: 'Aucune donnée disponible',
  info: 'Lignes _START_ à _END_ sur _TOTAL_',
  infoEmpty: 'Lignes 0 à 0 sur 0',
  infoFiltered: '(filtrées parmi _MAX_ lignes)',
  lengthMenu: 'Afficher _MENU_ lignes',
  loadingRecords: 'Chargement…',
  processing: 'Traitement…',
  search: 'Rechercher :',
  zeroRecords: 'Aucune ligne correspondante',
  paginate: { first: 'Premier', last: 'Dernier', next: 'Suivant', previous: 'Précédent' },
  aria: { sortAscending: ' : trier par ordre croissant', sortDescending: ' : trier par ordre décroissant' },
};

// Ascending comparison of two records by the field `param`.
function _compare_object_array(a, b, param) {
  param = param || 'mark';
  if (a[param] < b[param]) return -1;
  if (a[param] > b[param]) return 1;
  return 0;
}

// The statistics page on show (the newest one, should two be in the document).
function _stats_page() {
  var pages = $$('.page[data-name="statistics-page"]');
  return pages.length ? pages.eq(pages.length - 1) : $$();
}

// The element with id `dom` on the statistics page, or anywhere in the
// document; `dom` may also be the element itself.
function _stats_element(dom) {
  if (dom && typeof dom === 'object') return dom.nodeType ? dom : dom[0];
  var found = _stats_page().find('[id="' + dom + '"]');
  if (found.length) return found[0];
  return document.getElementById(dom);
}

// Subject averages of a score list, in order of first occurrence; a
// percentage that is not a number counts as 0.
function _subject_averages(scores) {
  var bySubject = new Map();
  (scores || []).forEach(function (record) {
    if (!record) return;
    var mark = parseFloat(record.report && record.report.percentage);
    if (isNaN(mark)) mark = 0;
    var entry = bySubject.get(record.subject);
    if (!entry) bySubject.set(record.subject, (entry = { subj: record.subject, sum: 0, count: 0 }));
    entry.sum += mark;
    entry.count += 1;
  });
  return Array.from(bySubject.values()).map(function (e) {
    return { subj: e.subj, mark: e.sum / e.count };
  });
}

// Draws a chart of `type` ("horizontalBar", "pie" or "polarArea") on the
// canvas `dom`, in place of the one drawn there before.
function stats_chart(dom, type, labels, data, backgroundColor) {
  var canvas = _stats_element(dom);
  if (!canvas) return null;
  if (canvas._pexo_chart) canvas._pexo_chart.destroy();
  var config = {
    type: type,
    data: {
      labels: labels,
      datasets: [{
        data: data,
        backgroundColor: backgroundColor.slice(0, data.length),
        borderWidth: 2,
      }],
    },
  };
  if (type === 'horizontalBar') {
    config.options = {
      title: { display: true, text: 'Score Chart' },
      legend: { display: false },
      scales: { xAxes: [{ ticks: { min: 0, max: 100, beginAtZero: true } }] },
    };
  }
  canvas._pexo_chart = new Chart(canvas.getContext('2d'), config);
  return canvas._pexo_chart;
}

// Writes the career suggestion for the best of the subject averages `score`.
async function _orientate_user(score) {
  var data = await userData();
  if (!data) return;
  if (!score || !score.length) return;
  var careers = (data.assets_perm && data.assets_perm.careers) || [];
  var country = data.user ? data.user.country_name : undefined;
  // Array.prototype.sort is stable: equal marks keep their order.
  var best = score.slice().sort(function (a, b) { return _compare_object_array(a, b, 'mark'); }).pop();
  var match = careers.find(function (c) { return c && c.subject === best.subj; });
  var text = match
    ? _lang_switcher('orientation_verdict', _text_arg(match.subject), _text_arg(country), _text_arg(match.career),
      _text_arg(match.institution))
    : _lang_switcher('no_orientation_verdict', _text_arg(best.subj), _text_arg(country));
  _stats_page().find('.orientation-verdict').html(text);
}

// Averages, chart, chart buttons, career suggestion and the paged marksheet.
async function _chartData() {
  var data = await userData();
  if (!data) return;
  var scores = (await getItem('uscore_status_' + data._key)) || [];
  var averages = _subject_averages(scores);

  _orientate_user(averages);
  if (!averages.length) _alert(_lang_switcher('no_stats_msg'), _lang_switcher('no_stats'));

  var labels = averages.map(function (a) { return a.subj; });
  var values = averages.map(function (a) { return a.mark; });
  stats_chart('chart', 'horizontalBar', labels, values, PEXO_CHART_COLOURS);

  var $page = _stats_page();
  var buttons = { 'bar-chart': 'horizontalBar', 'pie-chart': 'pie', 'polar-chart': 'polarArea' };
  Object.keys(buttons).forEach(function (cls) {
    $page.find('.' + cls).off('click').on('click', function (ev) {
      ev.preventDefault();
      $page.find('.chart-buttons .button').removeClass('button-active');
      $$(this).addClass('button-active');
      stats_chart('chart', buttons[cls], labels, values, PEXO_CHART_COLOURS);
    });
  });

  var table = $page.find('#userMarkTable')[0];
  if (table) {
    if ($.fn.dataTable.isDataTable(table)) $(table).DataTable().destroy();
    var options = { pageLength: 10, order: [[0, 'asc']] };
    if (_current_lang() === 'fr') options.language = PEXO_MARKSHEET_FR;
    $(table).DataTable(options);
  }
  setTimeout(_close, 1000);
}

// One marksheet row of the statistics page.
function _stats_row(record) {
  var tr = document.createElement('tr');
  _append_score_cells(tr, record);
  return tr;
}

// The statistics page, each time it opens.
async function _statistics_page(page) {
  var $page = $$(page);
  _show_loader();
  show_adverts();
  var texts = {
    '.page-title': 'statistics_page', '.cumulated-scores': 'cumulated_scores',
    '.career-orientation': 'career_orientation', '.marksheet-title': 'marksheet',
    '.stats-subject': 'stats_subject', '.stats-topic': 'stats_topic', '.stats-percentage': 'stats_percentage',
    '.stats-time-taken': 'stats_time_taken', '.stats-date-time': 'stats_date_time',
    '.bar-chart': 'bar_chart', '.pie-chart': 'pie_chart', '.polar-chart': 'polar_chart',
  };
  Object.keys(texts).forEach(function (sel) { $page.find(sel).html(_lang_switcher(texts[sel])); });

  var found = await _score_list_or_notice();
  if (!found) return;
  var scores = found.scores;
  var rows = document.createDocumentFragment();
  scores.forEach(function (record) { if (record) rows.appendChild(_stats_row(record)); });
  var tbody = $page.find('#userMarkTable tbody').empty();
  if (tbody.length) tbody[0].appendChild(rows);
  await _chartData();
}
