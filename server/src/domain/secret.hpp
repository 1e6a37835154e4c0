// Learner secrets: made from the system's random source, kept only as digests.
#pragma once

#include <string>
#include <string_view>

namespace pexo::server {

// 16 random bytes from getrandom(2), as 32 lowercase hex characters.
std::string new_secret();

// SHA-256 of the text, lowercase hex (GLib's GChecksum).
std::string sha256_hex(std::string_view text);

// Equality whose running time depends only on the lengths.
bool equal_constant_time(std::string_view a, std::string_view b);

}  // namespace pexo::server
