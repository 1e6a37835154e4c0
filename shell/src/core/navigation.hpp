// Where a frame of the window may go. Plain C++, no GUI: a backend tells
// what kind of navigation the engine asks about and applies the answer.
#pragma once

#include <array>
#include <string_view>

namespace pexo {

enum class NavigationKind {
    TopFrame,         // the top frame, started by the page (script, form, refresh, history)
    TopFrameByUser,   // the top frame, the learner clicked a link
    Subframe,         // an embedded frame
    AnyFrame,         // a frame the engine does not name (top or embedded), started by the page
    AnyFrameByUser,   // the same, the learner clicked a link
    NewWindow,        // a second window (target "_blank", window.open), asked by the page
    NewWindowByUser,  // the same, the learner clicked
};

enum class NavigationDecision { Allow, Block, OpenExternally };

// Hosts whose pages the app shows in embedded frames (the class videos).
inline constexpr std::array<std::string_view, 5> kVideoFrameHosts{
    "www.youtube.com", "youtube.com", "m.youtube.com", "www.youtube-nocookie.com", "youtube-nocookie.com"};

// True for what an embedded frame may show: a page of a video host (http
// or https, no user information) and an inline "about:srcdoc" document.
bool is_frame_content_url(std::string_view url);

// The window never leaves the internal origin:
//   internal address      frames: allow; new windows: block (one window only)
//   frame content         embedded frames: allow; a frame not named: allow
//                         (the backend checks the top frame's document again
//                         with TopFrame before it is shown); top frame: block;
//                         new window: as an outside address
//   any other address     by the learner's click (top frame, a frame not
//                         named, new window): open externally when the
//                         external-open rule allows it, else block;
//                         started by the page: block
NavigationDecision decide_navigation(std::string_view url, NavigationKind kind);

}  // namespace pexo
