#include "http/form.hpp"

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pexo::server {
namespace {

using nlohmann::json;

// Walks the name/value pairs of a form text through GLib's parser ('+' is a
// blank, percent escapes decoded). Stops with false on malformed input.
bool for_each_param(std::string_view text, const std::function<void(std::string, std::string)>& visit) {
    if (text.empty()) return true;
    const std::string copy(text);
    GUriParamsIter iter;
    g_uri_params_iter_init(&iter, copy.c_str(), static_cast<gssize>(copy.size()), "&",
                           static_cast<GUriParamsFlags>(G_URI_PARAMS_WWW_FORM));
    char* name = nullptr;
    char* value = nullptr;
    GError* error = nullptr;
    while (g_uri_params_iter_next(&iter, &name, &value, &error)) {
        visit(name ? name : "", value ? value : "");
        g_free(name);
        g_free(value);
    }
    if (error) {
        g_error_free(error);
        return false;
    }
    return true;
}

// "a[b][]" -> {"a", "b", ""}. A name whose brackets do not close is one plain key.
std::vector<std::string> split_name(const std::string& name) {
    const auto open = name.find('[');
    if (open == std::string::npos || open == 0) return {name};
    std::vector<std::string> parts{name.substr(0, open)};
    std::size_t pos = open;
    while (pos < name.size()) {
        if (name[pos] != '[') return {name};
        const auto close = name.find(']', pos);
        if (close == std::string::npos) return {name};
        parts.push_back(name.substr(pos + 1, close - pos - 1));
        pos = close + 1;
    }
    return parts;
}

bool is_index(const std::string& key, std::size_t& out) {
    if (key.empty() || key.size() > 9) return false;
    if (!std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    if (key.size() > 1 && key[0] == '0') return false;
    out = static_cast<std::size_t>(std::strtoul(key.c_str(), nullptr, 10));
    return true;
}

// The next free list index of each container that "[]" has appended to, so
// that a long list is not scanned again for every appended value.
using NextIndex = std::unordered_map<const json*, std::size_t>;

// While fields are gathered every container is an object; "[]" appends under
// the next free numeric key. Objects keyed 0..n-1 become lists at the end.
void insert(json& root, const std::vector<std::string>& path, std::string value, NextIndex& next_index) {
    json* node = &root;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (!node->is_object()) *node = json::object();
        std::string key = path[i];
        std::size_t n = 0;
        if (key.empty() && i > 0) {
            auto next = next_index.find(node);
            if (next == next_index.end()) {
                std::size_t free = 0;
                for (const auto& item : node->items())
                    if (is_index(item.key(), n)) free = std::max(free, n + 1);
                next = next_index.emplace(node, free).first;
            }
            key = std::to_string(next->second++);
        } else if (is_index(key, n)) {
            if (const auto next = next_index.find(node); next != next_index.end())
                next->second = std::max(next->second, n + 1);
        }
        if (i + 1 == path.size()) {
            json& slot = (*node)[key];
            // A value written over a container drops it and all it held.
            if (slot.is_structured()) next_index.clear();
            slot = std::move(value);
            return;
        }
        node = &(*node)[key];
    }
}

json finish(json node) {
    if (!node.is_object()) return node;
    for (auto& item : node.items()) item.value() = finish(std::move(item.value()));
    if (node.empty()) return node;
    std::vector<json*> slots(node.size(), nullptr);
    for (auto& item : node.items()) {
        std::size_t n = 0;
        if (!is_index(item.key(), n) || n >= slots.size() || slots[n]) return node;
        slots[n] = &item.value();
    }
    json list = json::array();
    for (json* slot : slots) list.push_back(std::move(*slot));
    return list;
}

}  // namespace

std::optional<json> decode_form(std::string_view body) {
    json root = json::object();
    NextIndex next_index;
    bool too_deep = false;
    const bool ok = for_each_param(body, [&](std::string name, std::string value) {
        if (name.empty() || too_deep) return;
        const auto path = split_name(name);
        if (path.size() > kMaxFormDepth) {
            too_deep = true;
            return;
        }
        insert(root, path, std::move(value), next_index);
    });
    if (!ok || too_deep) return std::nullopt;
    // The top level stays an object even when its names are all numbers.
    for (auto& item : root.items()) item.value() = finish(std::move(item.value()));
    return root;
}

std::optional<std::map<std::string, std::string>> decode_query(std::string_view query) {
    std::map<std::string, std::string> out;
    const bool ok = for_each_param(query, [&](std::string name, std::string value) {
        out[std::move(name)] = std::move(value);
    });
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace pexo::server
