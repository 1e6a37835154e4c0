// The script every top-level page of the internal origin gets before its
// own scripts: the command bridge, the link hook and the silent page
// dialogs. Engine-neutral: it talks to the native side only through
// `post(channel, text, deliver)`, which each platform defines: it sends
// `text` on `channel` and, for the bridge, hands the native side's answer
// (a JSON text) to `deliver` whenever it comes.
#pragma once

#include <string>
#include <string_view>

namespace pexo {

// Channels the page posts to.
inline constexpr std::string_view kBridgeChannel = "pexoBridge";  // numbered calls, answered
inline constexpr std::string_view kOpenChannel = "pexoOpen";      // fire and forget

// `post_js` is a JavaScript expression giving a function
// (channel, text, deliver); its result is not used.
// With `system_speech`, speechSynthesis is replaced by one that speaks
// through the bridge's commands "speech.speak" and "speech.cancel".
std::string page_prelude(std::string_view post_js, bool system_speech = false);

}  // namespace pexo
