// Misc/add_user (sign-up) and Misc/update_user_subjects (the learner's
// subject list).
#include "handlers/handlers.hpp"

#include "db/lookup.hpp"
#include "db/statement.hpp"
#include "domain/secret.hpp"
#include "handlers/learner_auth.hpp"
#include "handlers/profile.hpp"
#include "handlers/request_fields.hpp"

#include <glib.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace pexo::server::handlers {
namespace {

using nlohmann::json;

std::string trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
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

// A sign-up the app shows as a catalogue text: answered 200, as the app reads
// `message` only from a successful request. The refusal never repeats what
// was sent: the app shows what the learner typed.
Response signup_refusal(const char* key) { return ok({{"status", "error"}, {"message", key}, {"data", nullptr}}); }

// A phone number as digits with the country code: separators (spaces, dots,
// dashes, brackets) go, a leading "+" or "00" goes, and a number of 9 digits
// is a Cameroonian one without its code (237). Nothing when what is left is
// not 11 to 15 digits.
std::optional<std::string> normalised_number(std::string_view typed) {
    std::string digits;
    bool plus = false;
    for (const char c : typed) {
        if (c >= '0' && c <= '9') digits += c;
        else if (c == '+' && digits.empty() && !plus) plus = true;
        else if (c != ' ' && c != '.' && c != '-' && c != '(' && c != ')') return std::nullopt;
    }
    if (!plus && digits.starts_with("00")) digits.erase(0, 2);
    if (digits.size() == 9) digits = "237" + digits;
    if (digits.size() < 11 || digits.size() > 15) return std::nullopt;
    return digits;
}

const std::map<std::string, std::size_t>& signup_field_limits() {
    static const std::map<std::string, std::size_t> limits = {
        {"gender", kMaxIdChars}, {"name", kMaxNameChars}, {"email", kMaxEmailChars}, {"system", kMaxIdChars},
        {"number", kMaxNumberChars}, {"school", kMaxIdChars}, {"class", kMaxIdChars}};
    return limits;
}

}  // namespace

Response add_user(const Call& call) {
    Database& db = call.db;
    const json form = form_body(call);
    std::map<std::string, std::string> f;
    for (const auto& [k, limit] : signup_field_limits()) f[k] = bounded_field(form, k.c_str(), limit);
    for (auto& [k, value] : f) {
        value = trim(value);
        if (value.empty() || !g_utf8_validate(value.data(), static_cast<gssize>(value.size()), nullptr))
            return signup_refusal("err_form_fields");
    }
    std::string gender;
    if (f["gender"] == "Male" || f["gender"] == "1") gender = "1";
    else if (f["gender"] == "Female" || f["gender"] == "2") gender = "2";
    else return signup_refusal("err_form_fields");

    const auto system = find_system(db, f["system"]);
    if (!system) return signup_refusal("err_form_fields");
    if (!find_class_name(db, system->id, f["class"])) return signup_refusal("err_form_fields");
    const auto school = find_school(db, system->id, f["school"]);
    if (!school) return signup_refusal("err_form_fields");

    const auto number = normalised_number(f["number"]);
    if (!number) return signup_refusal("err_number");

    char* lowered = g_utf8_strdown(f["email"].data(), static_cast<gssize>(f["email"].size()));
    const std::string email = lowered;
    g_free(lowered);
    if (!valid_email(email)) return signup_refusal("err_email");

    {
        Statement s(db, "SELECT 1 FROM learners WHERE number = ?");
        s.bind(1, *number);
        if (s.step()) return signup_refusal("err_number_exists");
    }
    {
        Statement s(db, "SELECT 1 FROM learners WHERE email = ?");
        s.bind(1, email);
        if (s.step()) return signup_refusal("err_email_exists");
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
        .bind(4, *number)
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

Response update_user_subjects(const Call& call) {
    const json form = form_body(call);
    const Learner learner = authenticate(call.db, bounded_field(form, "user_id", kMaxIdChars),
                                         bounded_field(form, "secret", kMaxSecretChars));
    if (!form.contains("subjects")) refuse(400, "missing subjects");
    const json list = json::parse(bounded_field(form, "subjects", kMaxListedSubjects * (kMaxIdChars + 3)), nullptr, false);
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), [](const json& v) { return v.is_string(); }))
        refuse(400, "subjects must be JSON text of a list of texts");
    if (list.size() > kMaxListedSubjects) refuse(400, "subjects too long");
    for (const auto& v : list) check_length(v.get<std::string>(), kMaxIdChars, "subject");
    const auto sys = find_system(call.db, bounded_field(form, "system", kMaxIdChars));
    if (!sys || sys->id != learner.system_id) refuse(400, "unknown system");
    const std::string text = list.dump();
    Statement(call.db, "UPDATE learners SET subjects = ? WHERE id = ?").bind(1, text).bind(2, learner.id).run();
    return ok({{"status", "success"}, {"data", {{"subjects", text}}}});
}

}  // namespace pexo::server::handlers
