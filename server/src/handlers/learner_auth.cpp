#include "handlers/learner_auth.hpp"

#include "db/lookup.hpp"
#include "db/statement.hpp"
#include "domain/secret.hpp"
#include "http/message.hpp"

namespace pexo::server::handlers {

Learner authenticate(const Database& db, std::string_view key, std::string_view secret) {
    const auto id = parse_id(key);
    std::string stored;
    Learner learner;
    if (id) {
        Statement s(db, "SELECT secret_sha256, system_id, class_id, school_id, subscribed FROM learners WHERE id = ?");
        s.bind(1, *id);
        if (s.step()) {
            stored = s.text(0);
            learner = Learner{*id, s.text(1), s.text(2), s.integer(3), s.text(4)};
        }
    }
    // The digest is computed and compared even for an unknown key.
    const std::string presented = sha256_hex(secret);
    const bool match = equal_constant_time(presented, stored.empty() ? std::string(64, '-') : stored);
    if (!id || stored.empty() || secret.empty() || !match) refuse(403, "not allowed");
    return learner;
}

}  // namespace pexo::server::handlers
