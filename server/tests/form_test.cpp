#include "http/form.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

using nlohmann::json;
using pexo::server::decode_form;
using pexo::server::decode_query;

struct FormCase {
    const char* body;
    const char* expected;  // JSON text; "null" for a refused body
};

class FormDecoding : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormDecoding, GivesTheNestedRecord) {
    const auto& c = GetParam();
    const auto decoded = decode_form(c.body);
    const json expected = json::parse(c.expected);
    if (expected.is_null()) {
        EXPECT_FALSE(decoded.has_value()) << c.body;
    } else {
        ASSERT_TRUE(decoded.has_value()) << c.body;
        EXPECT_EQ(*decoded, expected) << c.body;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormDecoding,
    ::testing::Values(
        FormCase{"", R"({})"},
        FormCase{"a=1", R"({"a":"1"})"},
        FormCase{"a=", R"({"a":""})"},
        FormCase{"a=1&b=2", R"({"a":"1","b":"2"})"},
        FormCase{"a=1&a=2", R"({"a":"2"})"},
        FormCase{"a%5Bb%5D=x", R"({"a":{"b":"x"}})"},
        FormCase{"a[b]=1&a[c]=2", R"({"a":{"b":"1","c":"2"}})"},
        FormCase{"a[]=1&a[]=2&a[]=3", R"({"a":["1","2","3"]})"},
        FormCase{"a[]=", R"({"a":[""]})"},
        // "[]" takes the index after the highest one given so far, also after
        // explicit indexes and after the list was written over.
        FormCase{"a[]=x&a[5]=y&a[]=z", R"({"a":{"0":"x","5":"y","6":"z"}})"},
        FormCase{"a[]=1&a=2&a[]=3", R"({"a":["3"]})"},
        FormCase{"a[0][]=1&a[0]=s&a[0][]=2", R"({"a":[["2"]]})"},
        FormCase{"a[0][b]=1&a[0][c]=2&a[1][b]=3", R"({"a":[{"b":"1","c":"2"},{"b":"3"}]})"},
        FormCase{"a[0][b][c]=deep", R"({"a":[{"b":{"c":"deep"}}]})"},
        FormCase{"a[0][b][]=x&a[0][b][]=y", R"({"a":[{"b":["x","y"]}]})"},
        FormCase{"a[0][w][0][qn_id]=7&a[0][w][0][u_ans]=b&a[0][w][1][qn_id]=8",
                 R"({"a":[{"w":[{"qn_id":"7","u_ans":"b"},{"qn_id":"8"}]}]})"},
        // Indexes count as a list only when they run 0..n-1, in any order.
        FormCase{"a[1]=y&a[0]=x&a[2]=z", R"({"a":["x","y","z"]})"},
        FormCase{"a[0]=x&a[2]=z", R"({"a":{"0":"x","2":"z"}})"},
        FormCase{"a[01]=x", R"({"a":{"01":"x"}})"},
        FormCase{"a[0]=x&a[b]=y", R"({"a":{"0":"x","b":"y"}})"},
        FormCase{"a[0]=0&a[1]=1&a[2]=2&a[3]=3&a[4]=4&a[5]=5&a[6]=6&a[7]=7&a[8]=8&a[9]=9&a[10]=10",
                 R"({"a":["0","1","2","3","4","5","6","7","8","9","10"]})"},
        FormCase{"name=Ama+Ngono&town=Yaound%C3%A9", R"({"name":"Ama Ngono","town":"Yaoundé"})"},
        FormCase{"q=a%26b%3Dc", R"({"q":"a&b=c"})"},
        FormCase{"a[b=1", R"({"a[b":"1"})"},
        FormCase{"[x]=1", R"({"[x]":"1"})"},
        FormCase{"a=1&a[b]=2", R"({"a":{"b":"2"}})"},
        FormCase{"0=x", R"({"0":"x"})"},
        // Refused: a bad escape, an encoded NUL, a field without "=".
        FormCase{"a=%zz", "null"},
        FormCase{"a=1&b", "null"},
        FormCase{"a=%00", "null"}));

TEST(QueryDecoding, GivesFlatPairsAndRefusesBadEscapes) {
    const auto q = decode_query("subjects=%5B%221%22%2C%2212-8%22%5D&system=2&id=");
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->at("subjects"), R"(["1","12-8"])");
    EXPECT_EQ(q->at("system"), "2");
    EXPECT_EQ(q->at("id"), "");
    EXPECT_FALSE(decode_query("a=%G1").has_value());
}

// A name nested as deep as a form may go.
std::string nested_name(std::size_t depth) {
    std::string name = "a";
    for (std::size_t i = 1; i < depth; ++i) name += "[b]";
    return name;
}

TEST(FormDecoding, RefusesNamesNestedDeeperThanTheLimit) {
    const auto deepest = decode_form(nested_name(pexo::server::kMaxFormDepth) + "=x");
    ASSERT_TRUE(deepest.has_value());
    const json* node = &*deepest;
    for (std::size_t i = 0; i < pexo::server::kMaxFormDepth - 1; ++i) node = &node->at(i == 0 ? "a" : "b");
    EXPECT_EQ(node->at("b"), "x");

    EXPECT_FALSE(decode_form(nested_name(pexo::server::kMaxFormDepth + 1) + "=x").has_value());
    // Far below the 8 MiB limit, deep enough to exhaust the stack of a
    // decoder that walks the nesting recursively.
    EXPECT_FALSE(decode_form("ok=1&" + nested_name(200000) + "=x").has_value());
}
