/*
 * Turns culture tags into validated pairs of a canonical tag and an ICU locale id, and answers the
 * other questions from that id. The public constructor converts the tag to an id, back to a tag
 * and to an id again, then checks language, script and region. The private constructor skips those
 * checks and serves the invariant culture and Parent. The current culture is a thread-local value
 * that falls back to a process-wide one read from the environment.
 */
#include "engine/globalization/culture_info.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kInvariantName = "Invariant Language (Invariant Country)";

using Buffer = std::array<char, 256>;

// ICU's answer when it fits the buffer and ended without error; nothing otherwise.
template <class Fn>
std::optional<std::string> Ask(Fn&& fn) {
    Buffer buffer{};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = fn(buffer.data(), static_cast<int32_t>(buffer.size()), &status);
    // A result of exactly 256 characters fills the buffer without a terminator, which ICU reports
    // as a warning that U_FAILURE does not catch. The longest accepted answer is thus 255
    // characters. An empty answer is still a success.
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length < 0 ||
        length >= static_cast<int32_t>(buffer.size()))
        return std::nullopt;
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// ICU's locale id for a whole tag; nothing when the tag is not one well-formed tag.
std::optional<std::string> LocaleIdOf(const std::string& tag) {
    int32_t parsed = 0;
    auto id = Ask([&](char* out, int32_t capacity, UErrorCode* status) {
        return uloc_forLanguageTag(tag.c_str(), out, capacity, &parsed, status);
    });
    // ICU can stop at the first malformed subtag and still report success, so the parsed length
    // must cover the whole tag. For "en_US" it falls short of 5.
    if (!id || parsed != static_cast<int32_t>(tag.size())) return std::nullopt;
    return id;
}

// Gives an empty string both when the id has no language and when ICU fails; the constructor
// rejects either.
std::string LanguageOf(const std::string& localeId) {
    return Ask([&](char* out, int32_t capacity, UErrorCode* status) {
               return uloc_getLanguage(localeId.c_str(), out, capacity, status);
           })
        .value_or(std::string());
}

// The languages the culture data has locales for.
const std::unordered_set<std::string>& KnownLanguages() {
    // Built once, on first use. Locales that share a language collapse into one entry: "en_US" and
    // "en_GB" both give "en".
    static const std::unordered_set<std::string> languages = [] {
        std::unordered_set<std::string> set;
        for (int32_t i = 0, n = uloc_countAvailable(); i < n; ++i)
            set.insert(LanguageOf(uloc_getAvailable(i)));
        return set;
    }();
    return languages;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool KnownScript(const std::string& script) {
    return u_getPropertyValueEnum(UCHAR_SCRIPT, script.c_str()) != UCHAR_INVALID_CODE;
}

// ICU names every region it has data for; an unknown one it can only echo back.
bool KnownRegion(const std::string& localeId, const std::string& region) {
    icu::UnicodeString name;
    icu::Locale(localeId.c_str()).getDisplayCountry(icu::Locale::getEnglish(), name);
    // For "en_US" the name is "United States", which differs from "US". The comparison is exact,
    // so the region must come from the canonical id, where its letter case is settled.
    return !name.isEmpty() && ToUtf8(name) != region;
}

// Reads one piece of a locale id through an ICU getter. An empty string means the id has no such
// piece, while nullopt means the call failed; the constructor accepts the first for script and
// region, but not the second.
std::optional<std::string> Part(const std::string& localeId,
                                int32_t (*get)(const char*, char*, int32_t, UErrorCode*)) {
    return Ask([&](char* out, int32_t capacity, UErrorCode* status) {
        return get(localeId.c_str(), out, capacity, status);
    });
}

// Empty until this thread sets a culture, so CurrentCulture can tell "never set" from "set to the
// invariant culture".
thread_local std::optional<CultureInfo> threadCulture;

CultureInfo FromEnvironment() {
    std::string value;
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* text = std::getenv(variable);
        // An empty LC_ALL counts as unset and lets LANG decide, but LC_ALL set to "C" ends the
        // search.
        if (text && *text) {
            value = text;
            break;
        }
    }
    // "en_US.UTF-8@euro": the codeset and modifier are no part of the culture.
    value = value.substr(0, value.find_first_of(".@"));
    if (value.empty() || value == "C" || value == "POSIX") return CultureInfo::InvariantCulture();
    // Locale names use "_" where tags need "-": "en_US.UTF-8" has become "en_US" by now and turns
    // into "en-US".
    for (char& c : value)
        if (c == '_') c = '-';
    try {
        return CultureInfo(value);
    } catch (const CultureNotFoundException&) {
        // An unknown locale must not throw from here, as this runs inside the initialization of
        // SystemCulture's static.
        return CultureInfo::InvariantCulture();
    }
}

}  // namespace

CultureNotFoundException::CultureNotFoundException(std::string invalidCultureName)
    : std::invalid_argument(fmt::format(
          "Culture is not supported. '{0}' is an invalid culture identifier.", invalidCultureName)),
      invalidCultureName_(std::move(invalidCultureName)) {}

CultureInfo::CultureInfo(Canonical, std::string name, std::string localeId)
    : name_(std::move(name)), localeId_(std::move(localeId)) {}

CultureInfo::CultureInfo(std::string_view name) {
    if (name.empty()) return;  // the invariant culture
    std::string tag(name);
    auto fail = [&]() -> CultureNotFoundException { return CultureNotFoundException(tag); };
    // ICU reads the tag as a C string and would not see what follows a null character.
    if (tag.find('\0') != std::string::npos) throw fail();
    auto id = LocaleIdOf(tag);
    // A tag can be well formed without naming a language, such as "und-US".
    if (!id || LanguageOf(*id).empty()) throw fail();
    // The canonical tag, read back, gives the current codes and letter case.
    auto canonical = Ask([&](char* out, int32_t capacity, UErrorCode* status) {
        // The `true` asks for strict conversion: ICU fails instead of dropping a field it cannot
        // express as a tag.
        return uloc_toLanguageTag(id->c_str(), out, capacity, true, status);
    });
    if (!canonical) throw fail();
    auto canonicalId = LocaleIdOf(*canonical);
    if (!canonicalId) throw fail();
    // Judged on the canonical id, so "iw-IL" is looked up as "he".
    if (!KnownLanguages().contains(LanguageOf(*canonicalId))) throw fail();
    auto script = Part(*canonicalId, uloc_getScript);
    if (!script || (!script->empty() && !KnownScript(*script))) throw fail();
    auto region = Part(*canonicalId, uloc_getCountry);
    if (!region || (!region->empty() && !KnownRegion(*canonicalId, *region))) throw fail();
    name_ = std::move(*canonical);
    localeId_ = std::move(*canonicalId);
}

const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo invariant(Canonical{}, std::string(), std::string());
    return invariant;
}

// Returns a copy, so a later SetCurrentCulture does not change what the caller holds.
CultureInfo CultureInfo::CurrentCulture() {
    return threadCulture ? *threadCulture : SystemCulture();
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
    threadCulture = culture;
}

const CultureInfo& CultureInfo::SystemCulture() {
    static const CultureInfo system = FromEnvironment();
    return system;
}

std::string CultureInfo::EnglishName() const {
    if (IsInvariant()) return std::string(kInvariantName);
    icu::UnicodeString text;
    icu::Locale(localeId_.c_str()).getDisplayName(icu::Locale::getEnglish(), text);
    return ToUtf8(text);
}

std::string CultureInfo::NativeName() const {
    if (IsInvariant()) return std::string(kInvariantName);
    icu::Locale locale(localeId_.c_str());
    icu::UnicodeString text;
    locale.getDisplayName(locale, text);
    return ToUtf8(text);
}

std::string CultureInfo::TwoLetterISOLanguageName() const {
    if (IsInvariant()) return "iv";
    return LanguageOf(localeId_);
}

std::string CultureInfo::ThreeLetterISOLanguageName() const {
    if (IsInvariant()) return "ivl";
    std::string three = uloc_getISO3Language(localeId_.c_str());
    // ICU gives an empty string when it has no three-letter code; the language code itself then
    // stands in.
    return three.empty() ? LanguageOf(localeId_) : three;
}

// ICU cuts the last part off the id: "zh_Hans_CN" gives "zh_Hans", then "zh", then an empty id,
// which becomes the invariant culture. A failed conversion ends there too, so this never throws
// CultureNotFoundException.
CultureInfo CultureInfo::Parent() const {
    if (IsInvariant()) return *this;
    auto parentId = Part(localeId_, uloc_getParent);
    if (!parentId || parentId->empty()) return InvariantCulture();
    auto tag = Ask([&](char* out, int32_t capacity, UErrorCode* status) {
        return uloc_toLanguageTag(parentId->c_str(), out, capacity, true, status);
    });
    if (!tag) return InvariantCulture();
    return CultureInfo(Canonical{}, std::move(*tag), std::move(*parentId));
}

// The invariant culture has no region either, so it is excluded first. "zh-Hans" is neutral,
// "zh-Hans-CN" is not.
bool CultureInfo::IsNeutralCulture() const {
    return !IsInvariant() && Part(localeId_, uloc_getCountry).value_or(std::string()).empty();
}

}  // namespace engine
