#include "core/content_type.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string_view type_of(std::string_view path, const std::string& bytes) {
    return pexo::content_type_for(path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

std::string eot_header() {
    std::string h(36, '\0');
    h[34] = 0x4C;
    h[35] = 0x50;
    return h;
}

TEST(ContentType, BinaryFilesAreTypedByContentWhateverTheirName) {
    struct {
        std::string bytes;
        const char* type;
    } cases[] = {
        {std::string("\x89PNG\r\n\x1a\n....", 12), "image/png"},
        {std::string("\xFF\xD8\xFF\xE0....", 8), "image/jpeg"},
        {"ID3\x04....", "audio/mpeg"},
        {std::string("\xFF\xFB\x90\x64", 4), "audio/mpeg"},
        {"wOF2....", "font/woff2"},
        {"wOFF....", "font/woff"},
        {std::string("\x00\x01\x00\x00....", 8), "font/ttf"},
        {eot_header(), "application/vnd.ms-fontobject"},
    };
    for (const auto& c : cases) {
        // A misleading extension does not change the answer.
        EXPECT_EQ(type_of("/assets/file.bin", c.bytes), c.type);
        EXPECT_EQ(type_of("/img/picture.jpg", c.bytes), c.type);
    }
}

TEST(ContentType, TextFilesAreTypedByExtension) {
    EXPECT_EQ(type_of("/index.html", "<!doctype html>"), "text/html");
    EXPECT_EQ(type_of("/assets/js/functions.js", "var a;"), "text/javascript");
    EXPECT_EQ(type_of("/assets/css/my-app.css", "a{}"), "text/css");
    EXPECT_EQ(type_of("/img/logo.svg", "<svg/>"), "image/svg+xml");
    EXPECT_EQ(type_of("/license.txt", "MIT"), "text/plain");
    EXPECT_EQ(type_of("/unknown.xyz", "???"), "application/octet-stream");
}

TEST(ContentType, SvgIsAlwaysTypedByExtension) {
    // Even an SVG that happens to start like an MP3 frame.
    EXPECT_EQ(type_of("/img/odd.svg", std::string("\xFF\xFB<svg/>", 8)), "image/svg+xml");
}

TEST(ContentType, ImagesWithUnknownContentFallBackToTheirExtension) {
    EXPECT_EQ(type_of("/img/empty.png", ""), "application/octet-stream");
    EXPECT_EQ(type_of("/page.html", std::string("\x89PNG\r\n\x1a\n", 8)), "image/png");
}

}  // namespace
