// Connectivity, and the status check and local backup run at start-up.

function _online_status() {
  return navigator.onLine ? 'online' : 'offline';
}

function _network_status(show_alert) {
  if (_online_status() === 'offline') {
    _show_loader();
    if (show_alert) {
      _close();
      _alert(_lang_switcher('offline'), _lang_switcher('err_internet'));
    }
    return false;
  }
  _toast(_lang_switcher('online'), 3000);
  return true;
}

function _offline() {
  if (_online_status() === 'offline') {
    _alert_quit(_lang_switcher('offline'), _lang_switcher('err_internet'));
  }
}

function onOnline() {
  check_status();
}

async function check_status(load) {
  _show_loader(100000);
  if (load) {
    _show_loader(10000);
    _reset();
    return;
  }
  var data = await userData();
  if (!data || data === 'null' || !data.user) {
    signup_user();
  }
}

// Refreshes the current learner's copy in the learner list.
function backup_user_data() {
  return _in_store_queue(async function () {
    var data = await getItem('userData');
    var users = await getItem('users');
    if (!data || !Array.isArray(users)) return;
    await setItem('users', _replace_in_list(users, await _learner_copy(data)));
  });
}

// Sign-up arrives with the account work; until then it only says so.
function signup_user(kind) {
  console.log('sign-up is not available in this build (' + (kind || 'status check') + ')');
}
