// Read-aloud through the system's espeak-ng, played with ALSA's aplay: one
// utterance at a time (the page keeps the queue).
#pragma once

#include "core/speech.hpp"

#include <functional>
#include <memory>

namespace pexo {

class SystemSpeech {
public:
    // Null when the engine or the player is not installed.
    static std::unique_ptr<SystemSpeech> create();
    ~SystemSpeech();

    // Speaks `u`, cutting short whatever was being spoken. `done` gets true
    // when the whole text was played, false when it was cut short or failed.
    void speak(const Utterance& u, std::function<void(bool)> done);
    // Silences the voice at once.
    void cancel();

    struct Run;

private:
    SystemSpeech() = default;
    std::shared_ptr<Run> current_;
};

}  // namespace pexo
