// The request handlers against a real SQLite file in a temporary directory.
#include "admin/admin.hpp"
#include "db/database.hpp"
#include "db/lookup.hpp"
#include "db/statement.hpp"
#include "domain/secret.hpp"
#include "handlers/routes.hpp"
#include "http/api.hpp"

#include "temp_db.hpp"

#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

using nlohmann::json;
using namespace pexo::server;

namespace {

json read_json(const std::string& relative) {
    std::ifstream in(std::string(PEXO_SOURCE_DIR) + "/" + relative);
    return json::parse(in);
}

std::string escape(const std::string& s) {
    char* e = g_uri_escape_string(s.c_str(), nullptr, FALSE);
    std::string out = e;
    g_free(e);
    return out;
}

// Encodes a record as the app's form posts do: name[field], name[] for lists
// of plain values, name[i][field] for lists of records, "name=" for null.
void encode(const std::string& name, const json& v, std::string& out) {
    if (v.is_object()) {
        for (const auto& item : v.items()) encode(name + "[" + item.key() + "]", item.value(), out);
    } else if (v.is_array()) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            const bool plain = !v[i].is_object() && !v[i].is_array();
            encode(name + (plain ? "[]" : "[" + std::to_string(i) + "]"), v[i], out);
        }
    } else {
        if (!out.empty()) out += '&';
        out += escape(name) + "=" + (v.is_null() ? "" : escape(v.is_string() ? v.get<std::string>() : v.dump()));
    }
}

// A query string of flat name/value pairs.
std::string query_text(const std::map<std::string, std::string>& pairs) {
    std::string out;
    for (const auto& [name, value] : pairs) out += (out.empty() ? "" : "&") + escape(name) + "=" + escape(value);
    return out;
}

std::string form(const json& record) {
    std::string out;
    for (const auto& item : record.items()) encode(item.key(), item.value(), out);
    return out;
}

json score(std::int64_t date, const std::string& subject, const std::string& topic, int order) {
    return {{"_numerical_order", order},
            {"_date", date},
            {"subject", subject},
            {"topic", topic},
            {"report",
             {{"correct", json::array({"101", "102"})},
              {"wrong", json::array({{{"qn_id", "103"}, {"u_ans", "b"}}, {{"qn_id", "104"}}})},
              {"class", "8"},
              {"percentage", "50.00"},
              {"date", "2025-03-05T09:07:00.000Z"},
              {"time", "0:42"},
              {"_numerical_order", order},
              {"qns", json::array({"101", "102", "103", "104"})}}}};
}

json mock_record(std::int64_t date, const std::string& subject_id, const std::string& exam) {
    json r = score(date, "Physique", exam, 1);
    r["class"] = "8";
    r["category"] = exam;
    r["percentage"] = "50.00";
    r["subject_id"] = subject_id;
    return r;
}

constexpr const char* kPeer = "192.0.2.10";

class ApiTest : public ::testing::Test {
protected:
    TempDir dir;
    Database db{dir.file("account.sqlite")};
    std::int64_t now = 1000;  // the clock of the rate limits, in seconds
    // Limits far above what a test sends; the rate-limit tests set their own.
    Api api{db, {}, api_routes(), ApiLimits{1000, 1000}, [this] { return now; }};
    std::string school_id;

    void SetUp() override { school_id = add_school(db, "2", "Lycée Bilingue d'Essos", "Yaoundé")["school_id"]; }

    Response post(const std::string& path, const std::string& body,
                  const std::string& type = "application/x-www-form-urlencoded; charset=UTF-8") {
        return post_to(api, path, body, type);
    }
    Response post_to(Api& to, const std::string& path, const std::string& body,
                     const std::string& type = "application/x-www-form-urlencoded; charset=UTF-8",
                     const std::string& origin = "pexo://app", const std::string& peer = kPeer) {
        return to.handle(Request{"POST", std::string(kApiRoot) + path, {}, body, type, origin, false, peer});
    }
    Response get(const std::string& path, std::map<std::string, std::string> query) {
        return api.handle(Request{"GET", std::string(kApiRoot) + path, query_text(query), "", "", "pexo://app", false, kPeer});
    }
    Response post_form(const std::string& path, const std::map<std::string, std::string>& fields) {
        return post(path, query_text(fields));
    }

    json signup_form(const std::string& number, const std::string& email) {
        return {{"gender", "Female"}, {"name", "Ama Ngono"}, {"email", email}, {"system", "2"},
                {"number", number},   {"school", school_id},  {"class", "8"}};
    }
    // Signs a learner up and gives the profile (with its secret).
    json signup(const std::string& number = "237690000001", const std::string& email = "ama@example.cm") {
        const Response r = post("Misc/add_user", form(signup_form(number, email)));
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ((*r.body)["status"], "success") << r.body->dump();
        return (*r.body)["data"];
    }
    std::int64_t learners() {
        Statement s(db, "SELECT count(*) FROM learners");
        s.step();
        return s.integer(0);
    }
    json stored(const json& profile, const char* kind) {
        Statement s(db, "SELECT records FROM score_lists WHERE learner_id = ? AND kind = ?");
        s.bind(1, std::stoll(profile["_key"].get<std::string>())).bind(2, kind);
        return s.step() ? json::parse(s.text(0)) : json::array();
    }
    Response upload(const json& profile, const json& quiz) {
        return post("Misc/backup_udata",
                    form({{"_key", profile["_key"]},
                          {"secret", profile["secret"]},
                          {"user", profile},
                          {"stats", json::array({{{"subj", "Physique"}, {"mark", 50}, {"frequency", quiz.size()}}})},
                          {"career", nullptr},
                          {"quiz", quiz},
                          {"quiz_count", quiz.size()}}));
    }
    Response upload_mock(const json& profile, const char* path, const json& list) {
        return post(path, form({{"_key", profile["_key"]},
                                {"secret", profile["secret"]},
                                {"school", nullptr},
                                {"teacher", nullptr},
                                {"system", "2"},
                                {"new_data", list}}));
    }
};

TEST_F(ApiTest, SignUpGivesEveryProfileFieldFromTheSeededTables) {
    const json content = read_json("content/classes.json");
    const json& shared = content["profile"];
    const json p = signup("237 690 000 01", "Ama.Ngono@Example.CM");

    EXPECT_EQ(p["_key"], "1001");
    EXPECT_EQ(p["name"], "Ama Ngono");
    EXPECT_EQ(p["email"], "ama.ngono@example.cm");
    EXPECT_EQ(p["number"], "23769000001");  // kept as digits
    EXPECT_EQ(p["class"], "8");
    EXPECT_EQ(p["class_public"], "Terminale C");
    EXPECT_EQ(p["gender"], "2");
    EXPECT_EQ(p["gender_public"], "Female");
    EXPECT_EQ(p["system"], "2");
    EXPECT_EQ(p["system_public"], "French Cameroun");
    EXPECT_EQ(p["subjects"], shared["subjects"]);
    for (const char* k : {"class_memo", "max", "country_name", "zip", "start", "digits", "contact", "currency", "pub_name",
                          "pub_shop", "pub_city", "pub_town", "pub_region"})
        EXPECT_EQ(p[k], shared[k]) << k;
    EXPECT_EQ(p["country_name"], "Cameroun");
    EXPECT_EQ(p["zip"], "+237");
    EXPECT_EQ(p["currency"], "frs CFA");
    EXPECT_TRUE(std::regex_match(p["secret"].get<std::string>(), std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(p["school"], json::parse(R"([{"school_id":")" + school_id + R"(","school_name":"Lycée Bilingue d'Essos"}])"));
    EXPECT_EQ(p["country_exams"], json::array());
    EXPECT_EQ(p["school_exams"], json::array());
    EXPECT_EQ(p["teacher_exams"], json::array());
    EXPECT_EQ(p["subscribed"], "[]");
    EXPECT_EQ(p["teachers"], json::object());

    // The class name of each class comes from the content's class list.
    const json second = signup("237690000002", "b@example.cm");
    EXPECT_EQ(second["_key"], "1002");
    EXPECT_NE(second["secret"], p["secret"]);
    for (const auto& c : content["classes"]) EXPECT_EQ(*find_class_name(db, "2", c["_key"].get<std::string>()), c["name"]);
}

TEST_F(ApiTest, OnlyTheSecretsDigestIsStored) {
    const json p = signup();
    const std::string secret = p["secret"];
    {
        Statement s(db, "SELECT secret_sha256 FROM learners WHERE id = 1001");
        ASSERT_TRUE(s.step());
        EXPECT_EQ(s.text(0), sha256_hex(secret));
    }
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    std::ifstream file(dir.file("account.sqlite"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find(sha256_hex(secret)), std::string::npos);
    EXPECT_EQ(bytes.find(secret), std::string::npos);
}

struct Refusal {
    const char* what;
    json change;  // fields replaced in a sound form (null removes the field)
    const char* message;
};

TEST_F(ApiTest, SignUpRefusalsNameTheirCatalogueKeyAndAddNobody) {
    signup("237690000001", "ama@example.cm");
    const std::vector<Refusal> cases = {
        {"name missing", {{"name", nullptr}}, "err_form_fields"},
        {"name blank", {{"name", "   "}}, "err_form_fields"},
        {"gender unknown", {{"gender", "X"}}, "err_form_fields"},
        {"class prompt", {{"class", "Choose Your Class"}}, "err_form_fields"},
        {"class prompt fr", {{"class", "Choisissez votre classe"}}, "err_form_fields"},
        {"class unknown", {{"class", "13"}}, "err_form_fields"},
        {"school unknown", {{"school", "999"}}, "err_form_fields"},
        {"school prompt", {{"school", "Choose Your School"}}, "err_form_fields"},
        {"system unknown", {{"system", "3"}}, "err_form_fields"},
        {"number of 10 digits", {{"number", "2376900000"}}, "err_number"},
        {"number of 16 digits", {{"number", "2376900000000000"}}, "err_number"},
        {"number of letters", {{"number", "abcdefghijkl"}}, "err_number"},
        {"number with a letter", {{"number", "23769000000a"}}, "err_number"},
        {"number with two plus signs", {{"number", "++237690000001"}}, "err_number"},
        {"one-letter domain", {{"email", "x@example.c"}}, "err_email"},
        {"no at sign", {{"email", "x.example.cm"}}, "err_email"},
        // Taken, written another way: the same digits with the country code.
        {"number taken", {{"email", "other@example.cm"}}, "err_number_exists"},
        {"number taken, with +", {{"email", "other@example.cm"}, {"number", "+237690000001"}}, "err_number_exists"},
        {"number taken, spaced", {{"email", "other@example.cm"}, {"number", "+237 6 90 00 00 01"}}, "err_number_exists"},
        {"number taken, with 00", {{"email", "other@example.cm"}, {"number", "00237-690-000-001"}}, "err_number_exists"},
        {"number taken, no code", {{"email", "other@example.cm"}, {"number", "(690) 000 001"}}, "err_number_exists"},
        {"e-mail taken", {{"number", "237690000009"}, {"email", "AMA@example.cm"}}, "err_email_exists"},
    };
    for (const auto& c : cases) {
        json f = signup_form("237690000001", "ama@example.cm");
        for (const auto& item : c.change.items()) {
            if (item.value().is_null()) f.erase(item.key());
            else f[item.key()] = item.value();
        }
        const Response r = post("Misc/add_user", form(f));
        EXPECT_EQ(r.status, 200) << c.what;
        // The refusal never repeats the number or e-mail it tested.
        EXPECT_EQ(*r.body, (json{{"status", "error"}, {"message", c.message}, {"data", nullptr}})) << c.what;
    }
    EXPECT_EQ(learners(), 1);
}

TEST_F(ApiTest, OverlongFieldsAreRefusedWith400BeforeAnyCheck) {
    const json p = signup("237690000001", "ama@example.cm");
    const auto text = [](std::size_t n) { return std::string(n, 'e'); };
    struct Case {
        const char* path;
        json fields;
        const char* err;
    };
    const json a = score(1741165620000, "Physique", "Mécanique: Les forces", 1);
    json long_topic = a;
    long_topic["topic"] = text(301);
    json long_subject = a;
    long_subject["subject"] = text(101);
    const json auth = {{"_key", p["_key"]}, {"secret", p["secret"]}};
    const std::vector<Case> cases = {
        {"Misc/add_user", {{"name", text(101)}}, "name too long"},
        {"Misc/add_user", {{"email", text(250) + "@example.cm"}}, "email too long"},
        {"Misc/add_user", {{"number", std::string(25, '1')}}, "number too long"},
        {"Misc/add_user", {{"school", text(41)}}, "school too long"},
        {"Misc/add_user", {{"class", text(41)}}, "class too long"},
        {"Misc/add_user", {{"system", text(41)}}, "system too long"},
        {"Misc/add_user", {{"gender", text(41)}}, "gender too long"},
        {"Misc/backup_udata", {{"quiz", json::array({long_topic})}}, "topic too long"},
        {"Misc/backup_udata", {{"quiz", json::array({long_subject})}}, "subject too long"},
        {"Misc/backup_country_mock", {{"new_data", json::array({long_topic})}}, "topic too long"},
        {"Misc/backup_udata", {{"_key", text(41)}, {"quiz", json::array({a})}}, "_key too long"},
        {"Misc/update_user_subjects", {{"user_id", p["_key"]}, {"system", "2"}, {"subjects", json::array({text(41)}).dump()}},
         "subject too long"},
    };
    for (const auto& c : cases) {
        json f = std::string(c.path) == "Misc/add_user" ? signup_form("237690000002", "b@example.cm") : auth;
        if (std::string(c.path) == "Misc/update_user_subjects") f = {{"secret", p["secret"]}};
        for (const auto& item : c.fields.items()) f[item.key()] = item.value();
        const Response r = post(c.path, form(f));
        EXPECT_EQ(r.status, 400) << c.err;
        EXPECT_EQ(*r.body, (json{{"status", "error"}, {"err", c.err}})) << c.path;
    }
    // Accented names count characters, not bytes.
    json f = signup_form("237690000003", "c@example.cm");
    f["name"] = std::string(50, 'a') + [] {
        std::string s;
        for (int i = 0; i < 50; ++i) s += "é";
        return s;
    }();
    EXPECT_EQ((*post("Misc/add_user", form(f)).body)["status"], "success");
    EXPECT_EQ(learners(), 2);
    EXPECT_EQ(stored(p, "scores"), json::array());
}

TEST_F(ApiTest, SignUpsAndRefusalsAreLimitedPerAddressAndMinute) {
    Api limited{db, {}, api_routes(), ApiLimits{3, 4}, [this] { return now; }};
    const auto sign_up = [&](int n, const std::string& peer) {
        return post_to(limited, "Misc/add_user",
                       form(signup_form("23769000010" + std::to_string(n), "l" + std::to_string(n) + "@example.cm")),
                       "application/x-www-form-urlencoded", "pexo://app", peer);
    };
    for (int n = 0; n < 3; ++n) EXPECT_EQ((*sign_up(n, kPeer).body)["status"], "success") << n;
    Response r = sign_up(3, kPeer);
    EXPECT_EQ(r.status, 429);
    EXPECT_EQ(*r.body, (json{{"status", "error"}, {"err", "too many requests, retry later"}}));
    EXPECT_NE(std::find(r.headers.begin(), r.headers.end(), std::pair<std::string, std::string>{"Retry-After", "60"}),
              r.headers.end());
    EXPECT_EQ((*sign_up(4, "192.0.2.11").body)["status"], "success");  // another address
    now += 59;
    EXPECT_EQ(sign_up(5, kPeer).status, 429);
    now += 1;
    EXPECT_EQ((*sign_up(6, kPeer).body)["status"], "success");  // a minute after the first
    EXPECT_EQ(learners(), 5);

    // Refusals: a wrong secret or a taken number. After four in a minute the
    // address is told to wait, even with a sound secret.
    now += 120;
    const json ok_form = {{"_key", "1001"}, {"secret", "wrong"}, {"quiz", json::array({score(1, "Physique", "x", 1)})}};
    const auto upload_as = [&](const json& f, const std::string& peer) {
        return post_to(limited, "Misc/backup_udata", form(f), "application/x-www-form-urlencoded", "pexo://app", peer);
    };
    EXPECT_EQ(upload_as(ok_form, kPeer).status, 403);
    EXPECT_EQ(upload_as(ok_form, kPeer).status, 403);
    EXPECT_EQ((*sign_up(0, kPeer).body)["message"], "err_number_exists");
    EXPECT_EQ(upload_as(ok_form, kPeer).status, 403);
    EXPECT_EQ(upload_as(ok_form, kPeer).status, 429);
    EXPECT_EQ(sign_up(7, kPeer).status, 429);
    // Reads are not limited.
    EXPECT_EQ(limited.handle(Request{"GET", std::string(kApiRoot) + "Misc/load_schools", "", "", "", "", false, kPeer}).status,
              200);
    EXPECT_EQ(upload_as(ok_form, "192.0.2.11").status, 403);
    now += 60;
    EXPECT_EQ(upload_as(ok_form, kPeer).status, 403);
}

TEST_F(ApiTest, StateChangingRequestsFromAnotherWebOriginAreRefused) {
    const json p = signup();
    struct Case {
        const char* origin;
        int status;
    };
    // A plain form post from a page of another origin, a sandboxed page
    // ("null"), the app, and a client that is no browser (no Origin).
    const std::vector<Case> cases = {{"http://evil.example", 403}, {"null", 403}, {"pexo://app", 200}, {"", 200}};
    int n = 10;
    for (const auto& c : cases) {
        const Response r = post_to(api, "Misc/add_user",
                                   form(signup_form("2376900000" + std::to_string(n), std::to_string(n) + "@example.cm")),
                                   "application/x-www-form-urlencoded", c.origin);
        ++n;
        EXPECT_EQ(r.status, c.status) << c.origin;
        if (c.status == 403) {
            EXPECT_EQ(*r.body, (json{{"status", "error"}, {"err", "origin not allowed"}}));
        }
        const json upload_form = {{"_key", p["_key"]}, {"secret", p["secret"]}, {"quiz", json::array({score(n, "Physique", "x", 1)})}};
        EXPECT_EQ(post_to(api, "Misc/backup_udata", form(upload_form), "application/x-www-form-urlencoded", c.origin).status,
                  c.status)
            << c.origin;
    }
    EXPECT_EQ(learners(), 3);
    EXPECT_EQ(stored(p, "scores").size(), 2u);
}

TEST_F(ApiTest, BodiesWithoutAScoreListHaveTheSmallLimit) {
    const std::string big(kMaxSmallBodyBytes + 1, 'a');
    for (const char* path : {"Misc/add_user", "Misc/update_user_subjects", "Misc/teacher_subscription/1001/1"}) {
        const Response r = post(path, "a=" + big);
        EXPECT_EQ(r.status, 413) << path;
        EXPECT_EQ(api.body_limit("POST", std::string(kApiRoot) + path), kMaxSmallBodyBytes) << path;
    }
    EXPECT_EQ(post("Misc/backup_udata", "a=" + big).status, 403);  // read, and refused for what it holds
    EXPECT_EQ(api.body_limit("POST", std::string(kApiRoot) + "Misc/backup_udata"), kMaxBodyBytes);
    EXPECT_EQ(api.body_limit("POST", std::string(kApiRoot) + "Misc/backup_teacher_mock"), kMaxBodyBytes);
}

TEST_F(ApiTest, SignUpAcceptsTheEdgesOfTheChecks) {
    json f = signup_form("12345678901", "x@[10.0.0.1]");
    f["gender"] = "1";
    f["system"] = "French Cameroun";
    Response r = post("Misc/add_user", form(f));
    EXPECT_EQ((*r.body)["status"], "success") << r.body->dump();
    EXPECT_EQ((*r.body)["data"]["gender_public"], "Male");
    EXPECT_EQ((*r.body)["data"]["system"], "2");
    f = signup_form("123456789012345", "\"odd name\"@example.cm");
    r = post("Misc/add_user", form(f));
    EXPECT_EQ((*r.body)["status"], "success") << r.body->dump();
    // An address of the longest length; a number kept as its digits with the
    // country code.
    const std::string local(254 - 11, 'y');
    f = signup_form("+237 6 99-11.22.33", local + "@example.cm");
    r = post("Misc/add_user", form(f));
    EXPECT_EQ((*r.body)["status"], "success");
    EXPECT_EQ((*r.body)["data"]["email"], local + "@example.cm");
    EXPECT_EQ((*r.body)["data"]["number"], "237699112233");
    f = signup_form("699112234", "nine@example.cm");
    r = post("Misc/add_user", form(f));
    EXPECT_EQ((*r.body)["data"]["number"], "237699112234");
    EXPECT_EQ(learners(), 4);
}

TEST_F(ApiTest, ScoreUploadsStoreNewRecordsAndAnswerWithTheServersCopyWhenItHoldsMore) {
    const json p = signup();
    const json a = score(1741165620000, "Physique", "Mécanique: Les forces", 1);
    const json b = score(1741165680000, "Chimie", "Chimie organique: Les alcools", 2);
    const json c = score(1741165740000, "Physique", "Mécanique: Les forces", 3);

    EXPECT_EQ(*upload(p, json::array({a})).body, (json{{"status", "updated"}}));
    EXPECT_EQ(*upload(p, {a, b}).body, (json{{"status", "updated"}}));
    EXPECT_EQ(stored(p, "scores"), (json{a, b}));

    // An older copy of the list: the server keeps its own and sends it back.
    // An older copy of the list: the server keeps its own and sends back the
    // records the app lacks (only those).
    Response r = upload(p, json::array({a}));
    EXPECT_EQ((*r.body)["status"], "self_update");
    EXPECT_EQ((*r.body)["db"], (json{b}));

    // A shorter list with a record new to the server loses nothing either.
    r = upload(p, json::array({c}));
    EXPECT_EQ((*r.body)["status"], "self_update");
    EXPECT_EQ((*r.body)["db"], (json{a, b}));
    EXPECT_EQ(stored(p, "scores"), (json{a, b, c}));

    // The same topic marked again is another record.
    const json d = score(1741165800000, "Physique", "Mécanique: Les forces", 4);
    EXPECT_EQ(*upload(p, {a, b, c, d}).body, (json{{"status", "updated"}}));
    EXPECT_EQ(stored(p, "scores").size(), 4u);

    Statement s(db, "SELECT profile, stats, quiz_count FROM learners WHERE id = 1001");
    ASSERT_TRUE(s.step());
    const json profile = json::parse(s.text(0));
    EXPECT_EQ(profile["name"], "Ama Ngono");
    EXPECT_FALSE(profile.contains("secret"));
    EXPECT_EQ(json::parse(s.text(1))[0]["subj"], "Physique");
    EXPECT_EQ(s.text(2), "4");

    // A list as long as the server's that lacks one of its records and brings a
    // new one: the record it lacks comes back.
    const json e = score(1741165860000, "Chimie", "Chimie organique: Les alcools", 5);
    r = upload(p, {b, c, d, e});
    EXPECT_EQ((*r.body)["status"], "self_update");
    EXPECT_EQ((*r.body)["db"], (json{a}));
    EXPECT_EQ(stored(p, "scores"), (json{a, b, c, d, e}));
}

TEST_F(ApiTest, AScoreListStopsAtItsCapWithAClearRefusal) {
    const json p = signup();
    json list = json::array();
    for (int i = 0; i < 5000; ++i) list.push_back(score(1741165620000 + i, "Physique", "T", i + 1));
    // Stored straight away: building it through 5000 uploads would be slow.
    Statement(db, "INSERT INTO score_lists (learner_id, kind, records) VALUES (1001, 'scores', ?)").bind(1, list.dump()).run();
    const json next = score(1741165620000 + 5000, "Physique", "T", 5001);
    Response r = upload(p, json::array({next}));
    EXPECT_EQ(r.status, 413);
    EXPECT_EQ(*r.body, (json{{"status", "error"}, {"err", "score list full: at most 5000 records are kept"}}));
    EXPECT_EQ(stored(p, "scores").size(), 5000u);
    // Records it holds already are still answered.
    EXPECT_EQ((*upload(p, json::array({list[0]})).body)["status"], "self_update");
}

TEST_F(ApiTest, MockUploadsAnswerSuccessTakenUpdatedAndSelfUpdate) {
    const json p = signup();
    const json first = mock_record(1741165620000, "4", "Bac blanc 1");
    const json second = mock_record(1741252020000, "4", "Bac blanc 2");
    const char* path = "Misc/backup_country_mock";

    EXPECT_EQ(*upload_mock(p, path, json::array({first})).body, (json{{"message", "success"}, {"status", "updated"}}));
    EXPECT_EQ(*upload_mock(p, path, json::array({first})).body, (json{{"status", "taken"}}));
    // The same exam with another marking moment is still the same exam.
    EXPECT_EQ(*upload_mock(p, path, json::array({mock_record(1741165999999, "4", "Bac blanc 1")})).body, (json{{"status", "taken"}}));
    EXPECT_EQ(*upload_mock(p, path, {first, second}).body, (json{{"status", "updated"}}));
    const Response r = upload_mock(p, path, json::array({first}));
    EXPECT_EQ((*r.body)["status"], "self_update");
    EXPECT_EQ((*r.body)["db"], (json{second}));

    // Each kind keeps its own list.
    EXPECT_EQ(*upload_mock(p, "Misc/backup_school_mock", json::array({first})).body, (json{{"message", "success"}, {"status", "updated"}}));
    EXPECT_EQ(stored(p, "country-mock").size(), 2u);
    EXPECT_EQ(stored(p, "school-mock").size(), 1u);
    EXPECT_EQ(stored(p, "teacher-mock").size(), 0u);
}

TEST_F(ApiTest, AWrongSecretOrAnUnknownLearnerIsRefusedAndChangesNothing) {
    const json p = signup();
    const json a = score(1741165620000, "Physique", "Mécanique: Les forces", 1);
    upload(p, json::array({a}));
    json wrong = p;
    wrong["secret"] = std::string(32, '0');
    json missing = p;
    missing["secret"] = "";
    json builtin = p;
    builtin["_key"] = "5";
    json unknown = p;
    unknown["_key"] = "1002";
    const json b = score(1741165680000, "Chimie", "Chimie organique: Les alcools", 2);
    for (const json& who : {wrong, missing, builtin, unknown}) {
        Response r = upload(who, {a, b});
        EXPECT_EQ(r.status, 403);
        EXPECT_EQ(*r.body, (json{{"status", "error"}, {"err", "not allowed"}}));
        r = upload_mock(who, "Misc/backup_school_mock", json::array({mock_record(1, "4", "Bac blanc 1")}));
        EXPECT_EQ(r.status, 403);
        r = post_form("Misc/update_user_subjects",
                      {{"subjects", R"(["1"])"}, {"system", "2"}, {"user_id", who["_key"]}, {"secret", who["secret"]}});
        EXPECT_EQ(r.status, 403);
        r = post_form("Misc/teacher_subscription/" + who["_key"].get<std::string>() + "/1", {{"secret", who["secret"]}});
        EXPECT_EQ(r.status, 403);
    }
    EXPECT_EQ(stored(p, "scores"), json::array({a}));
    EXPECT_EQ(stored(p, "school-mock"), json::array());
}

TEST_F(ApiTest, BadUploadBodiesAreRefusedWith400AndChangeNothing) {
    const json p = signup();
    const json a = score(1741165620000, "Physique", "Mécanique: Les forces", 1);
    upload(p, json::array({a}));
    const std::string auth = "_key=" + p["_key"].get<std::string>() + "&secret=" + p["secret"].get<std::string>();
    json no_report = score(2, "Physique", "x", 2);
    no_report.erase("report");
    json no_date = score(2, "Physique", "x", 2);
    no_date.erase("_date");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Misc/backup_udata", auth + "&user[name]=Changed"},
        {"Misc/backup_udata", auth + "&user[name]=Changed&quiz=abc"},
        {"Misc/backup_udata", auth + "&user[name]=Changed&quiz[a]=b"},
        {"Misc/backup_udata", auth + "&user[name]=Changed&" + form({{"quiz", json::array({a, no_report})}})},
        {"Misc/backup_udata", auth + "&user[name]=Changed&" + form({{"quiz", json::array({no_date})}})},
        {"Misc/backup_udata", auth + "&user[name]=Changed&" + form({{"quiz", json::array({"text"})}})},
        {"Misc/backup_udata", auth + "&user[name]=Changed&quiz[0][_date]=%zz"},
        {"Misc/backup_school_mock", auth + "&new_data=x"},
        {"Misc/backup_school_mock", auth + "&" + form({{"new_data", json::array({no_report})}})},
    };
    for (const auto& [path, body] : cases) {
        const Response r = post(path, body);
        EXPECT_EQ(r.status, 400) << body;
        EXPECT_EQ((*r.body)["status"], "error");
        EXPECT_TRUE((*r.body)["err"].is_string());
    }
    // A JSON body where a form is expected.
    EXPECT_EQ(post("Misc/backup_udata", json{{"_key", p["_key"]}}.dump(), "application/json").status, 400);
    EXPECT_EQ(stored(p, "scores"), json::array({a}));
    EXPECT_EQ(stored(p, "school-mock"), json::array());
    Statement s(db, "SELECT json_extract(profile, '$.name') FROM learners WHERE id = 1001");
    ASSERT_TRUE(s.step());
    EXPECT_EQ(s.text(0), "Ama Ngono");
}

TEST_F(ApiTest, TheCatalogueListsEverySubjectWithAChipPerClassThatHasIt) {
    const json classes = read_json("content/classes.json")["classes"];
    const json subjects = read_json("content/subjects.json");
    const Response r = get("Misc/load_all_online_subjects_by_eduSystem/", {{"id", "5"}, {"system", "2"}});
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ((*r.body)["status"], "success");
    const json& tools = (*r.body)["tools"];
    ASSERT_EQ(tools.size(), subjects.size());
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const json& record = subjects[i]["record"];
        const json& entry = tools[i];
        EXPECT_EQ(entry["id"], record["id"]);
        EXPECT_EQ(entry["name"], record["name"]);
        EXPECT_EQ(entry["subject"], (json{{"id", record["id"]}, {"name", record["name"]}}));
        json expected = json::array();
        for (const auto& c : classes) {
            const auto& names = c["mcq_subjects"];
            if (std::find(names.begin(), names.end(), record["name"]) != names.end())
                expected.push_back({{"class_name", c["name"]}, {"topic_subj", record["name"]}, {"topic_class", c["_key"]}});
        }
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(entry["topic"], expected) << record["name"];
    }
    EXPECT_EQ(get("Misc/load_all_online_subjects_by_eduSystem/", {{"system", "French Cameroun"}}).body, r.body);
    EXPECT_EQ(get("Misc/load_all_online_subjects_by_eduSystem/", {{"system", "7"}}).status, 400);
}

TEST_F(ApiTest, SubjectListUpdatesAreStoredAndNonJsonIsRefused) {
    const json p = signup();
    const std::map<std::string, std::string> base = {{"system", "2"}, {"user_id", p["_key"]}, {"secret", p["secret"]}};
    auto q = base;
    q["subjects"] = R"(["1","2","4-8"])";
    Response r = post_form("Misc/update_user_subjects", q);
    EXPECT_EQ(*r.body, (json{{"status", "success"}, {"data", {{"subjects", R"(["1","2","4-8"])"}}}}));
    for (const char* bad : {"[1,2]", "not json", R"({"a":"1"})"}) {
        q["subjects"] = bad;
        r = post_form("Misc/update_user_subjects", q);
        EXPECT_EQ(r.status, 400) << bad;
    }
    // The secret travels in the body only: the old form with a query string is
    // no longer a route.
    EXPECT_EQ(get("Misc/update_user_subjects", q).status, 405);
    Statement s(db, "SELECT subjects FROM learners WHERE id = 1001");
    ASSERT_TRUE(s.step());
    EXPECT_EQ(s.text(0), R"(["1","2","4-8"])");
}

TEST_F(ApiTest, ATutorSubscriptionIsOnePerSubject) {
    const std::string maths = add_tutor(db, "2", "m.essomba", "Mathematique", "8")["tutor_id"];
    const std::string maths2 = add_tutor(db, "2", "j.fouda", "Mathematique", "8")["tutor_id"];
    add_tutor(db, "2", "p.abega", "Physique", "9");
    const json p = signup();
    EXPECT_EQ(p["teachers"]["Mathematique"].size(), 2u);
    EXPECT_FALSE(p["teachers"].contains("Physique"));  // another class's tutor
    EXPECT_EQ(p["teachers"]["Mathematique"][0],
              (json{{"id", maths}, {"username", "m.essomba"}, {"teachers_students", "[]"}}));

    const std::string path = "Misc/teacher_subscription/" + p["_key"].get<std::string>() + "/";
    const std::map<std::string, std::string> auth = {{"secret", p["secret"]}};
    Response r = post_form(path + maths, auth);
    ASSERT_EQ((*r.body)["status"], "success") << r.body->dump();
    EXPECT_EQ((*r.body)["data"]["subscribed"], R"([{"subject":"12","teacher":")" + maths + R"("}])");
    EXPECT_EQ((*r.body)["data"]["teachers"]["Mathematique"][0]["teachers_students"], R"(["1001"])");

    EXPECT_EQ(*post_form(path + maths, auth).body, (json{{"status", "error"}, {"message", "student_subscription_exist"}}));
    EXPECT_EQ(*post_form(path + maths2, auth).body, (json{{"status", "error"}, {"message", "student_subscription_exist"}}));
    r = post_form(path + "999", auth);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ((*r.body)["status"], "error");
    EXPECT_EQ(post_form(path + maths2, {{"secret", "nope"}}).status, 403);
    EXPECT_EQ(get(path + maths2, auth).status, 405);

    // Another learner of the class, and the same learner once more: each sees
    // its own key in a tutor's students, never another's.
    const json other = signup("237690000002", "other@example.cm");
    EXPECT_EQ(other["teachers"]["Mathematique"][0]["teachers_students"], "[]");
    const std::string other_path = "Misc/teacher_subscription/" + other["_key"].get<std::string>() + "/";
    r = post_form(other_path + maths, {{"secret", other["secret"]}});
    ASSERT_EQ((*r.body)["status"], "success") << r.body->dump();
    EXPECT_EQ((*r.body)["data"]["teachers"]["Mathematique"][0]["teachers_students"], R"(["1002"])");
    Statement s(db, "SELECT students FROM tutors WHERE id = ?");
    s.bind(1, std::stoll(maths));
    ASSERT_TRUE(s.step());
    EXPECT_EQ(s.text(0), R"(["1001","1002"])");
}

TEST_F(ApiTest, PublishedExamsReachTheProfilesOfTheirCountrySchoolAndClass) {
    const std::string other_school = add_school(db, "2", "Collège Vogt", "Yaoundé")["school_id"];
    const std::string tutor = add_tutor(db, "2", "m.essomba", "Mathematique", "8")["tutor_id"];
    ExamSpec e{"2", "country", "8", "4", "Bac blanc 1", "2025-05-02", R"(["4101","4102"])", "", ""};
    publish_exam(db, e);
    publish_exam(db, ExamSpec{"2", "country", "9", "4", "Bac blanc D", "2025-05-02", R"(["1"])", "", ""});
    publish_exam(db, ExamSpec{"2", "school", "8", "Physique", "Essos 1", "2025-04-01", "[7]", school_id, ""});
    publish_exam(db, ExamSpec{"2", "school", "8", "4", "Vogt 1", "2025-04-01", R"(["7"])", other_school, ""});
    publish_exam(db, ExamSpec{"2", "teacher", "8", "12", "Suites", "2025-03-01", R"(["12001"])", "", tutor});

    const json p = signup();
    ASSERT_EQ(p["country_exams"].size(), 1u);
    EXPECT_EQ(p["country_exams"][0], (json{{"id", p["country_exams"][0]["id"]},
                                           {"subject", "4"},
                                           {"name", "Bac blanc 1"},
                                           {"start_date", "2025-05-02"},
                                           {"mcqs", R"(["4101","4102"])"}}));
    ASSERT_EQ(p["school_exams"].size(), 1u);
    EXPECT_EQ(p["school_exams"][0]["name"], "Essos 1");
    EXPECT_EQ(p["school_exams"][0]["mcqs"], R"(["7"])");
    ASSERT_EQ(p["teacher_exams"].size(), 1u);
    EXPECT_EQ(p["teacher_exams"][0]["tutor_id"], tutor);

    const std::vector<ExamSpec> refused = {
        {"2", "regional", "8", "4", "x", "2025-05-02", "[\"1\"]", "", ""},
        {"2", "country", "13", "4", "x", "2025-05-02", "[\"1\"]", "", ""},
        {"2", "country", "8", "99", "x", "2025-05-02", "[\"1\"]", "", ""},
        {"2", "country", "8", "4", "x", "2025-02-30", "[\"1\"]", "", ""},
        {"2", "country", "8", "4", "x", "2025-05-02", "not json", "", ""},
        {"2", "school", "8", "4", "x", "2025-05-02", "[\"1\"]", "", ""},
        {"2", "teacher", "8", "4", "x", "2025-05-02", "[\"1\"]", "", tutor},  // the tutor teaches maths
    };
    for (const auto& bad : refused) EXPECT_THROW(publish_exam(db, bad), AdminError) << bad.kind << bad.start_date;
    Statement s(db, "SELECT count(*) FROM exams");
    s.step();
    EXPECT_EQ(s.integer(0), 5);
}

TEST_F(ApiTest, SchoolsAreListedByName) {
    add_school(db, "2", "Collège Vogt", "Yaoundé");
    const Response r = get("Misc/load_schools/", {});
    ASSERT_EQ(r.status, 200);
    const json& data = (*r.body)["data"];
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0], (json{{"school_id", "2"}, {"school_name", "Collège Vogt"}, {"town", "Yaoundé"}, {"country_name", "Cameroun"}}));
    EXPECT_EQ(data[1]["school_name"], "Lycée Bilingue d'Essos");
    EXPECT_EQ((*get("Misc/load_schools", {{"system", "French Cameroun"}}).body)["data"], data);
    EXPECT_EQ((*get("Misc/load_schools", {{"system", "9"}}).body)["data"], json::array());
}

TEST_F(ApiTest, AStoreFailureIsAnswered500WithAJsonBodyAndKeepsNothing) {
    const json p = signup();
    // The upload writes the profile copy, then fails on the missing table.
    db.exec("DROP TABLE score_lists");
    const Response r = upload(p, json::array({score(1741165620000, "Physique", "Mécanique: Les forces", 1)}));
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(*r.body, (json{{"status", "error"}, {"err", "server failure"}}));
    EXPECT_NE(std::find(r.headers.begin(), r.headers.end(), std::pair<std::string, std::string>{"Access-Control-Allow-Origin", "pexo://app"}),
              r.headers.end());
    {
        Statement s(db, "SELECT profile IS NULL FROM learners WHERE id = 1001");
        ASSERT_TRUE(s.step());
        EXPECT_EQ(s.integer(0), 1);
    }

    // Sign-up fails on the missing table after the learner was inserted.
    db.exec("DROP TABLE exams");
    EXPECT_EQ(post("Misc/add_user", form(signup_form("237690000002", "b@example.cm"))).status, 500);
    EXPECT_EQ(learners(), 1);
}

}  // namespace
