#include "db/database.hpp"

#include "db/migrations.hpp"
#include "db/seed.hpp"
#include "db/statement.hpp"

#include <string>

namespace pexo::server {

int Database::current_version() { return migration_count(); }

Database::Database(const std::string& path) : Database(path, compiled_in_content()) {}

Database::Database(const std::string& path, const SeedContent& content) {
    open(path);
    migrate(current_version());
    seed(*this, content);
}

Database::Database(const std::string& path, int version) {
    open(path);
    migrate(version);
}

Database::~Database() { sqlite3_close_v2(db_); }

void Database::open(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw StoreError("cannot open " + path + ": " + message);
    }
    sqlite3_busy_timeout(db_, 10000);
    // FULL: every commit is on the disk before the answer that tells the app
    // its upload is kept, also through a power cut (NORMAL under WAL may
    // lose the last commits).
    exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
}

void Database::migrate(int target) {
    const int found = schema_version();
    if (found > current_version()) {
        throw StoreError("the database has schema version " + std::to_string(found) + "; this server knows up to " +
                         std::to_string(current_version()));
    }
    for (int v = found; v < target; ++v) {
        Transaction t(*this);
        // Another process may have migrated while this one waited for the lock.
        if (schema_version() > v) continue;
        run_migration(*this, v);
        exec(("PRAGMA user_version = " + std::to_string(v + 1)).c_str());
        t.commit();
    }
}

int Database::schema_version() const {
    Statement s(*this, "PRAGMA user_version");
    s.step();
    return static_cast<int>(s.integer(0));
}

void Database::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError(message);
    }
}

Transaction::Transaction(Database& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_.exec("COMMIT");
    done_ = true;
}

}  // namespace pexo::server
