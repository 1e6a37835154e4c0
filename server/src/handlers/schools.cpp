// Misc/load_schools: the schools (optionally of one education system), by name.
#include "handlers/handlers.hpp"

#include "db/lookup.hpp"
#include "db/statement.hpp"
#include "handlers/request_fields.hpp"

#include <optional>
#include <utility>

namespace pexo::server::handlers {

using nlohmann::json;

Response load_schools(const Call& call) {
    const std::string system = call.query_value("system");
    json data = json::array();
    std::optional<System> sys;
    if (!system.empty()) {
        sys = find_system(call.db, system);
        if (!sys) return ok({{"status", "success"}, {"data", data}});
    }
    Statement s(call.db,
                "SELECT sc.id, sc.name, sc.town, sy.profile FROM schools sc JOIN systems sy ON sy.id = sc.system_id "
                "WHERE ?1 IS NULL OR sc.system_id = ?1 ORDER BY sc.name, sc.id");
    if (sys) s.bind(1, sys->id);
    else s.bind_null(1);
    while (s.step()) {
        const json profile = json::parse(s.text(3));
        data.push_back({{"school_id", std::to_string(s.integer(0))},
                        {"school_name", s.text(1)},
                        {"town", s.text(2)},
                        {"country_name", profile.value("country_name", "")}});
    }
    return ok({{"status", "success"}, {"data", std::move(data)}});
}

}  // namespace pexo::server::handlers
