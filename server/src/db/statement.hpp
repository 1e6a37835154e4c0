// A prepared SQLite statement.
#pragma once

#include "db/database.hpp"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace pexo::server {

// Bind indexes count from 1, columns from 0. Every failure throws StoreError.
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
    std::string text(int column) const;  // "" for NULL
    std::int64_t integer(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace pexo::server
