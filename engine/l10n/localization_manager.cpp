/*
 * Keeps one shared set of language and term tables, fills it from a JSON resource on first use and
 * answers lookups from it. Public calls reach the data through tables(), which loads at most once
 * until Reset, and then search by language name or term index. Parsing first tries a reader driven
 * by parser events and falls back to building a document for any other shape. The current language
 * has no field of its own: Current() works it out on each call from the preferences, the device
 * and the table order. FindLanguage does not load anything, so its callers go through tables()
 * first.
 */
#include "engine/l10n/localization_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "engine/app/application.h"
#include "engine/content/content_library.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/core/ascii.h"
#include "engine/core/json_input.h"
#include "engine/l10n/rtl_fixer.h"
#include "engine/log/log.h"
#include "engine/prefs/player_prefs.h"

namespace engine {
namespace {

// Names both the resource that tables() loads and the one the start-up check parses, so the two
// cannot drift apart.
constexpr std::string_view kTermsResource = "Localization/Terms";
// The chosen language's name, in the preferences, so the choice outlives the run.
constexpr std::string_view kLanguageKey = "l10n.language";

struct Term {
    std::string name;
    std::unordered_map<std::string, std::string> texts;  // by language name
};

// Both parsers fill these three together. Languages keep their file order, which matters because
// the first one is the fallback for texts and for the current language.
struct Tables {
    std::vector<LanguageInfo> languages;
    std::vector<Term> terms;  // in content order
    // Term name to position in `terms`: the first term read has 0, the next 1. Terms are only
    // appended, so a position stays right; removing or sorting terms would need this map rebuilt.
    std::unordered_map<std::string, std::size_t> index;
};

struct State {
    // True once a load was tried or tables were installed, even if the resource was missing or
    // broken; it does not promise that there are any languages.
    bool loaded = false;
    Tables tables;
    Event<> changed;
};

// Built on the first call, so code that runs during static initialisation in another source can
// use it without depending on the order of initialisers.
State& state() {
    static State s;
    return s;
}

// Exact, case-sensitive match; the first entry wins if a name occurs twice. The pointer leads into
// the tables and is good only until they are replaced or reset.
const LanguageInfo* FindLanguage(std::string_view name) {
    for (const auto& l : state().tables.languages)
        if (l.name == name) return &l;
    return nullptr;
}

// Reads tables of the plain shape (the two members once each, every language a name or an object
// of a name, a code and a flag, every text a string, no term twice) straight from the parser's
// events, without the document: the ordered document looks up every member among those before it,
// and the boot reads the tables' several hundred terms. Anything else it leaves to Parse, which
// gives the same tables or the error.
class PlainTablesReader {
public:
    using Json = nlohmann::json;

    // A false from any handler stops the parser, so an unexpected shape ends here as nullopt. The
    // tables are moved out and the state is not rewound, so one reader serves one text.
    std::optional<Tables> Read(std::string_view text) {
        if (!Json::sax_parse(text, this) || at_ != At::Done) return std::nullopt;
        return std::move(tables_);
    }

    bool null() { return false; }
    bool boolean(bool value) {
        // The only place a boolean is accepted is a language's "enabled"; a second one in the same
        // object is refused by Once.
        if (at_ != At::Language || key_ != "enabled" || !Once(kEnabled)) return false;
        language_.enabled = value;
        return true;
    }
    bool number_integer(Json::number_integer_t) { return false; }
    bool number_unsigned(Json::number_unsigned_t) { return false; }
    bool number_float(Json::number_float_t, const std::string&) { return false; }
    bool binary(Json::binary_t&) { return false; }
    bool string(std::string& value) {
        switch (at_) {
            case At::Languages:
                // A bare string in the language list is a whole entry: the name, no code, enabled.
                tables_.languages.push_back(LanguageInfo{std::move(value), {}, true});
                return true;
            case At::Language:
                if (key_ == "name" && Once(kName)) {
                    language_.name = std::move(value);
                    return true;
                }
                if (key_ == "code" && Once(kCode)) {
                    language_.code = std::move(value);
                    return true;
                }
                return false;
            case At::Texts:
                // key_ holds the language name that key() has just stored, and the term is the one
                // it pushed last. A language repeated within a term overwrites the earlier text.
                tables_.terms.back().texts[key_] = std::move(value);
                return true;
            default:
                return false;
        }
    }
    // Runs before the value's own event and leaves the name in key_, by which the value handlers
    // decide what they were given.
    bool key(std::string& name) {
        switch (at_) {
            case At::Root:
                if (name == "languages" && Once(kLanguages)) break;
                if (name == "terms" && Once(kTerms)) break;
                return false;
            case At::Language:
            case At::Texts:
                // Any name passes here. In a language object an unknown member is refused when its
                // value arrives; in a term the name is simply the text's language.
                break;
            case At::Terms:
                // The index is filled before the term is pushed, so size() is the position the
                // term is about to get. A name already present makes emplace report false and ends
                // the fast read.
                if (!tables_.index.emplace(name, tables_.terms.size()).second) return false;
                tables_.terms.push_back(Term{name, {}});
                break;
            default:
                return false;
        }
        key_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t) {
        switch (at_) {
            case At::Start:
                at_ = At::Root;
                return true;
            case At::Root:
                if (key_ != "terms") return false;
                at_ = At::Terms;
                return true;
            case At::Languages:
                at_ = At::Language;
                language_ = {};
                // Clears only the per-language bits, so each language may have its own name, code
                // and flag while "languages" and "terms" still count as seen for the whole
                // document.
                seen_ &= ~(kName | kCode | kEnabled);
                return true;
            case At::Terms:
                at_ = At::Texts;
                return true;
            default:
                return false;
        }
    }
    bool end_object() {
        switch (at_) {
            case At::Root:
                // "languages" is required and "terms" is not: {"languages": []} reaches Done,
                // while {"terms": {}} returns false and goes to the fallback, where
                // at("languages") throws.
                at_ = (seen_ & kLanguages) != 0 ? At::Done : At::Start;
                return at_ == At::Done;
            case At::Language:
                // A language without a name cannot be looked up, so it is left to Parse, which
                // throws on the missing member.
                if ((seen_ & kName) == 0) return false;
                tables_.languages.push_back(std::move(language_));
                at_ = At::Languages;
                return true;
            case At::Texts:
                at_ = At::Terms;
                return true;
            case At::Terms:
                at_ = At::Root;
                return true;
            default:
                return false;
        }
    }
    bool start_array(std::size_t) {
        if (at_ != At::Root || key_ != "languages") return false;
        at_ = At::Languages;
        return true;
    }
    bool end_array() {
        if (at_ != At::Languages) return false;
        at_ = At::Root;
        return true;
    }
    // Broken JSON raises nothing here; the read just fails, and the fallback parse is the one that
    // reports the error.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

private:
    // Where the reader stands in the document. Each container handler moves it one level in or
    // out, and a handler met in a state it does not list gives up.
    enum class At { Start, Root, Languages, Language, Terms, Texts, Done };
    // One bit per member so that they combine in seen_: after "languages" and a language's name it
    // holds 1 + 4 = 5.
    enum Seen : unsigned { kLanguages = 1, kTerms = 2, kName = 4, kCode = 8, kEnabled = 16 };

    // Marks a member as seen; false if it already was, which turns a duplicate into a failed fast
    // read.
    bool Once(unsigned member) {
        if ((seen_ & member) != 0) return false;
        seen_ |= member;
        return true;
    }

    Tables tables_;
    At at_ = At::Start;
    std::string key_;
    LanguageInfo language_;
    unsigned seen_ = 0;
};

// Throws on a malformed text or a wrong shape. The fast reader never reports why it gave up, so
// every error a caller sees comes from the document path below.
Tables Parse(std::string_view text) {
    if (auto plain = PlainTablesReader().Read(text)) return std::move(*plain);
    auto doc = ParseOrderedJsonInput(text);  // keeps the content's term order
    Tables t;
    for (const auto& entry : doc.at("languages")) {
        LanguageInfo info;
        if (entry.is_string()) {
            info.name = entry.get<std::string>();
        } else {
            info.name = entry.at("name").get<std::string>();
            if (entry.contains("code")) info.code = entry.at("code").get<std::string>();
            if (entry.contains("enabled")) info.enabled = entry.at("enabled").get<bool>();
        }
        t.languages.push_back(std::move(info));
    }
    // Tables with languages but no terms are valid; each term lookup then reports not found.
    if (doc.contains("terms")) {
        for (const auto& [name, texts] : doc.at("terms").items()) {
            Term term{name, {}};
            for (const auto& [language, value] : texts.items())
                term.texts[language] = value.get<std::string>();
            t.index[name] = t.terms.size();
            t.terms.push_back(std::move(term));
        }
    }
    return t;
}

// Start-up validation reads the term tables as the manager does.
[[maybe_unused]] const bool kTermsChecked =
    Content::AddTextCheck(std::string(kTermsResource), [](std::string_view text) { Parse(text); });

// Parse finishes before the assignment, so a throw leaves the old tables whole. On success the old
// entries are gone, and with them any pointer FindLanguage gave out.
bool Install(std::string_view json) {
    try {
        state().tables = Parse(json);
    } catch (const std::exception& e) {  // JsonInputError, or nlohmann's for a wrong shape
        Debug::LogError(fmt::format("[Localization] Malformed term tables: {}", e.what()));
        return false;
    }
    // Keeps a later tables() call from loading the resource over tables that came in through
    // LoadTerms. After a failed LoadTerms the flag is untouched, so a first lookup still reads the
    // resource.
    state().loaded = true;
    return true;
}

const Tables& tables() {
    auto& s = state();
    if (!s.loaded) {
        s.loaded = true;  // a missing or broken resource is not read again on every lookup
        if (auto* asset = Resources::Load<TextAsset>(kTermsResource)) Install(asset->text());
    }
    return s.tables;
}

// Null only when there are no languages. tables() comes first because FindLanguage searches
// whatever is loaded at that moment.
const LanguageInfo* Current() {
    const auto& t = tables();
    if (t.languages.empty()) return nullptr;
    // A stored language the tables no longer have gives way to the device's.
    if (const auto* l = FindLanguage(PlayerPrefs::GetString(kLanguageKey))) return l;
    if (const auto* l = FindLanguage(SystemLanguageName(Application::systemLanguage()))) return l;
    // Neither the stored nor the device's language is in the tables, so the first listed one is
    // used.
    return &t.languages.front();
}

// `before` must be taken ahead of SetString, since Current() reads that preference. Choosing the
// language already in force through the device still stores it, so it no longer follows the
// device, but raises no event. The preference is written before Invoke, so listeners that ask for
// the current language see the new one.
bool Choose(const LanguageInfo& language) {
    const auto* before = Current();
    bool changed = before == nullptr || before->name != language.name;
    PlayerPrefs::SetString(kLanguageKey, language.name);
    if (changed) state().changed.Invoke();
    return true;
}

}  // namespace

bool LocalizationManager::LoadTerms(std::string_view json) {
    return Install(json);
}

const std::vector<LanguageInfo>& LocalizationManager::GetAllLanguages() {
    return tables().languages;
}

std::vector<std::string> LocalizationManager::GetAllLanguagesNames(bool skipDisabled) {
    std::vector<std::string> out;
    for (const auto& l : tables().languages)
        if (l.enabled || !skipDisabled) out.push_back(l.name);
    return out;
}

// A language without a code contributes an empty string, so the entries line up with
// GetAllLanguagesNames called with the same flag.
std::vector<std::string> LocalizationManager::GetAllLanguagesCode(bool skipDisabled) {
    std::vector<std::string> out;
    for (const auto& l : tables().languages)
        if (l.enabled || !skipDisabled) out.push_back(l.code);
    return out;
}

bool LocalizationManager::IsLanguageEnabled(std::string_view name) {
    // Called only to make sure the tables are loaded before FindLanguage.
    tables();
    const auto* l = FindLanguage(name);
    return l && l->enabled;
}

// Changes the tables in memory only: a later LoadTerms or Reset drops it, and no event is raised.
bool LocalizationManager::EnableLanguage(std::string_view name, bool enabled) {
    tables();
    for (auto& l : state().tables.languages) {
        if (l.name != name) continue;
        l.enabled = enabled;
        return true;
    }
    return false;
}

std::string LocalizationManager::CurrentLanguage() {
    const auto* l = Current();
    return l ? l->name : std::string();
}

std::string LocalizationManager::CurrentLanguageCode() {
    const auto* l = Current();
    return l ? l->code : std::string();
}

bool LocalizationManager::SetCurrentLanguage(std::string_view name) {
    tables();
    const auto* l = FindLanguage(name);
    return l && Choose(*l);
}

bool LocalizationManager::SetCurrentLanguageCode(std::string_view code) {
    // Languages without a code hold an empty one, so an empty request would otherwise pick the
    // first of those.
    if (code.empty()) return false;
    for (const auto& l : tables().languages)
        if (Ascii::EqualsIgnoreCase(l.code, code)) return Choose(l);
    return false;
}

Event<>& LocalizationManager::OnLocalizeEvent() {
    return state().changed;
}

void LocalizationManager::LocalizeAll() {
    state().changed.Invoke();
}

bool LocalizationManager::IsRTL(std::string_view code) {
    // Without a separator find_first_of gives npos and substr keeps the whole code. "ar-EG"
    // becomes "ar" and matches; "arc" stays whole and does not.
    std::string_view language = code.substr(0, code.find_first_of("-_"));
    for (std::string_view rtl : {"ar", "fa", "he", "iw", "ps", "ur", "yi", "dv", "ug"})
        if (Ascii::EqualsIgnoreCase(language, rtl)) return true;
    return false;
}

bool LocalizationManager::IsRight2Left() {
    return IsRTL(CurrentLanguageCode());
}

std::string LocalizationManager::ApplyRTLfix(std::string_view text, int maxLineLength,
                                             bool ignoreNumbers) {
    return FixRightToLeft(text, maxLineLength, ignoreNumbers);
}

// nullopt means the term is unknown or empty; a known term without a usable text gives an empty
// string instead, which still counts as found. With languages English and French and a term
// {"English": "OK"}, asking for French gives "OK".
std::optional<std::string> LocalizationManager::TryGetTranslation(std::string_view term,
                                                                  std::string_view language) {
    const auto& t = tables();
    auto it = t.index.find(std::string(term));
    if (term.empty() || it == t.index.end()) return std::nullopt;
    const auto& texts = t.terms[it->second].texts;
    // Treats an empty text like a missing one, so that the fallback to the first language applies
    // to both.
    auto textIn = [&](const std::string& name) -> const std::string* {
        auto found = texts.find(name);
        return found != texts.end() && !found->second.empty() ? &found->second : nullptr;
    };
    std::string wanted = language.empty() ? CurrentLanguage() : std::string(language);
    if (const auto* text = textIn(wanted)) return *text;
    if (!t.languages.empty())
        if (const auto* text = textIn(t.languages.front().name)) return *text;
    return std::string();
}

std::string LocalizationManager::GetTranslation(std::string_view term) {
    return TryGetTranslation(term).value_or(std::string());
}

std::string LocalizationManager::GetTranslation(std::string_view term, bool& found) {
    auto text = TryGetTranslation(term);
    found = text.has_value();
    return text.value_or(std::string());
}

std::string LocalizationManager::GetTranslation(std::string_view term, bool fixForRTL,
                                                int maxLineLengthForRTL, bool ignoreRTLnumbers,
                                                bool, SceneObject*,
                                                const std::optional<std::string>& overrideLanguage,
                                                bool) {
    std::string text =
        TryGetTranslation(term, overrideLanguage.value_or(std::string())).value_or(std::string());
    if (!fixForRTL || text.empty()) return text;
    std::string code = CurrentLanguageCode();
    if (overrideLanguage) {
        const auto* l = FindLanguage(*overrideLanguage);
        // The language asked for decides on the fix, even when the text came from the fallback. An
        // override the tables lack has no code and counts as left-to-right.
        code = l ? l->code : std::string();
    }
    if (!IsRTL(code)) return text;
    return FixRightToLeft(text, maxLineLengthForRTL, ignoreRTLnumbers);
}

// Cuts at the first slash: "UI/menu/ok" gives "UI". The result is a view into `term`, so it must
// not outlive that string.
std::string_view LocalizationManager::CategoryOf(std::string_view term) {
    auto slash = term.find('/');
    return slash == std::string_view::npos ? std::string_view() : term.substr(0, slash);
}

std::vector<std::string> LocalizationManager::GetCategories() {
    std::vector<std::string> out;
    for (const auto& term : tables().terms) {
        std::string category(CategoryOf(term.name));
        // A linear search keeps the first-seen order, which a set would lose.
        if (std::ranges::find(out, category) == out.end()) out.push_back(std::move(category));
    }
    return out;
}

// An empty category selects the terms that have no slash.
std::vector<std::string> LocalizationManager::GetTermsList(std::string_view category) {
    std::vector<std::string> out;
    for (const auto& term : tables().terms)
        if (CategoryOf(term.name) == category) out.push_back(term.name);
    return out;
}

void LocalizationManager::Reset() {
    auto& s = state();
    s.loaded = false;
    s.tables = {};
    s.changed.Clear();
}

}  // namespace engine
