#include "db/seed.hpp"

#include "db/seed_data.hpp"
#include "db/statement.hpp"

#include <algorithm>
#include <string>

namespace pexo::server {
namespace {

using nlohmann::json;

// Profile fields that belong to the learner, not to the education system.
bool is_learner_field(const std::string& key) {
    static const char* const kLearnerFields[] = {"_key",   "name",        "email",         "number",
                                                 "class",  "subjects",    "class_public",  "gender",
                                                 "gender_public", "system", "system_public"};
    for (const char* f : kLearnerFields)
        if (key == f) return true;
    return false;
}

void upsert_system(Database& db, const std::string& system_id, const json& shared) {
    json profile = json::object();
    for (const auto& item : shared.items())
        if (!is_learner_field(item.key())) profile[item.key()] = item.value();
    Statement(db,
              "INSERT INTO systems (id, name, profile) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (id) DO UPDATE SET name = excluded.name, profile = excluded.profile "
              "WHERE name IS NOT excluded.name OR profile IS NOT excluded.profile")
        .bind(1, system_id)
        .bind(2, shared.at("system_public").get<std::string>())
        .bind(3, profile.dump())
        .run();
}

// Every bundle's profile carries the shared subject list as it stands in
// classes.json; a learner of a class starts with the same text.
void upsert_classes(Database& db, const std::string& system_id, const json& shared, const json& classes) {
    const std::string subjects = shared.at("subjects");
    for (const auto& c : classes) {
        Statement(db,
                  "INSERT INTO classes (system_id, id, name, subjects) VALUES (?1, ?2, ?3, ?4) "
                  "ON CONFLICT (system_id, id) DO UPDATE SET name = excluded.name, subjects = excluded.subjects "
                  "WHERE name IS NOT excluded.name OR subjects IS NOT excluded.subjects")
            .bind(1, system_id)
            .bind(2, c.at("_key").get<std::string>())
            .bind(3, c.at("name").get<std::string>())
            .bind(4, subjects)
            .run();
    }
}

void replace_catalogue(Database& db, const std::string& system_id, const json& classes, const json& subjects) {
    json ids = json::array();
    std::int64_t position = 0;
    for (const auto& entry : subjects) {
        const json& record = entry.at("record");
        const std::string id = record.at("id");
        const std::string name = record.at("name");
        ids.push_back(id);
        json topics = json::array();
        for (const auto& c : classes) {
            const auto& names = c.at("mcq_subjects");
            if (std::find(names.begin(), names.end(), name) == names.end()) continue;
            topics.push_back({{"class_name", c.at("name")}, {"topic_subj", name}, {"topic_class", c.at("_key")}});
        }
        Statement(db,
                  "INSERT INTO catalogue (system_id, subject_id, name, position, topics) VALUES (?1, ?2, ?3, ?4, ?5) "
                  "ON CONFLICT (system_id, subject_id) DO UPDATE SET name = excluded.name, "
                  "position = excluded.position, topics = excluded.topics "
                  "WHERE name IS NOT excluded.name OR position IS NOT excluded.position OR topics IS NOT excluded.topics")
            .bind(1, system_id)
            .bind(2, id)
            .bind(3, name)
            .bind(4, position++)
            .bind(5, topics.dump())
            .run();
    }
    Statement(db, "DELETE FROM catalogue WHERE system_id = ?1 AND subject_id NOT IN (SELECT value FROM json_each(?2))")
        .bind(1, system_id)
        .bind(2, ids.dump())
        .run();
}

}  // namespace

const SeedContent& compiled_in_content() {
    static const SeedContent content{json::parse(kClassesJson), json::parse(kSubjectsJson)};
    return content;
}

void seed(Database& db, const SeedContent& content) {
    const json& shared = content.classes.at("profile");
    const json& classes = content.classes.at("classes");
    const std::string system_id = shared.at("system");
    Transaction t(db);
    upsert_system(db, system_id, shared);
    upsert_classes(db, system_id, shared, classes);
    replace_catalogue(db, system_id, classes, content.subjects);
    t.commit();
}

}  // namespace pexo::server
