// Reading what a request sends: its form body and the fields in it.
#pragma once

#include "http/router.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace pexo::server::handlers {

// The longest texts the server takes, in characters.
inline constexpr std::size_t kMaxNameChars = 100;     // a learner's name
inline constexpr std::size_t kMaxEmailChars = 254;    // an e-mail address
inline constexpr std::size_t kMaxNumberChars = 24;    // a phone number as typed
inline constexpr std::size_t kMaxIdChars = 40;        // a school, class, system, gender or key
inline constexpr std::size_t kMaxSubjectChars = 100;  // a subject (name or id)
inline constexpr std::size_t kMaxTopicChars = 300;    // a topic
inline constexpr std::size_t kMaxSecretChars = 128;
inline constexpr std::size_t kMaxListedSubjects = 64; // entries of a learner's subject list

// The form body as a JSON record (http/form.hpp); refuses 400 a body that is
// not "application/x-www-form-urlencoded" or does not decode.
nlohmann::json form_body(const Call& call);

// A text field of a decoded form; absent or not text gives "".
std::string text_field(const nlohmann::json& form, const char* name);

// The same, refusing 400 ("<name> too long") a text of more than
// `max_chars` characters (bytes when it is not UTF-8).
std::string bounded_field(const nlohmann::json& form, const char* name, std::size_t max_chars);

// Refuses 400 ("<what> too long") a text of more than `max_chars` characters.
void check_length(const std::string& text, std::size_t max_chars, const char* what);

// A 200 answer with `body`.
Response ok(nlohmann::json body);

}  // namespace pexo::server::handlers
