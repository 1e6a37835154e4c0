// The subjects page, the three hubs, notes, structural questions and videos.

function _route_param(page, name) {
  var value = page && page.route && page.route.params ? page.route.params[name] : '';
  try {
    return decodeURIComponent(value == null ? '' : value);
  } catch (e) {
    return value;
  }
}

function _page_of(e, page) {
  return $$(page && page.el ? page.el : e.target);
}

$$(document).on('page:init', '.page[data-name="subjects-page"]', async function (e, page) {
  var $page = _page_of(e, page);
  _show_loader(1000);
  var data = await userData();
  if (!data || !data.assets_temp) return;
  display_user_subjects(data.assets_temp.subjects, $page.find('#user-subjects-template'), $page.find('#user-subjects-placeholder'));
  $page.find('#load-more-subjects').on('click', function (ev) {
    ev.preventDefault();
    _open_subject_board($page);
  });
});

// The three hubs differ only in these values.
var SUBJECT_HUBS = {
  'main-notes-page': { header: 'notes', list: '#notes-subject-list', field: 'notes', route: '/notes/', delay: 500, alertOnly: true },
  'main-structurals-page': { header: 'structurals', list: '#structurals-subject-list', field: 'structurals', route: '/structurals/', delay: 1000 },
  'videos-page': { header: 'videos', list: '#notes-subject-list', field: 'videos', route: '/video/', delay: 2000 },
};

Object.keys(SUBJECT_HUBS).forEach(function (name) {
  var hub = SUBJECT_HUBS[name];
  $$(document).on('page:init', '.page[data-name="' + name + '"]', async function (e, page) {
    var $page = _page_of(e, page);
    $page.find('.module-name').text(_lang_switcher(hub.header));
    _show_loader();
    show_adverts();
    var data = await userData();
    if (!data) return;
    if (!_no_content(data.assets_temp)) return;
    var field = data.assets_temp[hub.field];
    if (field === undefined || field === null) {
      if (hub.alertOnly) _alert(_lang_switcher('no_content_msg'));
      else _no_content(field);
      return;
    }
    $page.find(hub.list + ' ul').append(_hub_rows(field, hub.route));
    setTimeout(_close, hub.delay);
  });
});

$$(document).on('page:init', '.page[data-name="notes-page"]', async function (e, page) {
  var $page = _page_of(e, page);
  var subject = _route_param(page, 'index');
  _show_loader();
  show_adverts();
  var data = await userData();
  if (!data || !_no_content(data.assets_temp)) return;
  $page.find('.subject-title').text(subject);
  var notes = (data.assets_temp.notes || {})[subject];
  var list = $page.find('#topic-list');
  for (var note of Array.isArray(notes) ? notes : []) {
    list.append(await _note_card(note || {}, subject));
  }
  setTimeout(_close, 1000);
});

$$(document).on('page:init', '.page[data-name="detailed-notes-page"]', async function (e, page) {
  var $page = _page_of(e, page);
  var subject = _route_param(page, 'subject');
  var index = _route_param(page, 'index');
  _show_loader();
  show_adverts(subject);
  var data = await userData();
  if (!data || !_no_content(data.assets_temp)) return;
  var holder = $page.find('#notes-in-detail').html('');
  var notes = (data.assets_temp.notes || {})[subject];
  for (var note of Array.isArray(notes) ? notes : []) {
    // Loosely: an id stored as text matches the same number in the address.
    if (!note || note.id != index) continue;
    $page.find('.topic-title').html(note.topic);
    holder.append(await _detailed_note_card(note, subject));
  }
  _named_pictures(holder, data);
  $page.find('.read-me').on('click', function (ev) {
    ev.preventDefault();
    var block = $$(this).parents('.note-body')[0];
    read(_note_reading(block), block.getAttribute('data-lang') || 'en-US');
  });
  $page.find('#notes-in-detail img').css({ width: '88vw', 'max-width': '400px' });
  setTimeout(_close, 1000);
});

// The voice stops as soon as the page goes out of view: going forward (the
// quiz button) keeps the page in the router's history without removing it.
$$(document).on('page:beforeout', '.page[data-name="detailed-notes-page"]', function () {
  read_stop();
});

$$(document).on('page:beforeremove', '.page[data-name="detailed-notes-page"]', function () {
  read_stop();
  _show_loader(500);
});

$$(document).on('page:init', '.page[data-name="structurals-page"]', async function (e, page) {
  var $page = _page_of(e, page);
  var subject = _route_param(page, 'index');
  _show_loader();
  show_adverts(subject);
  var data = await userData();
  if (!data || !_no_content(data.assets_temp)) return;
  var content = data.assets_temp;
  if (!_no_content(content.structurals)) return;
  var list = content.structurals[subject];
  var record = (content.subjects || []).find(function (s) { return s && s.name === subject; });
  if (!record || !record.id) {
    setTimeout(_close, 1000);
    return;
  }
  $page.find('.subject-title').text(subject);
  if (!Array.isArray(list) || list.length === 0) {
    _no_content(undefined);
    return;
  }
  load_DOM($page.find('#structurals-template'), list, $page.find('#structurals-placeholder'));
  _named_pictures($page.find('#structurals-placeholder'), data);
  setTimeout(_close, 1000);
});

$$(document).on('page:init', '.page[data-name="video-page"]', async function (e, page) {
  var $page = _page_of(e, page);
  var subject = _route_param(page, 'index');
  _show_loader();
  show_adverts(subject);
  var data = await userData();
  var videos = data && data.assets_temp ? data.assets_temp.videos : undefined;
  $page.find('.subject-title').text(subject);
  var list = videos && !Array.isArray(videos) ? videos[subject] : undefined;
  $page.find('#topic-list').append((Array.isArray(list) ? list : []).map(function (v) {
    return _video_card(v || {}, subject);
  }).join(''));
  setTimeout(_close, 1000);
});
