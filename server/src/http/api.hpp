// The account server's request handling, free of any HTTP library: a request
// record in, a response record out. server/src/main.cpp puts it behind libsoup.
#pragma once

#include "db/database.hpp"
#include "http/cors.hpp"
#include "http/message.hpp"
#include "http/rate_limit.hpp"
#include "http/router.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pexo::server {

// How often one client address may sign up, and be refused (a wrong secret,
// a sign-up refusal), in any minute; beyond that its sign-ups and its
// requests that change anything are answered 429.
struct ApiLimits {
    int signups_per_minute = 5;
    int refusals_per_minute = 10;
};

// Seconds of a monotonic clock.
using Clock = std::function<std::int64_t()>;
std::int64_t monotonic_seconds();

class Api {
public:
    // `extra_origins` are allowed besides the app's own origin; `routes` is
    // the route table (handlers/routes.hpp).
    Api(Database& db, std::vector<std::string> extra_origins, std::vector<Route> routes, ApiLimits limits = {},
        Clock clock = monotonic_seconds);

    // Every answer carries the CORS headers. A refusal is its 4xx with a JSON
    // error body; any other failure (the store's) is 500 with the body
    // {"status": "error", "err": "server failure"}. Either way nothing the
    // request changed is kept.
    Response handle(const Request& request);

    // The answer to a request whose body is over the limit, also given before
    // the body is read.
    Response too_large(std::string_view origin) const;
    // The answer when the server holds as many request bodies as it may.
    Response busy(std::string_view origin) const;

    // The most body bytes a request of `method` and `path` may send.
    std::size_t body_limit(std::string_view method, std::string_view path) const;

private:
    Response dispatch(const Request& request);
    void count_refusal(const Request& request, const Response& response);

    Database& db_;
    Cors cors_;
    Router router_;
    Clock clock_;
    RateLimit signups_;
    RateLimit refusals_;
};

}  // namespace pexo::server
