// Score lists as plain values: which records count, how form texts become the
// app's values, which records are the same, and how two lists join.
#include "domain/score_lists.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nlohmann::json;
using namespace pexo::server;

namespace {

struct RecordCase {
    const char* record;  // JSON text
    bool score;
};

TEST(ScoreLists, AScoreRecordHasAMomentASubjectATextTopicAndAReport) {
    const std::vector<RecordCase> cases = {
        {R"({"_date":"1741165620000","subject":"Physique","topic":"Forces","report":{}})", true},
        {R"({"_date":1741165620000,"subject":4,"topic":"","report":{"percentage":"50.00"}})", true},
        {R"({"subject":"Physique","topic":"Forces","report":{}})", false},
        {R"({"_date":"","subject":"Physique","topic":"Forces","report":{}})", false},
        {R"({"_date":"1","subject":"","topic":"Forces","report":{}})", false},
        {R"({"_date":"1","subject":null,"topic":"Forces","report":{}})", false},
        {R"({"_date":"1","subject":"Physique","report":{}})", false},
        {R"({"_date":"1","subject":"Physique","topic":3,"report":{}})", false},
        {R"({"_date":"1","subject":"Physique","topic":"Forces"})", false},
        {R"({"_date":"1","subject":"Physique","topic":"Forces","report":"50"})", false},
        {R"(["_date","subject","topic","report"])", false},
        {R"("text")", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_score_record(json::parse(c.record)), c.score) << c.record;
}

struct NormaliseCase {
    const char* sent;
    const char* kept;
};

TEST(ScoreLists, FormTextsBecomeTheAppsNumbersAndLists) {
    const std::vector<NormaliseCase> cases = {
        // Whole numbers of the record and of its report.
        {R"({"_date":"1741165620000","_numerical_order":"3","report":{"_numerical_order":"3","percentage":"50.00"}})",
         R"({"_date":1741165620000,"_numerical_order":3,"report":{"_numerical_order":3,"percentage":"50.00"}})"},
        // Lists sent empty ("correct=") become empty lists; other empty texts stay.
        {R"({"_date":"1","report":{"correct":"","wrong":"","qns":"","time":""}})",
         R"({"_date":1,"report":{"correct":[],"wrong":[],"qns":[],"time":""}})"},
        // Only plain digits, at most 18 of them, are numbers.
        {R"({"_date":"-5","_numerical_order":"1.5","report":{}})", R"({"_date":"-5","_numerical_order":"1.5","report":{}})"},
        {R"({"_date":"1234567890123456789","report":{}})", R"({"_date":"1234567890123456789","report":{}})"},
        {R"({"_date":"123456789012345678","report":{}})", R"({"_date":123456789012345678,"report":{}})"},
        // Values that are already numbers or lists are kept.
        {R"({"_date":7,"report":{"correct":["101"]}})", R"({"_date":7,"report":{"correct":["101"]}})"},
        // The subject, topic and percentage stay text.
        {R"({"_date":"1","subject":"12","topic":"2","report":{"percentage":"100"}})",
         R"({"_date":1,"subject":"12","topic":"2","report":{"percentage":"100"}})"},
    };
    for (const auto& c : cases) EXPECT_EQ(normalise_score(json::parse(c.sent)), json::parse(c.kept)) << c.sent;
}

struct IdentityCase {
    const char* a;
    const char* b;
    bool same;
};

TEST(ScoreLists, AScoreIsItsMomentSubjectAndTopic) {
    const std::vector<IdentityCase> cases = {
        {R"({"_date":1,"subject":"P","topic":"t","_numerical_order":1})", R"({"_date":1,"subject":"P","topic":"t","_numerical_order":9})", true},
        {R"({"_date":1,"subject":"P","topic":"t","report":{"percentage":"10"}})", R"({"_date":1,"subject":"P","topic":"t","report":{"percentage":"90"}})", true},
        {R"({"_date":1,"subject":"P","topic":"t"})", R"({"_date":2,"subject":"P","topic":"t"})", false},
        {R"({"_date":1,"subject":"P","topic":"t"})", R"({"_date":1,"subject":"C","topic":"t"})", false},
        {R"({"_date":1,"subject":"P","topic":"t"})", R"({"_date":1,"subject":"P","topic":"u"})", false},
        // A moment sent as text is another value than the same moment as a number.
        {R"({"_date":1,"subject":"P","topic":"t"})", R"({"_date":"1","subject":"P","topic":"t"})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(score_identity(json::parse(c.a)) == score_identity(json::parse(c.b)), c.same) << c.a << " / " << c.b;
}

TEST(ScoreLists, AMockIsItsExamWhateverTheMoment) {
    const std::vector<IdentityCase> cases = {
        {R"({"_date":1,"subject_id":"4","subject":"Physique","topic":"Bac blanc 1"})", R"({"_date":2,"subject_id":"4","subject":"Physique","topic":"Bac blanc 1"})", true},
        {R"({"_date":1,"subject_id":"4","subject":"Physique","topic":"Bac blanc 1"})", R"({"_date":1,"subject_id":"4","subject":"Physique","topic":"Bac blanc 2"})", false},
        {R"({"_date":1,"subject_id":"4","subject":"Physique","topic":"Bac blanc 1"})", R"({"_date":1,"subject_id":"7","subject":"Physique","topic":"Bac blanc 1"})", false},
        // Without a subject id (absent or empty) the subject's name stands for it.
        {R"({"_date":1,"subject":"Physique","topic":"Bac blanc 1"})", R"({"_date":2,"subject_id":"","subject":"Physique","topic":"Bac blanc 1"})", true},
        {R"({"_date":1,"subject":"Physique","topic":"Bac blanc 1"})", R"({"_date":1,"subject":"Chimie","topic":"Bac blanc 1"})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mock_identity(json::parse(c.a)) == mock_identity(json::parse(c.b)), c.same) << c.a << " / " << c.b;
}

json rec(json date, const char* topic) { return {{"_date", date}, {"subject", "P"}, {"topic", topic}, {"report", json::object()}}; }

struct MergeCase {
    const char* what;
    json held;
    json sent;
    json merged;  // expected, in order
    std::size_t fresh;
    std::size_t known;
    bool holds_unsent;
    json unsent;  // expected: the held records that were not sent, in order
};

TEST(ScoreLists, ListsJoinWithoutLosingARecordInDateOrder) {
    const json a = rec(100, "a"), b = rec(200, "b"), c = rec(300, "c"), d = rec(400, "d");
    const std::vector<MergeCase> cases = {
        {"first upload", json::array(), {a, b}, {a, b}, 2, 0, false, json::array()},
        {"the same list again", {a, b}, {a, b}, {a, b}, 0, 2, false, json::array()},
        {"one record more", {a, b}, {a, b, c}, {a, b, c}, 1, 2, false, json::array()},
        {"an older copy", {a, b, c}, json::array({a}), {a, b, c}, 0, 1, true, {b, c}},
        {"a shorter list with a new record", {a, b}, json::array({c}), {a, b, c}, 1, 0, true, {a, b}},
        {"as long, one lacking, one new", {a, b, c}, {b, c, d}, {a, b, c, d}, 1, 2, true, json::array({a})},
        {"sent out of order", json::array(), {c, a, b}, {a, b, c}, 3, 0, false, json::array()},
        {"a record sent twice counts once", json::array(), {a, a, b}, {a, b}, 2, 0, false, json::array()},
        {"the server's older record comes first", json::array({c}), json::array({a}), {a, c}, 1, 0, true, json::array({c})},
        {"a moment that is not a number goes last", json::array(), {rec("x", "e"), b, a}, {a, b, rec("x", "e")}, 3, 0, false, json::array()},
    };
    for (const auto& m : cases) {
        const Merge got = merge_lists(m.held, m.sent, score_identity);
        EXPECT_EQ(got.merged, m.merged) << m.what;
        EXPECT_EQ(got.fresh, m.fresh) << m.what;
        EXPECT_EQ(got.known, m.known) << m.what;
        EXPECT_EQ(got.holds_unsent, m.holds_unsent) << m.what;
        EXPECT_EQ(got.unsent, m.unsent) << m.what;
    }
}

TEST(ScoreLists, MockListsJoinByExam) {
    json first = rec(100, "Bac blanc 1");
    first["subject_id"] = "4";
    json again = first;
    again["_date"] = 500;  // the same exam marked another time
    const Merge m = merge_lists(json::array({first}), json::array({again}), mock_identity);
    EXPECT_EQ(m.merged, json::array({first}));
    EXPECT_EQ(m.fresh, 0u);
    EXPECT_EQ(m.known, 1u);
    EXPECT_FALSE(m.holds_unsent);
}

}  // namespace
