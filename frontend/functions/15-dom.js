// Renders the Template7 template kept in the element `template` with
// {data: data} and appends the result to the element `placeholder`.
function load_DOM(template, data, placeholder) {
  var compiled = Template7.compile($$(template).html());
  $$(placeholder).append(compiled({ data: data }));
}
