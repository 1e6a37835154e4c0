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

class ApiTest : public ::testing::Test {
protected:
    TempDir dir;
    Database db{dir.file("account.sqlite")};
    Api api{db, {}, api_routes()};
    std::string school_id;

    void SetUp() override { school_id = add_school(db, "2", "Lycée Bilingue d'Essos", "Yaoundé")["school_id"]; }

    Response post(const std::string& path, const std::string& body,
                  const std::string& type = "application/x-www-form-urlencoded; charset=UTF-8") {
        return api.handle(Request{"POST", std::string(kApiRoot) + path, {}, body, type, "pexo://app"});
    }
    Response get(const std::string& path, std::map<std::string, std::string> query) {
        return api.handle(Request{"GET", std::string(kApiRoot) + path, query_text(query), "", "", "pexo://app"});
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
    EXPECT_EQ(p["number"], "237 690 000 01");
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
    json data;
};

TEST_F(ApiTest, SignUpRefusalsNameTheirCatalogueKeyAndAddNobody) {
    signup("237690000001", "ama@example.cm");
    const std::vector<Refusal> cases = {
        {"name missing", {{"name", nullptr}}, "err_form_fields", nullptr},
        {"name blank", {{"name", "   "}}, "err_form_fields", nullptr},
        {"gender unknown", {{"gender", "X"}}, "err_form_fields", nullptr},
        {"class prompt", {{"class", "Choose Your Class"}}, "err_form_fields", nullptr},
        {"class prompt fr", {{"class", "Choisissez votre classe"}}, "err_form_fields", nullptr},
        {"class unknown", {{"class", "13"}}, "err_form_fields", nullptr},
        {"school unknown", {{"school", "999"}}, "err_form_fields", nullptr},
        {"school prompt", {{"school", "Choose Your School"}}, "err_form_fields", nullptr},
        {"system unknown", {{"system", "3"}}, "err_form_fields", nullptr},
        {"number of 10", {{"number", "2376900000"}}, "err_number", "2376900000"},
        {"number of 16", {{"number", "2376900000000000"}}, "err_number", "2376900000000000"},
        {"one-letter domain", {{"email", "x@example.c"}}, "err_email", "x@example.c"},
        {"no at sign", {{"email", "x.example.cm"}}, "err_email", "x.example.cm"},
        {"long e-mail, one-letter domain", {{"email", std::string(200000, 'x') + "@example.c"}}, "err_email",
         std::string(200000, 'x') + "@example.c"},
        {"number taken", {{"email", "other@example.cm"}}, "err_number_exists", "237690000001"},
        {"e-mail taken", {{"number", "237690000009"}, {"email", "AMA@example.cm"}}, "err_email_exists", "ama@example.cm"},
    };
    for (const auto& c : cases) {
        json f = signup_form("237690000001", "ama@example.cm");
        for (const auto& item : c.change.items()) {
            if (item.value().is_null()) f.erase(item.key());
            else f[item.key()] = item.value();
        }
        const Response r = post("Misc/add_user", form(f));
        EXPECT_EQ(r.status, 200) << c.what;
        EXPECT_EQ(*r.body, (json{{"status", "error"}, {"message", c.message}, {"data", c.data}})) << c.what;
    }
    EXPECT_EQ(learners(), 1);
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
    // The pattern sets no length: a very long address passes as a short one.
    const std::string local(200000, 'y');
    f = signup_form("123456789012", local + "@example.cm");
    r = post("Misc/add_user", form(f));
    EXPECT_EQ((*r.body)["status"], "success");
    EXPECT_EQ((*r.body)["data"]["email"], local + "@example.cm");
    EXPECT_EQ(learners(), 3);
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
    Response r = upload(p, json::array({a}));
    EXPECT_EQ((*r.body)["status"], "self_update");
    EXPECT_EQ((*r.body)["db"], (json{a, b}));

    // A shorter list with a record new to the server loses nothing either.
    r = upload(p, json::array({c}));
    EXPECT_EQ((*r.body)["status"], "self_update");
    EXPECT_EQ((*r.body)["db"], (json{a, b, c}));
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
    EXPECT_EQ((*r.body)["db"], (json{a, b, c, d, e}));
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
    EXPECT_EQ((*r.body)["db"], (json{first, second}));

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
        r = get("Misc/update_user_subjects",
                {{"subjects", R"(["1"])"}, {"system", "2"}, {"user_id", who["_key"]}, {"secret", who["secret"]}});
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
    Response r = get("Misc/update_user_subjects", q);
    EXPECT_EQ(*r.body, (json{{"status", "success"}, {"data", {{"subjects", R"(["1","2","4-8"])"}}}}));
    for (const char* bad : {"[1,2]", "not json", R"({"a":"1"})"}) {
        q["subjects"] = bad;
        r = get("Misc/update_user_subjects", q);
        EXPECT_EQ(r.status, 400) << bad;
    }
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
    Response r = get(path + maths, auth);
    ASSERT_EQ((*r.body)["status"], "success") << r.body->dump();
    EXPECT_EQ((*r.body)["data"]["subscribed"], R"([{"subject":"12","teacher":")" + maths + R"("}])");
    EXPECT_EQ((*r.body)["data"]["teachers"]["Mathematique"][0]["teachers_students"], R"(["1001"])");

    EXPECT_EQ(*get(path + maths, auth).body, (json{{"status", "error"}, {"message", "student_subscription_exist"}}));
    EXPECT_EQ(*get(path + maths2, auth).body, (json{{"status", "error"}, {"message", "student_subscription_exist"}}));
    r = get(path + "999", auth);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ((*r.body)["status"], "error");
    EXPECT_EQ(get(path + maths2, {{"secret", "nope"}}).status, 403);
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
