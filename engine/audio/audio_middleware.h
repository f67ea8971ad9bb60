#pragma once
// The sound middleware's app-wide state. Only the dynamic voice-over language so far: which
// language's voice lines the middleware picks. Every switch is recorded for tests.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMiddleware {
public:
    static constexpr std::string_view English = "English";
    // No voice-over language: voice lines that depend on the language stay silent.
    static constexpr std::string_view UnknownLanguage = "Unknown";

    static const std::string& VoiceLanguage();
    static void SetVoiceLanguage(std::string_view language);
    // Every SetVoiceLanguage, in order, repeats included.
    static const std::vector<std::string>& voiceLanguageChanges();

    // Back to the unknown language with no recorded switches (tests).
    static void Reset();
};

}  // namespace engine
