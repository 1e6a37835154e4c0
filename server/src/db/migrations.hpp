// The schema's steps. Step i brings a file from version i to version i + 1;
// `PRAGMA user_version` holds the version a file has reached.
#pragma once

#include "db/database.hpp"

namespace pexo::server {

// How many steps there are: the version this build writes.
int migration_count();

// Runs step `from` (0 <= from < migration_count()) inside the caller's
// transaction.
void run_migration(Database& db, int from);

}  // namespace pexo::server
