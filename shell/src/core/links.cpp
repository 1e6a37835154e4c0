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

bool may_open_externally(std::string_view url) {
    static const std::regex pattern(R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)",
                                    std::regex::ECMAScript | std::regex::optimize);
    // Addresses from a page are short; refuse absurd ones before the regex.
    if (url.size() > 8192) return false;
    return std::regex_search(url.begin(), url.end(), pattern);
}

bool is_hooked_link(std::string_view url) {
    for (std::string_view p : kHookedPrefixes) {
        if (url.substr(0, p.size()) == p) return true;
    }
    return false;
}

}  // namespace pexo
