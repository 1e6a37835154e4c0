#include "core/speech.hpp"

#include <gtest/gtest.h>

namespace pexo {
namespace {

TEST(SpeechVoice, LanguageTagsAsPagesWriteThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr-FR", "fr"}, {"FR-fr", "fr"}, {"fr", "fr"}, {"fr_CM", "fr"},
        {"EN-us", "en-us"}, {"en-US", "en-us"}, {"en", "en-us"}, {"en-GB", "en-gb"},
        {"de-DE", "de"}, {"", "en-us"}, {"x", "en-us"}, {"-fr", "en-us"}, {"12-34", "en-us"},
    };
    for (const auto& [tag, voice] : cases) EXPECT_EQ(voice_for_language(tag), voice) << tag;
}

TEST(SpeechUtterance, WebRangesMapOntoTheEngine) {
    struct Case { double rate, pitch, volume; int wpm, engine_pitch, amplitude; };
    const Case cases[] = {
        {1, 1, 1, 175, 50, 100},   // normal is normal
        {0.5, 2, 1, 88, 99, 100},  // the app's default rate, its top pitch
        {0.1, 0, 0, 80, 0, 0},     // below the engine's slowest rate
        {10, 5, 3, 450, 99, 200},  // above every top
    };
    for (const auto& c : cases) {
        const auto r = parse_utterance({{"text", "Bonjour"}, {"lang", "fr-FR"}, {"rate", c.rate}, {"pitch", c.pitch},
                                        {"volume", c.volume}});
        ASSERT_TRUE(std::holds_alternative<Utterance>(r));
        const auto& u = std::get<Utterance>(r);
        EXPECT_EQ(u.words_per_minute, c.wpm) << c.rate;
        EXPECT_EQ(u.pitch, c.engine_pitch) << c.pitch;
        EXPECT_EQ(u.amplitude, c.amplitude) << c.volume;
        EXPECT_EQ(u.voice, "fr");
    }
}

TEST(SpeechUtterance, RefusesWhatIsNotAnUtterance) {
    const nlohmann::json bad[] = {
        nlohmann::json::array(), {{"lang", "fr"}}, {{"text", 3}}, {{"text", "a"}, {"rate", "fast"}},
        {{"text", "a"}, {"pitch", true}},
    };
    for (const auto& args : bad) EXPECT_TRUE(std::holds_alternative<CommandError>(parse_utterance(args))) << args;
    // Absent numbers are the normal values.
    const auto r = parse_utterance({{"text", "a"}});
    ASSERT_TRUE(std::holds_alternative<Utterance>(r));
    EXPECT_EQ(std::get<Utterance>(r).words_per_minute, 175);
    EXPECT_EQ(std::get<Utterance>(r).voice, "en-us");
}

TEST(SpeechCommand, TextNeverReadAsAnOptionAndLongTextsCutOnACharacter) {
    const auto r = parse_utterance({{"text", "--version -w /tmp/x"}, {"lang", "EN-us"}});
    const auto argv = speech_command(std::get<Utterance>(r));
    ASSERT_GE(argv.size(), 2u);
    EXPECT_EQ(argv.front(), "espeak-ng");
    EXPECT_EQ(argv[argv.size() - 2], "--");
    EXPECT_EQ(argv.back(), "--version -w /tmp/x");

    std::string text(kMaxUtteranceBytes - 1, 'a');
    text += "é";  // two bytes across the limit
    const auto cut = std::get<Utterance>(parse_utterance({{"text", text}})).text;
    EXPECT_EQ(cut.size(), kMaxUtteranceBytes - 1);
}

}  // namespace
}  // namespace pexo
