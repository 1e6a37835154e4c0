// The reference pages: dictionary, tips, FAQs, careers, partners, tutors.

$$(document).on('page:init', '.page[data-name="dictionary-page"]', async function (e, page) {
  var $page = _page_of(e, page);
  $page.find('.module-name').text(_lang_switcher('class_dictionary'));
  _show_loader();
  show_adverts();
  var data = await userData();
  var perm = data ? data.assets_perm : undefined;
  if (!_no_content(perm) || !_no_content(perm.dictionary)) return;
  var groups = _dictionary_groups(perm.dictionary);
  if (!groups.length) {
    _alert('There are no words in your dictionary, please go online to have them', 'Dictionary');
    return;
  }
  load_DOM($page.find('#dictionary-template'), groups, $page.find('#dictionary-placeholder'));
  setTimeout(_close, 1000);
});

$$(document).on('page:init', '.page[data-name="tips-page"]', async function (e, page) {
  var $page = _page_of(e, page);
  _show_loader();
  show_adverts();
  $page.find('.module-name').text(_lang_switcher('learning_tips'));
  var data = await userData();
  if (!data) return;
  if (!_no_content(data.assets_perm) || !_no_content(data.assets_perm.tips)) return;
  load_DOM($page.find('#tips-template'), data.assets_perm.tips, $page.find('#tips-placeholder'));
  $page.find('.tip').text(_lang_switcher('learning_tip'));
  setTimeout(_close, 1000);
});

$$(document).on('page:init', '.page[data-name="faqs-page"]', async function (e, page) {
  var $page = _page_of(e, page);
  var data = await userData();
  _show_loader();
  show_adverts();
  var perm = data ? data.assets_perm : undefined;
  if (!_no_content(perm) || !_no_content(perm.faqs)) return;
  var compiled = Template7.compile($page.find('#faqs-template').html());
  $page.find('#faqs-placeholder').append(compiled({ faqs: perm.faqs }));
  setTimeout(_close, 1000);
});

$$(document).on('page:init', '.page[data-name="career-page"]', async function (e, page) {
  var $page = _page_of(e, page);
  $page.find('.module-name').text(_lang_switcher('career_orientation'));
  _show_loader();
  show_adverts();
  var data = await userData();
  if (!_check_assets(data && data.assets_perm)) return;
  var professions = Array.isArray(data.assets_perm.professions) ? data.assets_perm.professions : [];
  var field = $page.find('#career');
  field.val(_lang_switcher('career_options'));
  var picker = app.picker.create({
    inputEl: field[0],
    rotateEffect: true,
    cols: [{ textAlign: 'center', values: professions.map(function (p) { return p && p.name; }) }],
    on: {
      change: function (p, values) {
        field.val(values[0]);
        field.trigger('change');
      },
    },
  });
  field.on('change', function () {
    var chosen = null;
    // The last profession of that name counts.
    professions.forEach(function (p) { if (p && p.name === field.val()) chosen = p; });
    if (chosen) $page.find('#profession-description').html(_profession_description(chosen));
  });
  $page.once('page:beforeremove', function () { picker.destroy(); });
  setTimeout(_close, 1000);
});

$$(document).on('page:init', '.page[data-name="partners-page"]', async function (e, page) {
  var $page = _page_of(e, page);
  $page.find('.module-name').text(_lang_switcher('partners_page'));
  _show_loader();
  show_adverts();
  var data = await userData();
  var perm = data ? data.assets_perm : undefined;
  if (!_no_content(perm) || !_no_content(perm.partners)) return;
  var cards = [];
  for (var partner of perm.partners) cards.push(await _partner_card(partner || {}));
  $page.find('#partners-placeholder').html(cards.join(''));
  setTimeout(_close, 1000);
});

$$(document).on('page:init', '.page[data-name="partner-page"]', async function (e, page) {
  var $page = _page_of(e, page);
  var index = _route_param(page, 'index');
  _show_loader();
  show_adverts();
  var data = await userData();
  var perm = data ? data.assets_perm : undefined;
  if (!_no_content(perm) || !_no_content(perm.partners)) return;
  var partner = perm.partners.find(function (p) { return p && p.id == index; });
  if (!partner) {
    setTimeout(_close, 1000);
    return;
  }
  $page.find('.partner-name').text(partner.name);
  var src = await get_img(partner.img);
  var compiled = Template7.compile($page.find('#partner-template').html());
  $page.find('#partner-placeholder').html(compiled({
    img_src: _esc(src),
    category: _esc(partner.category),
    name: _esc(partner.name),
    text: partner.text || '',
    location: _esc(partner.location || ''),
    phone: _esc(_partner_phone(partner.number)),
    website: _esc(partner.website || ''),
  }));
  setTimeout(_close, 1000);
});

$$(document).on('page:init', '.page[data-name="teachers-page"]', async function (e, page) {
  var $page = _page_of(e, page);
  _show_loader();
  show_adverts();
  var data = await userData();
  if (!data) return;
  _offline();
  $page.find('.module-name').text(_lang_switcher('teacher'));
  _draw_tutors($page, data);
  setTimeout(_close, 1000);
});

// Draws (or draws again) the tutors list of the page from a learner record.
function _draw_tutors($page, data) {
  var teachers = data.assets_temp ? data.assets_temp.teachers : undefined;
  $page.find('#teachers-placeholder').html('');
  load_DOM($page.find('#teachers-template'), _tutor_groups(teachers, data.user), $page.find('#teachers-placeholder'));
  $page.find('.teacher-title').text(_lang_switcher('teacher_title'));
  $page.find('.pexo-badge').on('click', function () { _subscribe_tutor(this); });
}
