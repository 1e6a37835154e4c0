// Which web origins may read the answers, and the headers that say so.
#pragma once

#include "http/message.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace pexo::server {

inline constexpr std::string_view kAppOrigin = "pexo://app";

class Cors {
public:
    // `extra_origins` are allowed besides the app's own origin.
    explicit Cors(std::vector<std::string> extra_origins);

    bool allows(std::string_view origin) const;

    // Access-Control-Allow-Origin echoing an allowed origin, and always
    // Vary: Origin, since the answer depends on it.
    void add_headers(Response& response, std::string_view origin) const;

    // The answer to a preflight (OPTIONS) of a path whose methods are
    // `allow`; refuses 403 an origin that is not allowed.
    Response preflight(std::string_view origin, const std::string& allow) const;

private:
    std::vector<std::string> origins_;
};

}  // namespace pexo::server
