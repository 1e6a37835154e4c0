#include "core/bridge.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using nlohmann::json;

// Keeps what the bridge asks of the speech engine; the test ends utterances.
struct RecordingSpeech : pexo::SpeechPort {
    std::vector<pexo::Utterance> spoken;
    std::function<void(bool)> pending;
    int cancels = 0;
    void speak(const pexo::Utterance& u, std::function<void(bool)> done) override {
        spoken.push_back(u);
        pending = std::move(done);
    }
    void cancel() override { ++cancels; }
};

// Sends one message and returns its answer, if it came at once.
std::optional<json> call(pexo::Bridge& bridge, std::string_view message) {
    std::optional<json> answer;
    int answers = 0;
    bridge.receive(message, [&](std::string envelope) {
        ++answers;
        answer = json::parse(envelope);
    });
    EXPECT_LE(answers, 1) << message;
    return answer;
}

TEST(Bridge, AnswersEachNumberedCallWithItsNumber) {
    pexo::Bridge bridge;
    EXPECT_EQ(call(bridge, R"({"id":7,"cmd":"greet","args":{"name":"Ngo"}})"),
              (json{{"id", 7}, {"ok", "Hello, Ngo! You've been greeted from the native side."}}));
    EXPECT_EQ(call(bridge, R"({"id":8,"cmd":"shutdown","args":{}})"),
              (json{{"id", 8}, {"err", "command shutdown not found"}}));
    const auto missing = call(bridge, R"({"id":9,"cmd":"greet"})");
    ASSERT_TRUE(missing);
    EXPECT_EQ((*missing)["id"], 9);
    EXPECT_NE((*missing)["err"].get<std::string>().find("`name`"), std::string::npos);
}

TEST(Bridge, RefusesMalformedMessagesWithoutANumber) {
    pexo::Bridge bridge;
    for (const char* bad : {"", "{", "[]", "null", R"({"cmd":3,"id":1})", R"({"args":{},"id":1})",
                            R"({"cmd":"greet","args":{"name":"x"}})", R"({"id":-1,"cmd":"greet"})",
                            R"({"id":"1","cmd":"greet"})"}) {
        const auto answer = call(bridge, bad);
        ASSERT_TRUE(answer) << bad;
        EXPECT_EQ((*answer)["err"].get<std::string>().rfind("invalid bridge message", 0), 0u) << bad;
        EXPECT_FALSE((*answer)["ok"].is_string()) << bad;
    }
}

TEST(Bridge, SpeechIsAnsweredWhenTheUtteranceEnds) {
    RecordingSpeech speech;
    std::vector<std::string> events;
    pexo::Bridge bridge(&speech, [&](std::string_view e) { events.emplace_back(e); });
    EXPECT_FALSE(call(bridge, R"({"id":1,"cmd":"speech.speak","args":{"text":"Bonjour","lang":"fr-FR"}})"));
    ASSERT_EQ(speech.spoken.size(), 1u);
    EXPECT_EQ(speech.spoken[0].text, "Bonjour");
    EXPECT_EQ(speech.spoken[0].voice, "fr");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("speak voice=fr rate=", 0), 0u);
    EXPECT_EQ(events[0].find("Bonjour"), std::string::npos);  // never the text

    EXPECT_EQ(call(bridge, R"({"id":2,"cmd":"speech.cancel"})"), (json{{"id", 2}, {"ok", true}}));
    EXPECT_EQ(speech.cancels, 1);
    std::optional<json> late;
    bridge.receive(R"({"id":3,"cmd":"speech.speak","args":{"text":"x"}})",
                   [&](std::string e) { late = json::parse(e); });
    EXPECT_FALSE(late);
    speech.pending(true);
    EXPECT_EQ(late, (json{{"id", 3}, {"ok", true}}));
    EXPECT_EQ(call(bridge, R"({"id":4,"cmd":"speech.speak","args":{"text":5}})").value()["id"], 4);
}

TEST(Bridge, WithoutAnEngineSpeechIsNotACommand) {
    pexo::Bridge bridge;
    EXPECT_FALSE(bridge.speaks());
    EXPECT_EQ(call(bridge, R"({"id":1,"cmd":"speech.speak","args":{"text":"x"}})"),
              (json{{"id", 1}, {"err", "command speech.speak not found"}}));
}

}  // namespace
