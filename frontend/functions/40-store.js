// The local store (localForage's default instance: IndexedDB in the web
// view) and the routines that change the current learner.
//
// Keys: userData (current learner record), users (learner list), and per
// learner uscore_status_<_key>, u_school_mock_<_key>, u_teacher_mock_<_key>,
// u_country_mock_<_key>, uquiz_count_<_key>, games_math_<system>_<_key>,
// career_pledge_<_key>; psuedo_users, psuedo_user, psuedo.

function getItem(item) {
  return localforage.getItem(item).catch(function (err) {
    console.log('store: cannot read ' + item, err);
  });
}

// Read-modify-write sequences on the learner list and the current record
// run one after another, so that none of them writes over what another has
// just stored (the start-up backup, an append, a sign-up, a reset, a switch).
var _store_queue = Promise.resolve();
function _in_store_queue(task) {
  var run = _store_queue.then(task);
  _store_queue = run.catch(function () {});
  return run;
}

// The read-modify-write of one key, in the store queue: `fn` gets the value
// stored under `key` and gives back the value to store, or undefined to
// leave the key as it is. Resolves with the value the key then holds.
// Unlike setItem, a read or write that fails rejects (with the store's
// error), so that the caller can keep what was not stored.
function store_update(key, fn) {
  return _in_store_queue(async function () {
    var current = await localforage.getItem(key);
    var next = await fn(current);
    if (next === undefined) return current;
    await localforage.setItem(key, next);
    return next;
  });
}

// Stores `val` under `item`. With the third argument "users", the value is
// also appended to the learner list (entries without `_key` are dropped);
// the promise resolves once the list is written too.
function setItem(item, val, userData) {
  var store = function () {
    return localforage.setItem(item, val);
  };
  var stored = userData === 'users'
    ? _in_store_queue(function () {
        return store().then(function (value) {
          return localforage.getItem('users').then(function (users) {
            var list = Array.isArray(users)
              ? users.filter(function (u) { return u && u._key; }).concat([value])
              : [value];
            return localforage.setItem('users', list).then(function () { return value; });
          });
        });
      })
    : store();
  return stored.catch(function (err) {
    console.log('store: cannot write ' + item, err);
  });
}

function userData() {
  return getItem('userData');
}

// ---- The store's health at start-up ----

// Set in the web view's local storage (kept apart from IndexedDB) once the
// store has held the learners: an empty store after that is a damaged one,
// not a first start.
var _STORE_MARK = 'pexo_store_installed';

function _store_mark(value) {
  try {
    if (value === undefined) return localStorage.getItem(_STORE_MARK) === '1';
    if (value) localStorage.setItem(_STORE_MARK, '1');
    else localStorage.removeItem(_STORE_MARK);
  } catch (e) {
    console.log('store: local storage refused', e);
  }
  return false;
}

// Opens the store and reads it before anything is drawn or installed.
// Resolves to {ok: true, data: <current learner or null>} or to
// {ok: false, why}. A database file that the engine cannot open makes
// localForage fall back to another driver, which holds none of the
// learner's data; one that opens but cannot be read fails here.
async function _store_check() {
  try {
    await localforage.ready();
    var driver = localforage.driver();
    if (driver !== localforage.INDEXEDDB) return { ok: false, why: 'driver ' + driver };
    var keys = await localforage.keys();
    var data = await localforage.getItem('userData');
    if (keys.length && data && data.user) _store_mark(true);
    else if (_store_mark()) return { ok: false, why: keys.length ? 'no current learner' : 'empty' };
    return { ok: true, data: data };
  } catch (e) {
    return { ok: false, why: String((e && (e.message || e.name)) || e) };
  }
}

// A damaged store: nothing is installed over it and the page is not
// reloaded. The learner is told and may start again with the installed
// classes once the damaged files are set aside.
function _store_damaged(why) {
  console.log('store: damaged (' + why + ')');
  _close();
  var dialog = app.dialog.create({
    title: _lang_switcher('store_damaged'),
    text: _lang_switcher('store_damaged_msg'),
    cssClass: 'store-damaged',
    buttons: [{ text: _lang_switcher('store_start_again'), close: false }],
    onClick: function () { _store_start_again(dialog); },
  });
  dialog.open();
  return dialog;
}

// Closes this page's connection to the database, asks the shell to move
// the damaged files aside (renamed, never deleted), and starts the page
// again (a first start).
async function _store_start_again(dialog) {
  try {
    var db = localforage._dbInfo && localforage._dbInfo.db;
    if (db && typeof db.close === 'function') db.close();
    if (typeof pexoNative === 'undefined') throw new Error('no native side');
    await pexoNative.invoke('store.set_aside', {});
    // The engine may still hold the damaged database open under its old
    // name; deleting the database by name lets it go. The files are no
    // longer at that name, so nothing of them is removed.
    await new Promise(function (resolve) {
      var request = indexedDB.deleteDatabase('localforage');
      request.onsuccess = request.onerror = request.onblocked = function () { resolve(); };
    });
  } catch (e) {
    console.log('store: cannot set the damaged files aside', e);
    if (dialog) dialog.close();
    _alert(_lang_switcher('store_set_aside_failed'), _lang_switcher('store_damaged'));
    return;
  }
  _store_mark(false);
  window.location.reload();
}

// The data address of a named content image of the current learner, or the
// placeholder picture.
async function get_img(img_string) {
  if (!img_string) return _img_in(null, img_string);
  return _img_in(await userData(), img_string);
}

// The source of the image named `img_string` among a learner record's
// images, or the template image.
function _img_in(data, img_string) {
  var placeholder = 'img/template.jpg';
  if (!img_string || !data || !Array.isArray(data.imgs)) return placeholder;
  var found = data.imgs.find(function (i) { return i && i.name === img_string; });
  if (!found || !found.file || String(found.file).length <= 35) return placeholder;
  return found.file;
}

async function _load_user() {
  var data = await userData();
  if (data) $$('.username-menu').html('Pexo Zizurez');
}

// The content check of a record's class content.
function _check_assets(data) {
  if (data) {
    _show_loader();
    return true;
  }
  _alert(_lang_switcher('no_content_msg'), _lang_switcher('no_content'));
  check_status('load');
  try {
    var router = app.views.current.router;
    router.back(router.history[0], { force: true, ignoreCache: true });
  } catch (e) {
    console.log('content check: cannot go back', e);
  }
  return false;
}

// The copy of a learner kept in the learner list: its content stays with it.
async function _learner_copy(record) {
  return {
    _key: record._key,
    user: record.user,
    assets_perm: record.assets_perm,
    assets_temp: record.assets_temp,
    imgs: record.imgs,
    career: await getItem('career_pledge_' + record._key),
    quiz: await getItem('uscore_status_' + record._key),
  };
}

function _replace_in_list(users, copy) {
  return users.map(function (u) {
    return u && String(u._key) === String(copy._key) ? copy : u;
  });
}

// Makes the learner with `_key` id current.
function _switch_users(id) {
  return _in_store_queue(async function () {
    var users = await getItem('users');
    if (!users) return;
    for (var entry of users) {
      if (!entry || String(entry._key) !== String(id)) continue;
      var stored = await localforage.setItem('userData', entry).then(
        function () { return true; },
        function (err) { console.log('store: cannot switch learner', err); return false; });
      _display_user_in_settings(entry.user);
      if (stored) _load_user();
    }
  });
}

// Writes `fields` of an answer of the account server into the stored
// profile of learner `key`, when that learner is still current (so that
// the reset that follows keeps them).
function _merge_into_profile(key, fields) {
  return _in_store_queue(async function () {
    var data = await getItem('userData');
    if (!data || !data.user || String(data._key) !== String(key)) return;
    Object.keys(fields).forEach(function (k) {
      if (fields[k] !== undefined) data.user[k] = fields[k];
    });
    await localforage.setItem('userData', data);
  });
}

// Stores a learner profile that has just come from the account server and
// makes it current.
async function _update_user(new_user, cur_user) {
  var record = { _key: new_user._key, user: new_user };
  if (cur_user === 'new') {
    await setItem('userData', record, 'users');
    _show_loader();
    _reset();
    return;
  }
  var users = await _in_store_queue(async function () {
    var current = await getItem('userData');
    var list = (await getItem('users')) || [];
    if (current && current._key !== undefined) {
      await localforage.setItem('users', _replace_in_list(list, await _learner_copy(current)));
    }
    return list;
  });
  await setItem('userData', record, 'users');
  _reset();
  _display_user_in_settings(new_user);
  _load_user();
  _display_pexo_users_fab(users.concat([record]), '.pexo-users-fab');
}

// The installed class bundle of a profile's `class`, or null.
function _class_bundle(user) {
  if (!user || user.class === undefined || user.class === null || typeof students === 'undefined' || !students) return null;
  var keys = Object.keys(students);
  for (var i = 0; i < keys.length; i++) {
    var b = students[keys[i]];
    if (b && b.user && String(b.user.class) === String(user.class)) return b;
  }
  return null;
}

// The content a reset keeps. A learner without class content (one who has
// just signed up) gets the installed bundle of its class; the tutors map
// that the account server keeps in the profile becomes the content's
// `teachers`, so the tutors page lists the school's tutors.
function _content_of(data) {
  var content = { assets_perm: data.assets_perm, assets_temp: data.assets_temp, imgs: data.imgs };
  if (!content.assets_temp || !content.assets_perm) {
    var bundle = _class_bundle(data.user);
    if (bundle) {
      content.assets_temp = content.assets_temp || bundle.assets_temp;
      content.assets_perm = content.assets_perm || bundle.assets_perm;
      content.imgs = content.imgs || bundle.imgs;
    }
  }
  var teachers = data.user.teachers;
  if (content.assets_temp && teachers && typeof teachers === 'object' && !Array.isArray(teachers)) {
    content.assets_temp = Object.assign({}, content.assets_temp, { teachers: teachers });
  }
  return content;
}

// Marks the current learner's content as stale and starts the status check.
function _reset() {
  _show_loading_text(_lang_switcher('reset_processing_text'), 30000);
  return _in_store_queue(async function () {
    var data = await getItem('userData');
    if (!data || !data.user) return;
    data.user.class_memo = '1';
    data.user.system_memo = '1';
    data.user.student_memo = '1';
    var content = _content_of(data);
    await setItem('userData', {
      _key: data._key,
      user: data.user,
      assets_perm: content.assets_perm,
      assets_temp: content.assets_temp,
      imgs: content.imgs,
    });
  }).then(function () {
    setTimeout(function () { check_status(); }, 500);
  });
}
