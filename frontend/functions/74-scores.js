// Score records: one per marked quiz, kept oldest first in
// uscore_status_<_key>; first attempts at mock exams also in
// u_<kind>_mock_<_key>. The writes of a marking (record_marking), the
// uploads that follow it, the merge of the server's copy; also the result
// popup with its grade, gauge and verdict sound, and the date and topic
// texts of the results.
//
// Two keys of the web view's local storage belong here: `pending_writes`,
// the writes of a marking that the store refused, and `pending_uploads`,
// the lists whose upload has not been answered.

// ---- The mock kinds ----
//
// Category text -> stored list (its key ends with the learner's _key),
// upload path, what is sent as `school` (the profile's first school) and
// as `teacher`.
var _mock_kinds = {
  'school-mock': { list: 'u_school_mock_', path: 'Misc/backup_school_mock', school: true, teacher: null },
  'country-mock': { list: 'u_country_mock_', path: 'Misc/backup_country_mock', school: false, teacher: null },
  'teacher-mock': { list: 'u_teacher_mock_', path: 'Misc/backup_teacher_mock', school: false, teacher: 1 },
};

// The mock kind of a category text, or null (a topic quiz, "category", the
// mock mode).
function _mock_kind(category) {
  return typeof category === 'string' && Object.prototype.hasOwnProperty.call(_mock_kinds, category) ? _mock_kinds[category] : null;
}

// The stored list of an upload kind ("scores", or a mock category) of
// learner `key`.
function _list_key(kind, key) {
  return kind === 'scores' ? 'uscore_status_' + key : _mock_kind(kind).list + key;
}

// ---- Score records ----

// The score record of a marked quiz; nothing is read or written. `marking`
// is {qns, correct, wrong, time}: the question ids in the order shown, the
// ids answered right, {qn_id, u_ans} of the others, the time text. `order`
// is the record's place in the score list (from 1), `now` the moment of
// marking in milliseconds.
function score_record(quiz, marking, order, now) {
  var record = {
    _numerical_order: order,
    _date: now,
    subject: quiz.subject,
    topic: quiz.topic,
    report: {
      correct: marking.correct,
      wrong: marking.wrong,
      class: quiz.user ? quiz.user.class : undefined,
      percentage: _percentage_text(marking.correct.length, marking.qns.length),
      date: new Date(now),
      time: marking.time,
      _numerical_order: order,
      qns: marking.qns,
    },
  };
  if (quiz.category === pexo.teacher_mock) record.tutor_id = quiz.tutor_id;
  return record;
}

function _score_identity(r) {
  return String(r._date) + '\u0000' + r.subject + '\u0000' + r.topic;
}

// ---- Writes of a marking ----
//
// Each write is one store_update, so that it never overwrites another
// read-modify-write of the same key. A write is described as a record, so
// that one that fails can wait in the pending list:
//   {kind: 'scores', key, record, upload}  the record appended to the score list
//                                          of learner `key`, numbered there
//   {kind: 'mock', key, category, record, upload}
//                                          a first attempt at a mock exam
//   {kind: 'count', key}                   one more marked quiz
//   {kind: 'student', entry}               the chosen student's entry (80-students.js)
// `upload`: the learner has an account, so the list is to be uploaded.
// Resolves with true when the list changed (false: the mock exam was
// attempted before, or the record is already there); rejects when the
// store fails.
function _apply_write(w) {
  if (w.kind === 'scores') {
    var added = false;
    return store_update('uscore_status_' + w.key, function (list) {
      list = Array.isArray(list) ? list : [];
      var id = _score_identity(w.record);
      if (list.some(function (r) { return r && _score_identity(r) === id; })) return undefined;
      var order = list.length + 1;
      w.record._numerical_order = order;
      if (w.record.report) w.record.report._numerical_order = order;
      added = true;
      return list.concat([w.record]);
    }).then(function () { return added; });
  }
  if (w.kind === 'mock' && _mock_kind(w.category)) {
    var first = false;
    return store_update(_mock_kind(w.category).list + w.key, function (list) {
      if (Array.isArray(list) && list.some(function (r) { return r && r.subject === w.record.subject && r.topic === w.record.topic; })) return undefined;
      first = true;
      return Array.isArray(list) ? list.concat([w.record]) : [w.record];
    }).then(function () { return first; });
  }
  if (w.kind === 'count') {
    return store_update('uquiz_count_' + w.key, function (count) {
      var n = parseInt(count, 10);
      return isNaN(n) ? 1 : n + 1;
    }).then(function () { return true; });
  }
  if (w.kind === 'student') {
    var logged = false;
    return store_update('psuedo', function (log) {
      var s = w.entry.score;
      if (Array.isArray(log) && log.some(function (e) {
        return e && e.name === w.entry.name && e.score && e.score.date === s.date && e.score.subject === s.subject && e.score.topic === s.topic;
      })) return undefined;
      logged = true;
      return Array.isArray(log) ? log.concat([w.entry]) : [w.entry];
    }).then(function () { return logged; });
  }
  return Promise.resolve(false);
}

// ---- Writes that failed ----
//
// A write that fails (the storage quota reached, a full disk) waits in a
// small pending list, kept also in the web view's local storage under
// `pending_writes` so that a restart finds it. The list is written again
// before the next marking and at start-up, oldest first; what succeeds
// leaves it. When even the local storage refuses, the list lives until the
// window closes.
var _pending_writes = null;
var _pending_flush = null;

function _pending_list() {
  if (_pending_writes === null) {
    _pending_writes = [];
    try {
      var saved = JSON.parse(localStorage.getItem('pending_writes'));
      if (Array.isArray(saved)) _pending_writes = saved.map(_revive_write);
    } catch (e) {
      console.log('pending writes: cannot read the saved list', e && e.message);
    }
  }
  return _pending_writes;
}

// Dates come back from the local storage as text.
function _revive_write(w) {
  var report = w && w.record && w.record.report;
  if (report && typeof report.date === 'string') report.date = new Date(report.date);
  var inner = w && w.entry && w.entry.score && w.entry.score.score && w.entry.score.score.report;
  if (inner && typeof inner.date === 'string') inner.date = new Date(inner.date);
  return w;
}

function _save_pending() {
  try {
    if (_pending_writes.length) localStorage.setItem('pending_writes', JSON.stringify(_pending_writes));
    else localStorage.removeItem('pending_writes');
  } catch (e) {
    console.log('pending writes: cannot keep the list in local storage', e && e.message);
  }
}

function _keep_pending(w) {
  _pending_list().push(w);
  _save_pending();
}

// Writes the pending list. Resolves with the lists to upload that changed.
function _flush_pending_writes() {
  if (_pending_flush) return _pending_flush;
  if (!_pending_list().length) return Promise.resolve([]);
  _pending_flush = (async function () {
    var left = [];
    var uploads = [];
    var waiting = _pending_writes;
    _pending_writes = [];
    for (var i = 0; i < waiting.length; i++) {
      var w = waiting[i];
      try {
        var changed = await _apply_write(w);
        if (changed && w.upload) uploads.push({ kind: w.kind === 'mock' ? w.category : 'scores', key: w.key });
      } catch (e) {
        left.push(w);
      }
    }
    // Writes kept while this ran come after the older ones.
    _pending_writes = left.concat(_pending_writes);
    _save_pending();
    return uploads;
  })().finally(function () { _pending_flush = null; });
  return _pending_flush;
}

// Writes pending from an earlier failure, then starts the uploads that
// wait (at start-up).
async function _retry_pending() {
  var uploads = await _flush_pending_writes();
  uploads.forEach(function (u) { _mark_upload(_list_key(u.kind, u.key), u.kind); });
  await _flush_uploads();
}

// ---- Marking ----

// Stores a marked quiz: first what is pending from an earlier failure, then
// the score record appended to the score list (its number is the list's
// length there), the mock list of its kind on a first attempt at a mock
// exam, the quiz count, and the chosen student's entry. Each list is read
// and written once. When a write fails, the learner is told and the write
// waits in the pending list. The uploads start afterwards, without being
// awaited. `marking`: see score_record.
//
// Resolves with what changed: {record, scores, mock, count, student (the
// entry or null), unsaved (the kinds of write that failed)}.
async function record_marking(quiz, marking) {
  var key = quiz.key;
  var user = quiz.user || {};
  var upload = _has_account({ _key: key, user: user });
  var now = Date.now();
  var changed = { record: null, scores: false, mock: false, count: false, student: null, unsaved: [] };
  var uploads = await _flush_pending_writes();

  var attempt = async function (w, field) {
    try {
      changed[field] = await _apply_write(w);
    } catch (e) {
      console.log('store: cannot write the ' + w.kind + ' of a marking', e && (e.name || e.message));
      changed.unsaved.push(w.kind);
      _keep_pending(w);
    }
  };

  // The record is numbered inside the list's update.
  var record = score_record(quiz, marking, 0, now);
  changed.record = record;
  await attempt({ kind: 'scores', key: key, record: record, upload: upload }, 'scores');
  var kind = _mock_kind(quiz.category);
  if (kind) await attempt({ kind: 'mock', key: key, category: quiz.category, record: record, upload: upload }, 'mock');
  await attempt({ kind: 'count', key: key }, 'count');
  var entry = await _student_entry(record, user);
  if (entry) {
    await attempt({ kind: 'student', entry: entry }, 'student');
    if (changed.student) changed.student = entry;
  }
  if (changed.unsaved.length) _tell_unsaved(quiz);

  if (upload) {
    var fresh = [];
    if (changed.scores) fresh.push('scores');
    if (changed.mock) fresh.push(quiz.category);
    uploads.concat(fresh.map(function (k) { return { kind: k, key: key }; })).forEach(function (u) {
      _mark_upload(_list_key(u.kind, u.key), u.kind);
    });
    _flush_uploads(key, fresh).catch(function (e) { console.log('uploads: ', e && e.message); });
  }
  return changed;
}

// Tells the learner that the quiz just marked is not stored yet, in the
// result popup and in an alert over it.
function _tell_unsaved(quiz) {
  var $popup = quiz && quiz.$results;
  if ($popup && $popup.length && !$popup.find('.pexo-unsaved').length) {
    $popup.find('.pexo-verdict').append('<p class="pexo-unsaved text-align-center text-color-red"></p>');
    $popup.find('.pexo-unsaved').text(_lang_switcher('save_failed'));
  }
  _alert(_lang_switcher('save_failed_msg'), _lang_switcher('save_failed'));
}

// Appends `score` to the learner's score list, then starts the upload.
// (Marking goes through record_marking.)
async function _uscore_status(_key, user, score) {
  var upload = _has_account({ _key: _key, user: user });
  try {
    await _apply_write({ kind: 'scores', key: _key, record: score, upload: upload });
  } catch (e) {
    console.log('store: cannot write the score list', e && e.name);
    return;
  }
  if (upload) _mark_upload(_list_key('scores', _key), 'scores');
  sync_scores();
}

// Adds a first attempt at a mock exam to the mock list of its kind, and
// then starts the upload of that list. (Marking goes through record_marking.)
async function _u_mock_status(_key, user, score, category) {
  if (!_mock_kind(category)) return;
  var added = await _apply_write({ kind: 'mock', key: _key, category: category, record: score }).catch(function (e) {
    console.log('store: cannot write the mock list', e && e.name);
    return false;
  });
  if (!added) return;
  if (_has_account({ _key: _key, user: user })) _mark_upload(_list_key(category, _key), category);
  sync_mock_scores(category);
}

// ---- Uploads to the account server ----
//
// After a marking the whole score list goes to the server, and after a
// first attempt at a mock exam the whole mock list of its kind. Only
// learners with an account upload (see _has_account); each upload carries
// the learner's secret.
//
// A list to upload is flagged in the web view's local storage
// (`pending_uploads`: list key -> kind) until the server answers it, so
// that an upload lost to a broken connection, a timeout or a closed window
// is sent again: after the next marking, at start-up and when the network
// is back (onOnline). Each upload sends the whole list as stored when it
// starts.
//
// A "self_update" answer carries the server's copy (`db`) of the list that
// was sent, when the server holds records the app did not send. The rule: the learner
// record (profile and class content) is left as it is; the stored list
// becomes the server's records that are valid score records, followed by
// the local records the server's copy lacks (a record is known by its
// `_date`, `subject` and `topic`), in date order and numbered again from 1.
// The result is always a list.

var _upload_flags_memory = null;

function _upload_flags() {
  if (_upload_flags_memory === null) {
    _upload_flags_memory = {};
    try {
      var saved = JSON.parse(localStorage.getItem('pending_uploads'));
      if (saved && typeof saved === 'object' && !Array.isArray(saved)) _upload_flags_memory = saved;
    } catch (e) {
      console.log('pending uploads: cannot read the flags', e && e.message);
    }
  }
  return _upload_flags_memory;
}

function _save_upload_flags() {
  try {
    if (Object.keys(_upload_flags_memory).length) localStorage.setItem('pending_uploads', JSON.stringify(_upload_flags_memory));
    else localStorage.removeItem('pending_uploads');
  } catch (e) {
    console.log('pending uploads: cannot keep the flags', e && e.message);
  }
}

// How many times each list was flagged since the page loaded: an upload
// clears the flag only when nobody flagged the list again after it read the
// list (a later marking's record is not in what it sent).
var _upload_marks = {};

function _mark_upload(listKey, kind) {
  _upload_marks[listKey] = (_upload_marks[listKey] || 0) + 1;
  _upload_flags()[listKey] = kind;
  _save_upload_flags();
}

function _clear_upload(listKey, mark) {
  if ((_upload_marks[listKey] || 0) !== mark) return;
  if (!Object.prototype.hasOwnProperty.call(_upload_flags(), listKey)) return;
  delete _upload_flags_memory[listKey];
  _save_upload_flags();
}

// Starts the uploads flagged for learner `key` (the current learner when
// not given), without waiting for their answers. The kinds in `fresh` (a
// marking's own lists) are always sent; another flagged list is sent again
// unless an upload of its kind is under way (that one flags it again if it
// gets no answer).
async function _flush_uploads(key, fresh) {
  fresh = fresh || [];
  var flags = _upload_flags();
  var listKeys = Object.keys(flags);
  if (!listKeys.length) return;
  if (key === undefined) {
    var data = await userData();
    if (!data) return;
    key = data._key;
  }
  listKeys.forEach(function (listKey) {
    var kind = flags[listKey];
    if (!(kind === 'scores' || _mock_kind(kind)) || listKey !== _list_key(kind, key)) return;
    if (fresh.indexOf(kind) !== -1 || !_uploads_running[kind]) _upload(kind);
  });
}

// One upload of the current learner's list of `kind`; its flag is cleared
// when the server answers and set again when no answer comes. Uploads are
// not queued behind one another: one that hangs holds up nothing.
var _uploads_running = {};
function _upload(kind) {
  _uploads_running[kind] = (_uploads_running[kind] || 0) + 1;
  return _send_list(kind).then(function (outcome) {
    if (!outcome.listKey) return;
    if (outcome.done) _clear_upload(outcome.listKey, outcome.mark);
    else _mark_upload(outcome.listKey, kind);
  }).catch(function (e) {
    console.log((kind === 'scores' ? 'score' : 'mock') + ' upload: ', e && e.message);
  }).finally(function () {
    _uploads_running[kind] -= 1;
  });
}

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

// The body of an upload of the current learner's list of `kind`, read from
// the store (each key once): {listKey, path, body, mock}; `body` null when
// there is nothing to send; null without a learner with an account.
async function _upload_body(kind) {
  var data = await userData();
  if (!data || !data.user || !_has_account(data)) return null;
  var key = data._key;
  var user = data.user;
  var listKey = _list_key(kind, key);
  var mark = _upload_marks[listKey] || 0;
  var list = await getItem(listKey);
  var out = { listKey: listKey, mark: mark, path: 'Misc/backup_udata', body: null, mock: kind !== 'scores' };
  if (kind === 'scores') {
    var stats = _score_stats(list);
    if (!stats || !stats.length || !Array.isArray(list)) return out;
    var career = await getItem('career_pledge_' + key);
    var count = await getItem('uquiz_count_' + key);
    out.body = {
      _key: key,
      secret: user.secret,
      user: _profile_for_upload(user),
      stats: stats,
      career: career == null ? '' : career,
      quiz: list,
      quiz_count: count == null ? null : count,
    };
    return out;
  }
  var mockKind = _mock_kind(kind);
  out.path = mockKind.path;
  if (!Array.isArray(list)) return out;
  var subjects = (data.assets_temp && data.assets_temp.subjects) || [];
  var extended = [];
  for (var i = 0; i < list.length; i++) {
    var r = list[i];
    var subject = r && subjects.find(function (s) { return s && s.name === r.subject; });
    if (!subject) return out;
    extended.push(Object.assign({}, r, {
      class: user.class,
      category: r.topic,
      percentage: r.report ? r.report.percentage : undefined,
      subject_id: subject.id,
    }));
  }
  var school = null;
  if (mockKind.school) {
    var first = Array.isArray(user.school) ? user.school[0] : null;
    if (!first || first.school_id === undefined || first.school_id === null) return out;
    school = first.school_id;
  }
  out.body = {
    _key: key,
    secret: user.secret,
    school: school,
    teacher: mockKind.teacher,
    system: user.system,
    new_data: extended,
  };
  return out;
}

// Sends the current learner's list of `kind` and shows the toasts of the
// answer; no other part of the page changes. Resolves with {listKey, done}:
// done is false when the list still waits (offline, or no answer came).
async function _send_list(kind) {
  var upload = await _upload_body(kind);
  if (!upload) return { listKey: null, done: true };
  var outcome = function (done) { return { listKey: upload.listKey, mark: upload.mark, done: done }; };
  if (!upload.body) return outcome(true);
  if (!_is_online()) return outcome(false);
  _toast(_lang_switcher('online'), 3000);
  var answer = await _form_post(upload.path, upload.body);
  if (!answer || typeof answer !== 'object') return outcome(false);
  await _upload_answer(answer, upload.listKey, upload.mock);
  return outcome(true);
}

function sync_scores() {
  return _upload('scores');
}

function sync_mock_scores(category = 'school-mock') {
  if (!_mock_kind(category)) return Promise.resolve();
  return _upload(category);
}

// ---- The server's copy of a list ----

// Question ids, tutor ids: letters, digits, "_", "-" and ".".
var _SERVER_ID = /^[A-Za-z0-9_.-]{1,64}$/;
var _SERVER_CONTROL = /[\u0000-\u001f\u007f]/;

function _server_id(v) {
  return (typeof v === 'string' && _SERVER_ID.test(v)) || (typeof v === 'number' && Number.isSafeInteger(v) && v >= 0);
}

// A whole number from the server (a number, or its digits as text).
function _server_whole(v, maxDigits) {
  if (typeof v === 'number') return Number.isSafeInteger(v) && v >= 0 && String(v).length <= maxDigits ? v : null;
  if (typeof v === 'string' && new RegExp('^[0-9]{1,' + maxDigits + '}$').test(v)) return Number(v);
  return null;
}

function _server_list(v) {
  if (v === '' || v === undefined || v === null) return [];
  return Array.isArray(v) && v.length <= 1000 ? v : null;
}

// Why the server's record `r` is not a score record, or null when it is
// one: a date in milliseconds, a subject and a topic (text without control
// characters, at most 100 and 300 characters), a report whose lists hold
// question ids, a percentage ("NaN" or up to two decimals), a time text, a
// date, and optional order, class and tutor.
function _server_score_fault(r) {
  if (!r || typeof r !== 'object' || Array.isArray(r)) return 'not a record';
  var date = _server_whole(r._date, 15);
  if (!date || date > 8.64e15) return '_date';
  if (r._numerical_order !== undefined && r._numerical_order !== null && r._numerical_order !== '' && _server_whole(r._numerical_order, 9) === null) return '_numerical_order';
  if (typeof r.subject !== 'string' || !r.subject || r.subject.length > 100 || _SERVER_CONTROL.test(r.subject)) return 'subject';
  if (typeof r.topic !== 'string' || r.topic.length > 300 || _SERVER_CONTROL.test(r.topic)) return 'topic';
  if (r.tutor_id !== undefined && r.tutor_id !== null && r.tutor_id !== '' && !_server_id(r.tutor_id)) return 'tutor_id';
  var report = r.report;
  if (!report || typeof report !== 'object' || Array.isArray(report)) return 'report';
  if (!/^(NaN|[0-9]{1,3}(\.[0-9]{1,2})?)$/.test(String(typeof report.percentage === 'number' || typeof report.percentage === 'string' ? report.percentage : ''))) return 'percentage';
  var correct = _server_list(report.correct);
  var qns = _server_list(report.qns);
  var wrong = _server_list(report.wrong);
  if (!correct || !correct.every(_server_id)) return 'correct';
  if (!qns || !qns.every(_server_id)) return 'qns';
  if (!wrong || !wrong.every(function (w) {
    return w && typeof w === 'object' && !Array.isArray(w) && _server_id(w.qn_id) &&
      (w.u_ans === undefined || (typeof w.u_ans === 'string' && /^[a-z]$/.test(w.u_ans)));
  })) return 'wrong';
  if (report.time !== undefined && !(typeof report.time === 'string' && /^[0-9 :]{0,40}$|^NaN$/.test(report.time))) return 'time';
  if (report.class !== undefined && report.class !== null &&
      !((typeof report.class === 'string' && /^[A-Za-z0-9 _.-]{0,20}$/.test(report.class)) || _server_whole(report.class, 9) !== null)) return 'class';
  if (report.date !== undefined && report.date !== null && report.date !== '' && !_server_date(report.date)) return 'report date';
  return null;
}

// The report's date: milliseconds (number or digits) or an ISO date text.
function _server_date(v) {
  var ms = _server_whole(v, 15);
  if (ms !== null) return new Date(ms);
  if (typeof v !== 'string' || v.length > 40 || !/^[0-9TZ:.+ -]+$/.test(v)) return null;
  var d = new Date(v);
  return isNaN(d.getTime()) ? null : d;
}

// A score record as the server gives it back (every value as text) made a
// score record again, with only the fields of a score record; null when
// it is not one (the reason is logged).
function _score_from_server(r, index) {
  var fault = _server_score_fault(r);
  if (fault) {
    console.log('score merge: record ' + index + ' of the server dropped (' + fault + ')');
    return null;
  }
  var date = _server_whole(r._date, 15);
  var report = r.report;
  var record = {
    _numerical_order: _server_whole(r._numerical_order, 9) || 0,
    _date: date,
    subject: r.subject,
    topic: r.topic,
    report: {
      correct: _server_list(report.correct),
      wrong: _server_list(report.wrong).map(function (w) {
        return w.u_ans === undefined ? { qn_id: w.qn_id } : { qn_id: w.qn_id, u_ans: w.u_ans };
      }),
      percentage: String(report.percentage),
      date: report.date !== undefined && report.date !== null && report.date !== '' ? _server_date(report.date) : new Date(date),
      time: report.time === undefined ? '' : report.time,
      _numerical_order: _server_whole(report._numerical_order, 9) || 0,
      qns: _server_list(report.qns),
    },
  };
  if (report.class !== undefined && report.class !== null) record.report.class = String(report.class);
  if (r.tutor_id !== undefined && r.tutor_id !== null && r.tutor_id !== '') record.tutor_id = r.tutor_id;
  return record;
}

// The merge of a "self_update" answer into the stored list `listKey` (see
// the rule above). Resolves with the stored list, or null when the store
// fails (the local list is then as it was).
function _merge_server_scores(listKey, db) {
  return store_update(listKey, function (local) {
    local = Array.isArray(local) ? local : [];
    var merged = [];
    var known = {};
    (Array.isArray(db) ? db : []).forEach(function (r, i) {
      var record = _score_from_server(r, i);
      if (!record || known[_score_identity(record)]) return;
      known[_score_identity(record)] = true;
      merged.push(record);
    });
    local.forEach(function (r) {
      if (!r || typeof r !== 'object' || known[_score_identity(r)]) return;
      known[_score_identity(r)] = true;
      merged.push(r);
    });
    return merged.map(function (r, i) { return { r: r, i: i }; }).sort(function (a, b) {
      return (a.r._date - b.r._date) || (a.i - b.i);
    }).map(function (x, i) {
      var r = Object.assign({}, x.r, { _numerical_order: i + 1 });
      if (r.report && typeof r.report === 'object') r.report = Object.assign({}, r.report, { _numerical_order: i + 1 });
      return r;
    });
  }).catch(function (e) {
    console.log('score merge: cannot store ' + listKey, e && e.name);
    return null;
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

// One element per subject of a score list, in order of first occurrence:
// {subj, mark (mean percentage), frequency}; false when `list` is not a list.
function _score_stats(list) {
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

// The subject summary of the current learner's score list; false without a
// learner or a list.
async function _uscore_stats() {
  var data = await userData();
  if (!data) return false;
  return _score_stats(await getItem('uscore_status_' + data._key));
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
