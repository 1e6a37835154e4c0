// The learner a request names, checked against its secret.
#pragma once

#include "db/database.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace pexo::server::handlers {

struct Learner {
    std::int64_t id = 0;
    std::string system_id;
    std::string class_id;
    std::int64_t school_id = 0;
    std::string subscribed;  // JSON text of {subject, teacher} records
};

// The learner named by `key` when `secret` is its secret; refuses 403
// otherwise (also for an unknown key, an empty secret and the class learners
// that come with the app, which have no account). The comparison takes the
// same time whether the key exists or not.
Learner authenticate(const Database& db, std::string_view key, std::string_view secret);

}  // namespace pexo::server::handlers
