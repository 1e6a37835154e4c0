// Sign-up: the popup `popup-login` and its form. The choices of the form
// come from the installed class bundles (classes, education system) and
// from the account server (schools, when online). A profile the server
// returns becomes a new learner, current at once; its class content is the
// installed bundle of its class (given by `_reset`).

// Opens the sign-up popup: always with "new-user", otherwise only when the
// store holds no current learner (then false when it does).
async function signup_user(str = null) {
  if (str !== 'new-user') {
    var data = await userData();
    if (data && data !== 'null' && data.user) return false;
  }
  _user_signup_with_modal();
}

// The class bundles of the content database, in their stored order.
function _installed_bundles() {
  if (typeof students === 'undefined' || !students) return [];
  return Object.keys(students).map(function (k) { return students[k]; }).filter(function (b) { return b && b.user; });
}

// One option per installed class: value the profile's `class`, text the
// bundle's class name. The prompt option set by _translate_home_page stays
// first.
function _fill_signup_classes($form) {
  var $select = $form.find('.input-class');
  $select.find('option.signup-choice').remove();
  _installed_bundles().forEach(function (b) {
    var option = document.createElement('option');
    option.className = 'signup-choice';
    option.value = b.user.class;
    option.textContent = b.user.name;
    $select.append(option);
  });
}

// The education systems of the installed bundles: [{id, name}], each once.
function _bundle_systems() {
  var seen = {};
  var out = [];
  _installed_bundles().forEach(function (b) {
    var id = b.user.system;
    if (id === undefined || id === null || seen[id]) return;
    seen[id] = true;
    out.push({ id: String(id), name: b.user.system_public || String(id) });
  });
  return out;
}

// The read-only system field is filled by a picker of the bundles'
// systems; it shows (and sends) the system's public name, which the server
// accepts as well as its id.
var _system_picker = null;
function _arm_system_picker($form) {
  var systems = _bundle_systems();
  if (_system_picker || !systems.length) return;
  _system_picker = app.picker.create({
    inputEl: $form.find('.input-system')[0],
    rotateEffect: false,
    toolbarCloseText: 'OK',
    cols: [{
      textAlign: 'center',
      values: systems.map(function (s) { return s.id; }),
      displayValues: systems.map(function (s) { return s.name; }),
    }],
    formatValue: function (values, displayValues) { return displayValues.join(' '); },
    on: {
      // A choice left as it was still fills a field the form has emptied.
      close: function (picker) {
        var shown = (picker.displayValue || []).join(' ');
        if (picker.$inputEl && !picker.$inputEl.val() && shown) picker.$inputEl.val(shown);
      },
    },
  });
}

// Asks the server for its schools (when online; offline the list keeps its
// prompt) and adds one option per school: value `school_id`, text its name
// and town.
async function _fill_signup_schools($form) {
  var $select = $form.find('.input-school');
  if (_online_status() !== 'online') return;
  var systems = _bundle_systems();
  var answer = await _json_read('Misc/load_schools/', systems.length ? { system: systems[0].id } : {});
  if (!answer || answer.status !== 'success' || !Array.isArray(answer.data)) return;
  $select.find('option.signup-choice').remove();
  answer.data.forEach(function (s) {
    if (!s || s.school_id === undefined || s.school_id === null) return;
    var option = document.createElement('option');
    option.className = 'signup-choice';
    option.value = String(s.school_id);
    option.textContent = s.town ? s.school_name + ' (' + s.town + ')' : String(s.school_name);
    $select.append(option);
  });
}

// Opens the popup with its choices filled and arms "Sign Up" (once: one
// request per press however often the popup opens).
function _user_signup_with_modal() {
  var $popup = $$('.popup-login');
  var $form = $popup.find('#signup-form');
  _fill_signup_classes($form);
  _arm_system_picker($form);
  var schools = _fill_signup_schools($form);
  var $button = $popup.find('#add-user');
  $button.off('click', _on_signup_press);
  $button.on('click', _on_signup_press);
  _popup_open($popup[0]);
  return schools;
}

function _on_signup_press(e) {
  if (e) e.preventDefault();
  _signup_submit();
}

// True when the text has 11 to 15 characters.
function _unumber(num) {
  var n = String(num == null ? '' : num).length;
  return n >= 11 && n <= 15;
}

// The e-mail pattern, on the lower-cased text.
function validateEmail(email) {
  var re = /^(([^<>()\[\]\\.,;:\s@"]+(\.[^<>()\[\]\\.,;:\s@"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-z\-0-9]+\.)+[a-z]{2,}))$/;
  return re.test(String(email == null ? '' : email).toLowerCase());
}

// The seven fields of the form, trimmed.
function _signup_fields() {
  var $form = $$('#signup-form');
  var read = function (cls) {
    var el = $form.find(cls)[0];
    return el ? String(el.value == null ? '' : el.value).trim() : '';
  };
  return {
    gender: read('.input-gender'),
    name: read('.input-name'),
    email: read('.input-email'),
    system: read('.input-system'),
    number: read('.input-number'),
    school: read('.input-school'),
    class: read('.input-class'),
  };
}

// One press of "Sign Up": the checks in order, then one request.
async function _signup_submit() {
  var f = _signup_fields();
  var title = _lang_switcher('err_signup');
  if (!f.name || !f.email || !f.number || !f.gender || !f.class || !f.school || !f.system) {
    _alert(_lang_switcher('err_form_fields'), title);
    return;
  }
  if (!_unumber(f.number)) {
    _alert(_lang_switcher('err_number'), title);
    return;
  }
  if (!validateEmail(f.email)) {
    _alert(_lang_switcher('reg_email_incorrect'), title);
    return;
  }
  if (f.school === 'Choose Your School' || f.school === 'Choisissez votre école') {
    _alert(_lang_switcher('reg_school_incorrect'), title);
    return;
  }
  _show_loader(50000);
  if (!_network_status()) return;
  var answer = _form_post('Misc/add_user', f, _err);
  _close();
  answer = await answer;
  if (!answer || typeof answer !== 'object') return;
  if (answer.status !== 'success') {
    // The server names no value in its refusals: a taken number or e-mail is
    // shown as the learner typed it.
    var typed = { err_number_exists: f.number, err_email_exists: f.email }[answer.message];
    var shown = answer.data === undefined || answer.data === null ? typed : answer.data;
    var text = _lang_switcher(answer.message, shown === undefined ? null : _text_arg(shown));
    _alert(text === undefined ? '' : text, title);
    return;
  }
  _user_credentials_success(answer.data);
}

// Finishes a successful sign-up with the profile `res`.
async function _user_credentials_success(res) {
  res = res || {};
  show_dialog(_lang_switcher('welcome', _text_arg(res.name), _text_arg(res.class_public), _text_arg(res.system_public),
    _text_arg(res.zip), _text_arg(res.contact)));
  var users = await getItem('users');
  if (Array.isArray(users) && users.length) await _update_user(res);
  else await _update_user(res, 'new');
  onOnline();
  setTimeout(function () {
    var form = $$('#signup-form')[0];
    if (form) form.reset();
    _close();
    app.popup.close('.popup-login');
  }, 500);
  setTimeout(_close_busy_dialog, 15000);
}
