#pragma once
// The localisation package: term tables per language, a current language and the lookup of a
// term's text in it.
//
// The term tables are content, the resource "Localization/Terms" (Resources/Localization/
// Terms.json), read on first use:
//   {"languages": ["English", {"name": "French", "code": "fr"}, ...],
//    "terms": {"UI/ui_ok": {"English": "OK", "French": "OK"}, ...}}
// A language is a name or a name with a code. A term is named by its category, "/" and its own
// part; a term without "/" has the empty category. A term's texts are keyed by language name.
//
// Lookup: a term's text in the current language; when the term has no (or an empty) text in that
// language, the first language's text; an unknown or empty term gives an empty text and reports
// it as not found. Text comes back as stored (parameters are left in place, and right-to-left
// texts are stored in display order), so the formatting flags of the full form change nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"

namespace engine {

class SceneObject;

struct LanguageInfo {
    std::string name;
    std::string code;  // empty when the tables give none
};

class LocalizationManager {
public:
    // Replaces the tables with those of `json` (the format above); false, with an error logged
    // and the tables left as they were, when the text is malformed. The current language stays
    // when the new tables have it, else it becomes the starting one (see CurrentLanguage).
    static bool LoadTerms(std::string_view json);

    static const std::vector<LanguageInfo>& GetAllLanguages();
    // The language in force: set explicitly, else the device's language when the tables have
    // it, else the first language; empty without languages.
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // False (nothing changes) for a language the tables lack; names compare exactly, codes
    // case-insensitively. A real change raises OnLocalizeEvent.
    static bool SetCurrentLanguage(std::string_view name);
    static bool SetCurrentLanguageCode(std::string_view code);
    // Raised after the current language changed.
    static Event<>& OnLocalizeEvent();

    static std::string GetTranslation(std::string_view term);
    static std::string GetTranslation(std::string_view term, bool& found);
    // The full form the generated accessors call; `overrideLanguage` replaces the current
    // language for this one lookup.
    static std::string GetTranslation(std::string_view term, bool fixForRTL,
                                      int maxLineLengthForRTL, bool ignoreRTLnumbers,
                                      bool applyParameters, SceneObject* localParametersRoot,
                                      const std::optional<std::string>& overrideLanguage,
                                      bool allowLocalizedParameters);
    static std::optional<std::string> TryGetTranslation(std::string_view term,
                                                        std::string_view language = {});

    // Category names in first-seen order, and the terms of one category (full names).
    static std::vector<std::string> GetCategories();
    static std::vector<std::string> GetTermsList(std::string_view category);
    static std::string_view CategoryOf(std::string_view term);

    // Forgets tables and language (tests): the next use reads the content again.
    static void Reset();
};

}  // namespace engine
