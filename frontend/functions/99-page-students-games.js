// The top-scores page: every student of every class, in stored order.
$$(document).on('page:init', '.page[data-name="top-scores-page"]', async function (e, page) {
  var $page = $$(page && page.el ? page.el : e.target);
  $page.find('.page-title').html(_lang_switcher('top_scores'));
  _show_loader();
  show_adverts();

  var users = await getItem('psuedo_users');
  var rows = (Array.isArray(users) ? users : []).filter(Boolean).map(function (u) {
    var name = u.name == null ? '' : String(u.name);
    return {
      name: _home_escape(name === '' ? 'ANONYMOUS' : name),
      footer: _home_escape(u.class == null ? '' : u.class),
    };
  });
  var $list = $page.find('.top-scores-rows');
  $list.html('');
  load_DOM($page.find('.top-scores-template'), rows, $list);

  setTimeout(_close, 1000);
});

// The games page: the maths brain teaser.
$$(document).on('page:init', '.page[data-name="pexo-games-page"]', async function (e, page) {
  var $page = $$(page && page.el ? page.el : e.target);
  _show_loader(1000);
  show_adverts();
  var $start = $page.find('#start-maths');
  $start.text(_lang_switcher('start_brain_teaser'));

  var data = await userData();
  var user = (data && data.user) || {};
  var key = 'games_math_' + user.system + '_' + user._key;

  $start.on('click', function (ev) {
    ev.preventDefault();
    start_brain_teaser(key);
  });
});

$$(document).on('page:beforeremove', '.page[data-name="pexo-games-page"]', function () {
  _game_abandon();
});
