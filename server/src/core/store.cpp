#include "core/store.hpp"

#include "core/seed_data.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace pexo::server {
namespace {

using nlohmann::json;

void fail(sqlite3* db, const std::string& what) {
    throw StoreError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

// Profile fields that belong to the learner, not to the education system.
bool is_learner_field(const std::string& key) {
    static const char* const kLearnerFields[] = {"_key",   "name",        "email",         "number",
                                                 "class",  "subjects",    "class_public",  "gender",
                                                 "gender_public", "system", "system_public"};
    for (const char* f : kLearnerFields)
        if (key == f) return true;
    return false;
}

// Version 0 -> 1: the tables, and the seeded education system of the content
// files: its shared profile values, its twelve classes and its subject
// catalogue (each subject with one chip per class that has questions in it).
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

    const json classes = json::parse(kClassesJson);
    const json subjects = json::parse(kSubjectsJson);
    const json& shared = classes.at("profile");
    const std::string system_id = shared.at("system");

    json system_profile = json::object();
    for (const auto& item : shared.items())
        if (!is_learner_field(item.key())) system_profile[item.key()] = item.value();
    Statement(db, "INSERT INTO systems (id, name, profile) VALUES (?, ?, ?)")
        .bind(1, system_id)
        .bind(2, shared.at("system_public").get<std::string>())
        .bind(3, system_profile.dump())
        .run();

    // Every bundle's profile carries the shared subject list as it stands in
    // classes.json; a learner of a class starts with the same text.
    const std::string class_subjects = shared.at("subjects");
    for (const auto& c : classes.at("classes")) {
        Statement(db, "INSERT INTO classes (system_id, id, name, subjects) VALUES (?, ?, ?, ?)")
            .bind(1, system_id)
            .bind(2, c.at("_key").get<std::string>())
            .bind(3, c.at("name").get<std::string>())
            .bind(4, class_subjects)
            .run();
    }

    std::int64_t position = 0;
    for (const auto& entry : subjects) {
        const json& record = entry.at("record");
        const std::string id = record.at("id");
        const std::string name = record.at("name");
        json topics = json::array();
        for (const auto& c : classes.at("classes")) {
            const auto& names = c.at("mcq_subjects");
            if (std::find(names.begin(), names.end(), name) == names.end()) continue;
            topics.push_back({{"class_name", c.at("name")}, {"topic_subj", name}, {"topic_class", c.at("_key")}});
        }
        Statement(db, "INSERT INTO catalogue (system_id, subject_id, name, position, topics) VALUES (?, ?, ?, ?, ?)")
            .bind(1, system_id)
            .bind(2, id)
            .bind(3, name)
            .bind(4, position++)
            .bind(5, topics.dump())
            .run();
    }
}

using Migration = void (*)(Database&);
// kMigrations[i] brings a file from version i to version i + 1.
const Migration kMigrations[] = {&create_schema_v1};
constexpr int kVersion = static_cast<int>(sizeof(kMigrations) / sizeof(kMigrations[0]));

}  // namespace

int Database::current_version() { return kVersion; }

Database::Database(const std::string& path) {
    open(path);
    migrate(kVersion);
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
    exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
}

void Database::migrate(int target) {
    const int found = schema_version();
    if (found > kVersion) {
        throw StoreError("the database has schema version " + std::to_string(found) + "; this server knows up to " +
                         std::to_string(kVersion));
    }
    for (int v = found; v < target; ++v) {
        Transaction t(*this);
        // Another process may have migrated while this one waited for the lock.
        if (schema_version() > v) continue;
        kMigrations[v](*this);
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

Statement::Statement(const Database& db, const char* sql) : db_(db.handle()) {
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) fail(db_, "prepare");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int index, std::string_view text) {
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail(db_, "bind");
    return *this;
}

Statement& Statement::bind_null(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) fail(db_, "bind");
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, "step");
    return false;
}

void Statement::run() {
    while (step()) {
    }
}

std::string Statement::text(int column) const {
    const auto* p = sqlite3_column_text(stmt_, column);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
             : std::string();
}

std::optional<std::string> Statement::maybe_text(int column) const {
    if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::nullopt;
    return text(column);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

Transaction::Transaction(Database& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_.exec("COMMIT");
    done_ = true;
}

}  // namespace pexo::server
