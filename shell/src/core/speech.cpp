#include "speech.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace pexo {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

int scaled(double value, double factor, int lo, int hi) {
    const long v = std::lround(value * factor);
    return static_cast<int>(std::clamp<long>(v, lo, hi));
}

// A number argument, or `fallback` when absent; an error for anything else.
bool number_arg(const nlohmann::json& args, const char* key, double fallback, double& out, std::string& why) {
    if (!args.contains(key) || args[key].is_null()) {
        out = fallback;
        return true;
    }
    if (!args[key].is_number() || !std::isfinite(args[key].get<double>())) {
        why = std::string("invalid args `") + key + "` for command `speech.speak`: expected a number";
        return false;
    }
    out = args[key].get<double>();
    return true;
}

// Cuts `text` to at most `max` bytes without splitting a UTF-8 sequence.
std::string cut_utf8(const std::string& text, std::size_t max) {
    if (text.size() <= max) return text;
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

std::string voice_for_language(std::string_view tag) {
    const std::string t = lower(tag);
    const std::string primary = t.substr(0, t.find_first_of("-_"));
    if (primary == "fr") return "fr";
    if (primary == "en") return t.size() > 3 && t.substr(3) == "gb" ? "en-gb" : "en-us";
    const bool letters = !primary.empty() && std::all_of(primary.begin(), primary.end(), [](unsigned char c) {
        return c >= 'a' && c <= 'z';
    });
    if (letters && (primary.size() == 2 || primary.size() == 3)) return primary;
    return "en-us";
}

std::variant<Utterance, CommandError> parse_utterance(const nlohmann::json& args) {
    if (!args.is_object() || !args.contains("text") || !args["text"].is_string()) {
        return CommandError{"invalid args `text` for command `speech.speak`: expected a string"};
    }
    std::string why;
    double rate = 1, pitch = 1, volume = 1;
    if (!number_arg(args, "rate", 1, rate, why) || !number_arg(args, "pitch", 1, pitch, why) ||
        !number_arg(args, "volume", 1, volume, why)) {
        return CommandError{why};
    }
    const std::string lang = args.contains("lang") && args["lang"].is_string() ? args["lang"].get<std::string>() : "";
    return Utterance{
        cut_utf8(args["text"].get<std::string>(), kMaxUtteranceBytes),
        voice_for_language(lang),
        scaled(rate, 175, 80, 450),
        scaled(pitch, 50, 0, 99),
        scaled(volume, 100, 0, 200),
    };
}

std::vector<std::string> speech_command(const Utterance& u) {
    return {"espeak-ng", "--stdout", "-v", u.voice, "-s", std::to_string(u.words_per_minute),
            "-p", std::to_string(u.pitch), "-a", std::to_string(u.amplitude), "--", u.text};
}

}  // namespace pexo
