// The page bridge's native end. Plain C++: a backend only moves strings.
// The page sends numbered calls as JSON text, {"id": N, "cmd": NAME,
// "args": {...}}; each is answered once, now or later, with
// {"id": N, "ok": RESULT} or {"id": N, "err": MESSAGE}.
#pragma once

#include "commands.hpp"
#include "speech.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace pexo {

// A speech engine of the system. One utterance at a time: speaking cuts
// short whatever was being spoken.
class SpeechPort {
public:
    virtual ~SpeechPort() = default;
    // `done` gets true when the whole text was played, false when it was
    // cut short or failed.
    virtual void speak(const Utterance& u, std::function<void(bool whole)> done) = 0;
    virtual void cancel() = 0;
};

class Bridge {
public:
    using Answer = std::function<void(std::string envelope)>;
    using SpeechEvents = std::function<void(std::string_view event)>;

    // Without `speech`, the read-aloud commands are not in the table.
    // `events` is told of each read-aloud request ("speak voice=… rate=…",
    // "cancel"), never of the text.
    explicit Bridge(SpeechPort* speech = nullptr, SpeechEvents events = {});

    // Handles one call; `answer` is called exactly once with the envelope.
    // "speech.speak" is answered when the utterance ends (true when it was
    // spoken whole), "speech.cancel" and the command table's commands at once.
    void receive(std::string_view message, Answer answer);

    bool speaks() const { return speech_ != nullptr; }

private:
    SpeechPort* speech_;
    SpeechEvents events_;
};

}  // namespace pexo
