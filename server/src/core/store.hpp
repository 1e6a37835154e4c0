// The server's embedded store: one SQLite file, versioned schema, WAL.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pexo::server {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Database {
public:
    // The schema version this build writes. Each step of the migration table
    // (store.cpp) brings a file from version i to i + 1.
    static int current_version();

    // Opens (creating when absent) and migrates the file to the current
    // version; a new file is seeded with the education system, its classes
    // and its subject catalogue. Refuses a file written by a newer build.
    explicit Database(const std::string& path);
    // Opens and migrates only up to `version` (for tests of later migrations).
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

// A prepared statement; bind indexes count from 1, columns from 0.
class Statement {
public:
    Statement(const Database& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, std::int64_t value);
    Statement& bind_null(int index);
    // Steps once: true when a row is ready, false when done.
    bool step();
    void run();  // steps to the end
    std::string text(int column) const;
    std::optional<std::string> maybe_text(int column) const;
    std::int64_t integer(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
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
