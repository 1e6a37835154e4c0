// The account server's request handling, free of any HTTP library: a request
// record in, a response record out. server/src/main.cpp puts it behind libsoup.
#pragma once

#include "core/store.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pexo::server {

inline constexpr std::size_t kMaxBodyBytes = 8 * 1024 * 1024;
inline constexpr std::string_view kApiRoot = "/SERVER/api_v3/";
inline constexpr std::string_view kAppOrigin = "pexo://app";

struct Request {
    std::string method;
    std::string path;  // as sent (percent-encoded), without the query
    std::map<std::string, std::string> query;
    std::string body;
    std::string content_type;
    std::string origin;  // the Origin header, empty when absent
};

struct Response {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<nlohmann::json> body;  // none for 204
};

class Api {
public:
    // `extra_origins` are allowed besides the app's own origin.
    Api(Database& db, std::vector<std::string> extra_origins);

    Response handle(const Request& request);

    // The answer to a request whose announced body is over the limit, given
    // before the body is read.
    Response too_large(const std::string& origin) const;

    bool origin_allowed(std::string_view origin) const;

private:
    Response dispatch(const Request& request);
    void add_cors(Response& response, const std::string& origin) const;

    Database& db_;
    std::vector<std::string> origins_;
};

// A JSON error answer: {"status": "error", "err": reason}.
Response error_response(int status, std::string reason);

}  // namespace pexo::server
