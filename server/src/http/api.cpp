#include "http/api.hpp"

#include "db/database.hpp"
#include "http/form.hpp"

#include <exception>
#include <utility>

namespace pexo::server {

Api::Api(Database& db, std::vector<std::string> extra_origins, std::vector<Route> routes)
    : db_(db), cors_(std::move(extra_origins)), router_(std::move(routes)) {}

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
    cors_.add_headers(response, request.origin);
    return response;
}

Response Api::dispatch(const Request& request) {
    if (request.body_too_large || request.body.size() > kMaxBodyBytes) refuse(413, "request body too large");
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
    Transaction t(db_);
    Response r = match.route->handler(Call{db_, request, *query, match.params});
    t.commit();
    return r;
}

}  // namespace pexo::server
