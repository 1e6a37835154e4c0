// The script every top-level page of the internal origin gets before its
// own scripts: the command bridge, the link hook and the silent page
// dialogs. Engine-neutral: it talks to the native side only through
// `post(channel, text)`, which each platform defines in a line of its own
// (see platform_post_js()).
#pragma once

#include <string>
#include <string_view>

namespace pexo {

// Channels the page posts to.
inline constexpr std::string_view kBridgeChannel = "pexoBridge";  // answers with a promise
inline constexpr std::string_view kOpenChannel = "pexoOpen";      // fire and forget

// `post_js` is a JavaScript function expression (channel, text) -> Promise.
// With `system_speech`, speechSynthesis is replaced by one that speaks
// through the bridge's commands "speech.speak" and "speech.cancel".
std::string page_prelude(std::string_view post_js, bool system_speech = false);

}  // namespace pexo
