#include "handlers/request_fields.hpp"

#include "http/form.hpp"

#include <cctype>
#include <string_view>
#include <utility>

namespace pexo::server::handlers {
namespace {

bool starts_with_ci(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

nlohmann::json form_body(const Call& call) {
    if (!starts_with_ci(call.request.content_type, "application/x-www-form-urlencoded"))
        refuse(400, "expected a form body");
    auto form = decode_form(call.request.body);
    if (!form) refuse(400, "malformed form body");
    return std::move(*form);
}

std::string text_field(const nlohmann::json& form, const char* name) {
    const auto it = form.find(name);
    return it != form.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Response ok(nlohmann::json body) { return Response{200, {}, std::move(body)}; }

}  // namespace pexo::server::handlers
