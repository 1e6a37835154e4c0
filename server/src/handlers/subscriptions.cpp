// Misc/teacher_subscription/<key>/<tutor id>: one tutor per subject, recorded
// on both sides (the learner's `subscribed`, the tutor's students).
#include "handlers/handlers.hpp"

#include "db/lookup.hpp"
#include "db/statement.hpp"
#include "handlers/learner_auth.hpp"
#include "handlers/profile.hpp"
#include "handlers/request_fields.hpp"

#include <algorithm>

namespace pexo::server::handlers {

using nlohmann::json;

Response subscribe_to_tutor(const Call& call) {
    Database& db = call.db;
    const std::string key = call.param("key");
    const std::string tutor_text = call.param("tutor");
    const json form = form_body(call);
    const Learner learner = authenticate(db, key, bounded_field(form, "secret", kMaxSecretChars));

    const auto tutor_id = parse_id(tutor_text);
    std::string subject_id, students_text;
    {
        Statement s(db, "SELECT subject_id, students FROM tutors WHERE id = ? AND system_id = ?");
        s.bind(1, tutor_id.value_or(0)).bind(2, learner.system_id);
        if (!tutor_id || !s.step()) refuse(404, "unknown tutor");
        subject_id = s.text(0);
        students_text = s.text(1);
    }
    json subscribed = json::parse(learner.subscribed, nullptr, false);
    if (!subscribed.is_array()) subscribed = json::array();
    json students = json::parse(students_text, nullptr, false);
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
                {{"subscribed", subscribed.dump()}, {"teachers", tutors_of_class(db, learner.system_id, learner.class_id, learner.id)}}}});
}

}  // namespace pexo::server::handlers
