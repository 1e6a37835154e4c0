// The games page's maths brain teaser: mental-arithmetic questions asked one
// at a time in a prompt dialog, harder as the score rises, until the first
// wrong answer (or Cancel). Each finished run is stored as a game record
// {time, score, timestamp} appended to games_math_<system>_<_key>.

// Operands of a level are drawn from 0 to n - 1; its operators are equally
// likely.
var _game_levels = [
  { n: 10, ops: ['+'] },
  { n: 25, ops: ['+', '-'] },
  { n: 50, ops: ['+', '-', '*'] },
  { n: 99, ops: ['+', '-', '*', '/'] },
];

// The run in progress ({score, level, key}), or null when the page is idle.
// A run left behind (its page gone) is no longer this one, and its dialogs'
// answers are ignored.
var _game_run = null;

// The level of a score: 0 below 10, 1 from 10, 2 from 25, 3 from 50 on
// (and still 3 from 75 on: there is no harder level).
function _game_level(score) {
  if (score >= 50) return 3;
  if (score >= 25) return 2;
  if (score >= 10) return 1;
  return 0;
}

// The exact result rounded to the nearest whole number, halves up
// (7 / 2 gives 4, 1 / 3 gives 0, -7 / 2 gives -3).
function _game_expected(a, op, b) {
  var exact;
  if (op === '+') exact = a + b;
  else if (op === '-') exact = a - b;
  else if (op === '*') exact = a * b;
  else exact = a / b;
  return Math.floor(exact + 0.5);
}

// A question of `level`: both operands, then the operator. A divisor drawn
// as 0 is drawn again from 1 to n - 1, so that every question has an answer.
function _game_question(level) {
  var spec = _game_levels[Math.min(Math.max(level, 0), _game_levels.length - 1)];
  var a = Math.floor(Math.random() * spec.n);
  var b = Math.floor(Math.random() * spec.n);
  var op = spec.ops[Math.min(Math.floor(Math.random() * spec.ops.length), spec.ops.length - 1)];
  if (op === '/' && b === 0) b = 1 + Math.floor(Math.random() * (spec.n - 1));
  return { a: a, b: b, op: op, level: level, answer: _game_expected(a, op, b) };
}

// A typed answer as a number: blanks around it ignored, nothing typed is 0,
// anything that is not a number is NaN (never equal to an answer).
function _game_read_answer(text) {
  var t = String(text == null ? '' : text).trim();
  if (t === '') return 0;
  if (!/^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(t)) return NaN;
  return Number(t);
}

// The end of a run in local time without leading zeros:
// "h:m:s month/day/year".
function _game_time(date) {
  return date.getHours() + ':' + date.getMinutes() + ':' + date.getSeconds() + ' ' +
    (date.getMonth() + 1) + '/' + date.getDate() + '/' + date.getFullYear();
}

// Appends the game record of a finished run to the list under `key`.
async function _game_store(key, score) {
  var now = new Date();
  var entry = { time: _game_time(now), score: score, timestamp: now.getTime() };
  try {
    await store_update(key, function (list) { return (Array.isArray(list) ? list : []).concat([entry]); });
  } catch (err) {
    console.log('store: cannot write ' + key, err);
  }
}

// The prompt's text: the level line (with the rounding hint at level 3) over
// the question in large type.
function _game_prompt_text(q) {
  var hint = q.level >= 3 ? ' (Round to the nearest interger)' : '';
  return '<div class="game-level">Level <b>' + q.level + '</b>.' + hint + '</div>' +
    '<div class="game-question">' + q.a + ' ' + q.op + ' ' + q.b + '</div>';
}

// Asks the next question of `run`. When a notice is still showing, the
// dialog layer keeps the prompt until the notice has closed.
function _game_ask(run) {
  if (_game_run !== run) return;
  var q = _game_question(run.level);
  var dialog = app.dialog.prompt(_game_prompt_text(q), 'Pexo Brain Teaser',
    function (value) { _game_judge(run, q, value); },
    function () { _game_end(run, true); });
  if (dialog && dialog.$el) dialog.$el.addClass('game-dialog');
}

function _game_judge(run, q, value) {
  if (_game_run !== run) return;
  if (_game_read_answer(value) === q.answer) {
    run.score += 1;
    run.level = _game_level(run.score);
    _preloader(_lang_switcher('correct_answer', run.score), 2000);
    _game_ask(run);
    return;
  }
  _game_end(run, false);
}

// Ends `run`: a wrong answer's notice (about two seconds) or, on Cancel, the
// wrong-answer text with the score (about one second); then the record.
function _game_end(run, cancelled) {
  if (_game_run !== run) return;
  _game_run = null;
  if (cancelled) _preloader(_lang_switcher('wrong_answer') + ' : ' + run.score, 1000);
  else _preloader(_lang_switcher('wrong_answer'), 2000);
  return _game_store(run.key, run.score);
}

// Starts a run stored under `key`, unless one is already running.
function start_brain_teaser(key) {
  if (_game_run) return;
  _game_run = { score: 0, level: 0, key: key };
  _game_ask(_game_run);
}

// Leaving the page during a run loses it: nothing is stored and its open
// prompt goes with it.
function _game_abandon() {
  if (!_game_run) return;
  _game_run = null;
  var open = $$('.dialog.game-dialog.modal-in');
  if (open.length) app.dialog.close(open);
}
