#include "commands.hpp"

#include "store_aside.hpp"

#include <array>

namespace pexo {
namespace {

CommandResult invalid_args(std::string_view command, std::string_view arg, std::string_view why) {
    return CommandError{"invalid args `" + std::string(arg) + "` for command `" + std::string(command) +
                        "`: " + std::string(why)};
}

CommandResult greet(const nlohmann::json& args) {
    if (!args.is_object() || !args.contains("name")) {
        return invalid_args("greet", "name", "command greet missing required key name");
    }
    const auto& name = args["name"];
    if (!name.is_string()) {
        return invalid_args("greet", "name", "invalid type: expected a string");
    }
    return nlohmann::json("Hello, " + name.get<std::string>() +
                          "! You've been greeted from the native side.");
}

struct Command {
    std::string_view name;
    CommandResult (*run)(const nlohmann::json&);
};

constexpr std::array kCommands{Command{"greet", greet}, Command{"store.set_aside", set_store_aside}};

}  // namespace

CommandResult run_command(std::string_view name, const nlohmann::json& args) {
    for (const auto& c : kCommands) {
        if (c.name == name) return c.run(args);
    }
    return CommandError{"command " + std::string(name) + " not found"};
}

}  // namespace pexo
