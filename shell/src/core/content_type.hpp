// Content types of bundle files, decided once at build time.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace pexo {

// Images, sounds and fonts (PNG, JPEG, MP3, WOFF2, WOFF, TTF, EOT) by their
// content; everything else, SVG included, by extension.
std::string_view content_type_for(std::string_view path, std::span<const std::uint8_t> bytes);

}  // namespace pexo
