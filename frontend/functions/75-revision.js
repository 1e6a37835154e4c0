// Learning from mistakes: the mistakes notebook, the daily review, topic
// mastery and the exam countdown.
//
// All of it is read from the learner's score records (uscore_status_<_key>):
// each record's report lists the questions shown (`qns`), those answered
// right (`correct`) and the others with the learner's answer (`wrong`:
// {qn_id, u_ans}, no answer for a blank). So the notebook of a learner with
// history is full from the first look, it follows the learner through class
// switches as the score records do, and a quiz of mistakes, marked and
// recorded like any quiz, moves questions out of it. The one thing the
// learner sets is kept under its own key:
//   exam_date_<_key>   the date of the learner's exam, "YYYY-MM-DD"
//
// The functions that compute take the records and a moment (milliseconds)
// and read nothing else, so they are checked with fixed histories and dates.

// Days between two reviews of a question, by its box: a question answered
// wrong is in box 0 and due the next day; each right answer on a later day
// moves it up one box.
var REVISION_INTERVALS = [1, 3, 7, 16, 35];
// Questions in one daily review at most, and in one quiz of mistakes.
var REVIEW_DAILY_CAP = 15;
var MISTAKES_QUIZ_SIZE = 20;
// Right answers on different days that take a question out of the notebook.
var NOTEBOOK_RIGHT_DAYS = 2;
// Answers of a topic that its recent accuracy counts, and the least number
// of answers before a topic can be called weak; below this accuracy it is.
var MASTERY_RECENT = 20;
var WEAK_MIN_ANSWERS = 3;
var WEAK_ACCURACY = 60;

// The local calendar day of a moment, as a day number (days since
// 1970-01-01), so that days are counted across midnight and daylight-saving
// changes alike.
function _day_number(ms) {
  var d = new Date(ms);
  return Math.round(Date.UTC(d.getFullYear(), d.getMonth(), d.getDate()) / 86400000);
}

// "YYYY-MM-DD" of a day number, and the day number of such a text (NaN
// when it is not a real date).
function _day_text(day) {
  return new Date(day * 86400000).toISOString().slice(0, 10);
}
function _day_of_text(text) {
  var m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(text || ''));
  if (!m) return NaN;
  var ms = Date.UTC(+m[1], +m[2] - 1, +m[3]);
  return _day_text(ms / 86400000) === m[0] ? ms / 86400000 : NaN;
}

// What is computed from one score list is kept for as long as that list
// (the same array) is in use: the chooser, the plan and the review read it
// several times.
var _revision_memo = new WeakMap();

function _memo(records, name, subject, compute) {
  if (!records || typeof records !== 'object') return compute();
  var forList = _revision_memo.get(records);
  if (!forList) _revision_memo.set(records, (forList = {}));
  var k = name + '\u0000' + subject;
  if (!Object.prototype.hasOwnProperty.call(forList, k)) forList[k] = compute();
  return forList[k];
}

// The answers of one subject in the records, oldest first:
// {qid, at (ms), day, right, answer}.
function _subject_answers(records, subject) {
  return _memo(records, 'answers', subject, function () { return _read_answers(records, subject); });
}

function _read_answers(records, subject) {
  var kept = (Array.isArray(records) ? records : []).filter(function (r) {
    return r && r.subject === subject && r.report && Array.isArray(r.report.qns) && !isNaN(Number(r._date));
  });
  kept = kept.map(function (r, i) { return { r: r, i: i }; });
  kept.sort(function (a, b) { return Number(a.r._date) - Number(b.r._date) || a.i - b.i; });
  var answers = [];
  kept.forEach(function (k) {
    var report = k.r.report;
    var at = Number(k.r._date);
    var right = {};
    (Array.isArray(report.correct) ? report.correct : []).forEach(function (id) { right[String(id)] = true; });
    var given = {};
    (Array.isArray(report.wrong) ? report.wrong : []).forEach(function (w) {
      if (w && w.qn_id != null) given[String(w.qn_id)] = w.u_ans;
    });
    report.qns.forEach(function (id) {
      var qid = String(id);
      answers.push({ qid: qid, at: at, day: _day_number(at), right: !!right[qid], answer: right[qid] ? undefined : given[qid] });
    });
  });
  return answers;
}

// What the answers say of each question of a subject:
//   {qid, answers, rights, first_right (ms or null),
//    in_notebook, added (ms the question last entered the notebook),
//    wrong_at, wrong_answer (the learner's last wrong choice; undefined for
//    a blank), right_days (days of right answers since), box, due (day)}
function question_states(records, subject) {
  return _memo(records, 'states', subject, function () { return _fold_states(records, subject); });
}

function _fold_states(records, subject) {
  var states = {};
  _subject_answers(records, subject).forEach(function (a) {
    var s = states[a.qid];
    if (!s) {
      s = states[a.qid] = {
        qid: a.qid, answers: 0, rights: 0, first_right: null, in_notebook: false, added: null,
        wrong_at: null, wrong_answer: undefined, right_days: [], box: 0, due: null, step_day: null,
      };
    }
    s.answers += 1;
    if (a.right) {
      s.rights += 1;
      if (s.first_right === null) s.first_right = a.at;
      if (s.in_notebook && s.right_days.indexOf(a.day) === -1) {
        s.right_days.push(a.day);
        if (s.right_days.length >= NOTEBOOK_RIGHT_DAYS) {
          s.in_notebook = false;
          s.added = null;
        }
      }
      // One step up a box per day at most.
      if (s.step_day === null || a.day > s.step_day) {
        if (s.due !== null) s.box = Math.min(s.box + 1, REVISION_INTERVALS.length - 1);
        s.due = a.day + REVISION_INTERVALS[s.box];
        s.step_day = a.day;
      }
    } else {
      if (!s.in_notebook) s.added = a.at;
      s.in_notebook = true;
      s.wrong_at = a.at;
      s.wrong_answer = a.answer;
      s.right_days = [];
      s.box = 0;
      s.due = a.day + REVISION_INTERVALS[0];
      s.step_day = a.day;
    }
  });
  return states;
}

// The questions of `mcqs` by id.
function _mcqs_by_id(mcqs) {
  var byId = {};
  (Array.isArray(mcqs) ? mcqs : []).forEach(function (q) {
    if (q && q.question_id != null && !byId[String(q.question_id)]) byId[String(q.question_id)] = q;
  });
  return byId;
}

// The notebook of a subject: the questions of `mcqs` that wait in it, oldest
// entry first, each {question, added, wrong_at, wrong_answer}. A question the
// class no longer has is left out.
function mistakes_notebook(records, subject, mcqs) {
  var states = question_states(records, subject);
  var byId = _mcqs_by_id(mcqs);
  return Object.keys(states).map(function (k) { return states[k]; })
    .filter(function (s) { return s.in_notebook && byId[s.qid]; })
    .sort(function (a, b) { return a.added - b.added || a.wrong_at - b.wrong_at; })
    .map(function (s) {
      return { question: byId[s.qid], added: s.added, wrong_at: s.wrong_at, wrong_answer: s.wrong_answer };
    });
}

// Mastery of every topic of a subject's questions: topic name ->
// {questions, answered, mastered (right at least once), share (0-100),
//  recent: {answers, rights, accuracy (0-100 or null)}}.
function topic_mastery(records, subject, mcqs) {
  var topicsOf = {};
  var mastery = {};
  (Array.isArray(mcqs) ? mcqs : []).forEach(function (q) {
    if (!q || !Array.isArray(q.topic_arr)) return;
    var id = String(q.question_id);
    q.topic_arr.forEach(function (t) {
      if (!t || t.name == null) return;
      var m = mastery[t.name];
      if (!m) m = mastery[t.name] = { topic: t.name, questions: 0, answered: 0, mastered: 0, share: 0, recent: { answers: 0, rights: 0, accuracy: null }, _ids: {}, _last: [] };
      if (m._ids[id]) return;
      m._ids[id] = true;
      m.questions += 1;
      (topicsOf[id] = topicsOf[id] || []).push(m);
    });
  });
  var states = question_states(records, subject);
  Object.keys(states).forEach(function (id) {
    (topicsOf[id] || []).forEach(function (m) {
      m.answered += 1;
      if (states[id].rights > 0) m.mastered += 1;
    });
  });
  _subject_answers(records, subject).forEach(function (a) {
    (topicsOf[a.qid] || []).forEach(function (m) {
      m._last.push(a.right);
      if (m._last.length > MASTERY_RECENT) m._last.shift();
    });
  });
  Object.keys(mastery).forEach(function (name) {
    var m = mastery[name];
    m.share = m.questions ? Math.round((100 * m.mastered) / m.questions) : 0;
    var rights = m._last.filter(Boolean).length;
    m.recent = { answers: m._last.length, rights: rights, accuracy: m._last.length ? Math.round((100 * rights) / m._last.length) : null };
    delete m._ids;
    delete m._last;
  });
  return mastery;
}

// The practised topics of a mastery map, weakest first (lowest recent
// accuracy, then lowest share, then name), at most `count`.
function weakest_topics(mastery, count) {
  return Object.keys(mastery).map(function (k) { return mastery[k]; })
    .filter(function (m) { return m.recent.answers > 0; })
    .sort(function (a, b) {
      return a.recent.accuracy - b.recent.accuracy || a.share - b.share || (a.topic < b.topic ? -1 : a.topic > b.topic ? 1 : 0);
    })
    .slice(0, count === undefined ? 5 : count);
}

function _is_weak(m) {
  return m.recent.answers >= WEAK_MIN_ANSWERS && m.recent.accuracy < WEAK_ACCURACY;
}

// The review due on the day of `now` for a subject: the notebook's questions
// and the questions of weak topics whose turn has come (never answered ones
// of a weak topic are due at once), oldest due first, at most
// REVIEW_DAILY_CAP. Each item is {question, due (day number), why
// ("notebook" or "weak")}.
function daily_review(records, subject, mcqs, now) {
  var today = _day_number(now);
  var states = question_states(records, subject);
  var byId = _mcqs_by_id(mcqs);
  var mastery = topic_mastery(records, subject, mcqs);
  var weak = {};
  Object.keys(mastery).forEach(function (k) { if (_is_weak(mastery[k])) weak[k] = true; });
  var due = [];
  Object.keys(byId).forEach(function (id) {
    var q = byId[id];
    var s = states[id];
    var inNotebook = !!(s && s.in_notebook);
    var ofWeak = Array.isArray(q.topic_arr) && q.topic_arr.some(function (t) { return t && weak[t.name]; });
    if (!inNotebook && !ofWeak) return;
    var day = s && s.due !== null ? s.due : today;
    if (day > today) return;
    due.push({ question: q, due: day, why: inNotebook ? 'notebook' : 'weak', _added: s && s.added !== null ? s.added : Infinity });
  });
  due.sort(function (a, b) {
    return a.due - b.due || (a.why === b.why ? 0 : a.why === 'notebook' ? -1 : 1) || a._added - b._added ||
      (a.question.question_id < b.question.question_id ? -1 : a.question.question_id > b.question.question_id ? 1 : 0);
  });
  return due.slice(0, REVIEW_DAILY_CAP).map(function (d) { return { question: d.question, due: d.due, why: d.why }; });
}

// ---- The exam countdown ----

// The exam of a class key ("1" Sixième … "12" Seconde C): a catalogue key.
function exam_of_class(classKey) {
  var k = String(classKey);
  if (k === '4') return 'exam_bepc';
  if (k === '6' || k === '10' || k === '11') return 'exam_probatoire';
  if (k === '7' || k === '8' || k === '9') return 'exam_bac';
  return 'exam_end_of_year';
}

// Days from the day of `now` to the exam day ("YYYY-MM-DD"), NaN without a
// date.
function exam_days_left(examDate, now) {
  var day = _day_of_text(examDate);
  return isNaN(day) ? NaN : day - _day_number(now);
}

// The countdown line for the learner's class and exam date, '' without a
// date.
function exam_countdown_text(classKey, examDate, now) {
  var left = exam_days_left(examDate, now);
  if (isNaN(left)) return '';
  var exam = _lang_switcher(exam_of_class(classKey));
  if (left < 0) return _lang_switcher('exam_passed', exam);
  if (left === 0) return _lang_switcher('exam_today', exam);
  if (left === 1) return _lang_switcher('exam_tomorrow', exam);
  return _lang_switcher('exam_days_left', exam, left);
}

// ---- Reading and drawing ----

function _rev_escape(value) {
  return String(value == null ? '' : value)
    .replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;').replace(/'/g, '&#39;');
}

// The current learner (`data` when the caller has read it already), its
// score records and its exam date.
async function _revision_data(data) {
  if (data === undefined) data = await userData();
  if (!data || data._key === undefined) return null;
  var records = await getItem('uscore_status_' + data._key);
  var examDate = await getItem('exam_date_' + data._key);
  return { data: data, records: Array.isArray(records) ? records : [], exam_date: typeof examDate === 'string' ? examDate : null };
}

// Stores the exam date of learner `key` ("YYYY-MM-DD", or null to forget
// it). Resolves with false when the date is not a real one or the store
// refuses.
function set_exam_date(key, examDate) {
  if (examDate !== null && isNaN(_day_of_text(examDate))) return Promise.resolve(false);
  return store_update('exam_date_' + key, function () { return examDate; })
    .then(function () { return true; }, function (e) {
      console.log('store: cannot write the exam date', e && (e.name || e.message));
      return false;
    });
}

// Fills the countdown line(s) of the home page.
// Needs the learner and the date only, not the score list: it runs at
// start-up. `data`: the learner when the caller has read it already.
async function show_exam_countdown(data) {
  if (data === undefined) data = await userData();
  var examDate = data && data._key !== undefined ? await getItem('exam_date_' + data._key) : null;
  var text = typeof examDate === 'string' ? exam_countdown_text(data.user && data.user.class, examDate, Date.now()) : '';
  var $line = $$('.exam-countdown');
  $line.text(text);
  if (text) $line.show(); else $line.hide();
}

// The mastery bar of a chooser's topic row: the share of its questions
// answered right at least once, and the recent accuracy.
function _mastery_html(m) {
  if (!m || !m.answered) return '';
  return '<div class="topic-mastery"><span class="mastery-bar"><span class="mastery-fill" style="width:' + m.share + '%"></span></span>' +
    '<span class="mastery-text">' + _rev_escape(_lang_switcher('mastery_line', m.share, m.recent.accuracy)) + '</span></div>';
}

// The quiz chooser's review section: "Today's review" and "My mistakes" of
// the subject, each with its count, and the mastery bars of the topic rows.
// `ctx` is the chooser's (see _build_chooser).
async function _build_revision_section(ctx) {
  var found = await _revision_data(ctx.data);
  if (!found) return;
  var now = Date.now();
  var review = daily_review(found.records, ctx.subject, ctx.mcqs, now);
  var notebook = mistakes_notebook(found.records, ctx.subject, ctx.mcqs);
  var mastery = topic_mastery(found.records, ctx.subject, ctx.mcqs);
  ctx.mastery = mastery;
  var $section = ctx.$popup.find('.mcq-revision');
  $section.html('<div class="block-title revision-heading">' + _rev_escape(_lang_switcher('revision_heading')) + '</div>' +
    '<div class="block chooser-buttons">' +
    '<a href="#" class="button button-fill chooser-button daily-review-choice">' +
    _rev_escape(_lang_switcher('daily_review')) + ' (' + review.length + ')</a>' +
    '<a href="#" class="button button-outline chooser-button mistakes-choice">' +
    _rev_escape(_lang_switcher('my_mistakes')) + ' (' + notebook.length + ')</a></div>');
  _draw_topic_mastery(ctx);
  $section.find('.daily-review-choice').on('click', function (e) {
    e.preventDefault();
    var set = review.map(function (d) { return d.question; });
    shuffle(set);
    _show_loader();
    _start_choice(ctx, _lang_switcher('daily_review_topic'), set, undefined, undefined, 'show-close');
  });
  $section.find('.mistakes-choice').on('click', function (e) {
    e.preventDefault();
    var set = notebook.slice(0, MISTAKES_QUIZ_SIZE).map(function (n) { return n.question; });
    if (_shuffle_ticked(ctx)) shuffle(set);
    _show_loader();
    _start_choice(ctx, _lang_switcher('mistakes_topic'), set, undefined, undefined, 'show-close');
  });
}

// Puts the mastery bars into the chooser's topic rows (after every
// rendering of the rows: the topic search draws them again).
function _draw_topic_mastery(ctx) {
  if (!ctx.mastery) return;
  ctx.$popup.find('.topic-choice').each(function () {
    var $row = $$(this);
    $row.find('.topic-mastery').remove();
    var html = _mastery_html(ctx.mastery[this.getAttribute('data-topic')]);
    if (html) $row.find('.item-title').append(html);
  });
}

// The statistics page's plan: per subject, the five weakest topics (each a
// tap away from its quiz), the topics never practised, the notebook and
// what is due today; and the exam countdown.
async function _draw_revision_plan($page) {
  var found = await _revision_data();
  var $plan = $page.find('.revision-plan');
  if (!found || !$plan.length) return;
  $page.find('.revision-plan-title').text(_lang_switcher('revision_plan'));
  var mcqs = (found.data.assets_temp && found.data.assets_temp.mcqs) || {};
  var now = Date.now();
  var html = '';
  var countdown = exam_countdown_text(found.data.user && found.data.user.class, found.exam_date, now);
  html += '<p class="plan-countdown">' + _rev_escape(countdown || _lang_switcher('exam_date_unset')) + '</p>';
  Object.keys(mcqs).sort(_code_order).forEach(function (subject) {
    var list = Array.isArray(mcqs[subject]) ? mcqs[subject] : [];
    var mastery = topic_mastery(found.records, subject, list);
    var weakest = weakest_topics(mastery, 5);
    var never = Object.keys(mastery).filter(function (k) { return !mastery[k].answered; });
    var due = daily_review(found.records, subject, list, now).length;
    var waiting = mistakes_notebook(found.records, subject, list).length;
    if (!weakest.length && !due && !waiting) {
      html += '<div class="plan-subject" data-subject="' + _rev_escape(subject) + '"><b>' + _rev_escape(subject) + '</b> · ' +
        _rev_escape(_lang_switcher('plan_never', never.length)) + '</div>';
      return;
    }
    html += '<div class="plan-subject" data-subject="' + _rev_escape(subject) + '"><b>' + _rev_escape(subject) + '</b>' +
      '<p class="plan-counts">' + _rev_escape(_lang_switcher('plan_counts', due, waiting, never.length)) + '</p>' +
      '<div class="list no-hairlines weak-topics"><ul>' + weakest.map(function (m) {
        return '<li><a href="#" class="item-link item-content weak-topic" data-subject="' + _rev_escape(subject) + '" data-topic="' + _rev_escape(m.topic) + '">' +
          '<div class="item-inner"><div class="item-title">' + _rev_escape(_topic_parts(m.topic).title) +
          '<div class="item-footer">' + _rev_escape(_topic_parts(m.topic).subtitle) + '</div></div>' +
          '<div class="item-after">' + m.recent.accuracy + ' %</div></div></a></li>';
      }).join('') + '</ul></div></div>';
  });
  $plan.html(html);
  $plan.find('.weak-topic').on('click', function (e) {
    e.preventDefault();
    open_quiz_of(this.getAttribute('data-subject'), { topic: this.getAttribute('data-topic') });
  });
}

// ---- Quizzes asked for from other pages ----
//
// The statistics page's weak topics and the notebook page's buttons open
// the evaluation page of a subject with a choice already made: the page
// makes it as soon as its chooser is built, exactly as a tap would.
var _chooser_request = null;

// `choice`: {topic: name} or {kind: 'mistakes'}.
function open_quiz_of(subject, choice) {
  _chooser_request = { subject: subject, choice: choice };
  mainView.router.navigate('/evaluation/' + encodeURIComponent(subject) + '/');
}

// Makes the choice asked for the chooser of `ctx`, if any was asked for
// its subject.
function _make_requested_choice(ctx) {
  var wanted = _chooser_request;
  _chooser_request = null;
  if (!wanted || wanted.subject !== ctx.subject) return;
  var target = null;
  if (wanted.choice.kind === 'mistakes') target = ctx.$popup.find('.mistakes-choice')[0];
  else if (wanted.choice.topic !== undefined) {
    target = Array.prototype.find.call(ctx.$popup.find('.topic-choice'), function (el) {
      return el.getAttribute('data-topic') === wanted.choice.topic;
    });
  }
  if (target) $$(target).trigger('click');
}

// ---- The notebook page ----

// One notebook entry as the notebook page shows it: the question, the
// learner's wrong choice (or that it was left blank), the right answer and
// the date it went wrong.
function _notebook_entry_html(entry, user) {
  var q = entry.question;
  var answers = q.answers || {};
  // Choices are shown in a new order at every quiz, so a choice is named by
  // its text, never by its letter; "a" is the key.
  var text = function (letter) { return _customise_with(String(answers[letter]), user); };
  var wrong = entry.wrong_answer != null && answers[entry.wrong_answer] != null ? text(entry.wrong_answer) : null;
  return '<li class="notebook-entry" data-id="' + _rev_escape(q.question_id) + '"><div class="item-content"><div class="item-inner">' +
    '<div class="notebook-question">' + _customise_with(q.question == null ? '' : String(q.question), user) + '</div>' +
    '<div class="notebook-wrong text-color-red">' + (wrong === null ? _rev_escape(_lang_switcher('notebook_blank')) :
      _rev_escape(_lang_switcher('notebook_your_answer')) + ' ' + wrong) + '</div>' +
    '<div class="notebook-right text-color-green">' + _rev_escape(_lang_switcher('notebook_right_answer')) + ' ' +
      (answers.a == null ? '' : text('a')) + '</div>' +
    '<div class="notebook-date">' + _rev_escape(_lang_switcher('notebook_since', new Date(entry.wrong_at).toLocaleDateString(
      _current_lang() === 'fr' ? 'fr-FR' : 'en-GB', { day: 'numeric', month: 'long', year: 'numeric' }))) + '</div>' +
    '</div></div></li>';
}

// The notebook page: per subject, how many questions wait, a button that
// starts the quiz of them, and the questions themselves.
async function _notebook_page($page) {
  $page.find('.module-name').text(_lang_switcher('my_mistakes'));
  var found = await _revision_data();
  var $list = $page.find('.notebook-subjects');
  if (!found || !found.data.assets_temp) {
    $list.html('');
    return;
  }
  var mcqs = found.data.assets_temp.mcqs || {};
  var html = '';
  var total = 0;
  Object.keys(mcqs).sort(_code_order).forEach(function (subject) {
    var notebook = mistakes_notebook(found.records, subject, mcqs[subject]);
    total += notebook.length;
    if (!notebook.length) return;
    html += '<div class="notebook-subject" data-subject="' + _rev_escape(subject) + '">' +
      '<div class="block-title"><span class="notebook-subject-name">' + _rev_escape(subject) + '</span> · ' +
      '<span class="notebook-count">' + _rev_escape(_lang_switcher('notebook_waiting', notebook.length)) + '</span></div>' +
      '<div class="block"><a href="#" class="button button-fill notebook-quiz" data-subject="' + _rev_escape(subject) + '">' +
      _rev_escape(_lang_switcher('notebook_take_quiz')) + '</a></div>' +
      '<div class="list media-list notebook-list"><ul>' + notebook.map(function (n) { return _notebook_entry_html(n, found.data.user || {}); }).join('') + '</ul></div></div>';
  });
  if (!total) html = '<div class="block notebook-empty">' + _rev_escape(_lang_switcher('notebook_empty')) + '</div>';
  $list.html(html);
  $list.find('.notebook-quiz').on('click', function (e) {
    e.preventDefault();
    open_quiz_of(this.getAttribute('data-subject'), { kind: 'mistakes' });
  });
}

// ---- The settings row of the exam date ----

var _CALENDAR_FR = {
  monthNames: ['Janvier', 'Février', 'Mars', 'Avril', 'Mai', 'Juin', 'Juillet', 'Août', 'Septembre', 'Octobre', 'Novembre', 'Décembre'],
  monthNamesShort: ['Janv', 'Févr', 'Mars', 'Avr', 'Mai', 'Juin', 'Juil', 'Août', 'Sept', 'Oct', 'Nov', 'Déc'],
  dayNames: ['Dimanche', 'Lundi', 'Mardi', 'Mercredi', 'Jeudi', 'Vendredi', 'Samedi'],
  dayNamesShort: ['Dim', 'Lun', 'Mar', 'Mer', 'Jeu', 'Ven', 'Sam'],
  firstDay: 1,
};

// The exam date row of the settings page for learner record `data`: the
// exam of the class, a calendar to pick the day, the days left and a button
// that forgets the date.
async function _wire_exam_date($page, data) {
  var key = data._key;
  var classKey = data.user && data.user.class;
  var exam = _lang_switcher(exam_of_class(classKey));
  $page.find('.exam-date-title').text(_lang_switcher('exam_date_title', exam));
  $page.find('.exam-date-label').text(_lang_switcher('exam_date_label'));
  $page.find('.exam-date-clear').text(_lang_switcher('exam_date_clear'));
  var input = $page.find('.exam-date-input')[0];
  if (!input) return;
  var show = function (examDate) {
    input.value = examDate || '';
    var text = exam_countdown_text(classKey, examDate, Date.now());
    $page.find('.exam-date-countdown').text(text || _lang_switcher('exam_date_unset'));
    $page.find('.exam-date-clear').css('display', examDate ? '' : 'none');
  };
  var stored = await getItem('exam_date_' + key);
  show(typeof stored === 'string' ? stored : null);
  // The home page stays in the document under the settings page: its line
  // is drawn again too.
  var save = async function (examDate) {
    if (!(await set_exam_date(key, examDate))) return;
    show(examDate);
    show_exam_countdown();
  };
  var params = {
    inputEl: input,
    dateFormat: 'yyyy-mm-dd',
    closeOnSelect: true,
    on: {
      change: function (calendar, value) {
        if (!Array.isArray(value) || !value[0]) return;
        save(_day_text(_day_number(new Date(value[0]).getTime())));
      },
    },
  };
  if (_current_lang() === 'fr') Object.assign(params, _CALENDAR_FR);
  var calendar = app.calendar.create(params);
  $page.on('page:beforeremove', function () { calendar.destroy(); });
  $page.find('.exam-date-clear').on('click', function (e) {
    e.preventDefault();
    save(null);
  });
}
