// The native command table behind the page bridge. Plain C++, no GUI.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <variant>

namespace pexo {

struct CommandError {
    std::string message;
};

using CommandResult = std::variant<nlohmann::json, CommandError>;

// Runs one command by name with its object of named arguments.
CommandResult run_command(std::string_view name, const nlohmann::json& args);

}  // namespace pexo
