#include "http/router.hpp"

#include <glib.h>

#include <utility>

namespace pexo::server {
namespace {

std::vector<std::string> split(std::string_view path) {
    std::vector<std::string> out;
    while (true) {
        const auto slash = path.find('/');
        out.emplace_back(path.substr(0, slash));
        if (slash == std::string_view::npos) return out;
        path.remove_prefix(slash + 1);
    }
}

bool is_param(const std::string& segment) {
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

}  // namespace

std::string Call::query_value(const char* name) const {
    const auto it = query.find(name);
    return it == query.end() ? std::string() : it->second;
}

std::string Call::param(const char* name) const {
    const auto it = params.find(name);
    if (it == params.end()) refuse(404, "not found");
    char* decoded = g_uri_unescape_string(it->second.c_str(), nullptr);
    if (!decoded) refuse(404, "not found");
    std::string out = decoded;
    g_free(decoded);
    return out;
}

Router::Router(std::vector<Route> routes) {
    for (auto& route : routes) {
        auto segments = split(route.pattern);
        entries_.push_back(Entry{std::move(route), std::move(segments)});
    }
}

RouteMatch Router::match(std::string_view method, std::string_view path) const {
    RouteMatch found;
    if (path.substr(0, kApiRoot.size()) != kApiRoot) return found;
    path.remove_prefix(kApiRoot.size());
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    const auto segments = split(path);

    for (const auto& entry : entries_) {
        if (entry.segments.size() != segments.size()) continue;
        Params params;
        bool same = true;
        for (std::size_t i = 0; same && i < segments.size(); ++i) {
            const std::string& want = entry.segments[i];
            if (is_param(want)) params[want.substr(1, want.size() - 2)] = segments[i];
            else same = want == segments[i];
        }
        if (!same) continue;
        found.allow += entry.route.method + ", ";
        if (!found.route && entry.route.method == method) {
            found.route = &entry.route;
            found.params = std::move(params);
        }
    }
    if (!found.allow.empty()) found.allow += "OPTIONS";
    return found;
}

}  // namespace pexo::server
