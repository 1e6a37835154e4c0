#include "core/api.hpp"

#include "core/form.hpp"
#include "core/lookup.hpp"
#include "core/secret.hpp"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace pexo::server {
namespace {

using nlohmann::json;

// A request the server refuses by itself: answered with `status` and
// {"status": "error", "err": reason}; the transaction is rolled back.
struct Refusal {
    int status;
    std::string reason;
};

[[noreturn]] void refuse(int status, std::string reason) { throw Refusal{status, std::move(reason)}; }

Response ok(json body) { return Response{200, {}, std::move(body)}; }

std::string trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool starts_with_ci(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// A text field of a decoded form; absent or not text gives "".
std::string field(const json& form, const char* name) {
    const auto it = form.find(name);
    return it != form.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string query_value(const Request& r, const char* name) {
    const auto it = r.query.find(name);
    return it == r.query.end() ? std::string() : it->second;
}

json decode_form_body(const Request& r) {
    if (!starts_with_ci(r.content_type, "application/x-www-form-urlencoded")) refuse(400, "expected a form body");
    auto form = decode_form(r.body);
    if (!form) refuse(400, "malformed form body");
    return std::move(*form);
}

json parse_json_text(const std::string& text) { return json::parse(text, nullptr, false); }

// ---- learners -------------------------------------------------------------

struct Learner {
    std::int64_t id = 0;
    std::string system_id;
    std::string class_id;
    std::int64_t school_id = 0;
    std::string subscribed;
};

// The learner named by `key` when `secret` is its secret; 403 otherwise.
Learner authenticate(const Database& db, std::string_view key, std::string_view secret) {
    const auto id = parse_id(key);
    std::string stored;
    Learner learner;
    if (id) {
        Statement s(db, "SELECT secret_sha256, system_id, class_id, school_id, subscribed FROM learners WHERE id = ?");
        s.bind(1, *id);
        if (s.step()) {
            stored = s.text(0);
            learner = Learner{*id, s.text(1), s.text(2), s.integer(3), s.text(4)};
        }
    }
    // The digest is computed and compared even for an unknown key.
    const std::string presented = sha256_hex(secret);
    const bool match = equal_constant_time(presented, stored.empty() ? std::string(64, '-') : stored);
    if (!id || stored.empty() || secret.empty() || !match) refuse(403, "not allowed");
    return learner;
}

json tutors_of_class(const Database& db, const std::string& system_id, const std::string& class_id) {
    json map = json::object();
    Statement s(db,
                "SELECT t.id, t.username, t.subject_name, t.students FROM tutors t "
                "LEFT JOIN catalogue c ON c.system_id = t.system_id AND c.subject_id = t.subject_id "
                "WHERE t.system_id = ? AND t.class_id = ? ORDER BY c.position, t.id");
    s.bind(1, system_id).bind(2, class_id);
    while (s.step()) {
        map[s.text(2)].push_back(
            {{"id", std::to_string(s.integer(0))}, {"username", s.text(1)}, {"teachers_students", s.text(3)}});
    }
    return map;
}

// The learner profile as the app keeps it: the shared values of the system,
// the class, the learner's own fields, its school, exams, subscriptions and
// the tutors of its class.
json build_profile(const Database& db, std::int64_t learner_id) {
    Statement s(db,
                "SELECT l.name, l.email, l.number, l.gender, l.system_id, l.school_id, l.class_id, l.subjects, "
                "l.subscribed, sy.name, sy.profile, c.name, sc.name "
                "FROM learners l JOIN systems sy ON sy.id = l.system_id "
                "JOIN classes c ON c.system_id = l.system_id AND c.id = l.class_id "
                "JOIN schools sc ON sc.id = l.school_id WHERE l.id = ?");
    s.bind(1, learner_id);
    if (!s.step()) throw StoreError("learner vanished");
    json p = json::parse(s.text(10));
    const std::string system_id = s.text(4);
    const std::string class_id = s.text(6);
    const std::int64_t school_id = s.integer(5);
    const std::string gender = s.text(3);
    p["_key"] = std::to_string(learner_id);
    p["name"] = s.text(0);
    p["email"] = s.text(1);
    p["number"] = s.text(2);
    p["class"] = class_id;
    p["subjects"] = s.text(7);
    p["class_public"] = s.text(11);
    p["gender"] = gender;
    p["gender_public"] = gender == "2" ? "Female" : "Male";
    p["system"] = system_id;
    p["system_public"] = s.text(9);
    p["school"] = json::array({{{"school_id", std::to_string(school_id)}, {"school_name", s.text(12)}}});
    p["subscribed"] = s.text(8);

    json country = json::array(), school = json::array(), teacher = json::array();
    Statement e(db,
                "SELECT id, kind, subject_id, name, start_date, mcqs, tutor_id FROM exams "
                "WHERE system_id = ? AND class_id = ? AND (kind <> 'school' OR school_id = ?) "
                "ORDER BY start_date, id");
    e.bind(1, system_id).bind(2, class_id).bind(3, school_id);
    while (e.step()) {
        json exam = {{"id", std::to_string(e.integer(0))}, {"subject", e.text(2)}, {"name", e.text(3)},
                     {"start_date", e.text(4)}, {"mcqs", e.text(5)}};
        const std::string kind = e.text(1);
        if (kind == "teacher") {
            exam["tutor_id"] = std::to_string(e.integer(6));
            teacher.push_back(std::move(exam));
        } else if (kind == "school") {
            school.push_back(std::move(exam));
        } else {
            country.push_back(std::move(exam));
        }
    }
    p["country_exams"] = std::move(country);
    p["school_exams"] = std::move(school);
    p["teacher_exams"] = std::move(teacher);
    p["teachers"] = tutors_of_class(db, system_id, class_id);
    return p;
}

// ---- score lists ----------------------------------------------------------

bool is_digits(const std::string& s) {
    return !s.empty() && s.size() <= 18 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool looks_like_score(const json& r) {
    if (!r.is_object()) return false;
    const auto present_text = [&](const char* k) {
        const auto it = r.find(k);
        return it != r.end() && ((it->is_string() && !it->get<std::string>().empty()) || it->is_number());
    };
    const auto report = r.find("report");
    return present_text("_date") && present_text("subject") && r.contains("topic") && r["topic"].is_string() &&
           report != r.end() && report->is_object();
}

// Form posts carry every value as text: the whole numbers of a score record
// become numbers again, and list fields sent empty ("name=") become lists.
json normalise_score(json r) {
    const auto to_number = [](json& v) {
        if (v.is_string() && is_digits(v.get<std::string>())) v = std::stoll(v.get<std::string>());
    };
    for (const char* k : {"_date", "_numerical_order"})
        if (r.contains(k)) to_number(r[k]);
    json& report = r["report"];
    if (report.contains("_numerical_order")) to_number(report["_numerical_order"]);
    for (const char* k : {"correct", "wrong", "qns"})
        if (report.contains(k) && report[k].is_string() && report[k].get<std::string>().empty()) report[k] = json::array();
    return r;
}

json validated_records(const json& form, const char* name) {
    const auto it = form.find(name);
    if (it == form.end() || !it->is_array() || it->empty()) refuse(400, std::string("expected a list of score records in ") + name);
    json out = json::array();
    for (const auto& r : *it) {
        if (!looks_like_score(r)) refuse(400, std::string("not a score record in ") + name);
        out.push_back(normalise_score(r));
    }
    return out;
}

// A score of the score list is one marking: its moment, subject and topic.
std::string score_identity(const json& r) { return json::array({r["_date"], r["subject"], r["topic"]}).dump(); }

// A mock list holds one first attempt per exam: the exam is its subject and
// its name (the record's topic); the marking moment does not matter.
std::string mock_identity(const json& r) {
    const auto id = r.find("subject_id");
    const json& subject = id != r.end() && id->is_string() && !id->get<std::string>().empty() ? *id : r["subject"];
    return json::array({subject, r["topic"]}).dump();
}

struct Merge {
    json merged;            // the server's list plus the records new to it
    std::size_t fresh = 0;  // sent records the server did not hold
    std::size_t known = 0;  // sent records it held already
    bool holds_unsent = false;  // the merged list holds records that were not sent
};

Merge merge_lists(const json& server, const json& sent, const std::function<std::string(const json&)>& identity) {
    Merge m;
    m.merged = server;
    std::set<std::string> held;
    for (const auto& r : server) held.insert(identity(r));
    std::set<std::string> seen;
    for (const auto& r : sent) {
        const std::string id = identity(r);
        if (!seen.insert(id).second) continue;
        if (held.count(id)) {
            ++m.known;
        } else {
            ++m.fresh;
            m.merged.push_back(r);
        }
    }
    m.holds_unsent = m.merged.size() > seen.size();
    // Oldest first, as the app keeps its lists; a record whose moment is not
    // a whole number keeps its place after those that have one.
    const auto moment = [](const json& r) {
        const json& d = r["_date"];
        return d.is_number_integer() ? std::pair<int, std::int64_t>{0, d.get<std::int64_t>()}
                                     : std::pair<int, std::int64_t>{1, 0};
    };
    std::stable_sort(m.merged.begin(), m.merged.end(),
                     [&](const json& a, const json& b) { return moment(a) < moment(b); });
    return m;
}

json load_list(const Database& db, std::int64_t learner, const std::string& kind) {
    Statement s(db, "SELECT records FROM score_lists WHERE learner_id = ? AND kind = ?");
    s.bind(1, learner).bind(2, kind);
    return s.step() ? json::parse(s.text(0)) : json::array();
}

void save_list(Database& db, std::int64_t learner, const std::string& kind, const json& records) {
    Statement(db,
              "INSERT INTO score_lists (learner_id, kind, records) VALUES (?, ?, ?) "
              "ON CONFLICT (learner_id, kind) DO UPDATE SET records = excluded.records, "
              "updated_at = strftime('%Y-%m-%dT%H:%M:%SZ', 'now')")
        .bind(1, learner)
        .bind(2, kind)
        .bind(3, records.dump())
        .run();
}

// ---- handlers -------------------------------------------------------------

Response load_schools(Database& db, const Request& r) {
    const std::string system = query_value(r, "system");
    json data = json::array();
    std::optional<System> sys;
    if (!system.empty()) {
        sys = find_system(db, system);
        if (!sys) return ok({{"status", "success"}, {"data", data}});
    }
    Statement s(db,
                "SELECT sc.id, sc.name, sc.town, sy.profile FROM schools sc JOIN systems sy ON sy.id = sc.system_id "
                "WHERE ?1 IS NULL OR sc.system_id = ?1 ORDER BY sc.name, sc.id");
    if (sys) s.bind(1, sys->id);
    else s.bind_null(1);
    while (s.step()) {
        const json profile = json::parse(s.text(3));
        data.push_back({{"school_id", std::to_string(s.integer(0))},
                        {"school_name", s.text(1)},
                        {"town", s.text(2)},
                        {"country_name", profile.value("country_name", "")}});
    }
    return ok({{"status", "success"}, {"data", std::move(data)}});
}

// GLib's regex engine (PCRE2) keeps its backtracking off the stack, so a
// long address is matched like a short one.
bool valid_email(const std::string& lower) {
    static GRegex* const pattern = g_regex_new(
        R"(^(([^<>()\[\]\\.,;:\s@"]+(\.[^<>()\[\]\\.,;:\s@"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-z\-0-9]+\.)+[a-z]{2,}))$)",
        G_REGEX_DOLLAR_ENDONLY, static_cast<GRegexMatchFlags>(0), nullptr);
    return pattern && g_regex_match_full(pattern, lower.data(), static_cast<gssize>(lower.size()), 0,
                                         static_cast<GRegexMatchFlags>(0), nullptr, nullptr);
}

Response signup_refusal(const char* key, json data) {
    return ok({{"status", "error"}, {"message", key}, {"data", std::move(data)}});
}

Response add_user(Database& db, const Request& r) {
    const json form = decode_form_body(r);
    std::map<std::string, std::string> f;
    for (const char* k : {"gender", "name", "email", "system", "number", "school", "class"}) {
        f[k] = trim(field(form, k));
        if (f[k].empty() || !g_utf8_validate(f[k].data(), static_cast<gssize>(f[k].size()), nullptr))
            return signup_refusal("err_form_fields", nullptr);
    }
    std::string gender;
    if (f["gender"] == "Male" || f["gender"] == "1") gender = "1";
    else if (f["gender"] == "Female" || f["gender"] == "2") gender = "2";
    else return signup_refusal("err_form_fields", nullptr);

    const auto system = find_system(db, f["system"]);
    if (!system) return signup_refusal("err_form_fields", nullptr);
    if (!find_class_name(db, system->id, f["class"])) return signup_refusal("err_form_fields", nullptr);
    const auto school = find_school(db, system->id, f["school"]);
    if (!school) return signup_refusal("err_form_fields", nullptr);

    const std::string& number = f["number"];
    const auto chars = g_utf8_strlen(number.data(), static_cast<gssize>(number.size()));
    if (chars < 11 || chars > 15) return signup_refusal("err_number", number);

    char* lowered = g_utf8_strdown(f["email"].data(), static_cast<gssize>(f["email"].size()));
    const std::string email = lowered;
    g_free(lowered);
    if (!valid_email(email)) return signup_refusal("err_email", f["email"]);

    {
        Statement s(db, "SELECT 1 FROM learners WHERE number = ?");
        s.bind(1, number);
        if (s.step()) return signup_refusal("err_number_exists", number);
    }
    {
        Statement s(db, "SELECT 1 FROM learners WHERE email = ?");
        s.bind(1, email);
        if (s.step()) return signup_refusal("err_email_exists", email);
    }

    std::string subjects;
    {
        Statement s(db, "SELECT subjects FROM classes WHERE system_id = ? AND id = ?");
        s.bind(1, system->id).bind(2, f["class"]);
        s.step();
        subjects = s.text(0);
    }
    const std::string secret = new_secret();
    Statement(db,
              "INSERT INTO learners (secret_sha256, name, email, number, gender, system_id, school_id, class_id, subjects) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(1, sha256_hex(secret))
        .bind(2, f["name"])
        .bind(3, email)
        .bind(4, number)
        .bind(5, gender)
        .bind(6, system->id)
        .bind(7, school->id)
        .bind(8, f["class"])
        .bind(9, subjects)
        .run();
    json profile = build_profile(db, sqlite3_last_insert_rowid(db.handle()));
    profile["secret"] = secret;
    return ok({{"status", "success"}, {"message", "success"}, {"data", std::move(profile)}});
}

Response backup_scores(Database& db, const Request& r) {
    const json form = decode_form_body(r);
    const Learner learner = authenticate(db, field(form, "_key"), field(form, "secret"));
    const json sent = validated_records(form, "quiz");

    json user = form.contains("user") ? form["user"] : json();
    if (!user.is_null() && !user.is_object()) refuse(400, "user must be a record");
    if (user.is_object()) user.erase("secret");
    const auto text_or_json = [&](const char* k) -> std::optional<std::string> {
        if (!form.contains(k)) return std::nullopt;
        return form[k].is_string() ? form[k].get<std::string>() : form[k].dump();
    };
    const auto bind_optional = [](Statement& st, int index, const std::optional<std::string>& v) {
        if (v) st.bind(index, *v);
        else st.bind_null(index);
    };
    // Fields left out of the post keep their stored value.
    Statement update(db,
                     "UPDATE learners SET profile = coalesce(?1, profile), stats = coalesce(?2, stats), "
                     "career = coalesce(?3, career), quiz_count = coalesce(?4, quiz_count) WHERE id = ?5");
    bind_optional(update, 1, user.is_object() ? std::optional<std::string>(user.dump()) : std::nullopt);
    bind_optional(update, 2, text_or_json("stats"));
    bind_optional(update, 3, text_or_json("career"));
    bind_optional(update, 4, text_or_json("quiz_count"));
    update.bind(5, learner.id).run();

    const json server = load_list(db, learner.id, "scores");
    Merge m = merge_lists(server, sent, score_identity);
    if (m.fresh > 0) save_list(db, learner.id, "scores", m.merged);
    if (m.holds_unsent) return ok({{"status", "self_update"}, {"db", std::move(m.merged)}});
    return ok({{"status", "updated"}});
}

Response backup_mock(Database& db, const Request& r, const std::string& kind) {
    const json form = decode_form_body(r);
    const Learner learner = authenticate(db, field(form, "_key"), field(form, "secret"));
    const json sent = validated_records(form, "new_data");
    const json server = load_list(db, learner.id, kind);
    Merge m = merge_lists(server, sent, mock_identity);
    if (m.fresh > 0) save_list(db, learner.id, kind, m.merged);
    if (m.holds_unsent) return ok({{"status", "self_update"}, {"db", std::move(m.merged)}});
    if (m.fresh == 0) return ok({{"status", "taken"}});
    if (m.known == 0) return ok({{"message", "success"}, {"status", "updated"}});
    return ok({{"status", "updated"}});
}

Response load_catalogue(Database& db, const Request& r) {
    const std::string system = query_value(r, "system");
    if (system.empty()) refuse(400, "missing system");
    const auto sys = find_system(db, system);
    if (!sys) refuse(400, "unknown system");
    json tools = json::array();
    Statement s(db, "SELECT subject_id, name, topics FROM catalogue WHERE system_id = ? ORDER BY position");
    s.bind(1, sys->id);
    while (s.step()) {
        const std::string id = s.text(0), name = s.text(1);
        tools.push_back({{"id", id},
                         {"name", name},
                         {"subject", {{"id", id}, {"name", name}}},
                         {"topic", json::parse(s.text(2))}});
    }
    return ok({{"status", "success"}, {"tools", std::move(tools)}});
}

Response update_subjects(Database& db, const Request& r) {
    const Learner learner = authenticate(db, query_value(r, "user_id"), query_value(r, "secret"));
    const auto it = r.query.find("subjects");
    if (it == r.query.end()) refuse(400, "missing subjects");
    const json list = parse_json_text(it->second);
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), [](const json& v) { return v.is_string(); }))
        refuse(400, "subjects must be JSON text of a list of texts");
    const auto sys = find_system(db, query_value(r, "system"));
    if (!sys || sys->id != learner.system_id) refuse(400, "unknown system");
    const std::string text = list.dump();
    Statement(db, "UPDATE learners SET subjects = ? WHERE id = ?").bind(1, text).bind(2, learner.id).run();
    return ok({{"status", "success"}, {"data", {{"subjects", text}}}});
}

std::string unescape(std::string_view segment) {
    const std::string copy(segment);
    char* out = g_uri_unescape_string(copy.c_str(), nullptr);
    if (!out) refuse(404, "not found");
    std::string s = out;
    g_free(out);
    return s;
}

Response subscribe(Database& db, const Request& r, std::string_view rest) {
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos || rest.find('/', slash + 1) != std::string_view::npos) refuse(404, "not found");
    const std::string key = unescape(rest.substr(0, slash));
    const std::string tutor_text = unescape(rest.substr(slash + 1));
    const Learner learner = authenticate(db, key, query_value(r, "secret"));

    const auto tutor_id = parse_id(tutor_text);
    std::string subject_id, students_text;
    {
        Statement s(db, "SELECT subject_id, students FROM tutors WHERE id = ? AND system_id = ?");
        s.bind(1, tutor_id.value_or(0)).bind(2, learner.system_id);
        if (!tutor_id || !s.step()) refuse(404, "unknown tutor");
        subject_id = s.text(0);
        students_text = s.text(1);
    }
    json subscribed = parse_json_text(learner.subscribed);
    if (!subscribed.is_array()) subscribed = json::array();
    json students = parse_json_text(students_text);
    if (!students.is_array()) students = json::array();
    const std::string me = std::to_string(learner.id);
    const bool taken =
        std::any_of(subscribed.begin(), subscribed.end(),
                    [&](const json& e) { return e.is_object() && e.value("subject", "") == subject_id; }) ||
        std::any_of(students.begin(), students.end(), [&](const json& k) { return k == me; });
    if (taken) return ok({{"status", "error"}, {"message", "student_subscription_exist"}});

    subscribed.push_back({{"subject", subject_id}, {"teacher", std::to_string(*tutor_id)}});
    students.push_back(me);
    Statement(db, "UPDATE learners SET subscribed = ? WHERE id = ?").bind(1, subscribed.dump()).bind(2, learner.id).run();
    Statement(db, "UPDATE tutors SET students = ? WHERE id = ?").bind(1, students.dump()).bind(2, *tutor_id).run();
    return ok({{"status", "success"},
               {"data",
                {{"subscribed", subscribed.dump()}, {"teachers", tutors_of_class(db, learner.system_id, learner.class_id)}}}});
}

struct Route {
    std::string_view path;  // below the API root, without a trailing "/"
    std::string_view method;
    std::function<Response(Database&, const Request&)> run;
};

const std::vector<Route>& routes() {
    static const std::vector<Route> table = {
        {"Misc/load_schools", "GET", load_schools},
        {"Misc/add_user", "POST", add_user},
        {"Misc/backup_udata", "POST", backup_scores},
        {"Misc/backup_school_mock", "POST", [](Database& d, const Request& r) { return backup_mock(d, r, "school-mock"); }},
        {"Misc/backup_country_mock", "POST", [](Database& d, const Request& r) { return backup_mock(d, r, "country-mock"); }},
        {"Misc/backup_teacher_mock", "POST", [](Database& d, const Request& r) { return backup_mock(d, r, "teacher-mock"); }},
        {"Misc/load_all_online_subjects_by_eduSystem", "GET", load_catalogue},
        {"Misc/update_user_subjects", "GET", update_subjects},
    };
    return table;
}

constexpr std::string_view kSubscriptionPrefix = "Misc/teacher_subscription/";

}  // namespace

Response error_response(int status, std::string reason) {
    return Response{status, {}, json{{"status", "error"}, {"err", std::move(reason)}}};
}

Api::Api(Database& db, std::vector<std::string> extra_origins) : db_(db), origins_(std::move(extra_origins)) {
    origins_.emplace_back(kAppOrigin);
}

bool Api::origin_allowed(std::string_view origin) const {
    return !origin.empty() && std::find(origins_.begin(), origins_.end(), origin) != origins_.end();
}

void Api::add_cors(Response& response, const std::string& origin) const {
    if (origin_allowed(origin)) response.headers.emplace_back("Access-Control-Allow-Origin", origin);
    response.headers.emplace_back("Vary", "Origin");
}

Response Api::too_large(const std::string& origin) const {
    Response r = error_response(413, "request body too large");
    add_cors(r, origin);
    return r;
}

Response Api::handle(const Request& request) {
    Response response;
    try {
        response = dispatch(request);
    } catch (const Refusal& refusal) {
        response = error_response(refusal.status, refusal.reason);
    } catch (const std::exception&) {
        // A failure of the store: nothing was committed.
        response = Response{200, {}, json{{"status", "error"}, {"err", "server failure"}}};
    }
    add_cors(response, request.origin);
    return response;
}

Response Api::dispatch(const Request& request) {
    if (request.body.size() > kMaxBodyBytes) refuse(413, "request body too large");
    std::string_view path = request.path;
    if (path.substr(0, kApiRoot.size()) != kApiRoot) refuse(404, "not found");
    path.remove_prefix(kApiRoot.size());
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);

    std::function<Response(Database&, const Request&)> run;
    std::string_view method = "GET";
    if (path.substr(0, kSubscriptionPrefix.size()) == kSubscriptionPrefix) {
        const std::string rest(path.substr(kSubscriptionPrefix.size()));
        run = [rest](Database& d, const Request& r) { return subscribe(d, r, rest); };
    } else {
        for (const auto& route : routes()) {
            if (route.path == path) {
                run = route.run;
                method = route.method;
                break;
            }
        }
    }
    if (!run) refuse(404, "not found");

    const std::string allow = std::string(method) + ", OPTIONS";
    if (request.method == "OPTIONS") {
        if (!request.origin.empty() && !origin_allowed(request.origin)) refuse(403, "origin not allowed");
        Response r{204, {{"Allow", allow}}, std::nullopt};
        if (!request.origin.empty()) {
            r.headers.emplace_back("Access-Control-Allow-Methods", allow);
            r.headers.emplace_back("Access-Control-Allow-Headers", "Content-Type");
            r.headers.emplace_back("Access-Control-Max-Age", "600");
        }
        return r;
    }
    if (request.method != method) {
        Response r = error_response(405, "method not allowed");
        r.headers.emplace_back("Allow", allow);
        return r;
    }
    Transaction t(db_);
    Response r = run(db_, request);
    t.commit();
    return r;
}

}  // namespace pexo::server
