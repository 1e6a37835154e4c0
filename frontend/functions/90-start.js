// Start-up. Runs each time the start page loads.

// Pull to refresh on the home page's content.
$$('.ptr-content').on('ptr:refresh', function (e) {
  var ptr = e.target;
  if (!_network_status('alert')) {
    app.ptr.done(ptr);
    return;
  }
  onOnline();
  setTimeout(function () { app.ptr.done(ptr); }, 3000);
});

async function init() {
  intro_stats();
  _play_audio_element('#start-sound').catch(function (e) {
    console.log('start sound: ' + e.message);
  });

  var store = await _store_check();
  if (!store.ok) {
    _store_damaged(store.why);
    return;
  }
  var data = store.data;
  if (!data) {
    // First start on this machine: install the classes, then start again,
    // unless they could not be stored: then the start would install again
    // for ever.
    var began = Date.now();
    var installed = create_all_users(students);
    _show_loader();
    await installed;
    var check = await _store_check();
    if (!check.ok || !check.data) {
      _store_damaged(check.ok ? 'the installed classes were not stored' : check.why);
      return;
    }
    setTimeout(function () { window.location.reload(); }, Math.max(0, 3000 - (Date.now() - began)));
    return;
  }

  check_status();
  _translate_home_page();
  if (!_check_assets(data.assets_temp)) return;
  showContacts();
  if (data.assets_temp) {
    noticeSheet(data.assets_temp);
    show_adverts();
  }
  _load_user();
  show_exam_countdown(data);
  backup_user_data();
  _retry_pending().catch(function (e) { console.log('pending writes: ', e && e.message); });
  setTimeout(_close, 500);
}

init();
