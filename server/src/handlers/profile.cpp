#include "handlers/profile.hpp"

#include "db/statement.hpp"

#include <algorithm>
#include <utility>

namespace pexo::server::handlers {

using nlohmann::json;

json tutors_of_class(const Database& db, const std::string& system_id, const std::string& class_id,
                     std::int64_t learner_id) {
    const std::string me = std::to_string(learner_id);
    json map = json::object();
    Statement s(db,
                "SELECT t.id, t.username, t.subject_name, t.students FROM tutors t "
                "LEFT JOIN catalogue c ON c.system_id = t.system_id AND c.subject_id = t.subject_id "
                "WHERE t.system_id = ? AND t.class_id = ? ORDER BY c.position, t.id");
    s.bind(1, system_id).bind(2, class_id);
    while (s.step()) {
        const json students = json::parse(s.text(3), nullptr, false);
        const bool mine = students.is_array() && std::find(students.begin(), students.end(), json(me)) != students.end();
        map[s.text(2)].push_back({{"id", std::to_string(s.integer(0))},
                                  {"username", s.text(1)},
                                  {"teachers_students", mine ? json::array({me}).dump() : "[]"}});
    }
    return map;
}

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
    p["teachers"] = tutors_of_class(db, system_id, class_id, learner_id);
    return p;
}

}  // namespace pexo::server::handlers
