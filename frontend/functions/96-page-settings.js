// The settings page.
$$(document).on('page:init', '.page[data-name="settings-page"]', async function (e, page) {
  var $page = $$(page && page.el ? page.el : e.target);
  $page.find('.module-name').html(_lang_switcher('settings_page'));
  $page.find('.current-user').html(_lang_switcher('current_user'));
  $page.find('.resources').html(_lang_switcher('resources'));

  _show_loader();
  show_adverts();

  var data = await userData();
  var users = await getItem('users');
  var user = data && data.user;

  var year = new Date().getFullYear();
  var country = user && user.country_name ? ', ' + user.country_name : '';
  $page.find('.copyright').text('\u00a9 ' + year + ' Pexo Zizurez' + country);

  _display_pexo_users_fab(users, $page.find('.pexo-users-fab'));
  _display_user_in_settings(user);

  // Bound inside this page, which goes with its bindings when it is left.
  $page.find('.global-refresh').on('click', function (ev) {
    ev.preventDefault();
    if (!_network_status(true)) return;
    _show_loader(5000);
    _reset();
  });

  if (data && data._key !== undefined) _wire_exam_date($page, data);

  setTimeout(_close, 500);
});
