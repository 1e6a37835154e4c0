// Misc/backup_udata (the score list with the profile copy, subject summary,
// career and quiz count) and Misc/backup_<kind>_mock (a mock list).
#include "handlers/handlers.hpp"

#include "db/statement.hpp"
#include "domain/score_lists.hpp"
#include "handlers/learner_auth.hpp"
#include "handlers/request_fields.hpp"

#include <optional>
#include <string>
#include <utility>

namespace pexo::server::handlers {
namespace {

using nlohmann::json;

// The most records the server keeps in one list of a learner; an upload that
// would make it longer is refused whole.
constexpr std::size_t kMaxStoredRecords = 5000;
const std::string kListFull = "score list full: at most 5000 records are kept";

// The score records of form field `name`, normalised; refuses 400 anything
// but a non-empty list of score records.
json sent_records(const json& form, const char* name) {
    const auto it = form.find(name);
    if (it == form.end() || !it->is_array() || it->empty())
        refuse(400, std::string("expected a list of score records in ") + name);
    if (it->size() > kMaxStoredRecords) refuse(413, kListFull);
    json out = json::array();
    for (const auto& r : *it) {
        if (!is_score_record(r)) refuse(400, std::string("not a score record in ") + name);
        if (r["subject"].is_string()) check_length(r["subject"].get<std::string>(), kMaxSubjectChars, "subject");
        check_length(r["topic"].get<std::string>(), kMaxTopicChars, "topic");
        out.push_back(normalise_score(r));
    }
    return out;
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

// Merges `sent` into the learner's stored list of `kind`, writing it only
// when something was new.
Merge merge_into_store(Database& db, std::int64_t learner, const std::string& kind, const json& sent, Identity identity) {
    Merge m = merge_lists(load_list(db, learner, kind), sent, identity);
    if (m.merged.size() > kMaxStoredRecords) refuse(413, kListFull);
    if (m.fresh > 0) save_list(db, learner, kind, m.merged);
    return m;
}

// The profile copy (secret removed), subject summary, career and quiz count;
// fields left out of the post keep their stored value.
void store_learner_copy(Database& db, std::int64_t learner, const json& form) {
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
    Statement update(db,
                     "UPDATE learners SET profile = coalesce(?1, profile), stats = coalesce(?2, stats), "
                     "career = coalesce(?3, career), quiz_count = coalesce(?4, quiz_count) WHERE id = ?5");
    bind_optional(update, 1, user.is_object() ? std::optional<std::string>(user.dump()) : std::nullopt);
    bind_optional(update, 2, text_or_json("stats"));
    bind_optional(update, 3, text_or_json("career"));
    bind_optional(update, 4, text_or_json("quiz_count"));
    update.bind(5, learner).run();
}

// The answer to a mock upload: "success" when every record sent is new,
// "taken" when none is and the server holds no more, "self_update" with the
// records the server holds that were not sent (the app adds them to its
// list), else "updated".
Response backup_mock(const Call& call, const std::string& kind) {
    const json form = form_body(call);
    const Learner learner = authenticate(call.db, bounded_field(form, "_key", kMaxIdChars),
                                         bounded_field(form, "secret", kMaxSecretChars));
    Merge m = merge_into_store(call.db, learner.id, kind, sent_records(form, "new_data"), mock_identity);
    if (m.holds_unsent) return ok({{"status", "self_update"}, {"db", std::move(m.unsent)}});
    if (m.fresh == 0) return ok({{"status", "taken"}});
    if (m.known == 0) return ok({{"message", "success"}, {"status", "updated"}});
    return ok({{"status", "updated"}});
}

}  // namespace

Response backup_scores(const Call& call) {
    const json form = form_body(call);
    const Learner learner = authenticate(call.db, bounded_field(form, "_key", kMaxIdChars),
                                         bounded_field(form, "secret", kMaxSecretChars));
    const json sent = sent_records(form, "quiz");
    store_learner_copy(call.db, learner.id, form);
    Merge m = merge_into_store(call.db, learner.id, "scores", sent, score_identity);
    if (m.holds_unsent) return ok({{"status", "self_update"}, {"db", std::move(m.unsent)}});
    return ok({{"status", "updated"}});
}

Response backup_school_mock(const Call& call) { return backup_mock(call, "school-mock"); }
Response backup_country_mock(const Call& call) { return backup_mock(call, "country-mock"); }
Response backup_teacher_mock(const Call& call) { return backup_mock(call, "teacher-mock"); }

}  // namespace pexo::server::handlers
