// Connectivity, the two forms of request to the account server, the
// form-post encoder, and the status check and local backup run at start-up.
//
// Requests carry no credentials and no time limit. Those that name a
// learner also carry the learner's `secret` (kept in the profile, given by
// the server at sign-up) in a form body, never in an address; it is never
// logged, shown or put in the page. Reads (GET) carry no secret.

function _online_status() {
  return navigator.onLine ? 'online' : 'offline';
}

// The online test alone: true when the web view reports a network. It
// shows nothing; callers that want the page loader, the alert or the
// "You are online!" toast use _network_status.
function _is_online() {
  return _online_status() === 'online';
}

function _network_status(show_alert) {
  if (!_is_online()) {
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

// The network is back (pull to refresh, a sign-up): the status check, and
// the uploads that still wait for an answer.
function onOnline() {
  check_status();
  _flush_uploads().catch(function (e) { console.log('pending uploads: ', e && e.message); });
}

// ---- Request forms ----

function _is_date(value) {
  return Object.prototype.toString.call(value) === '[object Date]';
}

// One value of a form body: text as it is, a date as its ISO text.
function _form_value(value) {
  if (_is_date(value)) return isNaN(value.getTime()) ? '' : value.toISOString();
  return String(value);
}

function _form_pair(name, value) {
  return encodeURIComponent(name).replace(/%20/g, '+') + '=' + encodeURIComponent(value).replace(/%20/g, '+');
}

// Appends the pairs of `value` under `name` to `out`. A nested record gives
// name[field]; a list of plain values name[]; a list of records (or lists)
// name[i][...], i from 0; null, an empty text, an empty list and an empty
// record give "name="; undefined gives nothing.
function _form_fields(name, value, out) {
  if (value === undefined || typeof value === 'function') return;
  if (value === null || value === '') {
    out.push(_form_pair(name, ''));
  } else if (Array.isArray(value)) {
    if (!value.length) out.push(_form_pair(name, ''));
    value.forEach(function (item, i) {
      if (item !== null && typeof item === 'object' && !_is_date(item)) _form_fields(name + '[' + i + ']', item, out);
      else _form_fields(name + '[]', item, out);
    });
  } else if (typeof value === 'object' && !_is_date(value)) {
    var keys = Object.keys(value);
    if (!keys.length) out.push(_form_pair(name, ''));
    keys.forEach(function (k) { _form_fields(name + '[' + k + ']', value[k], out); });
  } else {
    out.push(_form_pair(name, _form_value(value)));
  }
}

// The "application/x-www-form-urlencoded" body of a record.
function _form_encode(record) {
  var out = [];
  Object.keys(record || {}).forEach(function (k) { _form_fields(k, record[k], out); });
  return out.join('&');
}

// A form post below base_url. Resolves with the answer parsed as JSON, or
// with nothing when the answer is not JSON. A request that fails on the
// network resolves with nothing too, after `failed(status)` when given.
function _form_post(path, record, failed) {
  return new Promise(function (resolve) {
    app.request({
      url: base_url + path,
      method: 'POST',
      data: _form_encode(record),
      processData: false,
      contentType: 'application/x-www-form-urlencoded',
      dataType: 'text',
      success: function (text) {
        try {
          resolve(JSON.parse(text));
        } catch (e) {
          console.log('answer is not JSON: ' + path);
          resolve(null);
        }
      },
      error: function (xhr, status) {
        console.log('request failed: ' + path, status);
        if (typeof failed === 'function') failed(xhr);
        resolve(null);
      },
    });
  });
}

// A JSON read: `params` travel in the query string. The parsed answer, or
// null when the request or its answer fails.
function _json_read(path, params) {
  return new Promise(function (resolve) {
    app.request.json(base_url + path, params, function (answer) {
      resolve(answer);
    }, function (xhr, status) {
      console.log('request failed: ' + path, status);
      resolve(null);
    });
  });
}


// ---- Learners that the server knows ----

// The class learners that come with the app ("1" to "12", the same on every
// installation) and any learner without a secret have no account: nothing
// of theirs is uploaded.
function _has_account(record) {
  var user = record && record.user;
  if (!user || !user.secret || record._key === undefined || record._key === null) return false;
  var key = String(record._key);
  return !/^([1-9]|1[0-2])$/.test(key);
}

// The profile as it is uploaded: everything but the secret, which travels
// as its own field.
function _profile_for_upload(user) {
  var copy = {};
  Object.keys(user || {}).forEach(function (k) {
    if (k !== 'secret') copy[k] = user[k];
  });
  return copy;
}

// ---- Status check and backup ----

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
