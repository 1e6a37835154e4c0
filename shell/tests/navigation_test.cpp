#include "core/navigation.hpp"

#include <gtest/gtest.h>

namespace {

using pexo::NavigationDecision;
using pexo::NavigationKind;

constexpr auto A = NavigationDecision::Allow;
constexpr auto B = NavigationDecision::Block;
constexpr auto O = NavigationDecision::OpenExternally;

const char* name(NavigationDecision d) { return d == A ? "allow" : d == B ? "block" : "open externally"; }

TEST(Navigation, DecisionTable) {
    // One row per address; one column per kind, in this order:
    // TopFrame, TopFrameByUser, Subframe, AnyFrame, AnyFrameByUser, NewWindow, NewWindowByUser.
    constexpr NavigationKind kinds[] = {NavigationKind::TopFrame,  NavigationKind::TopFrameByUser,
                                        NavigationKind::Subframe,  NavigationKind::AnyFrame,
                                        NavigationKind::AnyFrameByUser, NavigationKind::NewWindow,
                                        NavigationKind::NewWindowByUser};
    struct Row {
        const char* url;
        NavigationDecision expected[7];
    } rows[] = {
        {"pexo://app/index.html", {A, A, A, A, A, B, B}},
        {"pexo://app/pages/settings.html?x#y", {A, A, A, A, A, B, B}},
        {"pexo://app", {A, A, A, A, A, B, B}},
        // Look-alike hosts are outside addresses that no rule opens.
        {"pexo://app.evil/index.html", {B, B, B, B, B, B, B}},
        {"pexo://app@evil/index.html", {B, B, B, B, B, B, B}},
        // Video players: in embedded frames only; a new window is the browser's.
        {"https://www.youtube.com/embed/abcdefghijk", {B, B, A, A, A, B, O}},
        {"http://www.youtube.com/embed/abcdefghijk", {B, B, A, A, A, B, O}},
        {"https://www.youtube-nocookie.com/embed/x", {B, B, A, A, A, B, O}},
        {"https://www.youtube.com:443/embed/x", {B, B, A, A, A, B, O}},
        {"about:srcdoc", {B, B, A, A, A, B, B}},
        // Look-alike video hosts are outside addresses.
        {"https://www.youtube.com.evil.example/embed/x", {B, O, B, B, O, B, O}},
        {"https://evil.example@www.youtube.com/embed/x", {B, B, B, B, B, B, B}},
        {"https://www.youtube.com:1@evil.example/", {B, B, B, B, B, B, B}},
        {"https://www.youtube.com\\@evil.example/", {B, B, B, B, B, B, B}},
        // Outside addresses: opened by the system on a click when the rule
        // allows them, never by the page alone, never in a frame.
        {"http://127.0.0.1:9/page", {B, O, B, B, O, B, O}},
        {"https://wa.me/237600000000", {B, O, B, B, O, B, O}},
        {"https://www.example.com@evil.example/", {B, B, B, B, B, B, B}},
        {"tel:+237600000000", {B, O, B, B, O, B, O}},
        {"mailto:contact@example.cm?subject=Hi", {B, O, B, B, O, B, O}},
        {"mailto:contact@example.cm?attach=x", {B, B, B, B, B, B, B}},
        {"sms:237600000000", {B, B, B, B, B, B, B}},
        {"about:blank", {B, B, B, B, B, B, B}},
        {"about:srcdoc#x", {B, B, B, B, B, B, B}},
        {"blob:pexo://app/0b7d4a3c-7e2f-4f0e-9a57-1d2c3b4a5f60", {B, B, B, B, B, B, B}},
        {"data:text/html,<script>1</script>", {B, B, B, B, B, B, B}},
        {"file:///etc/passwd", {B, B, B, B, B, B, B}},
        {"javascript:alert(1)", {B, B, B, B, B, B, B}},
        {"", {B, B, B, B, B, B, B}},
    };
    for (const auto& row : rows) {
        for (std::size_t k = 0; k < std::size(kinds); ++k) {
            EXPECT_EQ(pexo::decide_navigation(row.url, kinds[k]), row.expected[k])
                << row.url << " kind " << k << ": got " << name(pexo::decide_navigation(row.url, kinds[k]));
        }
    }
}

}  // namespace
