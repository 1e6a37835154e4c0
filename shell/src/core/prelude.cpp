#include "prelude.hpp"

#include "links.hpp"

namespace pexo {

namespace {

constexpr std::string_view kPrelude = R"JS(
(function () {
  'use strict';
  var post = __POST__;

  // Command bridge: pexoNative.invoke(name, args) -> Promise. Each call is
  // numbered; the native side answers {id, ok} or {id, err} through
  // `deliver`. Rejects with the native side's message as a plain string.
  var calls = {};
  var next = 1;
  var deliver = function (text) {
    var answer;
    try { answer = JSON.parse(String(text)); } catch (e) { return; }
    var call = answer && typeof answer === 'object' ? calls[answer.id] : undefined;
    if (!call) return;
    delete calls[answer.id];
    if (Object.prototype.hasOwnProperty.call(answer, 'err')) call.reject(String(answer.err));
    else call.resolve(answer.ok);
  };
  var invoke = function (cmd, args) {
    return new Promise(function (resolve, reject) {
      var id = next++;
      var message = JSON.stringify({ id: id, cmd: String(cmd), args: args === undefined ? {} : args });
      calls[id] = { resolve: resolve, reject: reject };
      try {
        post('__BRIDGE__', message, deliver);
      } catch (e) {
        delete calls[id];
        reject((e && typeof e.message === 'string') ? e.message : String(e));
      }
    });
  };
  Object.defineProperty(window, 'pexoNative', {
    value: Object.freeze({ invoke: invoke }), writable: false, configurable: false
  });

  // Page dialogs are not enabled in this application: alert shows nothing
  // and returns at once; confirm shows nothing and its promise rejects.
  window.alert = function alert() {};
  window.confirm = function confirm() {
    return new Promise(function (resolve, reject) {
      setTimeout(function () { reject(new Error('dialogs are not enabled')); }, 0);
    });
  };

  // Link hook. Outside links that ask for a new window, and the app's own
  // outside links (class "external"), never navigate the app: they go to the
  // native side, which checks the address again and hands it to the
  // operating system.
  var HOOKED = __HOOKED__;
  var opensBlank = function (a) {
    if (a.hasAttribute('target')) return a.getAttribute('target') === '_blank';
    var base = document.querySelector('base[target]');
    return !!base && base.getAttribute('target') === '_blank';
  };
  var isInternal = function (href) {
    return href.indexOf(location.origin + '/') === 0 || href === location.origin;
  };
  window.addEventListener('click', function (ev) {
    var node = ev.target;
    var a = node && node.closest ? node.closest('a[href]') : null;
    if (!a) return;
    var href = a.href;
    var take = opensBlank(a)
      ? HOOKED.some(function (p) { return href.indexOf(p) === 0; })
      : a.classList.contains('external') && !isInternal(href) && href.indexOf('javascript:') !== 0;
    if (!take) return;
    ev.preventDefault();
    ev.stopImmediatePropagation();
    post('__OPEN__', href, function () {});
  }, true);

  // Read-aloud by the system's speech engine, behind the standard
  // speechSynthesis interface: utterances queue here and go to the native
  // side one at a time; cancel empties the queue and silences the voice.
  if (__SPEECH__) {
    var queue = [];
    var current = null;
    var fire = function (u, type) {
      try { u.dispatchEvent(new Event(type)); } catch (e) { /* a listener failed */ }
    };
    var pump = function () {
      if (current || !queue.length) return;
      var u = current = queue.shift();
      fire(u, 'start');
      var args = { text: String(u.text), lang: String(u.lang || ''), rate: u.rate, pitch: u.pitch, volume: u.volume };
      invoke('speech.speak', args).then(function () {
        if (current !== u) return;
        current = null;
        fire(u, 'end');
        pump();
      }, function () {
        if (current !== u) return;
        current = null;
        fire(u, 'error');
        pump();
      });
    };
    var voices = [
      { voiceURI: 'espeak-ng fr', name: 'French (espeak-ng)', lang: 'fr-FR', localService: true, 'default': false },
      { voiceURI: 'espeak-ng en-us', name: 'English (espeak-ng)', lang: 'en-US', localService: true, 'default': true },
    ];
    var synth = new EventTarget();
    Object.defineProperties(synth, {
      speaking: { get: function () { return current !== null; } },
      pending: { get: function () { return queue.length > 0; } },
      paused: { get: function () { return false; } },
      onvoiceschanged: { value: null, writable: true },
      speak: { value: function (u) { queue.push(u); pump(); } },
      cancel: { value: function () {
        var was = current;
        queue = [];
        current = null;
        invoke('speech.cancel');
        if (was) fire(was, 'end');
      } },
      pause: { value: function () {} },
      resume: { value: function () {} },
      getVoices: { value: function () { return voices.slice(); } },
    });
    Object.defineProperty(window, 'speechSynthesis', { value: synth, configurable: true, enumerable: true });
  }
})();
)JS";

void replace_all(std::string& s, std::string_view from, std::string_view to) {
    for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size())) {
        s.replace(pos, from.size(), to);
    }
}

}  // namespace

std::string page_prelude(std::string_view post_js, bool system_speech) {
    std::string js(kPrelude);
    replace_all(js, "__BRIDGE__", kBridgeChannel);
    replace_all(js, "__OPEN__", kOpenChannel);
    std::string hooked = "[";
    for (auto p : kHookedPrefixes) hooked += (hooked.size() > 1 ? ", '" : "'") + std::string(p) + "'";
    replace_all(js, "__HOOKED__", hooked + "]");
    replace_all(js, "__SPEECH__", system_speech ? "true" : "false");
    replace_all(js, "__POST__", post_js);
    return js;
}

}  // namespace pexo
