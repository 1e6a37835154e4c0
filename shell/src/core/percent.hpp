// Percent-decoding of one address component. Plain C++.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pexo {

// Decodes every "%XX" (two hex digits, either case) once. Empty optional
// for a "%" not followed by two hex digits, and for any NUL byte, escaped
// ("%00") or not: no path of the bundle holds one.
std::optional<std::string> percent_decode(std::string_view text);

}  // namespace pexo
