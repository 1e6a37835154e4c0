#include "bridge.hpp"

#include <utility>

namespace pexo {
namespace {

using nlohmann::json;

std::string envelope(const json& id, const CommandResult& result) {
    if (const auto* error = std::get_if<CommandError>(&result)) return json{{"id", id}, {"err", error->message}}.dump();
    return json{{"id", id}, {"ok", std::get<json>(result)}}.dump();
}

}  // namespace

Bridge::Bridge(SpeechPort* speech, SpeechEvents events) : speech_(speech), events_(std::move(events)) {}

void Bridge::receive(std::string_view message, Answer answer) {
    const auto parsed = json::parse(message, nullptr, /*allow_exceptions=*/false);
    const bool numbered = parsed.is_object() && parsed.contains("id") && parsed["id"].is_number_unsigned();
    const json id = numbered ? parsed["id"] : json();
    if (!numbered || !parsed.contains("cmd") || !parsed["cmd"].is_string()) {
        answer(envelope(id, CommandError{"invalid bridge message: expected {id: number, cmd: string, args: object}"}));
        return;
    }
    const std::string cmd = parsed["cmd"].get<std::string>();
    const json args = parsed.contains("args") ? parsed["args"] : json::object();

    if (speech_ && cmd == "speech.cancel") {
        speech_->cancel();
        if (events_) events_("cancel");
        answer(envelope(id, json(true)));
        return;
    }
    if (speech_ && cmd == "speech.speak") {
        const auto utterance = parse_utterance(args);
        if (const auto* error = std::get_if<CommandError>(&utterance)) {
            answer(envelope(id, *error));
            return;
        }
        const auto& u = std::get<Utterance>(utterance);
        if (events_) {
            events_("speak voice=" + u.voice + " rate=" + std::to_string(u.words_per_minute) +
                    " pitch=" + std::to_string(u.pitch) + " amplitude=" + std::to_string(u.amplitude));
        }
        speech_->speak(u, [id, answer = std::move(answer)](bool whole) { answer(envelope(id, json(whole))); });
        return;
    }
    answer(envelope(id, run_command(cmd, args)));
}

}  // namespace pexo
