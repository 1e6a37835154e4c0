#include "core/commands.hpp"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

std::string error_of(const pexo::CommandResult& r) {
    const auto* e = std::get_if<pexo::CommandError>(&r);
    return e ? e->message : "<no error>";
}

TEST(Commands, GreetAnswersWithTheNameAndTheNativeSentence) {
    const auto r = pexo::run_command("greet", json{{"name", "Awa"}});
    ASSERT_TRUE(std::holds_alternative<json>(r));
    EXPECT_EQ(std::get<json>(r), "Hello, Awa! You've been greeted from the native side.");
    const auto empty = pexo::run_command("greet", json{{"name", ""}});
    EXPECT_EQ(std::get<json>(empty), "Hello, ! You've been greeted from the native side.");
}

TEST(Commands, UnknownCommandsAreNotFound) {
    for (const char* name : {"open", "", "Greet", "greet ", "exit"}) {
        EXPECT_EQ(error_of(pexo::run_command(name, json::object())),
                  std::string("command ") + name + " not found");
    }
}

TEST(Commands, GreetNeedsAStringName) {
    for (const json& args : {json::object(), json{{"name", 5}}, json{{"name", nullptr}},
                             json{{"name", json::array()}}, json{{"nom", "x"}}, json("name"), json()}) {
        const std::string message = error_of(pexo::run_command("greet", args));
        EXPECT_NE(message.find("`name`"), std::string::npos) << message;
        EXPECT_NE(message.find("`greet`"), std::string::npos) << message;
        EXPECT_NE(message.find("invalid args"), std::string::npos) << message;
    }
}

}  // namespace
