#include "navigation.hpp"

#include "links.hpp"

#include <algorithm>

namespace pexo {
namespace {

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool by_user(NavigationKind kind) {
    return kind == NavigationKind::TopFrameByUser || kind == NavigationKind::AnyFrameByUser ||
           kind == NavigationKind::NewWindowByUser;
}

bool is_new_window(NavigationKind kind) {
    return kind == NavigationKind::NewWindow || kind == NavigationKind::NewWindowByUser;
}

bool is_top_frame(NavigationKind kind) {
    return kind == NavigationKind::TopFrame || kind == NavigationKind::TopFrameByUser;
}

NavigationDecision outside(std::string_view url, NavigationKind kind) {
    return by_user(kind) && may_open_externally(url) ? NavigationDecision::OpenExternally
                                                     : NavigationDecision::Block;
}

}  // namespace

bool is_frame_content_url(std::string_view url) {
    if (url == "about:srcdoc") return true;
    std::string_view rest;
    if (starts_with(url, "https://")) {
        rest = url.substr(8);
    } else if (starts_with(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#:@\\"));
    const std::size_t end = host.size();
    if (end < rest.size() && (rest[end] == '@' || rest[end] == '\\')) return false;
    if (end < rest.size() && rest[end] == ':') {
        // A port, then the path: no user information behind it.
        const std::string_view after = rest.substr(end + 1);
        const std::size_t stop = after.find_first_of("/?#");
        if (after.substr(0, stop).find_first_not_of("0123456789") != std::string_view::npos) return false;
    }
    return std::find(kVideoFrameHosts.begin(), kVideoFrameHosts.end(), host) != kVideoFrameHosts.end();
}

NavigationDecision decide_navigation(std::string_view url, NavigationKind kind) {
    if (is_internal_url(url)) return is_new_window(kind) ? NavigationDecision::Block : NavigationDecision::Allow;
    if (is_frame_content_url(url) && !is_new_window(kind)) {
        return is_top_frame(kind) ? NavigationDecision::Block : NavigationDecision::Allow;
    }
    if (kind == NavigationKind::Subframe) return NavigationDecision::Block;
    return outside(url, kind);
}

}  // namespace pexo
