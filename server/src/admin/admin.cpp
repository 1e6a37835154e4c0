#include "admin/admin.hpp"

#include "db/lookup.hpp"
#include "db/statement.hpp"

#include <glib.h>

#include <algorithm>
#include <cstdio>

namespace pexo::server {
namespace {

using nlohmann::json;

System system_or_fail(const Database& db, const std::string& system) {
    auto found = find_system(db, system);
    if (!found) throw AdminError("unknown education system \"" + system + "\"");
    return *found;
}

std::string required(const std::string& value, const char* what) {
    if (value.empty()) throw AdminError(std::string("missing ") + what);
    return value;
}

bool valid_date(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
    if (text[4] != '-' || text[7] != '-') return false;
    return g_date_valid_dmy(static_cast<GDateDay>(d), static_cast<GDateMonth>(m), static_cast<GDateYear>(y));
}

}  // namespace

json add_school(Database& db, const std::string& system, const std::string& name, const std::string& town) {
    Transaction t(db);
    const System sys = system_or_fail(db, system);
    Statement(db, "INSERT INTO schools (system_id, name, town) VALUES (?, ?, ?)")
        .bind(1, sys.id)
        .bind(2, required(name, "school name"))
        .bind(3, required(town, "--town"))
        .run();
    const auto id = sqlite3_last_insert_rowid(db.handle());
    t.commit();
    return {{"status", "success"}, {"school_id", std::to_string(id)}, {"school_name", name}, {"town", town}};
}

json add_tutor(Database& db, const std::string& system, const std::string& username, const std::string& subject,
               const std::string& class_id) {
    Transaction t(db);
    const System sys = system_or_fail(db, system);
    const auto subj = find_subject(db, sys.id, required(subject, "--subject"));
    if (!subj) throw AdminError("unknown subject \"" + subject + "\"");
    if (!find_class_name(db, sys.id, required(class_id, "--class"))) throw AdminError("unknown class \"" + class_id + "\"");
    Statement(db, "INSERT INTO tutors (system_id, username, subject_id, subject_name, class_id) VALUES (?, ?, ?, ?, ?)")
        .bind(1, sys.id)
        .bind(2, required(username, "tutor user name"))
        .bind(3, subj->id)
        .bind(4, subj->name)
        .bind(5, class_id)
        .run();
    const auto id = sqlite3_last_insert_rowid(db.handle());
    t.commit();
    return {{"status", "success"}, {"tutor_id", std::to_string(id)}, {"subject", subj->name}, {"class", class_id}};
}

json publish_exam(Database& db, const ExamSpec& e) {
    Transaction t(db);
    const System sys = system_or_fail(db, e.system);
    if (e.kind != "country" && e.kind != "school" && e.kind != "teacher")
        throw AdminError("--kind must be country, school or teacher");
    if (!find_class_name(db, sys.id, required(e.class_id, "--class"))) throw AdminError("unknown class \"" + e.class_id + "\"");
    const auto subj = find_subject(db, sys.id, required(e.subject, "--subject"));
    if (!subj) throw AdminError("unknown subject \"" + e.subject + "\"");
    required(e.name, "--name");
    if (!valid_date(e.start_date)) throw AdminError("--start-date must be a date written YYYY-MM-DD");

    const json ids = json::parse(e.mcqs, nullptr, false);
    if (!ids.is_array() || ids.empty()) throw AdminError("--mcqs must be JSON text of a list of question ids");
    json texts = json::array();
    for (const auto& id : ids) {
        if (id.is_string() && !id.get<std::string>().empty()) texts.push_back(id);
        else if (id.is_number_integer()) texts.push_back(std::to_string(id.get<std::int64_t>()));
        else throw AdminError("--mcqs must be JSON text of a list of question ids");
    }

    Statement insert(db,
                     "INSERT INTO exams (kind, system_id, class_id, subject_id, name, start_date, mcqs, school_id, tutor_id) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, e.kind).bind(2, sys.id).bind(3, e.class_id).bind(4, subj->id).bind(5, e.name);
    insert.bind(6, e.start_date).bind(7, texts.dump());
    if (e.kind == "school") {
        const auto school = find_school(db, sys.id, required(e.school, "--school"));
        if (!school) throw AdminError("unknown school \"" + e.school + "\"");
        insert.bind(8, school->id);
    } else {
        insert.bind_null(8);
    }
    if (e.kind == "teacher") {
        const auto tutor = parse_id(required(e.tutor, "--tutor"));
        Statement s(db, "SELECT class_id, subject_id FROM tutors WHERE id = ? AND system_id = ?");
        s.bind(1, tutor.value_or(0)).bind(2, sys.id);
        if (!tutor || !s.step()) throw AdminError("unknown tutor \"" + e.tutor + "\"");
        if (s.text(0) != e.class_id || s.text(1) != subj->id)
            throw AdminError("tutor " + e.tutor + " does not teach that subject in that class");
        insert.bind(9, *tutor);
    } else {
        insert.bind_null(9);
    }
    insert.run();
    const auto id = sqlite3_last_insert_rowid(db.handle());
    t.commit();
    return {{"status", "success"}, {"exam_id", std::to_string(id)}, {"kind", e.kind}};
}

}  // namespace pexo::server
