// Score records: one per marked quiz, kept oldest first in
// uscore_status_<_key>; first attempts at mock exams also in
// u_<kind>_mock_<_key>. Also the result popup with its grade, gauge and
// verdict sound, and the date and topic texts of the results.

// ---- Uploads to the account server ----
//
// After each marking the whole score list goes to the server, and after a
// first attempt at a mock exam the whole mock list of its kind. Only
// learners with an account upload (see _has_account); each upload carries
// the learner's secret. Nothing is queued: the next upload sends all again.
//
// A "self_update" answer carries the server's copy (`db`) of the list that
// was sent, when the server holds records the app did not send. The rule: the learner
// record (profile and class content) is left as it is; the stored list
// becomes the server's records that are valid score records, followed by
// the local records the server's copy lacks (a record is known by its
// `_date`, `subject` and `topic`), in date order and numbered again from 1.
// The result is always a list.

// The mock kinds: category text -> stored list, upload path, what is sent
// as `school` and `teacher`.
var _mock_kinds = {
  'school-mock': { list: 'u_school_mock_', path: 'Misc/backup_school_mock', school: true, teacher: null },
  'country-mock': { list: 'u_country_mock_', path: 'Misc/backup_country_mock', school: false, teacher: null },
  'teacher-mock': { list: 'u_teacher_mock_', path: 'Misc/backup_teacher_mock', school: false, teacher: 1 },
};

// The toast of an upload's answer; a "self_update" also merges the
// server's copy into the stored list `listKey`.
function _upload_answer(answer, listKey, mock) {
  if (!answer || typeof answer !== 'object') return null;
  if (answer.err) {
    _toast(_lang_switcher('err_update'));
    return null;
  }
  if (mock && answer.message === 'success') {
    _toast(_lang_switcher('success'));
    return null;
  }
  if (answer.status === 'updated') _toast(_lang_switcher('data_synced'));
  else if (mock && answer.status === 'taken') _toast(_lang_switcher('data_taken'));
  else if (answer.status === 'self_update') {
    _toast(_lang_switcher('data_synced'));
    return _merge_server_scores(listKey, answer.db);
  }
  return null;
}

function sync_scores() {
  return (async function () {
    var data = await userData();
    if (!data || !data.user || !_has_account(data)) return;
    var key = data._key;
    var stats = await _uscore_stats();
    var quiz = await getItem('uscore_status_' + key);
    if (!stats || !stats.length || !Array.isArray(quiz)) return;
    var career = await getItem('career_pledge_' + key);
    var count = await getItem('uquiz_count_' + key);
    var body = {
      _key: key,
      secret: data.user.secret,
      user: _profile_for_upload(data.user),
      stats: stats,
      career: career == null ? '' : career,
      quiz: quiz,
      quiz_count: count == null ? null : count,
    };
    if (!_network_status()) return;
    var answer = await _form_post('Misc/backup_udata', body);
    await _upload_answer(answer, 'uscore_status_' + key, false);
  })().catch(function (e) { console.log('score upload: ', e && e.message); });
}

function sync_mock_scores(category = 'school-mock') {
  return (async function () {
    var data = await userData();
    if (!data || !data.user || !_has_account(data)) return;
    var kind = _mock_kinds[category];
    if (!kind) return;
    var key = data._key;
    var user = data.user;
    var list = await getItem(kind.list + key);
    if (!Array.isArray(list)) return;
    var subjects = (data.assets_temp && data.assets_temp.subjects) || [];
    var extended = [];
    for (var i = 0; i < list.length; i++) {
      var r = list[i];
      var subject = r && subjects.find(function (s) { return s && s.name === r.subject; });
      if (!subject) return;
      extended.push(Object.assign({}, r, {
        class: user.class,
        category: r.topic,
        percentage: r.report ? r.report.percentage : undefined,
        subject_id: subject.id,
      }));
    }
    var school = null;
    if (kind.school) {
      var first = Array.isArray(user.school) ? user.school[0] : null;
      if (!first || first.school_id === undefined || first.school_id === null) return;
      school = first.school_id;
    }
    var body = {
      _key: key,
      secret: user.secret,
      school: school,
      teacher: kind.teacher,
      system: user.system,
      new_data: extended,
    };
    if (!_network_status()) return;
    var answer = await _form_post(kind.path, body);
    await _upload_answer(answer, kind.list + key, true);
  })().catch(function (e) { console.log('mock upload: ', e && e.message); });
}

// A score record as the server gives it back (every value as text) made a
// score record again, or null when it is not one: it needs a date, a
// subject, a topic and a report with a percentage.
function _score_from_server(r) {
  if (!r || typeof r !== 'object' || Array.isArray(r)) return null;
  var date = Number(r._date);
  var report = r.report;
  if (!isFinite(date) || date <= 0 || typeof r.subject !== 'string' || !r.subject ||
      typeof r.topic !== 'string' || !report || typeof report !== 'object' || Array.isArray(report) ||
      report.percentage === undefined || report.percentage === null) return null;
  var list = function (v) { return Array.isArray(v) ? v : []; };
  var record = {
    _numerical_order: Number(r._numerical_order) || 0,
    _date: date,
    subject: r.subject,
    topic: r.topic,
    report: Object.assign({}, report, {
      correct: list(report.correct),
      wrong: list(report.wrong),
      qns: list(report.qns),
      percentage: String(report.percentage),
      time: report.time === undefined ? '' : report.time,
      date: report.date ? new Date(isNaN(Number(report.date)) ? report.date : Number(report.date)) : new Date(date),
    }),
  };
  if (r.tutor_id !== undefined && r.tutor_id !== null && r.tutor_id !== '') record.tutor_id = r.tutor_id;
  return record;
}

function _score_identity(r) {
  return String(r._date) + '\u0000' + r.subject + '\u0000' + r.topic;
}

// The merge of a "self_update" answer into the stored list `listKey` (see
// the rule above). Resolves with the stored list.
function _merge_server_scores(listKey, db) {
  return _in_store_queue(async function () {
    var local = await getItem(listKey);
    local = Array.isArray(local) ? local : [];
    var merged = [];
    var known = {};
    (Array.isArray(db) ? db : []).forEach(function (r) {
      var record = _score_from_server(r);
      if (!record || known[_score_identity(record)]) return;
      known[_score_identity(record)] = true;
      merged.push(record);
    });
    local.forEach(function (r) {
      if (!r || typeof r !== 'object' || known[_score_identity(r)]) return;
      known[_score_identity(r)] = true;
      merged.push(r);
    });
    merged = merged.map(function (r, i) { return { r: r, i: i }; }).sort(function (a, b) {
      return (a.r._date - b.r._date) || (a.i - b.i);
    }).map(function (x, i) {
      var r = Object.assign({}, x.r, { _numerical_order: i + 1 });
      if (r.report && typeof r.report === 'object') r.report = Object.assign({}, r.report, { _numerical_order: i + 1 });
      return r;
    });
    await localforage.setItem(listKey, merged);
    return merged;
  });
}

// correct ÷ total × 100 with exactly two decimals, halves rounded up;
// "NaN" without questions.
function _percentage_text(correct, total) {
  var p = correct / total * 100;
  if (!isFinite(p)) return 'NaN';
  return (Math.round(p * 100 + 1e-7) / 100).toFixed(2);
}

// The grade of a percentage (not rounded).
function _grade(p) {
  if (p >= 90) return { letter: 'A', color: '#4caf50', heading: 'feedback_excellent', msg: 'feedback_excellent_msg', text: 'green' };
  if (p >= 70) return { letter: 'B', color: '#4caf50', heading: 'feedback_great', msg: 'feedback_great_msg', text: 'green' };
  if (p >= 50) return { letter: 'C', color: '#2196f3', heading: 'feedback_good', msg: 'feedback_good_msg', text: null };
  if (p >= 30) return { letter: 'D', color: '#f44336', heading: 'feedback_not_good_enough', msg: 'feedback_not_good_msg', text: 'red' };
  return { letter: 'F', color: '#f44336', heading: 'feedback_not_good', msg: 'feedback_not_good_msg', text: 'red' };
}

// Fills and opens the result popup, and plays the verdict sound.
function percentage_display(correct, total, $popup) {
  $popup = $popup && $popup.length ? $popup : $$('.page-current .popup-pexo-results, #app > .popup-pexo-results').eq(0);
  var p = correct / total * 100;
  var grade = _grade(p);
  var shown = _percentage_text(correct, total);
  var rounded = parseFloat(shown);

  _play_sound(rounded > 50 ? 'assets/good.mp3' : 'assets/bad.mp3').catch(function (e) {
    console.log('verdict sound: ' + e.message);
  });

  var gaugeEl = $popup.find('.pexo-gauge')[0];
  if (gaugeEl) {
    var old = app.gauge.get(gaugeEl);
    if (old) old.destroy();
    gaugeEl.innerHTML = '';
    app.gauge.create({
      el: gaugeEl, type: 'circle', size: 250, value: isNaN(rounded) ? 0 : rounded / 100,
      borderColor: grade.color, borderWidth: 20,
      valueText: grade.letter, valueFontSize: 41, valueTextColor: grade.color,
      labelText: shown + ' %',
    });
  }
  var colour = grade.text ? ' text-color-' + grade.text : '';
  $popup.find('.pexo-verdict').html('<h1 class="verdict-heading text-align-center' + colour + '">' + _lang_switcher(grade.heading) + '</h1>' +
    '<p class="verdict-msg text-align-center">' + _lang_switcher(grade.msg) + '</p>');
  $popup.find('.popup-title').html(_lang_switcher('congratulations'));
  if ($popup[0]) _popup_open($popup[0]);
}

// Builds the score record of a marked quiz and stores it: first the mock
// list of a mock exam, then the score list, and only once the score list
// holds it, the student's entry.
async function _store_score(quiz, qns, correctIds, wrong, time) {
  var key = quiz.key;
  var list = await getItem('uscore_status_' + key);
  var order = Array.isArray(list) ? list.length + 1 : 1;
  var now = Date.now();
  var record = {
    _numerical_order: order,
    _date: now,
    subject: quiz.subject,
    topic: quiz.topic,
    report: {
      correct: correctIds,
      wrong: wrong,
      class: quiz.user.class,
      percentage: _percentage_text(correctIds.length, qns.length),
      date: new Date(now),
      time: time,
      _numerical_order: order,
      qns: qns,
    },
  };
  var c = quiz.category;
  var mock = null;
  if (c === pexo.school_mock || c === pexo.teacher_mock || c === pexo.country_mock) {
    if (c === pexo.teacher_mock) record.tutor_id = quiz.tutor_id;
    mock = _u_mock_status(key, quiz.user, record, c);
  }
  await _uscore_status(key, quiz.user, record);
  if (typeof add_psuedo_score === 'function') {
    try {
      await add_psuedo_score(record);
    } catch (e) {
      console.log('student entry: ', e);
    }
  }
  await mock;
  return record;
}

// Appends `score` to the learner's score list, then starts the upload.
async function _uscore_status(_key, user, score) {
  var key = 'uscore_status_' + _key;
  // In the store queue, like the merge of the server's copy, so that neither
  // writes over the other.
  await _in_store_queue(async function () {
    var list = await getItem(key);
    await setItem(key, Array.isArray(list) ? list.concat([score]) : [score]);
  });
  sync_scores();
}

// Adds a first attempt at a mock exam to the mock list of its kind.
async function _u_mock_status(_key, user, score, category) {
  var keys = {};
  keys[pexo.school_mock] = 'u_school_mock_';
  keys[pexo.country_mock] = 'u_country_mock_';
  keys[pexo.teacher_mock] = 'u_teacher_mock_';
  if (!keys[category]) return;
  var key = keys[category] + _key;
  var added = await _in_store_queue(async function () {
    var list = await getItem(key);
    if (!Array.isArray(list)) {
      await setItem(key, [score]);
      return true;
    }
    if (list.some(function (r) { return r && r.subject === score.subject && r.topic === score.topic; })) return false;
    await setItem(key, list.concat([score]));
    return true;
  });
  if (added) sync_mock_scores(category);
}

// One element per subject of the score list, in order of first occurrence:
// {subj, mark (mean percentage), frequency}; false without a list.
async function _uscore_stats() {
  var data = await userData();
  if (!data) return false;
  var list = await getItem('uscore_status_' + data._key);
  if (!Array.isArray(list)) return false;
  var bySubject = Object.create(null);
  var out = [];
  list.forEach(function (r) {
    if (!r) return;
    var p = parseFloat(r.report && r.report.percentage);
    var s = bySubject[r.subject];
    if (!s) {
      s = bySubject[r.subject] = { subj: r.subject, sum: 0, frequency: 0 };
      out.push(s);
    }
    s.sum += p;
    s.frequency += 1;
  });
  return out.map(function (s) { return { subj: s.subj, mark: s.sum / s.frequency, frequency: s.frequency }; });
}

// "d/m/yyyy | h:m" in local time, without leading zeros.
function pexoDateFormat(date) {
  var d = new Date(parseInt(date, 10));
  return d.getDate() + '/' + (d.getMonth() + 1) + '/' + d.getFullYear() + ' | ' + d.getHours() + ':' + d.getMinutes();
}

// The review heading of a topic text: its first part in capitals, a line
// break, and its second part.
function format_module_topic(str) {
  var parts = String(str == null ? '' : str).split(':');
  return _eval_escape(parts[0].toUpperCase()) + '<br>' + _eval_escape(parts.length > 1 ? parts[1] : '');
}
