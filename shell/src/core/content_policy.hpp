// The content security policy of every answer of the internal origin (the
// shell's scheme handler and pexo-bundle-serve send the same). Plain C++.
#pragma once

#include <string_view>

namespace pexo {

// The value of the Content-Security-Policy header. 'self' is the origin that
// serves the page (pexo://app in the window, the loopback address of
// pexo-bundle-serve), so one policy holds for both.
std::string_view content_security_policy();

}  // namespace pexo
