#include "domain/score_lists.hpp"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

namespace pexo::server {
namespace {

using nlohmann::json;

bool is_digits(const std::string& s) {
    return !s.empty() && s.size() <= 18 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The field's value, or null when the record lacks it.
json field_or_null(const json& r, const char* key) {
    const auto it = r.find(key);
    return it == r.end() ? json() : *it;
}

void to_number(json& v) {
    if (v.is_string() && is_digits(v.get<std::string>())) v = std::stoll(v.get<std::string>());
}

}  // namespace

bool is_score_record(const json& r) {
    if (!r.is_object()) return false;
    const auto present_text = [&](const char* k) {
        const auto it = r.find(k);
        return it != r.end() && ((it->is_string() && !it->get<std::string>().empty()) || it->is_number());
    };
    const auto topic = r.find("topic");
    const auto report = r.find("report");
    return present_text("_date") && present_text("subject") && topic != r.end() && topic->is_string() &&
           report != r.end() && report->is_object();
}

json normalise_score(json r) {
    for (const char* k : {"_date", "_numerical_order"})
        if (r.contains(k)) to_number(r[k]);
    json& report = r["report"];
    if (report.contains("_numerical_order")) to_number(report["_numerical_order"]);
    for (const char* k : {"correct", "wrong", "qns"})
        if (report.contains(k) && report[k].is_string() && report[k].get<std::string>().empty()) report[k] = json::array();
    return r;
}

std::string score_identity(const json& r) {
    return json::array({field_or_null(r, "_date"), field_or_null(r, "subject"), field_or_null(r, "topic")}).dump();
}

std::string mock_identity(const json& r) {
    const auto id = r.find("subject_id");
    const json subject =
        id != r.end() && id->is_string() && !id->get<std::string>().empty() ? *id : field_or_null(r, "subject");
    return json::array({subject, field_or_null(r, "topic")}).dump();
}

Merge merge_lists(const json& held, const json& sent, Identity identity) {
    Merge m;
    m.merged = held;
    std::set<std::string> on_server;
    for (const auto& r : held) on_server.insert(identity(r));
    std::set<std::string> seen;
    for (const auto& r : sent) {
        const std::string id = identity(r);
        if (!seen.insert(id).second) continue;
        if (on_server.count(id)) {
            ++m.known;
        } else {
            ++m.fresh;
            m.merged.push_back(r);
        }
    }
    m.holds_unsent = m.merged.size() > seen.size();
    const auto moment = [](const json& r) {
        const auto d = r.find("_date");
        return d != r.end() && d->is_number_integer() ? std::pair<int, std::int64_t>{0, d->get<std::int64_t>()}
                                                      : std::pair<int, std::int64_t>{1, 0};
    };
    std::stable_sort(m.merged.begin(), m.merged.end(),
                     [&](const json& a, const json& b) { return moment(a) < moment(b); });
    if (m.holds_unsent) {
        for (const auto& r : m.merged)
            if (!seen.count(identity(r))) m.unsent.push_back(r);
    }
    return m;
}

}  // namespace pexo::server
