// Decoding of application/x-www-form-urlencoded bodies and query strings.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pexo::server {

// The most names a field may nest (a[b][c] is three): deeper fields make
// the body malformed.
inline constexpr std::size_t kMaxFormDepth = 32;

// Turns a form body with nested names into a JSON object:
//   a=1            {"a":"1"}
//   a[b]=1         {"a":{"b":"1"}}
//   a[]=1&a[]=2    {"a":["1","2"]}
//   a[0][b]=1      {"a":[{"b":"1"}]}
//   a=             {"a":""}
// Every value is text. An object whose keys are exactly 0..n-1 becomes a
// list in index order. A later field overwrites an earlier one of the same
// name. Gives nothing when the body is not valid form encoding (a bad
// percent escape, an encoded NUL) or nests deeper than kMaxFormDepth.
std::optional<nlohmann::json> decode_form(std::string_view body);

// Flat name/value pairs of a query string (no nesting; the last of a repeated
// name wins). Gives nothing when the text is not valid form encoding.
std::optional<std::map<std::string, std::string>> decode_query(std::string_view query);

}  // namespace pexo::server
