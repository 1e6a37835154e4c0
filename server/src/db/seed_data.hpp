// The content files the server seeds its class table and subject catalogue
// from, compiled in at build time (see server/cmake/embed_seed.cmake); parse
// them through compiled_in_content() (db/seed.hpp).
#pragma once

namespace pexo::server {

extern const char* const kClassesJson;   // content/classes.json
extern const char* const kSubjectsJson;  // content/subjects.json

}  // namespace pexo::server
