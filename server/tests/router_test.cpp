// The route table: literal paths, path parameters, methods.
#include "http/router.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pexo::server;

namespace {

Response answer_a(const Call&) { return Response{}; }
Response answer_b(const Call&) { return Response{}; }
Response answer_c(const Call&) { return Response{}; }

const Router& router() {
    static const Router r({
        {"Misc/load_schools", "GET", answer_a},
        {"Misc/add_user", "POST", answer_b},
        {"Misc/teacher_subscription/{key}/{tutor}", "GET", answer_c},
    });
    return r;
}

struct MatchCase {
    const char* method;
    const char* path;
    Handler handler;  // nullptr: no route for the method
    Params params;
    const char* allow;
};

TEST(Router, FindsTheRouteItsMethodAndItsParameters) {
    const std::vector<MatchCase> cases = {
        {"GET", "/SERVER/api_v3/Misc/load_schools", answer_a, {}, "GET, OPTIONS"},
        {"GET", "/SERVER/api_v3/Misc/load_schools/", answer_a, {}, "GET, OPTIONS"},
        {"GET", "/SERVER/api_v3/Misc/load_schools//", answer_a, {}, "GET, OPTIONS"},
        {"POST", "/SERVER/api_v3/Misc/load_schools", nullptr, {}, "GET, OPTIONS"},
        {"OPTIONS", "/SERVER/api_v3/Misc/add_user", nullptr, {}, "POST, OPTIONS"},
        {"POST", "/SERVER/api_v3/Misc/add_user", answer_b, {}, "POST, OPTIONS"},
        {"GET", "/SERVER/api_v3/Misc/teacher_subscription/1001/7", answer_c, {{"key", "1001"}, {"tutor", "7"}}, "GET, OPTIONS"},
        // Parameters are kept as sent; an empty segment is a value too.
        {"GET", "/SERVER/api_v3/Misc/teacher_subscription/10%301/7/", answer_c, {{"key", "10%301"}, {"tutor", "7"}}, "GET, OPTIONS"},
        {"GET", "/SERVER/api_v3/Misc/teacher_subscription//7", answer_c, {{"key", ""}, {"tutor", "7"}}, "GET, OPTIONS"},
        // Unknown paths: no route and no method.
        {"GET", "/SERVER/api_v3/Misc/teacher_subscription/1001", nullptr, {}, ""},
        {"GET", "/SERVER/api_v3/Misc/teacher_subscription/1001/7/8", nullptr, {}, ""},
        {"GET", "/SERVER/api_v3/Misc/load%5Fschools", nullptr, {}, ""},
        {"GET", "/SERVER/api_v3/misc/load_schools", nullptr, {}, ""},
        {"GET", "/SERVER/api_v3/", nullptr, {}, ""},
        {"GET", "/SERVER/api_v2/Misc/load_schools", nullptr, {}, ""},
        {"GET", "/Misc/load_schools", nullptr, {}, ""},
    };
    for (const auto& c : cases) {
        const RouteMatch m = router().match(c.method, c.path);
        EXPECT_EQ(m.route ? m.route->handler : nullptr, c.handler) << c.method << " " << c.path;
        EXPECT_EQ(m.params, c.params) << c.method << " " << c.path;
        EXPECT_EQ(m.allow, c.allow) << c.method << " " << c.path;
    }
}

TEST(Router, APathWithSeveralMethodsAllowsThemAll) {
    const Router r({{"Misc/x", "GET", answer_a}, {"Misc/x", "POST", answer_b}});
    EXPECT_EQ(r.match("POST", "/SERVER/api_v3/Misc/x").route->handler, answer_b);
    EXPECT_EQ(r.match("PUT", "/SERVER/api_v3/Misc/x").allow, "GET, POST, OPTIONS");
}

}  // namespace
