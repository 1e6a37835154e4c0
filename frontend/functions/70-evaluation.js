// Setting up an MCQ evaluation: the subject list, the quiz chooser of the
// evaluation page and the question set each choice builds, plus the text
// personalisation used on question texts.

// Text made safe to put into markup (element content or a quoted attribute).
function _eval_escape(str) {
  return String(str == null ? '' : str)
    .replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;').replace(/'/g, '&#39;');
}

// Plain character-code order (upper case before lower case).
function _code_order(a, b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

// The first subject record named `subject`, or undefined.
function get_subject_details(subject, subjects) {
  if (!Array.isArray(subjects)) return undefined;
  return subjects.find(function (s) { return s && s.name === subject; });
}

// One piece of a comma-separated text, chosen uniformly at random, untrimmed.
function randomStr(str) {
  if (!str) return str;
  var pieces = String(str).split(',');
  return pieces[Math.floor(Math.random() * pieces.length)];
}

// The markers of a text and what each becomes; one draw per marker kind.
var _CUSTOM_MARKERS = [
  ['_name_', 'pub_name', true],
  ['_country_', 'country_name', false],
  ['_region_', 'pub_region', true],
  ['_shop_', 'pub_shop', true],
  ['_city_', 'pub_city', false],
  ['_town_', 'pub_town', true],
  ['_currency_', 'currency', false],
];

// customiseData with the learner profile already at hand.
function _customise_with(str, user) {
  if (typeof str !== 'string' || str.indexOf('_') === -1) return str;
  user = user || {};
  var out = str;
  _CUSTOM_MARKERS.forEach(function (m) {
    if (out.indexOf(m[0]) === -1) return;
    var value = m[2] ? randomStr(user[m[1]]) : user[m[1]];
    out = out.split(m[0]).join(value == null ? '' : value);
  });
  return out;
}

// Puts the learner's own names, places and currency into a question text.
async function customiseData(str) {
  if (typeof str !== 'string' || str.indexOf('_') === -1) return str;
  var data = await userData();
  return _customise_with(str, data && data.user);
}

// ---- Subject list page ----

function _render_subject_list(listEl, names) {
  if (!names.length) {
    $$(listEl).html('<div class="pexo-center no-data">No Data</div>');
    return;
  }
  var rows = names.map(function (name) {
    return '<li class="item-content mcq-subject-row">' +
      '<div class="item-media"><span class="subject-badge">' + _eval_escape(name.substring(0, 3).toUpperCase()) + '</span></div>' +
      '<div class="item-inner"><a href="/evaluation/' + _eval_escape(name) + '/" class="button button-outline subject-button">' +
      _eval_escape(name) + '</a></div></li>';
  }).join('');
  $$(listEl).html('<div class="list"><ul>' + rows + '</ul></div>');
}

// Keeps the names matching the typed text read as a regular expression;
// undefined when the text is not a valid expression.
function _filter_subjects(names, typed) {
  var text = String(typed || '').toLowerCase();
  if (!text) return names.slice();
  var re;
  try {
    re = new RegExp(text);
  } catch (e) {
    return undefined;
  }
  return names.filter(function (n) { return re.test(n.toLowerCase()); });
}

// ---- Quiz chooser ----

// Milliseconds of a start date, local time when it carries no zone.
function _start_moment(text) {
  if (text == null) return NaN;
  var t = Date.parse(text);
  if (isNaN(t)) t = Date.parse(String(text).replace(' ', 'T'));
  return t;
}

// The started exams of a kind for the subject id.
function _started_exams(list, subjectId) {
  var now = Date.now();
  return (Array.isArray(list) ? list : []).filter(function (exam) {
    return exam && String(exam.subject) === String(subjectId) && _start_moment(exam.start_date) < now;
  });
}

// Title and subtitle of a topic name: before the first ":", and between the
// first and the second.
function _topic_parts(name) {
  var parts = String(name).split(':');
  return { title: parts[0], subtitle: parts.length > 1 ? parts[1] : '' };
}

function _distinct_sorted(values) {
  var seen = {};
  var out = [];
  values.forEach(function (v) {
    if (v == null || v === '' || Object.prototype.hasOwnProperty.call(seen, v)) return;
    seen[v] = true;
    out.push(v);
  });
  return out.sort(_code_order);
}

function _topic_names(mcqs) {
  var names = [];
  mcqs.forEach(function (q) {
    if (q && Array.isArray(q.topic_arr)) q.topic_arr.forEach(function (t) { if (t) names.push(t.name); });
  });
  return _distinct_sorted(names);
}

function _render_topics(listEl, names) {
  if (!names.length) {
    $$(listEl).html('<div class="list"><ul><li class="item-content no-data"><div class="item-inner"><div class="item-title">No Data</div></div></li></ul></div>');
    return;
  }
  var rows = names.map(function (name) {
    var p = _topic_parts(name);
    return '<li><a href="#" class="item-link item-content topic-choice" data-topic="' + _eval_escape(name) + '">' +
      '<div class="item-inner"><div class="item-title"><span class="topic-title">' + _eval_escape(p.title) + '</span>' +
      (p.subtitle ? '<div class="item-footer topic-subtitle"><b>' + _eval_escape(p.subtitle) + '</b></div>' : '') +
      '</div></div></a></li>';
  }).join('');
  $$(listEl).html('<div class="list"><ul>' + rows + '</ul></div>');
}

function _choice_buttons(values, cls, extra) {
  return values.map(function (v) {
    return '<a href="#" class="button button-outline chooser-button ' + cls + '" data-value="' + _eval_escape(v) + '"' +
      (extra ? extra(v) : '') + '>' + _eval_escape(v) + '</a>';
  }).join('');
}

// Fills the three mock-exam sections of the chooser `$popup`.
function _build_mock_sections($popup, user, subjectId) {
  var kinds = [
    {
      sel: '.mcq-country-mock', list: user.country_exams,
      heading: (user.country_name ? user.country_name : ' Country') + ' Mock ',
      label: function (e) { return e.name + ':' + e.start_date; },
    },
    {
      sel: '.mcq-school-mock', list: user.school_exams,
      heading: (Array.isArray(user.school) && user.school[0] && user.school[0].school_name
        ? user.school[0].school_name : 'School ') + ' Mock',
      label: function (e) { return e.name + ':' + e.start_date; },
    },
    {
      sel: '.mcq-teacher-mock', list: user.teacher_exams,
      heading: Array.isArray(user.teacher) && user.teacher[0] && user.teacher[0].name
        ? user.teacher[0].name + ' Mock' : 'Teacher Mock',
      label: function (e) { return e.name; },
      teacher: true,
    },
  ];
  kinds.forEach(function (k) {
    var $section = $popup.find(k.sel);
    var started = _started_exams(k.list, subjectId);
    if (!started.length) {
      $section.html('');
      // Without any teacher exam list the teacher section stays, empty.
      if (k.teacher && !Array.isArray(k.list)) $section.show();
      else $section.hide();
      return;
    }
    var buttons = started.map(function (e) {
      return '<a href="#" class="button button-outline chooser-button mock-exam-choice" data-id="' + _eval_escape(e.id) + '"' +
        (k.teacher ? ' data-tutor="' + _eval_escape(e.tutor_id) + '"' : '') + '>' + _eval_escape(k.label(e)) + '</a>';
    }).join('');
    $section.html('<div class="block-title mock-heading">' + _eval_escape(k.heading) + '</div><div class="block chooser-buttons">' + buttons + '</div>');
    $section.show();
  });
}

// Everything one chooser needs to start a quiz.
//   ctx: {$page, $popup, subject, tutor, user, mcqs}
function _start_choice(ctx, topic, questions, category, tutor_id, loader) {
  if (!questions.length) {
    // Nothing to ask: no quiz starts and nothing is stored.
    if (loader === 'show-close' || loader === 'show') _close();
    _alert(_lang_switcher('no_questions_msg'));
    return false;
  }
  app.popup.close(ctx.$popup[0]);
  ctx.$page.find('.module-name').text(topic);
  var $page = ctx.$page;
  generateQuiz(questions, $page.find('.pexo-quiz')[0], $page.find('.results')[0], $page.find('.submit')[0],
    ctx.subject, topic, ctx.tutor, category, tutor_id);
  if (loader === 'show-close' || loader === 'close') setTimeout(_close, 1000);
  return true;
}

function _shuffle_ticked(ctx) {
  var box = ctx.$popup.find('.mcq-shuffle')[0];
  return !!(box && box.checked);
}

// The exam of a kind whose id is `id`, then its questions.
function _mock_exam_questions(ctx, list, id) {
  var exam = (Array.isArray(list) ? list : []).find(function (e) { return e && String(e.id) === String(id); });
  if (!exam) return { exam: null, questions: [] };
  var ids;
  try {
    ids = JSON.parse(exam.mcqs);
  } catch (e) {
    ids = [];
  }
  if (!Array.isArray(ids)) ids = [];
  var questions = ctx.mcqs.filter(function (q) { return q && ids.indexOf(q.question_id) !== -1; });
  if (_shuffle_ticked(ctx)) shuffle(questions);
  return { exam: exam, questions: questions };
}

// Fills the topic, mock-mode, category and personalised-mock sections and
// wires every choice of the chooser.
function _build_chooser(ctx) {
  var $popup = ctx.$popup;
  var mcqs = ctx.mcqs;
  var user = ctx.user;

  // Personalised mocks: the third character of the value names the class.
  var personal = _distinct_sorted(mcqs.filter(function (q) {
    return q && q.mock_category != null && String(q.mock_category).charAt(2) === String(q._class);
  }).map(function (q) { return q.mock_category; }));
  $popup.find('.mcq-mock-category-list').html(
    '<div class="block-title self-mock-heading">' + _lang_switcher('self_mock_mode_msg') + '</div>' +
    '<div class="block chooser-buttons">' + _choice_buttons(personal, 'personal-mock-choice') + '</div>');

  var mockLabel = _lang_switcher('mock_mode_msg') + ' : ' + user.max + ' MCQs';
  $popup.find('.mcq-exam-mode-list').html('<div class="block chooser-buttons">' +
    '<a href="#" class="button button-fill chooser-button mock-mode-choice">' + _eval_escape(mockLabel) + '</a></div>');

  var categories = _distinct_sorted(mcqs.filter(function (q) { return q; }).map(function (q) { return q.category; }));
  if (categories.length) {
    $popup.find('.mcq-category-list').html('<div class="block-title categories-heading">' + _lang_switcher('categories_msg') + '</div>' +
      '<div class="block chooser-buttons">' + _choice_buttons(categories, 'category-choice') + '</div>');
  } else {
    $popup.find('.mcq-category-list').remove();
  }

  var topics = _topic_names(mcqs);
  $popup.find('.mcq-topic-list').html('<div class="block-title lessons-heading">' + _lang_switcher('lessons_msg') + '</div>' +
    '<div class="list no-hairlines topic-search-box"><ul><li class="item-content item-input"><div class="item-inner"><div class="item-input-wrap">' +
    '<input type="text" class="topic-search" placeholder="Search here" autofocus></div></div></li></ul></div>' +
    '<div class="topic-rows"></div>');
  var rowsEl = $popup.find('.topic-rows')[0];
  _render_topics(rowsEl, topics);
  $popup.find('.topic-search').on('keyup', function () {
    var typed = String(this.value).toLowerCase();
    _render_topics(rowsEl, topics.filter(function (n) { return n.toLowerCase().indexOf(typed) !== -1; }));
    _draw_topic_mastery(ctx);
  });

  // Choices (one listener each kind, on the popup).
  $popup.on('click', '.topic-choice', function (e) {
    e.preventDefault();
    var topic = this.getAttribute('data-topic');
    var set = mcqs.filter(function (q) {
      return q && Array.isArray(q.topic_arr) && q.topic_arr.some(function (t) { return t && t.name === topic; });
    });
    if (_shuffle_ticked(ctx)) shuffle(set);
    _show_loader();
    _start_choice(ctx, topic, set.slice(0, 10), undefined, undefined, 'show-close');
  });
  $popup.on('click', '.category-choice', function (e) {
    e.preventDefault();
    var cat = this.getAttribute('data-value');
    var set = mcqs.filter(function (q) { return q && q.category === cat; });
    _start_choice(ctx, cat, set, 'category', undefined, 'close');
  });
  $popup.on('click', '.personal-mock-choice', function (e) {
    e.preventDefault();
    var cat = this.getAttribute('data-value');
    var set = mcqs.filter(function (q) { return q && q.mock_category === cat; });
    _show_loader();
    _start_choice(ctx, cat, set, pexo.mock_mode, undefined, 'show');
  });
  $popup.on('click', '.mock-mode-choice', function (e) {
    e.preventDefault();
    var set = shuffle(mcqs.filter(function (q) { return q; }));
    var max = parseInt(user.max, 10);
    if (!isNaN(max) && max >= 0) set = set.slice(0, max);
    _show_loader();
    _start_choice(ctx, mockLabel, set, 'category', undefined, 'show-close');
  });
  var mockKinds = [
    ['.mcq-country-mock', 'country_exams', pexo.country_mock, 'show-close'],
    ['.mcq-school-mock', 'school_exams', pexo.school_mock, 'show-close'],
    ['.mcq-teacher-mock', 'teacher_exams', pexo.teacher_mock, 'none'],
  ];
  mockKinds.forEach(function (k) {
    $popup.find(k[0]).on('click', '.mock-exam-choice', function (e) {
      e.preventDefault();
      var found = _mock_exam_questions(ctx, user[k[1]], this.getAttribute('data-id'));
      var tutorId = k[2] === pexo.teacher_mock && found.exam ? found.exam.tutor_id : undefined;
      if (k[3] === 'show-close') _show_loader();
      _start_choice(ctx, found.exam ? found.exam.name : '', found.questions, k[2], tutorId, k[3]);
    });
  });
}
