// The results and statistics pages.
$$(document).on('page:init', '.page[data-name="results-page"]', function (e, page) {
  _results_page(page && page.el ? page.el : e.target);
});

$$(document).on('page:init', '.page[data-name="statistics-page"]', function (e, page) {
  _statistics_page(page && page.el ? page.el : e.target);
});
