// The subject list of the MCQ evaluations, and the evaluation page: its
// quiz chooser, then the quiz.
$$(document).on('page:init', '.page[data-name="main-evaluation-page"]', async function (e, page) {
  var $page = $$(page && page.el ? page.el : e.target);
  _show_loader(1000);
  show_adverts();
  $page.find('.module-name').html(_lang_switcher('evaluations'));

  var data = await userData();
  var content = data && data.assets_temp;
  if (!content || !content.mcqs) {
    _no_content(undefined);
    return;
  }
  var names = Object.keys(content.mcqs).sort(_code_order);
  var listEl = $page.find('.mcq-subject-list')[0];
  _render_subject_list(listEl, names);
  var search = $page.find('input.search');
  search.on('keyup', function () {
    var kept = _filter_subjects(names, this.value);
    if (kept) _render_subject_list(listEl, kept);
  });
  if (search[0]) search[0].focus();
  setTimeout(_close, 1000);
});

$$(document).on('page:init', '.page[data-name="evaluation-page"]', async function (e, page) {
  var $page = $$(page && page.el ? page.el : e.target);
  var subject = page && page.route && page.route.params ? page.route.params.index : '';
  try {
    subject = decodeURIComponent(subject);
  } catch (err) { /* the name as it came */ }
  var $popup = $page.find('.popup-pexo');
  var $results = $page.find('.popup-pexo-results');

  $popup.find('.choose-topic').html(_lang_switcher('choose_topic'));
  $popup.find('.shuffle-label').html(_lang_switcher('shuffle_mcqs'));
  $page.find('.submit').html(_lang_switcher('mark_now'));
  $results.find('.see-results').html(_lang_switcher('see_results'));
  $results.find('.popup-title').html(_lang_switcher('congratulations'));
  $results.find('.slogan-text').html(_lang_switcher('slogan'));
  _show_loader(1000);
  show_adverts(subject);

  var data = await userData();
  if (!_check_assets(data && data.assets_temp)) return;
  var content = data.assets_temp;
  var user = data.user || {};

  _wire_param_sizes($page);

  var tutor = get_subject_details(subject, content.subjects);
  var subjectId = tutor ? tutor.id : 1;
  _build_mock_sections($popup, user, subjectId);
  $page.find('.module-name').text(subject);
  $popup.find('.subject-title').text(subject);
  _popup_open($popup[0]);

  var mcqs = content.mcqs && Array.isArray(content.mcqs[subject]) ? content.mcqs[subject] : [];
  var ctx = { $page: $page, $popup: $popup, subject: subject, tutor: tutor, user: user, mcqs: mcqs, data: data };
  _build_chooser(ctx);
  await _build_revision_section(ctx).catch(function (err) { console.log('revision section: ', err && err.message); });
  setTimeout(_close, 500);
  _make_requested_choice(ctx);
});
