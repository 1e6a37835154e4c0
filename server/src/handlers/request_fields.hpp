// Reading what a request sends: its form body and the fields in it.
#pragma once

#include "http/router.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace pexo::server::handlers {

// The form body as a JSON record (http/form.hpp); refuses 400 a body that is
// not "application/x-www-form-urlencoded" or does not decode.
nlohmann::json form_body(const Call& call);

// A text field of a decoded form; absent or not text gives "".
std::string text_field(const nlohmann::json& form, const char* name);

// A 200 answer with `body`.
Response ok(nlohmann::json body);

}  // namespace pexo::server::handlers
