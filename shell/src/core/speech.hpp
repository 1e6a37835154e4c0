// Read-aloud through a speech engine of the system (espeak-ng), for web
// views whose own speech has no voice for the learner's language. Plain
// C++: what to say and how, and the engine's command line. The platform
// runs the command and plays its sound.
#pragma once

#include "commands.hpp"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pexo {

struct Utterance {
    std::string text;
    std::string voice;      // engine voice name, e.g. "fr" or "en-us"
    int words_per_minute;   // engine range 80..450; 175 is the engine's normal rate
    int pitch;              // engine range 0..99; 50 is normal
    int amplitude;          // engine range 0..200; 100 is normal
};

// Longest text spoken in one utterance; longer texts are cut.
inline constexpr std::size_t kMaxUtteranceBytes = 64 * 1024;

// The engine voice for a language tag as pages write it ("fr-FR", "FR-fr",
// "EN-us", "en"): French and English by their primary subtag, any other
// two- or three-letter language as itself, anything else English.
std::string voice_for_language(std::string_view tag);

// Reads {text, lang, rate, pitch, volume} in the ranges of the web's speech
// interface (rate 0.1..10 with 1 normal, pitch 0..2 with 1 normal, volume
// 0..1) into engine values.
std::variant<Utterance, CommandError> parse_utterance(const nlohmann::json& args);

// The engine's argument list: WAV on standard output, the text after "--"
// so that it is never read as an option.
std::vector<std::string> speech_command(const Utterance& u);

}  // namespace pexo
