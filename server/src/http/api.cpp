#include "http/api.hpp"

#include "db/database.hpp"
#include "http/form.hpp"

#include <glib.h>

#include <exception>
#include <string>
#include <utility>

namespace pexo::server {
namespace {

constexpr std::string_view kSignUpPath = "Misc/add_user";

Response too_many(std::int64_t retry_after) {
    Response r = error_response(429, "too many requests, retry later");
    r.headers.emplace_back("Retry-After", std::to_string(retry_after));
    return r;
}

}  // namespace

std::int64_t monotonic_seconds() { return g_get_monotonic_time() / G_USEC_PER_SEC; }

Api::Api(Database& db, std::vector<std::string> extra_origins, std::vector<Route> routes, ApiLimits limits, Clock clock)
    : db_(db),
      cors_(std::move(extra_origins)),
      router_(std::move(routes)),
      clock_(std::move(clock)),
      signups_(limits.signups_per_minute),
      refusals_(limits.refusals_per_minute) {}

Response Api::busy(std::string_view origin) const {
    Response r = error_response(503, "server busy, retry");
    r.headers.emplace_back("Retry-After", "5");
    cors_.add_headers(r, origin);
    return r;
}

std::size_t Api::body_limit(std::string_view method, std::string_view path) const {
    const RouteMatch match = router_.match(method, path);
    return match.route && match.route->carries_scores ? kMaxBodyBytes : kMaxSmallBodyBytes;
}

Response Api::too_large(std::string_view origin) const {
    Response r = error_response(413, "request body too large");
    cors_.add_headers(r, origin);
    return r;
}

Response Api::handle(const Request& request) {
    Response response;
    try {
        response = dispatch(request);
    } catch (const Refusal& refusal) {
        response = error_response(refusal.status, refusal.reason);
    } catch (const std::exception&) {
        // A failure of the store (or of data read from it): nothing was committed.
        response = error_response(500, "server failure");
    }
    count_refusal(request, response);
    cors_.add_headers(response, request.origin);
    return response;
}

// A refused secret, and a sign-up refused for what it sent (a number or
// e-mail already taken), count against the client's address.
void Api::count_refusal(const Request& request, const Response& response) {
    if (request.method != "POST") return;
    const bool refused_signup = response.status == 200 && response.body && response.body->value("status", "") == "error" &&
                                response.body->value("message", "").starts_with("err_");
    if (response.status == 403 || refused_signup) refusals_.count(request.peer, clock_());
}

Response Api::dispatch(const Request& request) {
    const auto query = decode_query(request.query);
    if (!query) refuse(400, "malformed query");

    const RouteMatch match = router_.match(request.method, request.path);
    if (match.allow.empty()) refuse(404, "not found");
    if (request.method == "OPTIONS") return cors_.preflight(request.origin, match.allow);
    if (!match.route) {
        Response r = error_response(405, "method not allowed");
        r.headers.emplace_back("Allow", match.allow);
        return r;
    }
    const std::size_t limit = match.route->carries_scores ? kMaxBodyBytes : kMaxSmallBodyBytes;
    if (request.body_too_large || request.body.size() > limit) refuse(413, "request body too large");
    if (match.route->method == "POST") {
        // Every request that changes something is a POST. A page of another
        // origin may send one (a plain form post needs no permission), so
        // the browser's Origin must be one that is allowed; clients that are
        // not browsers send none.
        if (!request.origin.empty() && !cors_.allows(request.origin)) refuse(403, "origin not allowed");
        const std::int64_t now = clock_();
        if (refusals_.exhausted(request.peer, now)) return too_many(refusals_.retry_after(request.peer, now));
        if (match.route->pattern == kSignUpPath) {
            if (signups_.exhausted(request.peer, now)) return too_many(signups_.retry_after(request.peer, now));
            signups_.count(request.peer, now);
        }
    }
    Transaction t(db_);
    Response r = match.route->handler(Call{db_, request, *query, match.params});
    t.commit();
    return r;
}

}  // namespace pexo::server
