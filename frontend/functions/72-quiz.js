// The quiz engine of the evaluation page: the questions with their choices
// in a random order, the clock, the text-size and speaking-rate controls,
// marking, and reading aloud.
//
// The right answer of every question is its choice "a".

// Where learners report a faulty question (build setting PEXO_REPORT_EMAIL).
var question_report_email = '@PEXO_REPORT_EMAIL@';

// The quiz of the evaluation page, while there is one.
var _pexo_quiz = null;

// Unbiased in-place shuffle from the back; gives back the same list.
function shuffle(array) {
  var m = array.length;
  while (m) {
    var r = Math.floor(Math.random() * m);
    m -= 1;
    var t = array[m];
    array[m] = array[r];
    array[r] = t;
  }
  return array;
}

// ---- Reading aloud ----

// Reads `txt` once, queued behind any speech under way.
function read(txt, lang = 'en-US') {
  if (typeof speechSynthesis === 'undefined' || typeof SpeechSynthesisUtterance === 'undefined') return;
  var rate = parseFloat(localStorage.getItem('volSize'));
  if (isNaN(rate)) rate = 0.5;
  // The platform accepts 0.1 to 10.
  rate = Math.min(10, Math.max(0.1, rate));
  var u = new SpeechSynthesisUtterance(txt);
  u.lang = lang;
  u.volume = 1;
  u.rate = rate;
  u.pitch = 2;
  speechSynthesis.speak(u);
}

// Silences the voice: the current utterance and everything queued.
function read_stop() {
  if (typeof speechSynthesis !== 'undefined') speechSynthesis.cancel();
}

// ---- Clocks ----

// The clock as shown: " h  :  m  :  s".
function _clock_text(quiz) {
  return ' ' + quiz.h + '  :  ' + quiz.m + '  :  ' + quiz.s;
}

function _show_clock(quiz) {
  if (quiz.clockEl) quiz.clockEl.textContent = _clock_text(quiz);
}

// Counts up from 0 : 0 : 0, a second a tick (topic quizzes).
function _count_up(quiz = _pexo_quiz) {
  quiz.h = 0; quiz.m = 0; quiz.s = 0;
  return setInterval(function () {
    quiz.s += 1;
    if (quiz.s > 59) { quiz.s = 0; quiz.m += 1; }
    if (quiz.m > 59) { quiz.m = 0; quiz.h += 1; }
    _show_clock(quiz);
  }, 1000);
}

// Counts down one hour, then marks the quiz (quizzes with a category).
function _count_down(quiz = _pexo_quiz) {
  quiz.h = 1; quiz.m = 0; quiz.s = 0;
  return setInterval(function () {
    quiz.s -= 1;
    if (quiz.s < 0) { quiz.s = 59; quiz.m -= 1; }
    if (quiz.m < 0) { quiz.m = 59; quiz.h -= 1; }
    _show_clock(quiz);
    if (quiz.h === 0 && quiz.m === 0 && quiz.s === 0) {
      _mark_quiz(quiz);
      _show_clock(quiz);
    }
  }, 1000);
}

// The time taken, "h : m : s", from a countdown clock text.
function correct_category_time(str) {
  var parts = String(str).split(':').map(function (p) { return parseInt(p, 10); });
  if (parts.length !== 3 || parts.some(isNaN)) return 'NaN';
  var taken = 3600 - (parts[0] * 3600 + parts[1] * 60 + parts[2]);
  return Math.floor(taken / 3600) + ' : ' + Math.floor((taken % 3600) / 60) + ' : ' + (taken % 60);
}

// ---- Text size and speaking rate ----

function _apply_font_size($scope, size) {
  $$($scope).find('.question-text, .choice-text').css('font-size', size + '%');
}

// Applies the stored text size to the questions and choices.
function initParamSizes(scope) {
  var size = parseInt(localStorage.getItem('fontSize'), 10);
  if (isNaN(size)) size = 100;
  _apply_font_size(scope || (_pexo_quiz ? _pexo_quiz.$page : document), size);
}

// Wires the four actions of the `pexo-param-size` button of `$page`.
function _wire_param_sizes($page) {
  var font = function (step) {
    return function (e) {
      e.preventDefault();
      var size = parseInt(localStorage.getItem('fontSize'), 10);
      if (isNaN(size)) size = 100;
      size += step;
      if (size > 200 || size < 100) {
        _alert('You have reached the limit');
        return;
      }
      _apply_font_size($page, size);
      localStorage.setItem('fontSize', String(size));
    };
  };
  var rate = function (step) {
    return function (e) {
      e.preventDefault();
      var value = parseFloat(localStorage.getItem('volSize'));
      if (isNaN(value)) value = 0.5;
      localStorage.setItem('volSize', String(Math.round((value + step) * 10) / 10));
    };
  };
  $page.find('.font-add').on('click', font(5));
  $page.find('.font-minus').on('click', font(-5));
  $page.find('.volume-add').on('click', rate(0.1));
  $page.find('.volume-minus').on('click', rate(-0.1));
}

// ---- Counting ----

// One more marked quiz for the learner `_key`. (Marking counts through
// record_marking.)
function _quiz_count(_key) {
  return _apply_write({ kind: 'count', key: _key }).catch(function (e) {
    console.log('store: cannot count the quiz', e && e.name);
  });
}

// ---- Starting and showing a quiz ----

async function generateQuiz(questions, quizContainer, resultsContainer, submitButton, subject, topic, tutor, category, tutor_id) {
  var data = await userData();
  if (!data) return;
  if (!questions || !questions.length) {
    _alert(_lang_switcher('no_questions_msg'));
    return;
  }
  var $page = $$(quizContainer).parents('.page');
  var quiz = {
    questions: questions, quizContainer: quizContainer, submitButton: submitButton, $page: $page,
    subject: subject, topic: topic, tutor: tutor, category: category, tutor_id: tutor_id,
    key: data._key, user: data.user || {}, marked: false, left: false,
    clockEl: $page.find('.pexo-ticker')[0], $results: $page.find('.popup-pexo-results'),
    h: 0, m: 0, s: 0, timer: null,
  };
  _pexo_quiz = quiz;
  quiz.timer = category ? _count_down(quiz) : _count_up(quiz);

  $page.on('page:beforeremove', function () {
    quiz.left = true;
    clearInterval(quiz.timer);
    if (_pexo_quiz === quiz) _pexo_quiz = null;
    _show_loader(500);
  });
  $$(submitButton).on('click', function (e) {
    e.preventDefault();
    _mark_quiz(quiz);
  });
  quiz.$results.find('.see-results').on('click', function (e) {
    e.preventDefault();
    app.popup.close(quiz.$results[0]);
    if (category === pexo.school_mock || category === pexo.teacher_mock || category === pexo.country_mock) {
      var router = mainView.router;
      router.back(router.history[0], { force: true });
    }
  });

  await show_questions(questions, quizContainer, quiz.user, tutor, category);
}

// The issue-report row of a question.
function _issue_row(q, user, tutor) {
  var contact = tutor && tutor.admin_contact ? String(tutor.admin_contact) : '';
  var text = q.question == null ? '' : q.question;
  var wa = 'https://api.whatsapp.com/send?phone=' + encodeURIComponent((user.zip || '') + contact) +
    '&text=' + encodeURIComponent('"question:' + q.question_id + ' ' + text + '"');
  var mail = 'mailto:' + question_report_email + '?subject=' + encodeURIComponent('"subject:' + q.question_id + ' ' + text + '"');
  var sms = 'sms:' + contact + '?body=' + encodeURIComponent('"subject:' + q.question_id + '"');
  return '<div class="issue-report" style="display:none"><span class="issue-label">' + _lang_switcher('an_issue') + '</span>' +
    '<a class="link external issue-whatsapp" href="' + _eval_escape(wa) + '"><i class="f7-icons">chat_bubble_2</i></a>' +
    '<a class="link external issue-email" href="' + _eval_escape(mail) + '"><i class="f7-icons">envelope</i></a>' +
    '<a class="link external issue-sms" href="' + _eval_escape(sms) + '"><i class="f7-icons">phone</i></a></div>';
}

// Renders the questions into the question area, each with its choices in a
// new random order.
async function show_questions(questions, quizContainer, user, tutor, category) {
  user = user || {};
  _show_loading_text(_lang_switcher('loading_text'), 0);
  try {
    var imgs = await Promise.all(questions.map(function (q) { return q && q.img ? get_img(q.img) : null; }));
    var imgAbove = !!category && !!(questions[0] && questions[0].img);
    var items = questions.map(function (q, i) {
      var answers = q.answers || {};
      var choices = [];
      Object.keys(answers).forEach(function (letter) {
        if (answers[letter] == null) return;
        choices.push('<li><label class="item-radio item-content"><input type="radio" name="question' + i + '" value="' + _eval_escape(letter) + '">' +
          '<i class="icon icon-radio"></i><div class="item-inner"><div class="item-title choice-text">' +
          _customise_with(String(answers[letter]), user) + '</div></div></label></li>');
      });
      var expl = q.explanation && String(q.explanation).indexOf('<p><br></p>') === -1 ? '<hr>' + q.explanation : '';
      shuffle(choices);
      var answer = '<div class="answer-block" style="display:none"><span class="ans-label" style="color:red">Ans:</span> ' +
        (answers.a == null ? '' : answers.a) + '<div class="explanation">' + _customise_with(expl, user) + '</div></div>';
      var img = imgs[i] ? '<img class="question-img" src="' + _eval_escape(imgs[i]) + '" alt="" style="width:100%">' : '';
      var text = '<div class="question-text">' + _customise_with(q.question == null ? '' : String(q.question), user) + '</div>';
      return '<li class="pexo-question" data-index="' + i + '" style="background:#edffedab">' +
        '<div class="question-tools"><a href="#" class="read-question"><i class="f7-icons">speaker_2_fill</i></a>' +
        _issue_row(q, user, tutor) + '</div><hr>' +
        '<div class="question-body" data-lang="' + _eval_escape(q.lang || 'en-US') + '">' + (imgAbove ? img + text : text + img) + '</div>' +
        '<div class="list choices"><ul>' + choices.join('') + '</ul></div>' + answer + '</li>';
    });
    quizContainer.innerHTML = '<ul class="pexo-question-list">' + items.join('') + '</ul>';
    $$(quizContainer).on('click', '.read-question', function (e) {
      e.preventDefault();
      var body = $$(this).parents('.pexo-question').find('.question-body');
      read(body.find('.question-text').text().trim(), body.attr('data-lang'));
    });
    var $page = $$(quizContainer).parents('.page');
    $$(_pexo_quiz && _pexo_quiz.submitButton ? _pexo_quiz.submitButton : $page.find('.submit')).show();
    $page.find('.pexo-ticker').show();
    initParamSizes($page);
  } finally {
    app.dialog.close();
  }
}

// ---- Marking ----

function _mark_quiz(quiz) {
  if (!quiz || quiz.marked || quiz.left) return;
  quiz.marked = true;
  clearInterval(quiz.timer);
  var $page = quiz.$page;
  $page.find('.answer-block').show();
  _show_clock(quiz);
  var clock = _clock_text(quiz);
  var time = quiz.category ? correct_category_time(clock) : clock;

  var chosen = {};
  quiz.quizContainer.querySelectorAll('input[type="radio"]:checked').forEach(function (input) {
    chosen[input.name] = input.value;
  });
  var items = quiz.quizContainer.querySelectorAll('.pexo-question');
  var qns = [];
  var correctIds = [];
  var wrong = [];
  quiz.questions.forEach(function (q, i) {
    var letter = chosen['question' + i];
    qns.push(q.question_id);
    if (letter === 'a') {
      correctIds.push(q.question_id);
      if (items[i]) items[i].style.background = '#d3f3d3';
    } else {
      var entry = { qn_id: q.question_id };
      if (letter !== undefined) entry.u_ans = letter;
      wrong.push(entry);
      if (items[i]) items[i].style.background = '#f6d0d1';
    }
  });
  $page.find('.issue-report').css('display', 'flex');

  percentage_display(correctIds.length, quiz.questions.length, quiz.$results);
  quiz.stored = record_marking(quiz, { qns: qns, correct: correctIds, wrong: wrong, time: time }).catch(function (e) {
    console.log('marking: ', e && e.message);
  });

  $$(quiz.submitButton).hide();
  $page.find('.after-marking').html('<hr><a href="/statistics/" class="button button-fill see-stats">' + _lang_switcher('see_stats') + '</a>');
}
