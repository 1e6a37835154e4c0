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
        {"mailto:contact@example.cm", true},
        {"tel:+237600000000", false},  // no word character right after the colon
        {"tel:237600000000", true},
        {"mailto:", false},
        {"mailto:@example.cm", false},  // no word character after the colon
        {"mailto:a", false},            // the pattern wants something after the word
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
