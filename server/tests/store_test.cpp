#include "db/database.hpp"
#include "db/seed.hpp"
#include "db/statement.hpp"

#include "temp_db.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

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

namespace {

using nlohmann::json;
using pexo::server::compiled_in_content;
using pexo::server::SeedContent;

// A database file as the server of schema version 1 left it (fixtures/schema-1.sql).
void write_schema_1_file(const std::string& path) {
    std::ifstream in(std::string(PEXO_SOURCE_DIR) + "/server/tests/fixtures/schema-1.sql");
    const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(sql.empty());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The one text a query gives.
std::string text(const Database& db, const char* sql) {
    Statement s(db, sql);
    return s.step() ? s.text(0) : std::string();
}

// The compiled-in content with a subject added (Philosophie, third after
// SVT, Anglais and Physique, for the classes 7 and 8), one taken away (PCT),
// a class renamed and a shared profile value changed.
SeedContent newer_content() {
    SeedContent c = compiled_in_content();
    json& subjects = c.subjects;
    subjects.insert(subjects.begin() + 3, json{{"lang", "fr-FR"}, {"record", {{"id", "18"}, {"name", "Philosophie"}}}});
    for (auto it = subjects.begin(); it != subjects.end(); ++it) {
        if ((*it)["record"]["name"] == "PCT") {
            subjects.erase(it);
            break;
        }
    }
    for (json& k : c.classes["classes"]) {
        if (k["_key"] == "7" || k["_key"] == "8") k["mcq_subjects"].push_back("Philosophie");
        if (k["_key"] == "8") k["name"] = "Terminale C (maths)";
    }
    c.classes["profile"]["currency"] = "FCFA";
    return c;
}

}  // namespace

TEST(Seed, ADatabaseOfSchema1TakesTheNewerContentAtStartAndKeepsTheSchoolsData) {
    TempDir dir;
    write_schema_1_file(dir.file("old.sqlite"));
    const SeedContent newer = newer_content();
    Database old(dir.file("old.sqlite"), newer);
    Database fresh(dir.file("fresh.sqlite"), newer);
    EXPECT_EQ(old.schema_version(), Database::current_version());

    // The seeded tables end as a new database's with the same content.
    for (const char* sql :
         {"SELECT json_group_array(json_array(id, name, profile)) FROM (SELECT * FROM systems ORDER BY id)",
          "SELECT json_group_array(json_array(system_id, id, name, subjects)) FROM "
          "(SELECT * FROM classes ORDER BY system_id, CAST(id AS INTEGER))",
          "SELECT json_group_array(json_array(system_id, subject_id, name, position, topics)) FROM "
          "(SELECT * FROM catalogue ORDER BY system_id, position)"}) {
        const std::string old_rows = text(old, sql);
        EXPECT_GT(old_rows.size(), 2u) << sql;
        EXPECT_EQ(old_rows, text(fresh, sql)) << sql;
    }
    Statement added(old, "SELECT position, topics FROM catalogue WHERE system_id = '2' AND subject_id = '18'");
    ASSERT_TRUE(added.step());
    EXPECT_EQ(added.integer(0), 3);
    EXPECT_EQ(json::parse(added.text(1)),
              (json{{{"class_name", "Terminale A"}, {"topic_subj", "Philosophie"}, {"topic_class", "7"}},
                    {{"class_name", "Terminale C (maths)"}, {"topic_subj", "Philosophie"}, {"topic_class", "8"}}}));
    EXPECT_EQ(count(old, "SELECT count(*) FROM catalogue WHERE name = 'PCT'"), 0);
    EXPECT_EQ(count(old, "SELECT count(*) FROM catalogue"), static_cast<std::int64_t>(newer.subjects.size()));
    EXPECT_EQ(count(old, "SELECT count(*) FROM classes WHERE id = '8' AND name = 'Terminale C (maths)'"), 1);
    EXPECT_EQ(count(old, "SELECT count(*) FROM systems WHERE json_extract(profile, '$.currency') = 'FCFA'"), 1);

    // What the school made is kept as it was.
    EXPECT_EQ(count(old, "SELECT count(*) FROM schools"), 1);
    EXPECT_EQ(count(old, "SELECT count(*) FROM tutors WHERE username = 'm.essomba' AND subject_id = '12'"), 1);
    EXPECT_EQ(count(old, "SELECT count(*) FROM learners WHERE id = 1001 AND class_id = '8'"), 1);
    EXPECT_EQ(count(old, "SELECT json_array_length(records) FROM score_lists WHERE learner_id = 1001"), 1);
}

TEST(Seed, AStartWithUnchangedContentWritesNoRow) {
    TempDir dir;
    { Database first(dir.file("a.sqlite")); }
    Database again(dir.file("a.sqlite"));
    EXPECT_EQ(sqlite3_total_changes(again.handle()), 0);
    EXPECT_GT(count(again, "SELECT count(*) FROM catalogue"), 0);
}
