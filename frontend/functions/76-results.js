// The results page: the sheet of every marked quiz, and the review popup
// that replays the questions of one of them, coloured right or wrong.

var PEXO_REVIEW_RIGHT = '#99e79985';
var PEXO_REVIEW_WRONG = '#ebb0b08f';

// The review items of `questions`: each coloured by whether its id is in
// `correct`, with its text, its image when it names one, and its choices in
// a new random order as disabled, unselected radio buttons.
async function results_dom(questions, user, topic, correct, wrong, category) {
  var right = new Set((correct || []).map(String));
  var items = [];
  for (var q of questions || []) {
    if (!q) continue;
    var id = String(q.question_id);
    var text = await customiseData(q.question);
    var img = q.img ? '<div class="review-img"><img src="' + (await get_img(q.img)) + '" alt=""></div>' : '';
    var answers = q.answers || {};
    var letters = shuffle(Object.keys(answers).filter(function (k) { return answers[k] != null; }));
    var choices = '';
    for (var letter of letters) {
      choices +=
        '<li><label class="item-radio item-content disabled">' +
        '<input type="radio" name="review-' + id + '" value="' + letter + '" disabled>' +
        '<i class="icon icon-radio"></i>' +
        '<div class="item-inner"><div class="item-title">' + (await customiseData(answers[letter])) + '</div></div>' +
        '</label></li>';
    }
    items.push(
      '<li class="review-item" data-question-id="' + id.replace(/"/g, '&quot;') + '" style="background: ' +
      (right.has(id) ? PEXO_REVIEW_RIGHT : PEXO_REVIEW_WRONG) + '">' +
      '<div class="review-question">' + text + '</div>' + img +
      '<div class="list review-choices"><ul>' + choices + '</ul></div>' +
      '</li>');
  }
  return '<ul>' + items.join('') + '</ul>';
}

// Each review asked for gets a number; only the last one asked fills the popup.
var _results_review_turn = 0;

// Opens the review of the score record `record` in the popup `popupEl`,
// taking its questions from the class content `mcqs`, in their order there.
async function _results_review(record, mcqs, user, popupEl) {
  var turn = ++_results_review_turn;
  _show_loader();
  var report = record.report || {};
  var list = mcqs ? mcqs[record.subject] : null;
  if (!Array.isArray(list) || !list.length || !Array.isArray(report.qns)) return;
  var ids = new Set(report.qns.map(String));
  var questions = list.filter(function (q) { return q && ids.has(String(q.question_id)); });
  var items = await results_dom(questions, user, record.topic, report.correct, report.wrong, null);
  if (turn !== _results_review_turn) return;
  var $popup = $$(popupEl);
  $popup.find('.results-questions').html(items);
  $popup.find('.results-time').text(report.time == null ? '' : String(report.time));
  $popup.find('.results-topic').html(format_module_topic(record.topic));
  _popup_open(popupEl);
}

// One row of the results sheet: the view button and the record's texts.
function _results_row(record, onView) {
  var tr = document.createElement('tr');
  var view = document.createElement('td');
  var button = document.createElement('a');
  button.href = '#';
  button.className = 'link results-view';
  button.innerHTML = '<i class="f7-icons">reload</i>';
  button.addEventListener('click', function (ev) {
    ev.preventDefault();
    onView(record);
  });
  view.appendChild(button);
  tr.appendChild(view);
  _append_score_cells(tr, record);
  return tr;
}

// Appends a score record's subject, topic, percentage, time taken and date
// to the table row `tr`, as text (also used by the statistics marksheet).
function _append_score_cells(tr, record) {
  var report = record.report || {};
  [record.subject, record.topic, report.percentage, report.time, pexoDateFormat(record._date)].forEach(function (v) {
    var td = document.createElement('td');
    td.textContent = v == null ? '' : String(v);
    tr.appendChild(td);
  });
}

// The current learner and their score list; without a list, the short
// "no statistics" notice and nothing (the results and statistics pages stop).
async function _score_list_or_notice() {
  var data = await userData();
  var scores = data ? await getItem('uscore_status_' + data._key) : null;
  if (!scores) {
    _preloader(_lang_switcher('no_stats_msg'), 4000);
    setTimeout(_close, 1000);
    return null;
  }
  return { data: data, scores: scores };
}

// The results page, each time it opens.
async function _results_page(page) {
  var $page = $$(page);
  var popupEl = $page.find('.popup-results')[0];
  _show_loader();
  show_adverts();
  $page.find('.page-title').html(_lang_switcher('results_page'));
  $page.find('.marksheet-title').html(_lang_switcher('marksheet'));

  var found = await _score_list_or_notice();
  if (!found) return;
  var data = found.data;
  var scores = found.scores;
  var mcqs = data.assets_temp ? data.assets_temp.mcqs : null;
  var open = function (record) { _results_review(record, mcqs, data.user, popupEl); };
  var rows = document.createDocumentFragment();
  scores.forEach(function (record) {
    if (record && record._numerical_order && record._numerical_order != 0) rows.appendChild(_results_row(record, open));
  });
  var tbody = $page.find('#userMarkTable tbody').empty();
  if (tbody.length) tbody[0].appendChild(rows);
  setTimeout(_close, 1000);
}
