// Reads of the seeded and admin-made tables that the request handlers and
// the admin commands share.
#pragma once

#include "db/statement.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pexo::server {

struct System {
    std::string id;
    std::string name;
    std::string profile;  // JSON object of the shared profile values
};

struct Subject {
    std::string id;
    std::string name;
};

struct School {
    std::int64_t id = 0;
    std::string name;
    std::string town;
};

// By id ("2") or by public name ("French Cameroun").
std::optional<System> find_system(const Database& db, std::string_view id_or_name);
std::optional<std::string> find_class_name(const Database& db, std::string_view system_id, std::string_view class_id);
// By id, else by name, within the system's catalogue.
std::optional<Subject> find_subject(const Database& db, std::string_view system_id, std::string_view id_or_name);
std::optional<School> find_school(const Database& db, std::string_view system_id, std::string_view school_id);

// A decimal id of at most 18 digits, no sign, no leading zero.
std::optional<std::int64_t> parse_id(std::string_view text);

}  // namespace pexo::server
