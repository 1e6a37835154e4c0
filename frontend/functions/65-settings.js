// The settings page's learner button and learner details.

// Draws one button per learner into `dom` (nearest the button's face first),
// then an "add" button, and asks for confirmation before switching learner
// or starting a sign-up. Returns false when there are no learners.
function _display_pexo_users_fab(users, dom) {
  var $dom = $$(dom);
  if (!users || !users.length) return false;
  var html = users.filter(function (u) { return u && u._key; }).map(function (u) {
    var name = u.user && u.user.name ? u.user.name : 'User ' + u._key;
    return '<a href="#" class="fab-label-button link pexo-contact-icons" data-key="' + _home_escape(u._key) + '">' +
      '<span><i class="f7-icons">person</i></span>' +
      '<span class="fab-label">' + _home_escape(name) + '</span></a>';
  }).join('') +
    '<a href="#" class="fab-label-button link pexo-contact-icons pexo-add-user" data-key="0">' +
      '<span><i class="f7-icons">add</i></span></a>';
  $dom.html(html);
  // The buttons are new each time, so each click is bound once.
  $dom.find('.fab-label-button').on('click', function (e) {
    e.preventDefault();
    var key = this.getAttribute('data-key');
    app.dialog.confirm(_lang_switcher('switch_user_msg'), _lang_switcher('switch_user'), function () {
      _show_loader(1000);
      if (key === '0') signup_user('new-user');
      else _switch_users(key);
    });
  });
  return true;
}

// Draws the profile `user` into the settings page's details.
function _display_user_in_settings(user) {
  user = user || {};
  var line = function (key, value, cls) {
    return '<p class="user-detail' + (cls ? ' ' + cls + '-line' : '') + '">' + _lang_switcher(key) +
      '<b' + (cls ? ' class="' + cls + '"' : '') + '>' + _home_escape(value) + '</b></p>';
  };
  var school = Array.isArray(user.school) && user.school[0] ? user.school[0].school_name : null;
  var number = String(user.zip || '') + String(user.contact || '');
  var html = '<div class="user-account-icon"><i class="f7-icons">person_round_fill</i></div>' +
    '<h3 class="user-details-title">' + _lang_switcher('user_details') + '</h3>' +
    (user.name ? line('user_name', user.name, 'settings_user_name') : '') +
    line('user_gender', user.gender_public) +
    line('user_class', user.class_public) +
    (school ? line('user_school', school, 'settings_school_name') : '') +
    line('user_educational_system', user.system_public) +
    '<hr>' +
    '<p class="user-detail">' + _lang_switcher('focal_point') +
      '<a href="tel:' + _home_escape(number) + '" class="external focal-point">' + _home_escape(user.contact) + '</a></p>';
  $$('.user-account').html(html);
}
