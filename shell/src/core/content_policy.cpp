#include "content_policy.hpp"

#if !defined(PEXO_SERVER_HOST) || !defined(PEXO_SERVER_SCHEME)
#error "PEXO_SERVER_HOST and PEXO_SERVER_SCHEME (how the account server is reached, build settings) must be defined"
#endif

namespace pexo {

// Each directive and why it is there:
//   default-src 'self'        anything not named below comes from the bundle only
//   script-src 'self' 'unsafe-eval'
//                             scripts are the bundle's files, never inline code or
//                             handler attributes; 'unsafe-eval' because Template7
//                             (load_DOM, and Framework7's own copy) turns each page
//                             template into a function with new Function when it
//                             is compiled at run time
//   style-src 'self' 'unsafe-inline'
//                             the pages' markup and the libraries set style
//                             attributes, and Chart.js adds a style element; style
//                             cannot run script
//   img-src 'self' data: blob:   content pictures are data addresses
//   media-src 'self' blob: data: sounds play from blob addresses of bundled files
//   font-src 'self' data:     Framework7's style sheet carries a font as data
//   connect-src 'self' http://<account server>   the bundle and the school's server
//   frame-src https://www.youtube.com             the class videos' player
//   object-src 'none'; base-uri 'none'; form-action 'self'; frame-ancestors 'none'
constexpr std::string_view kPolicy =
    "default-src 'self'; "
    "script-src 'self' 'unsafe-eval'; "
    "style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; "
    "media-src 'self' blob: data:; "
    "font-src 'self' data:; "
    "connect-src 'self' " PEXO_SERVER_SCHEME "://" PEXO_SERVER_HOST "; "
    "frame-src https://www.youtube.com; "
    "object-src 'none'; "
    "base-uri 'none'; "
    "form-action 'self'; "
    "frame-ancestors 'none'";

std::string_view content_security_policy() { return kPolicy; }

}  // namespace pexo
