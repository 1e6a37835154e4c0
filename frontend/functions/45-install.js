// Installs the twelve class bundles of the content database as learners:
// the list in f1..f12 order, and "Seconde A" (f5) as the current learner.
// Resolves once both are written.
function create_all_users(students) {
  var users = Object.keys(students).map(function (k) { return students[k]; });
  return Promise.all([setItem('users', users), setItem('userData', students.f5)]);
}
