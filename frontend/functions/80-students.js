// Students sharing one installation: the student chooser (the popup
// popup-psuedo-users, opened from the home page's contacts button), the
// students it lists and the log of their marked quizzes.
//
// Store keys, shared by every learner of the installation:
//   psuedo_users  [{id, name, class}], in order of creation (never removed)
//   psuedo_user   the chosen student (a copy of one of them), or nothing
//   psuedo        [{name, score: {percentage, subject, topic, date, class, id, score}}], oldest first

// The chooser's list: "Choose Student", the students of the current class
// in stored order, "Add Student". The last student named `user_` is
// preselected (the one just added).
async function _load_users(user_ = null) {
  var data = await userData();
  var cls = data && data.user ? data.user.class : undefined;
  var users = await getItem('psuedo_users');
  var select = document.querySelector('.popup-psuedo-users .psuedo-users-select');
  if (!select) return;

  var option = function (value, text) {
    var o = document.createElement('option');
    o.value = value;
    o.textContent = text;
    return o;
  };
  var options = [option('', 'Choose Student')];
  var chosen = 0;
  (Array.isArray(users) ? users : []).forEach(function (u) {
    if (!u || String(u.class) !== String(cls)) return;
    options.push(option(String(u.id), u.name == null ? '' : String(u.name)));
    if (user_ != null && u.name === user_) chosen = options.length - 1;
  });
  options.push(option('add-student', 'Add Student'));

  select.innerHTML = '';
  options.forEach(function (o) { select.appendChild(o); });
  select.selectedIndex = chosen;
}

// Asks for a new student's name and adds the student, under the current
// learner's class, to the list stored under `user` (psuedo_users).
function _prompt_users(text, title, user) {
  app.dialog.prompt(text, title, async function (name) {
    var t = name == null ? '' : String(name);
    var data = await userData();
    await store_update(user, function (list) {
      var entry = {
        id: Array.isArray(list) ? list.length + 1 : 1,
        name: t,
        class: data && data.user ? data.user.class : undefined,
      };
      return Array.isArray(list) ? list.concat([entry]) : [entry];
    }).catch(function (e) {
      console.log('students: cannot add a student', e && e.name);
    });
    _preloader('Adding ' + _home_escape(t), 1000);
    setTimeout(function () { _load_users(t); }, 1000);
  }, function () {
    _preloader('Leaving...', 1000);
  });
}

// The add button: makes the selected student the chosen one and starts the
// front end again so that every page greets them.
async function _confirm_psuedo_user() {
  var select = document.querySelector('.popup-psuedo-users .psuedo-users-select');
  var value = select ? select.value : '';
  if (!value) {
    _preloader('You must choose a user, create one and start');
    return;
  }
  if (value === 'add-student') return;

  var users = await getItem('psuedo_users');
  // The list's text value against the numeric id.
  var found = (Array.isArray(users) ? users : []).find(function (u) { return u && u.id == value; });
  if (!found) return;
  await setItem('psuedo_user', found);

  var name = found.name == null ? '' : String(found.name);
  _preloader('Welcome back ' + _home_escape(name));
  $$('.intro-stats .username').text(name || 'Anonymous');
  setTimeout(function () {
    try {
      app.fab.close('.pexo-contact-fab');
      app.popup.close();
    } catch (e) {
      console.log('students: cannot close the chooser', e);
    }
    window.location.reload();
  }, 500);
}

// The chooser is filled each time it opens.
$$(document).on('popup:open', '.popup-psuedo-users', function () {
  _load_users();
});
$$(document).on('change', '.popup-psuedo-users .psuedo-users-select', function () {
  if (this.value === 'add-student') _prompt_users('Add Student', 'Pexo Zizurez', 'psuedo_users');
});
$$(document).on('click', '.popup-psuedo-users .add-psuedo-user-btn', function (e) {
  e.preventDefault();
  _confirm_psuedo_user();
});

// The chosen student's entry of score record `record`, made under learner
// profile `user`, or null when no student was ever chosen or there is no
// student list. Reads psuedo_user and psuedo_users; writes nothing.
async function _student_entry(record, user) {
  var chosen = await getItem('psuedo_user');
  var users = await getItem('psuedo_users');
  if (!chosen || !Array.isArray(users) || !record) return null;
  var match = users.find(function (u) { return u && String(u.id) === String(chosen.id); });
  var report = record.report || {};
  return {
    name: match ? match.name : 'Anonymous',
    score: {
      percentage: report.percentage,
      subject: record.subject,
      topic: record.topic,
      date: record._date,
      class: user ? user.class : undefined,
      id: record._numerical_order,
      score: record,
    },
  };
}

// Logs a marked quiz under the chosen student.
//
//   add_psuedo_score(userScore) -> Promise<entry | null>
//
// `userScore` is the score record just built by marking ({_numerical_order,
// _date, subject, topic, report, ...}). Call it only once that record has
// been appended to uscore_status_<_key>: the entry is built from the last
// record of that list, so it describes the quiz just marked (`userScore`
// stands in only when the list is missing). Nothing is logged when no
// student was ever chosen or there is no student list. Resolves, once the
// psuedo list is written, to the entry stored (or null). Marking itself
// hands its record to _student_entry (record_marking, 74-scores.js).
async function add_psuedo_score(userScore) {
  try {
    var data = await userData();
    if (!data) return null;
    var scores = await getItem('uscore_status_' + data._key);
    var record = Array.isArray(scores) && scores.length ? scores[scores.length - 1] : userScore;
    var entry = await _student_entry(record, data.user);
    if (!entry) return null;
    await store_update('psuedo', function (log) {
      return Array.isArray(log) ? log.concat([entry]) : [entry];
    });
    return entry;
  } catch (e) {
    console.log('students: cannot log the score', e);
    return null;
  }
}
