#include "fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pexo::testing::FixtureBundle;

std::vector<std::string> g_log;
void capture(std::string_view line) { g_log.emplace_back(line); }

FixtureBundle make_bundle() {
    return FixtureBundle({
        {"/index.html", "<html>start</html>"},
        {"/pages/settings.html", "<div>settings</div>"},
        {"/docs/index.html", "<div>docs home</div>"},
        {"/img/logo.png", std::string("\x89PNG\r\n\x1a\nLOGO", 12)},
        {"/img/pexo-logo.png", std::string("\x89PNG\r\n\x1a\nLOGO", 12)},
        {"/a b.txt", "space"},
        {"/%41.txt", "literal percent"},
        {"/caf\xc3\xa9.txt", "utf8 name"},
        {"/broken.js", "this stream will be damaged"},
    });
}

struct Case {
    const char* request;
    const char* served;  // key of the entry whose bytes answer
    const char* logged;  // the fallback line, or "" for none
};

class LookupTable : public ::testing::TestWithParam<Case> {};

TEST_P(LookupTable, AnswersFromTheTable) {
    static FixtureBundle bundle = [] {
        auto b = make_bundle();
        b.corrupt("/broken.js");
        return b;
    }();
    const Case& c = GetParam();
    g_log.clear();
    const auto asset = pexo::lookup(bundle.table(), c.request, capture);
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(asset->key, c.served) << "request " << c.request;
    const auto* entry = bundle.table().find(c.served);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(asset->body, *bundle.table().decode(*entry));
    if (std::string(c.logged).empty()) {
        EXPECT_TRUE(g_log.empty()) << g_log.front();
    } else {
        ASSERT_EQ(g_log.size(), 1u);
        EXPECT_EQ(g_log.front(), c.logged);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, LookupTable,
    ::testing::Values(
        // The bare origin and the plain hits.
        Case{"", "/index.html", ""}, Case{"/", "/index.html", ""}, Case{"?x=1", "/index.html", ""},
        Case{"/index.html", "/index.html", ""},
        Case{"/pages/settings.html", "/pages/settings.html", ""},
        // Query and fragment are cut at the first of them.
        Case{"/pages/settings.html?x=1#top", "/pages/settings.html", ""},
        Case{"/pages/settings.html#a?b", "/pages/settings.html", ""},
        Case{"/?anything", "/index.html", ""},
        // One trailing slash is dropped; the second fall-back finds a page.
        Case{"/pages/settings/", "/pages/settings.html",
             "Asset `/pages/settings` not found; fallback to /pages/settings.html"},
        Case{"/pages/settings", "/pages/settings.html",
             "Asset `/pages/settings` not found; fallback to /pages/settings.html"},
        Case{"/docs", "/docs/index.html", "Asset `/docs` not found; fallback to /docs.html"},
        Case{"/docs/", "/docs/index.html", "Asset `/docs` not found; fallback to /docs.html"},
        Case{"/pages/settings//", "/index.html",
             "Asset `/pages/settings/` not found; fallback to /pages/settings/.html"},
        // Unknown paths and case differences end at the start page.
        Case{"/nothing/here.png", "/index.html",
             "Asset `/nothing/here.png` not found; fallback to /nothing/here.png.html"},
        Case{"/IMG/LOGO.PNG", "/index.html", "Asset `/IMG/LOGO.PNG` not found; fallback to /IMG/LOGO.PNG.html"},
        // Percent-escapes are decoded exactly once.
        Case{"/a%20b.txt", "/a b.txt", ""}, Case{"/%2541.txt", "/%41.txt", ""},
        Case{"/caf%C3%A9.txt", "/caf\xc3\xa9.txt", ""},
        Case{"/pages%2Fsettings.html", "/pages/settings.html", ""},
        // Malformed escapes and an escaped NUL cannot be decoded.
        Case{"/img/%zz.png", "/index.html", "Asset `/img/%zz.png` not found; fallback to /img/%zz.png.html"},
        Case{"/img/logo.png%", "/index.html", "Asset `/img/logo.png%` not found; fallback to /img/logo.png%.html"},
        Case{"/index.html%00", "/index.html", "Asset `/index.html%00` not found; fallback to /index.html%00.html"},
        // No path tricks: keys are matched as they are.
        Case{"/pages/../index.html", "/index.html",
             "Asset `/pages/../index.html` not found; fallback to /pages/../index.html.html"},
        Case{"/pages%2F..%2F..%2Fetc%2Fpasswd", "/index.html",
             "Asset `/pages/../../etc/passwd` not found; fallback to /pages/../../etc/passwd.html"},
        Case{"\\pages\\settings.html", "/index.html",
             "Asset `/\\pages\\settings.html` not found; fallback to /\\pages\\settings.html.html"},
        Case{"/caf%E9.txt", "/index.html", "Asset `/caf\xe9.txt` not found; fallback to /caf\xe9.txt.html"},
        // Control characters cannot forge log lines.
        Case{"/x%0Ay", "/index.html", "Asset `/x\\x0ay` not found; fallback to /x\\x0ay.html"},
        // An entry that does not decode counts as missing.
        Case{"/broken.js", "/index.html", "Asset `/broken.js` not found; fallback to /broken.js.html"}));

TEST(Lookup, IdenticalFilesAreStoredOnceAndServedAlike) {
    FixtureBundle bundle = make_bundle();
    const auto* a = bundle.table().find("/img/logo.png");
    const auto* b = bundle.table().find("/img/pexo-logo.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->offset, b->offset);
    const auto x = pexo::lookup(bundle.table(), "/img/logo.png", capture);
    const auto y = pexo::lookup(bundle.table(), "/img/pexo-logo.png", capture);
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->body, y->body);
    EXPECT_EQ(x->content_type, "image/png");
}

TEST(Lookup, HugePathsEndAtTheStartPageWithAShortLogLine) {
    FixtureBundle bundle = make_bundle();
    g_log.clear();
    const std::string huge = "/" + std::string(8 << 20, 'a');
    const auto asset = pexo::lookup(bundle.table(), huge, capture);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->key, "/index.html");
    ASSERT_EQ(g_log.size(), 1u);
    EXPECT_LT(g_log.front().size(), 2200u);
    // Just under the limit is still looked up, with every fall-back step.
    FixtureBundle with_long({{"/index.html", "start"}, {"/" + std::string(pexo::kMaxRequestPath - 1, 'b') + ".html", "long"}});
    g_log.clear();
    const std::string long_ok = "/" + std::string(pexo::kMaxRequestPath - 1, 'b');
    EXPECT_EQ(pexo::lookup(with_long.table(), long_ok, capture)->key, long_ok + ".html");
    const std::string shown = "/" + std::string(1023, 'b') + "...";
    EXPECT_EQ(g_log.front(), "Asset `" + shown + "` not found; fallback to " + shown + ".html");
}

TEST(Lookup, ABundleWithoutAWorkingStartPageGivesNoAnswer) {
    FixtureBundle bundle = make_bundle();
    bundle.corrupt("/index.html");
    EXPECT_FALSE(pexo::lookup(bundle.table(), "/missing", capture).has_value());
    // Other entries still serve.
    EXPECT_EQ(pexo::lookup(bundle.table(), "/pages/settings", capture)->key, "/pages/settings.html");
}

TEST(Lookup, EntriesOutsideTheBlobDoNotDecode) {
    const std::uint8_t blob[4] = {1, 2, 3, 4};
    const pexo::AssetEntry entries[] = {{"/index.html", 2, 100, 10, "text/html"}};
    pexo::AssetTable table(entries, blob);
    EXPECT_FALSE(table.decode(entries[0]).has_value());
}

}  // namespace
