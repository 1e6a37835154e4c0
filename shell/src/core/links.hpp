// Which addresses may leave the application, and where the app lives.
// Plain C++, no GUI.
#pragma once

#include <array>
#include <string_view>

namespace pexo {

// The one internal origin that serves the bundle. The learner's stored
// data (IndexedDB, localStorage) is keyed by it: never change it.
inline constexpr std::string_view kScheme = "pexo";
inline constexpr std::string_view kHost = "app";
inline constexpr std::string_view kOrigin = "pexo://app";
inline constexpr std::string_view kStartUrl = "pexo://app/index.html";

// True for addresses on the internal origin.
bool is_internal_url(std::string_view url);

// The external-open rule: the only addresses that may be handed to the
// operating system.
//   tel:     digits with an optional leading "+", spaces and hyphens
//   http(s): a host of word characters, hyphens and dots (no user
//            information), an optional port, then a path, query or fragment
//   mailto:  an address starting with a word character, then only the
//            fields "subject" and "body"
// Apart from telephone numbers, no blank or control character anywhere.
bool may_open_externally(std::string_view url);

// The prefixes the click hook takes over (with target "_blank").
inline constexpr std::array<std::string_view, 4> kHookedPrefixes{"http://", "https://", "mailto:", "tel:"};
bool is_hooked_link(std::string_view url);

}  // namespace pexo
