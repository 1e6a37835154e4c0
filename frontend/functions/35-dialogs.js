// Feedback to the learner: the page loader, preloader and alert dialogs,
// toasts, the bottom sheet of links and popups, all over Framework7's modal
// layer. Times are in milliseconds. Most of these close themselves on a
// timer; no timer is ever cancelled, so each one acts on whatever is
// visible when it fires (a page loader or dialog someone else opened since).
//
// Framework7 keeps one dialog visible at a time and queues the others; it
// closes an open toast when another opens; its page loader is one per
// window, and a show while it is visible does nothing.
//
// The dialog timers close busy notices (preloader dialogs) only. A timer
// that fires while an alert, a confirm or a prompt is up leaves it alone:
// that dialog waits for the learner's answer, and a notice of something
// finished long ago must not take the question away (it did: the sign-up's
// 31 s timer closed the tutor subscription's confirm that happened to be
// open at that moment, and the subscription never went out).

// The last toast opened, closed when the next one opens.
var _last_toast = null;

// Shows the page loader; unless `time` is 0 or false, hides it after `time`.
function _show_loader(time = 20000) {
  app.preloader.show();
  if (time) setTimeout(_close, time);
}

// Hides the page loader, whoever showed it. The argument is ignored, so this
// can be handed to anything as a callback.
function _close(param = null) {
  app.preloader.hide();
}

// A toast of `text` at the bottom of the window; the toast and the page
// loader both end after `time`.
function _toast(text, time = 3000) {
  // A toast that has closed is destroyed soon after and cannot be closed.
  if (_last_toast && !_last_toast.destroyed) _last_toast.close();
  _last_toast = app.toast.create({
    text: text == null ? '' : text,
    closeTimeout: time,
    destroyOnClose: true,
  }).open();
  setTimeout(_close, time);
}

// A preloader dialog titled `txt`; the dialog visible at 4000 closes.
function show_dialog(txt) {
  app.dialog.preloader(txt);
  setTimeout(close_dialog, 3000);
}

// Closes the visible dialog when it is a busy notice; a question waiting
// for the learner's answer stays.
function _close_busy_dialog() {
  var visible = $$('.dialog.modal-in');
  if (visible.length && visible.hasClass('dialog-preloader')) app.dialog.close();
}

// Closes the visible busy notice, if any, after 1000.
function close_dialog() {
  setTimeout(_close_busy_dialog, 1000);
}

// A preloader dialog titled `txt` that closes at `time` + 1000, or stays
// until its caller closes it when `time` is 0 or false.
function _show_loading_text(txt, time = 100000) {
  app.dialog.preloader(txt);
  if (time) setTimeout(close_dialog, time);
}

// A preloader dialog titled `text`; the visible busy notice closes after `time`.
function _preloader(text, time = 3000) {
  app.dialog.preloader(text);
  setTimeout(_close_busy_dialog, time);
}

// An alert with body `text`, titled `reason`, and one button "OK" (also
// pressed by Enter and Escape), which runs `func` if given.
// Framework7 titles an alert with the application name when it is given no
// title, so "no title" is asked for with an empty one.
function _alert(text, reason = null, func = null) {
  app.dialog.alert(text, reason == null ? '' : reason, function () {
    if (typeof func === 'function') func();
  });
}

// An alert like _alert whose OK leaves: it closes the open popup and the
// dialog and goes back one page.
function _alert_quit(text, reason = null) {
  app.dialog.alert(text, reason == null ? '' : reason, function () {
    app.popup.close();
    app.dialog.close();
    mainView.router.back();
  });
}

// The readable text of a failure: a message, a request's HTTP status, or the
// connection error text when there is nothing better to say.
function _err_text(err) {
  var text = null;
  if (typeof err === 'string' || typeof err === 'number') text = String(err);
  else if (err && typeof err.message === 'string' && err.message) text = err.message;
  else if (err && typeof err.status === 'number' && err.status > 0) text = 'Request failed (status ' + err.status + ')';
  if (!text) return _lang_switcher('err_internet');
  return $$('<div>').text(text).html();
}

// The common end of a failed server request: a toast of the failure, the
// connection alert, the page loader hidden. Returns false so that a failure
// handler can end with it.
function _err(err = null) {
  console.log('Error', err);
  _toast(_err_text(err), 3000);
  _alert(_lang_switcher('retry'), _lang_switcher('err_internet'));
  _close();
  return false;
}

// Appends one line per item of `data` ({link, text}) to the list of the
// sheet `dom`, as links left to the web view, then opens the sheet over a
// backdrop.
function _sheet(dom, data) {
  var list = $$(dom).find('.list #list-elements, .list .list-elements').eq(0);
  (data || []).forEach(function (item) {
    var a = document.createElement('a');
    a.className = 'link external text-color-black';
    a.setAttribute('href', item.link == null ? '' : item.link);
    a.textContent = item.text == null ? '' : item.text;
    var span = document.createElement('span');
    span.appendChild(a);
    var line = document.createElement('li');
    line.appendChild(span);
    list.append(line);
  });
  app.sheet.create({ el: dom, backdrop: true }).open();
}

// Opens the popup `el` so that a click on its backdrop does not close it,
// and hides the page loader.
function _popup_open(el) {
  var popup = app.popup.create({ el: el, closeByBackdropClick: false });
  // Framework7 hands back the existing instance for an element it already
  // knows, with the options it was first made with.
  popup.params.closeByBackdropClick = false;
  popup.open();
  _close();
}
