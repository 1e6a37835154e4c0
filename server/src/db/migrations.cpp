#include "db/migrations.hpp"

#include <iterator>

namespace pexo::server {
namespace {

// Version 0 -> 1: the tables. Rows that come from the content (the education
// system, its classes, its catalogue) are no step's business: db/seed.cpp
// brings them up to the compiled-in content at every start.
void create_schema_v1(Database& db) {
    db.exec(R"sql(
        CREATE TABLE systems (
            id      TEXT PRIMARY KEY,
            name    TEXT NOT NULL UNIQUE,
            profile TEXT NOT NULL            -- JSON: profile values shared by the system's learners
        );
        CREATE TABLE classes (
            system_id TEXT NOT NULL REFERENCES systems(id),
            id        TEXT NOT NULL,
            name      TEXT NOT NULL,
            subjects  TEXT NOT NULL,         -- JSON text of the class's subject ids
            PRIMARY KEY (system_id, id)
        );
        CREATE TABLE catalogue (
            system_id  TEXT NOT NULL REFERENCES systems(id),
            subject_id TEXT NOT NULL,
            name       TEXT NOT NULL,
            position   INTEGER NOT NULL,
            topics     TEXT NOT NULL,        -- JSON list of {class_name, topic_subj, topic_class}
            PRIMARY KEY (system_id, subject_id)
        );
        CREATE TABLE schools (
            id        INTEGER PRIMARY KEY AUTOINCREMENT,
            system_id TEXT NOT NULL REFERENCES systems(id),
            name      TEXT NOT NULL,
            town      TEXT NOT NULL
        );
        CREATE TABLE tutors (
            id           INTEGER PRIMARY KEY AUTOINCREMENT,
            system_id    TEXT NOT NULL REFERENCES systems(id),
            username     TEXT NOT NULL,
            subject_id   TEXT NOT NULL,
            subject_name TEXT NOT NULL,
            class_id     TEXT NOT NULL,
            students     TEXT NOT NULL DEFAULT '[]'   -- JSON list of learner keys
        );
        CREATE TABLE learners (
            id            INTEGER PRIMARY KEY AUTOINCREMENT,
            secret_sha256 TEXT NOT NULL,
            name          TEXT NOT NULL,
            email         TEXT NOT NULL UNIQUE,
            number        TEXT NOT NULL UNIQUE,
            gender        TEXT NOT NULL,
            system_id     TEXT NOT NULL REFERENCES systems(id),
            school_id     INTEGER NOT NULL REFERENCES schools(id),
            class_id      TEXT NOT NULL,
            subjects      TEXT NOT NULL,
            subscribed    TEXT NOT NULL DEFAULT '[]',
            profile       TEXT,              -- last uploaded profile copy (JSON, secret removed)
            stats         TEXT,              -- last uploaded subject summary (JSON)
            career        TEXT,
            quiz_count    TEXT,
            created_at    TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
        );
        INSERT INTO sqlite_sequence (name, seq) VALUES ('learners', 1000);
        CREATE TABLE score_lists (
            learner_id INTEGER NOT NULL REFERENCES learners(id),
            kind       TEXT NOT NULL CHECK (kind IN ('scores', 'school-mock', 'country-mock', 'teacher-mock')),
            records    TEXT NOT NULL,        -- JSON list of score records
            updated_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
            PRIMARY KEY (learner_id, kind)
        );
        CREATE TABLE exams (
            id         INTEGER PRIMARY KEY AUTOINCREMENT,
            kind       TEXT NOT NULL CHECK (kind IN ('country', 'school', 'teacher')),
            system_id  TEXT NOT NULL REFERENCES systems(id),
            class_id   TEXT NOT NULL,
            subject_id TEXT NOT NULL,
            name       TEXT NOT NULL,
            start_date TEXT NOT NULL,
            mcqs       TEXT NOT NULL,        -- JSON text of the question ids
            school_id  INTEGER REFERENCES schools(id),
            tutor_id   INTEGER REFERENCES tutors(id)
        );
    )sql");
}

using Migration = void (*)(Database&);
constexpr Migration kMigrations[] = {&create_schema_v1};

}  // namespace

int migration_count() { return static_cast<int>(std::size(kMigrations)); }

void run_migration(Database& db, int from) { kMigrations[from](db); }

}  // namespace pexo::server
