#pragma once
// The localisation package: term tables per language, a current language and the lookup of a
// term's text in it.
//
// The term tables are content, the resource "Localization/Terms" (Resources/Localization/
// Terms.json), read on first use:
//   {"languages": ["English", {"name": "French", "code": "fr"},
//                  {"name": "Arabic", "code": "ar", "enabled": false}, ...],
//    "terms": {"UI/ui_ok": {"English": "OK", "French": "OK"}, ...}}
// A language is a name, or a name with a code and an enabled flag (true unless false: a disabled
// language stays in the tables, and can still be chosen, but the lists for players leave it
// out). A term is named by its category, "/" and its own
// part; a term without "/" has the empty category. A term's texts are keyed by language name.
//
// Lookup: a term's text in the current language; when the term has no (or an empty) text in that
// language, the first language's text; an unknown or empty term gives an empty text and reports
// it as not found. Texts are stored in reading order and come back so (parameters are left in
// place); only the full form's fixForRTL prepares a right-to-left text for display (ApplyRTLfix)
// when the language looked up is right-to-left.
//
// Right-to-left languages are those whose code's language part (before "-" or "_") is one of
// ar, fa, he, iw, ps, ur, yi, dv, ug, case-insensitively.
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
    bool enabled = true;
};

class LocalizationManager {
public:
    // Replaces the tables with those of `json` (the format above); false, with an error logged
    // and the tables left as they were, when the text is malformed. The current language stays
    // when the new tables have it, else it becomes the starting one (see CurrentLanguage).
    static bool LoadTerms(std::string_view json);

    static const std::vector<LanguageInfo>& GetAllLanguages();
    // The languages' names (codes), in table order; disabled ones left out unless asked for.
    static std::vector<std::string> GetAllLanguagesNames(bool skipDisabled = true);
    static std::vector<std::string> GetAllLanguagesCode(bool skipDisabled = true);
    // False for a language the tables lack.
    static bool IsLanguageEnabled(std::string_view name);
    // Switches a language of the tables on or off (the host's or a build's choice); false for an
    // unknown language.
    static bool EnableLanguage(std::string_view name, bool enabled);
    // The language in force: the one chosen, else the device's language when the tables have
    // it, else the first language; empty without languages. The choice is kept in the
    // preferences ("l10n.language", the language's name), so a later run starts in it; a stored
    // language the tables no longer have gives way to the device's.
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // False (nothing changes) for a language the tables lack; names compare exactly, codes
    // case-insensitively. A real change raises OnLocalizeEvent.
    static bool SetCurrentLanguage(std::string_view name);
    static bool SetCurrentLanguageCode(std::string_view code);
    // The re-localise notification: raised after the current language changed (and at
    // LocalizeAll), so localised texts refresh.
    static Event<>& OnLocalizeEvent();
    // Raises the re-localise notification without a language change.
    static void LocalizeAll();

    // Whether the current language is right-to-left; IsRTL for a language code.
    static bool IsRight2Left();
    static bool IsRTL(std::string_view code);
    // Prepares right-to-left text for a left-to-right renderer: each line (split at "\n") is
    // reversed by code points, except that runs of ASCII letters keep their own order (a blank
    // between two letters belongs to the run), and with ignoreNumbers so do runs of digits (a
    // '.', ',' or ':' between two digits belongs to the number); without it digits are
    // reversed like the rest. A text with no right-to-left letter
    // (Hebrew, Arabic and their presentation forms) comes back unchanged. With maxLineLength
    // above 0 each line is first wrapped at its last space before that many code points (a
    // longer word is cut) and the wrapped lines, each fixed, are joined with "\n" in reading
    // order.
    static std::string ApplyRTLfix(std::string_view text, int maxLineLength = 0,
                                   bool ignoreNumbers = false);

    static std::string GetTranslation(std::string_view term);
    static std::string GetTranslation(std::string_view term, bool& found);
    // The full form the generated accessors call; `overrideLanguage` replaces the current
    // language for this one lookup; fixForRTL (with maxLineLengthForRTL and ignoreRTLnumbers)
    // applies ApplyRTLfix when that language is right-to-left.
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

    // Forgets the tables and the listeners, as a new process starts (tests): the next use reads
    // the content again. The chosen language stays in the preferences.
    static void Reset();
};

}  // namespace engine
