// The school administrator's commands, run against the database file.
#pragma once

#include "db/database.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace pexo::server {

struct AdminError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each command runs in one transaction and answers a JSON record naming what
// it made; bad input throws AdminError and changes nothing.
nlohmann::json add_school(Database& db, const std::string& system, const std::string& name, const std::string& town);
nlohmann::json add_tutor(Database& db, const std::string& system, const std::string& username,
                         const std::string& subject, const std::string& class_id);

struct ExamSpec {
    std::string system = "2";
    std::string kind;  // country, school or teacher
    std::string class_id;
    std::string subject;  // id (or name) in the system's catalogue
    std::string name;
    std::string start_date;  // YYYY-MM-DD
    std::string mcqs;        // JSON text of the question ids
    std::string school;      // school kind: the school id
    std::string tutor;       // teacher kind: the tutor id
};
nlohmann::json publish_exam(Database& db, const ExamSpec& exam);

}  // namespace pexo::server
