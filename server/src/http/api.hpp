// The account server's request handling, free of any HTTP library: a request
// record in, a response record out. server/src/main.cpp puts it behind libsoup.
#pragma once

#include "db/database.hpp"
#include "http/cors.hpp"
#include "http/message.hpp"
#include "http/router.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace pexo::server {

class Api {
public:
    // `extra_origins` are allowed besides the app's own origin; `routes` is
    // the route table (handlers/routes.hpp).
    Api(Database& db, std::vector<std::string> extra_origins, std::vector<Route> routes);

    // Every answer carries the CORS headers. A refusal is its 4xx with a JSON
    // error body; any other failure (the store's) is 500 with the body
    // {"status": "error", "err": "server failure"}. Either way nothing the
    // request changed is kept.
    Response handle(const Request& request);

    // The answer to a request whose body is over the limit, also given before
    // the body is read.
    Response too_large(std::string_view origin) const;

private:
    Response dispatch(const Request& request);

    Database& db_;
    Cors cors_;
    Router router_;
};

}  // namespace pexo::server
