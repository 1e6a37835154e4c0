// The home page, each time the router builds it from its template (not at
// start-up: init() fills the home page then).
$$(document).on('page:init', '.page[data-name="index-page"]', async function (e) {
  await _translate_home_page();
  _close();
  var data = await userData();
  if (!data) return;
  if (!_check_assets(data.assets_temp)) return;
  showContacts();
  if (data.assets_temp) show_adverts();
  _load_user();
  show_exam_countdown(data);
  setTimeout(_close, 500);
});
