// The route table: which handler answers a path below the API root, with
// which method, and the path's parameters.
#pragma once

#include "db/database.hpp"
#include "http/message.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pexo::server {

using Params = std::map<std::string, std::string>;

// What a handler is given: the store (inside the request's transaction), the
// request, its decoded query and its path parameters.
struct Call {
    Database& db;
    const Request& request;
    const Params& query;
    const Params& params;  // as sent (percent-encoded)

    std::string query_value(const char* name) const;  // "" when absent
    // The path parameter, percent-decoded; refuses 404 when it does not decode.
    std::string param(const char* name) const;
};

using Handler = Response (*)(const Call&);

struct Route {
    // Below the API root, without a trailing "/": segments separated by "/",
    // where "{name}" stands for any one segment.
    std::string pattern;
    std::string method;
    Handler handler;
    // A request that uploads a score list may be up to kMaxBodyBytes; any
    // other up to kMaxSmallBodyBytes.
    bool carries_scores = false;
};

struct RouteMatch {
    const Route* route = nullptr;  // the route of the request's method; none when the path has no such method
    Params params;
    std::string allow;  // the path's methods and OPTIONS ("GET, OPTIONS"); empty when no route has the path
};

class Router {
public:
    explicit Router(std::vector<Route> routes);

    // `path` is the whole request path; it must start with the API root, and
    // trailing "/" are ignored.
    RouteMatch match(std::string_view method, std::string_view path) const;

private:
    struct Entry {
        Route route;
        std::vector<std::string> segments;
    };
    std::vector<Entry> entries_;
};

}  // namespace pexo::server
