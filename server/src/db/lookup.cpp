#include "db/lookup.hpp"

#include <algorithm>

namespace pexo::server {

std::optional<System> find_system(const Database& db, std::string_view id_or_name) {
    Statement s(db, "SELECT id, name, profile FROM systems WHERE id = ?1 OR name = ?1 ORDER BY id = ?1 DESC LIMIT 1");
    s.bind(1, id_or_name);
    if (!s.step()) return std::nullopt;
    return System{s.text(0), s.text(1), s.text(2)};
}

std::optional<std::string> find_class_name(const Database& db, std::string_view system_id, std::string_view class_id) {
    Statement s(db, "SELECT name FROM classes WHERE system_id = ? AND id = ?");
    s.bind(1, system_id).bind(2, class_id);
    if (!s.step()) return std::nullopt;
    return s.text(0);
}

std::optional<Subject> find_subject(const Database& db, std::string_view system_id, std::string_view id_or_name) {
    Statement s(db,
                "SELECT subject_id, name FROM catalogue WHERE system_id = ?1 AND (subject_id = ?2 OR name = ?2) "
                "ORDER BY subject_id = ?2 DESC LIMIT 1");
    s.bind(1, system_id).bind(2, id_or_name);
    if (!s.step()) return std::nullopt;
    return Subject{s.text(0), s.text(1)};
}

std::optional<School> find_school(const Database& db, std::string_view system_id, std::string_view school_id) {
    const auto id = parse_id(school_id);
    if (!id) return std::nullopt;
    Statement s(db, "SELECT id, name, town FROM schools WHERE system_id = ? AND id = ?");
    s.bind(1, system_id).bind(2, *id);
    if (!s.step()) return std::nullopt;
    return School{s.integer(0), s.text(1), s.text(2)};
}

std::optional<std::int64_t> parse_id(std::string_view text) {
    if (text.empty() || text.size() > 18 || text[0] == '0') return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    std::int64_t v = 0;
    for (char c : text) v = v * 10 + (c - '0');
    return v;
}

}  // namespace pexo::server
