#include "engine/audio/audio_middleware.h"

namespace engine {
namespace {

struct State {
    std::string language{AudioMiddleware::UnknownLanguage};
    std::vector<std::string> changes;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

const std::string& AudioMiddleware::VoiceLanguage() {
    return state().language;
}

void AudioMiddleware::SetVoiceLanguage(std::string_view language) {
    state().language = language;
    state().changes.emplace_back(language);
}

const std::vector<std::string>& AudioMiddleware::voiceLanguageChanges() {
    return state().changes;
}

void AudioMiddleware::Reset() {
    state() = State{};
}

}  // namespace engine
