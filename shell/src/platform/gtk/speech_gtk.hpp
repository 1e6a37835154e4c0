// Read-aloud through the system's espeak-ng, played with ALSA's aplay: one
// utterance at a time (the page keeps the queue).
#pragma once

#include "core/bridge.hpp"

#include <functional>
#include <memory>

namespace pexo {

class SystemSpeech : public SpeechPort {
public:
    // Null when the engine or the player is not installed.
    static std::unique_ptr<SystemSpeech> create();
    ~SystemSpeech() override;

    void speak(const Utterance& u, std::function<void(bool)> done) override;
    // Silences the voice at once.
    void cancel() override;

    struct Run;

private:
    SystemSpeech() = default;
    std::shared_ptr<Run> current_;
};

}  // namespace pexo
