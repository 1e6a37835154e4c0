// The rows that come from the class content: the education system with its
// shared profile values, its classes and its subject catalogue.
#pragma once

#include "db/database.hpp"

#include <nlohmann/json.hpp>

namespace pexo::server {

// content/classes.json and content/subjects.json, parsed.
struct SeedContent {
    nlohmann::json classes;
    nlohmann::json subjects;
};

// The content compiled into this build (see server/cmake/embed_seed.cmake).
const SeedContent& compiled_in_content();

// Brings the seeded rows up to `content`, in one transaction: the system and
// every class are inserted or updated; the catalogue becomes the content's
// subject list, in its order, each subject with one chip per class that has
// questions in it. Rows that already match are not written. A class missing
// from the content is kept, since learners may belong to it. Schools, tutors,
// learners and their lists are never touched.
void seed(Database& db, const SeedContent& content);

}  // namespace pexo::server
