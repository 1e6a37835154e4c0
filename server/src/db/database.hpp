// The server's embedded store: one SQLite file, versioned schema, WAL.
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace pexo::server {

struct SeedContent;

// A failure of the store (open, prepare, step, commit...). The request that
// met it is answered 500 and nothing it did is kept.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Database {
public:
    // The schema version this build writes (see db/migrations.cpp).
    static int current_version();

    // Opens the file (creating it when absent), migrates it to the current
    // version and brings the education system, its classes and its subject
    // catalogue up to the compiled-in content. Refuses a file written by a
    // newer build.
    explicit Database(const std::string& path);
    // The same with another content (tests of a catalogue that changed).
    Database(const std::string& path, const SeedContent& content);
    // Opens and migrates only up to `version`, seeding nothing (tests of
    // later migrations).
    Database(const std::string& path, int version);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return db_; }
    int schema_version() const;
    void exec(const char* sql);

private:
    void open(const std::string& path);
    void migrate(int target);
    sqlite3* db_ = nullptr;
};

// BEGIN IMMEDIATE on construction; rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace pexo::server
