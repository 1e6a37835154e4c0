// Score lists as the app uploads them and the server keeps them: which
// records are score records, how the form encoding's texts become the app's
// values again, which records are the same, and how a list sent by the app
// joins the server's copy. Plain functions of JSON values, no store.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace pexo::server {

// A record with a non-empty `_date` and `subject` (text or number), a text
// `topic` and a `report` record.
bool is_score_record(const nlohmann::json& record);

// Form posts carry every value as text: the whole numbers of a score record
// (`_date`, `_numerical_order`, `report._numerical_order`) become numbers
// again, and the report's lists sent empty ("name=") become empty lists.
// Expects a score record.
nlohmann::json normalise_score(nlohmann::json record);

// A score of the score list is one marking: its moment, subject and topic.
std::string score_identity(const nlohmann::json& record);

// A mock list holds one first attempt per exam: the exam is its subject
// (`subject_id`, or `subject` when that is absent or empty) and its name (the
// record's topic); the marking moment does not matter.
std::string mock_identity(const nlohmann::json& record);

using Identity = std::string (*)(const nlohmann::json&);

struct Merge {
    nlohmann::json merged;      // the server's list plus the records new to it, oldest first
    std::size_t fresh = 0;      // sent records the server did not hold
    std::size_t known = 0;      // sent records it held already
    bool holds_unsent = false;  // the merged list holds records that were not sent
    nlohmann::json unsent = nlohmann::json::array();  // those records, oldest first
};

// Joins the list `sent` by the app to the list `held` by the server: no
// record is ever dropped, a record sent twice counts once, and the result is
// in `_date` order (a record whose `_date` is not a whole number keeps its
// place after those that have one).
Merge merge_lists(const nlohmann::json& held, const nlohmann::json& sent, Identity identity);

}  // namespace pexo::server
