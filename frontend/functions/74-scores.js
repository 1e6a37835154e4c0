// Score records: one per marked quiz, kept oldest first in
// uscore_status_<_key>; first attempts at mock exams also in
// u_<kind>_mock_<_key>. Also the result popup with its grade, gauge and
// verdict sound, and the date and topic texts of the results.

// Score uploads come with the account work; until then they do nothing.
function sync_scores() {}
function sync_mock_scores(category) {}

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
  var list = await getItem(key);
  await setItem(key, Array.isArray(list) ? list.concat([score]) : [score]);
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
  var list = await getItem(key);
  if (!Array.isArray(list)) {
    await setItem(key, [score]);
  } else {
    if (list.some(function (r) { return r && r.subject === score.subject && r.topic === score.topic; })) return;
    await setItem(key, list.concat([score]));
  }
  sync_mock_scores(category);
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
  return parts[0].toUpperCase() + '<br>' + (parts.length > 1 ? parts[1] : '');
}
