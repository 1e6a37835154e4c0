#include "handlers/request_fields.hpp"

#include "http/form.hpp"

#include <glib.h>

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

void check_length(const std::string& text, std::size_t max_chars, const char* what) {
    // Bytes bound characters from above: most texts need no counting.
    if (text.size() <= max_chars) return;
    const bool utf8 = g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
    const auto chars = utf8 ? static_cast<std::size_t>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())))
                            : text.size();
    if (chars > max_chars) refuse(400, std::string(what) + " too long");
}

std::string bounded_field(const nlohmann::json& form, const char* name, std::size_t max_chars) {
    std::string text = text_field(form, name);
    check_length(text, max_chars, name);
    return text;
}

Response ok(nlohmann::json body) { return Response{200, {}, std::move(body)}; }

}  // namespace pexo::server::handlers
