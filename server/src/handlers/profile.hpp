// The learner profile as the app keeps it, built from the store.
#pragma once

#include "db/database.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace pexo::server::handlers {

// The tutors of a class by subject name, in catalogue order:
// {subject: [{id, username, teachers_students}]}. A tutor's student list, as
// seen by `learner_id`, holds that learner's key or nothing: no learner is
// told who else a tutor teaches.
nlohmann::json tutors_of_class(const Database& db, const std::string& system_id, const std::string& class_id,
                               std::int64_t learner_id);

// The shared values of the learner's education system, its class, its own
// fields, its school, the exams of its country, school and class, its
// subscriptions and the tutors of its class. Never the secret.
nlohmann::json build_profile(const Database& db, std::int64_t learner_id);

}  // namespace pexo::server::handlers
