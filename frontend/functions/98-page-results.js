// The results and statistics pages.
$$(document).on('page:init', '.page[data-name="results-page"]', function (e, page) {
  _results_page(page && page.el ? page.el : e.target);
});

$$(document).on('page:init', '.page[data-name="statistics-page"]', function (e, page) {
  var el = page && page.el ? page.el : e.target;
  _statistics_page(el);
  $$(el).find('.see-mistakes').text(_lang_switcher('notebook_see'));
  _draw_revision_plan($$(el)).catch(function (err) { console.log('revision plan: ', err && err.message); });
});

// The notebook of mistakes.
$$(document).on('page:init', '.page[data-name="mistakes-page"]', function (e, page) {
  _notebook_page($$(page && page.el ? page.el : e.target)).catch(function (err) { console.log('notebook: ', err && err.message); });
});
