#include "http/cors.hpp"

#include <algorithm>
#include <utility>

namespace pexo::server {

Cors::Cors(std::vector<std::string> extra_origins) : origins_(std::move(extra_origins)) {
    origins_.emplace_back(kAppOrigin);
}

bool Cors::allows(std::string_view origin) const {
    return !origin.empty() && std::find(origins_.begin(), origins_.end(), origin) != origins_.end();
}

void Cors::add_headers(Response& response, std::string_view origin) const {
    if (allows(origin)) response.headers.emplace_back("Access-Control-Allow-Origin", origin);
    response.headers.emplace_back("Vary", "Origin");
}

Response Cors::preflight(std::string_view origin, const std::string& allow) const {
    if (!origin.empty() && !allows(origin)) refuse(403, "origin not allowed");
    Response r{204, {{"Allow", allow}}, std::nullopt};
    if (!origin.empty()) {
        r.headers.emplace_back("Access-Control-Allow-Methods", allow);
        r.headers.emplace_back("Access-Control-Allow-Headers", "Content-Type");
        r.headers.emplace_back("Access-Control-Max-Age", "600");
    }
    return r;
}

}  // namespace pexo::server
