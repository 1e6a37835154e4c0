#include "core/store.hpp"

#include "temp_db.hpp"

#include <gtest/gtest.h>

using pexo::server::Database;
using pexo::server::Statement;
using pexo::server::StoreError;

namespace {

std::int64_t count(const Database& db, const char* sql) {
    Statement s(db, sql);
    s.step();
    return s.integer(0);
}

}  // namespace

TEST(Store, ANewFileIsCreatedAtTheCurrentVersionInWalModeAndSeeded) {
    TempDir dir;
    Database db(dir.file("a.sqlite"));
    EXPECT_EQ(db.schema_version(), Database::current_version());
    EXPECT_GE(Database::current_version(), 1);
    Statement mode(db, "PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    EXPECT_EQ(mode.text(0), "wal");
    EXPECT_EQ(count(db, "SELECT count(*) FROM systems"), 1);
    EXPECT_EQ(count(db, "SELECT count(*) FROM classes"), 12);
    EXPECT_EQ(count(db, "SELECT count(*) FROM schools"), 0);
    EXPECT_EQ(count(db, "SELECT count(*) FROM tutors"), 0);
}

TEST(Store, ReopeningKeepsTheVersionAndTheDataAndSeedsNothingTwice) {
    TempDir dir;
    {
        Database db(dir.file("a.sqlite"));
        db.exec("INSERT INTO schools (system_id, name, town) VALUES ('2', 'Lycée de Nkol-Eton', 'Yaoundé')");
    }
    Database db(dir.file("a.sqlite"));
    EXPECT_EQ(db.schema_version(), Database::current_version());
    EXPECT_EQ(count(db, "SELECT count(*) FROM schools"), 1);
    EXPECT_EQ(count(db, "SELECT count(*) FROM classes"), 12);
    EXPECT_GT(count(db, "SELECT count(*) FROM catalogue"), 0);
}

TEST(Store, AnEmptyFileLeftAtVersionZeroIsMigratedOnTheNextStart) {
    TempDir dir;
    {
        Database db(dir.file("a.sqlite"), 0);
        EXPECT_EQ(db.schema_version(), 0);
        EXPECT_THROW(Statement(db, "SELECT count(*) FROM learners"), StoreError);
    }
    Database db(dir.file("a.sqlite"));
    EXPECT_EQ(db.schema_version(), Database::current_version());
    EXPECT_EQ(count(db, "SELECT count(*) FROM learners"), 0);
}

TEST(Store, AFileWrittenByANewerServerIsRefused) {
    TempDir dir;
    {
        Database db(dir.file("a.sqlite"));
        db.exec(("PRAGMA user_version = " + std::to_string(Database::current_version() + 1)).c_str());
    }
    EXPECT_THROW(Database db(dir.file("a.sqlite")), StoreError);
}
