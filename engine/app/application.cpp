/*
 * Holds the single application state behind the class's static accessors, and maps languages to
 * names and back through one table. Platform queries are derived from that state at each call.
 */
#include "engine/app/application.h"

#include <array>

namespace engine {

namespace {

// clang-format off
constexpr std::array<std::string_view, size_t(SystemLanguage::Unknown) + 1> kLanguageNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan",
    "Chinese", "Czech", "Danish", "Dutch", "English", "Estonian",
    "Faroese", "Finnish", "French", "German", "Greek", "Hebrew",
    "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean",
    "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian",
    "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish",
    "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};
// clang-format on

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    auto index = static_cast<size_t>(language);
    // The table is indexed by enum value, so both must keep the same order. A value out of range,
    // negative ones included after the cast, gives an empty view.
    return index < kLanguageNames.size() ? kLanguageNames[index] : std::string_view();
}

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    // The alias shares Hungarian's number and so has no table slot of its own; without this test
    // its spelling would not be found.
    if (name == "Hugarian") return SystemLanguage::Hugarian;
    for (size_t i = 0; i < kLanguageNames.size(); ++i) {
        if (kLanguageNames[i] == name) return static_cast<SystemLanguage>(i);
    }
    // "Unknown" is itself in the table, so it returns a value; only unlisted names get here.
    return std::nullopt;
}

Application::State& Application::state() {
    // Built on first use; Reset assigns over this same object.
    static State s;
    return s;
}

bool Application::isEditor() {
    switch (state().platform) {
        case RuntimePlatform::LinuxEditor:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::OSXEditor:
            return true;
        default:
            return false;
    }
}

bool Application::isMobilePlatform() {
    return state().platform == RuntimePlatform::Android ||
           state().platform == RuntimePlatform::IPhonePlayer;
}

void Application::RaiseDeepLinkActivated(const std::string& url) {
    // Stored before the listeners run, so one that reads absoluteURL sees the new link.
    state().absoluteURL = url;
    // A copy: a listener may raise again or reset, and the argument must not change under us.
    const std::string arg = url;
    state().deepLinkActivated.Invoke(arg);
}

}  // namespace engine
