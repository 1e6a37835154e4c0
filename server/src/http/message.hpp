// The request and response records between the HTTP library (main.cpp) and
// the rest of the server, and the refusals handlers answer with.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pexo::server {

// The largest body of a request that carries a score list, and of any other.
inline constexpr std::size_t kMaxBodyBytes = 8 * 1024 * 1024;
inline constexpr std::size_t kMaxSmallBodyBytes = 64 * 1024;
inline constexpr std::string_view kApiRoot = "/SERVER/api_v3/";

struct Request {
    std::string method;
    std::string path;   // as sent (percent-encoded), without the query
    std::string query;  // as sent, without the "?"; empty when there is none
    std::string body;
    std::string content_type;
    std::string origin;           // the Origin header, empty when absent
    bool body_too_large = false;  // the body went over its route's limit and was dropped
    std::string peer;             // the client's IP address; requests are counted by it
};

struct Response {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<nlohmann::json> body;  // none for 204
};

// A JSON error answer: {"status": "error", "err": reason}.
Response error_response(int status, std::string reason);

// A request the server refuses by itself (4xx): answered with `status` and
// error_response's body; the request's transaction is rolled back.
struct Refusal {
    int status;
    std::string reason;
};

[[noreturn]] void refuse(int status, std::string reason);

}  // namespace pexo::server
