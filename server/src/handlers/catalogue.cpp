// Misc/load_all_online_subjects_by_eduSystem: the subject catalogue of an
// education system, each subject with its chips (one per class that has it).
#include "handlers/handlers.hpp"

#include "db/lookup.hpp"
#include "db/statement.hpp"
#include "handlers/request_fields.hpp"

#include <utility>

namespace pexo::server::handlers {

using nlohmann::json;

Response load_catalogue(const Call& call) {
    const std::string system = call.query_value("system");
    if (system.empty()) refuse(400, "missing system");
    const auto sys = find_system(call.db, system);
    if (!sys) refuse(400, "unknown system");
    json tools = json::array();
    Statement s(call.db, "SELECT subject_id, name, topics FROM catalogue WHERE system_id = ? ORDER BY position");
    s.bind(1, sys->id);
    while (s.step()) {
        const std::string id = s.text(0), name = s.text(1);
        tools.push_back({{"id", id},
                         {"name", name},
                         {"subject", {{"id", id}, {"name", name}}},
                         {"topic", json::parse(s.text(2))}});
    }
    return ok({{"status", "success"}, {"tools", std::move(tools)}});
}

}  // namespace pexo::server::handlers
