#include "links.hpp"

#include <regex>
#include <string>

namespace pexo {

bool is_internal_url(std::string_view url) {
    const std::string prefix = std::string(kOrigin);
    if (url.substr(0, prefix.size()) != prefix) return false;
    // "pexo://app" alone, or followed by the path, query or fragment;
    // never "pexo://app.evil" or "pexo://app@host".
    return url.size() == prefix.size() || url[prefix.size()] == '/' || url[prefix.size()] == '?' ||
           url[prefix.size()] == '#';
}

namespace {

bool has_space_or_control(std::string_view url) {
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return true;
    }
    return false;
}

}  // namespace

bool may_open_externally(std::string_view url) {
    // Telephone numbers: digits, an optional leading "+", spaces and hyphens
    // (checked before the blank test: "tel:+237 6 00 00" is a number).
    static const std::regex tel(R"(^tel:\+?[0-9][0-9 -]*$)", std::regex::ECMAScript | std::regex::optimize);
    // Web addresses: a host of word characters, hyphens and dots, an optional
    // port, then nothing or a path, query or fragment. No user information.
    static const std::regex web(R"(^https?://\w[\w.-]*(:[0-9]{1,5})?([/?#].*)?$)",
                                std::regex::ECMAScript | std::regex::optimize);
    // Mail: an address, then only "subject" and "body" fields.
    static const std::regex mail(R"(^mailto:\w[^?]+(\?(subject|body)=[^&]*(&(subject|body)=[^&]*)*)?$)",
                                 std::regex::ECMAScript | std::regex::icase | std::regex::optimize);
    // Addresses from a page are short; refuse absurd ones before the regex.
    if (url.size() > 8192) return false;
    const std::string_view scheme = url.substr(0, url.find(':') == std::string_view::npos ? 0 : url.find(':') + 1);
    if (scheme == "tel:") return std::regex_match(url.begin(), url.end(), tel);
    if (has_space_or_control(url)) return false;
    if (scheme == "http:" || scheme == "https:") return std::regex_match(url.begin(), url.end(), web);
    if (scheme == "mailto:") return std::regex_match(url.begin(), url.end(), mail);
    return false;
}

bool is_hooked_link(std::string_view url) {
    for (std::string_view p : kHookedPrefixes) {
        if (url.substr(0, p.size()) == p) return true;
    }
    return false;
}

}  // namespace pexo
