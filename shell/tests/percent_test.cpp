#include "core/percent.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PercentDecode, DecodesEachEscapeOnce) {
    struct {
        std::string_view in;
        std::optional<std::string> out;
    } cases[] = {
        {"", ""},
        {"/index.html", "/index.html"},
        {"/a%20b.txt", "/a b.txt"},
        {"/%2541.txt", "/%41.txt"},  // once, not twice
        {"/caf%C3%A9", "/caf\xc3\xa9"},
        {"/caf%c3%a9", "/caf\xc3\xa9"},
        {"/%E9", "/\xe9"},  // bytes, whatever their encoding
        {"%2F%2f", "//"},
        {"/x%0Ay", "/x\ny"},
        {"/%zz.png", std::nullopt},
        {"/%4g", std::nullopt},
        {"/logo.png%", std::nullopt},
        {"/logo.png%4", std::nullopt},
        {"/index.html%00", std::nullopt},
        {std::string_view("/a\0b", 4), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(pexo::percent_decode(c.in), c.out) << c.in;
}

}  // namespace
