#include "prelude.hpp"

#include "links.hpp"

namespace pexo {

namespace {

constexpr std::string_view kPrelude = R"JS(
(function () {
  'use strict';
  var post = __POST__;

  // Command bridge: pexoNative.invoke(name, args) -> Promise. Rejects with
  // the native side's message as a plain string.
  var invoke = function (cmd, args) {
    var message = JSON.stringify({ cmd: String(cmd), args: args === undefined ? {} : args });
    return Promise.resolve(post('__BRIDGE__', message)).catch(function (e) {
      throw (e && typeof e.message === 'string') ? e.message : String(e);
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
    post('__OPEN__', href);
  }, true);
})();
)JS";

void replace_all(std::string& s, std::string_view from, std::string_view to) {
    for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size())) {
        s.replace(pos, from.size(), to);
    }
}

}  // namespace

std::string page_prelude(std::string_view post_js) {
    std::string js(kPrelude);
    replace_all(js, "__BRIDGE__", kBridgeChannel);
    replace_all(js, "__OPEN__", kOpenChannel);
    std::string hooked = "[";
    for (auto p : kHookedPrefixes) hooked += (hooked.size() > 1 ? ", '" : "'") + std::string(p) + "'";
    replace_all(js, "__HOOKED__", hooked + "]");
    replace_all(js, "__POST__", post_js);
    return js;
}

}  // namespace pexo
