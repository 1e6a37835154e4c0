// Checks on the bundle compiled into this executable.
#include "core/asset_table.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const pexo::AssetTable& bundle() { return pexo::embedded_bundle(); }

TEST(EmbeddedBundle, EveryEntryDecodesToItsRecordedSize) {
    ASSERT_GT(bundle().entries().size(), 50u);
    for (const auto& e : bundle().entries()) {
        const auto body = bundle().decode(e);
        ASSERT_TRUE(body.has_value()) << e.key;
        EXPECT_EQ(body->size(), e.size) << e.key;
    }
}

TEST(EmbeddedBundle, KeysAreSortedAndUnique) {
    std::string_view previous;
    for (const auto& e : bundle().entries()) {
        EXPECT_LT(previous, e.key);
        EXPECT_EQ(e.key.front(), '/');
        previous = e.key;
    }
}

TEST(EmbeddedBundle, IdenticalLogosShareOneStream) {
    const auto* a = bundle().find("/img/logo.png");
    const auto* b = bundle().find("/img/pexo-logo.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->offset, b->offset);
    EXPECT_EQ(bundle().decode(*a), bundle().decode(*b));
}

TEST(EmbeddedBundle, ContentTypesOfTheServedFiles) {
    struct {
        const char* key;
        const char* type;
    } cases[] = {
        {"/index.html", "text/html"},
        {"/pages/settings.html", "text/html"},
        {"/assets/js/functions.js", "text/javascript"},
        {"/assets/js/db.js", "text/javascript"},
        {"/assets/css/my-app.css", "text/css"},
        {"/assets/css/framework7.min.css", "text/css"},
        {"/img/logo.svg", "image/svg+xml"},
        {"/img/logo.png", "image/png"},
        {"/img/template.jpg", "image/jpeg"},
        {"/assets/start-sound.mp3", "audio/mpeg"},
        {"/assets/good.mp3", "audio/mpeg"},
        {"/assets/fonts/Framework7Icons-Regular.woff2", "font/woff2"},
        {"/assets/fonts/Framework7Icons-Regular.woff", "font/woff"},
        {"/assets/fonts/Framework7Icons-Regular.ttf", "font/ttf"},
        {"/assets/fonts/Framework7Icons-Regular.eot", "application/vnd.ms-fontobject"},
    };
    for (const auto& c : cases) {
        const auto* e = bundle().find(c.key);
        ASSERT_NE(e, nullptr) << c.key;
        EXPECT_EQ(e->content_type, c.type) << c.key;
    }
}

TEST(EmbeddedBundle, ServesEveryRouteTemplate) {
    for (const char* page : {"career", "detailed-notes", "dictionary", "evaluation", "faqs", "main-evaluation",
                             "main-notes", "main-structurals", "pexo-games", "notes", "partner", "partners",
                             "results", "settings", "statistics", "structurals", "subjects-page", "teachers-page",
                             "tips-page", "top-scores", "video", "videos"}) {
        const std::string key = std::string("/pages/") + page + ".html";
        EXPECT_NE(bundle().find(key), nullptr) << key;
    }
}

}  // namespace
