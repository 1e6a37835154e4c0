#include "core/links.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Links, ExternalOpenPattern) {
    struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://wa.me/237600000000?text=Bonjour", true},
        {"http://example.cm/page", true},
        {"http://127.0.0.1:9/blank", true},
        {"https://www.example.com", true},
        {"https://my-school.example.cm/a b", false},  // a blank in the path
        {"https://www.example.com@evil.example/", false},  // user information
        {"https://user:pass@example.cm/", false},
        {"https://@example.cm/", false},
        {"https://exa mple.cm/", false},
        {"https://example.cm/\npage", false},
        {"https://example.cm/page\t", false},
        {"https://example.cm/\x7f", false},
        {"https://example.cm\\@evil.example/", false},
        {"https://ex%61mple.cm/", false},  // escapes are not host characters
        {"https://example.cm:99999999/", false},
        {"https://example.cm:8080/x", true},
        {"mailto:contact@example.cm", true},
        {"mailto:questions@example.cm?subject=%22subject%3A12%20Q%22", true},
        {"mailto:a@example.cm?subject=Hi&body=Bonjour%0Aa%20tous", true},
        {"mailto:a@example.cm?body=x&subject=y", true},
        {"mailto:a@example.cm?attach=/etc/passwd", false},
        {"mailto:a@example.cm?subject=x&attach=/etc/passwd", false},
        {"mailto:a@example.cm?cc=b@example.cm", false},
        {"mailto:a@example.cm?subject=x y", false},
        {"mailto:a@example.cm\n?subject=x", false},
        {"tel:+237600000000", true},  // the app's own numbers
        {"tel:+237 6 00 00 00 00", true},
        {"tel:+237-600-000-000", true},
        {"tel:237600000000", true},
        {"tel:", false},
        {"tel:+", false},
        {"tel:+237;ext=1", false},
        {"tel:+237600000000\n", false},
        {"tel:*100#", false},
        {"tel:abc", false},
        {"mailto:", false},
        {"mailto:@example.cm", false},  // no word character after the colon
        {"mailto:a", false},            // an address wants more than one character
        {"sms:237600000000", false},
        {"https://", false},
        {"https:///path", false},
        {"ftp://example.cm/file", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"pexo://app/index.html", false},
        {" https://example.cm", false},
        {"HTTPS://EXAMPLE.CM", false},  // case-sensitive, as written
    };
    for (const auto& c : cases) EXPECT_EQ(pexo::may_open_externally(c.url), c.allowed) << c.url;
    EXPECT_FALSE(pexo::may_open_externally("https://a" + std::string(20000, 'b')));
}

TEST(Links, HookedPrefixes) {
    EXPECT_TRUE(pexo::is_hooked_link("http://x"));
    EXPECT_TRUE(pexo::is_hooked_link("https://x"));
    EXPECT_TRUE(pexo::is_hooked_link("mailto:x"));
    EXPECT_TRUE(pexo::is_hooked_link("tel:1"));
    EXPECT_FALSE(pexo::is_hooked_link("sms:1"));  // not one of the four prefixes
    EXPECT_FALSE(pexo::is_hooked_link("whatsapp://send"));
    EXPECT_FALSE(pexo::is_hooked_link("/pages/settings.html"));
}

TEST(Links, InternalOrigin) {
    EXPECT_TRUE(pexo::is_internal_url("pexo://app/index.html"));
    EXPECT_TRUE(pexo::is_internal_url("pexo://app"));
    EXPECT_TRUE(pexo::is_internal_url("pexo://app/?x"));
    EXPECT_FALSE(pexo::is_internal_url("pexo://app.example.cm/index.html"));
    EXPECT_FALSE(pexo::is_internal_url("pexo://app@evil/index.html"));
    EXPECT_FALSE(pexo::is_internal_url("pexo://other/index.html"));
    EXPECT_FALSE(pexo::is_internal_url("https://app/index.html"));
}

}  // namespace
