#pragma once
// The platform's culture data: a language with an optional script and region, made from a tag
// such as "en-US", answered from ICU.
//
//   CultureInfo us("en-US");               // throws CultureNotFoundException when unknown
//   us.Name();                              // "en-US" (canonical letter case)
//   us.EnglishName();                       // "English (United States)"
//   us.TwoLetterISOLanguageName();          // "en"
//   us.Parent().Name();                     // "en"; the parent of "en" is the invariant culture
//
// A tag is known when it is one well-formed tag ("-" between subtags; "en_US" is not one) whose
// language has culture data, whose script (if any) is a known script and whose region (if any)
// is a known region. Deprecated codes take their current form ("iw-IL" is "he-IL"). The empty
// tag is the invariant culture.
//
// The current culture is per thread: set on a thread it holds there; a thread that never set one
// starts from the system's, which comes from the environment (LC_ALL, else LANG; "C", "POSIX" or
// an unknown one give the invariant culture).
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// An unknown or malformed culture name.
class CultureNotFoundException : public std::invalid_argument {
public:
    explicit CultureNotFoundException(std::string invalidCultureName);
    const std::string& InvalidCultureName() const { return invalidCultureName_; }

private:
    std::string invalidCultureName_;
};

class CultureInfo {
public:
    // By name, as the constructor of GetCultureInfo; throws CultureNotFoundException.
    explicit CultureInfo(std::string_view name);
    static CultureInfo GetCultureInfo(std::string_view name) { return CultureInfo(name); }

    static const CultureInfo& InvariantCulture();
    // The calling thread's current culture.
    static CultureInfo CurrentCulture();
    static void SetCurrentCulture(const CultureInfo& culture);
    // The culture the environment names, read once per process.
    static const CultureInfo& SystemCulture();

    // The canonical tag; empty for the invariant culture.
    const std::string& Name() const { return name_; }
    // In the engine's own language, English: the same text as EnglishName.
    std::string DisplayName() const { return EnglishName(); }
    std::string EnglishName() const;
    // In the culture's own language.
    std::string NativeName() const;
    // "en"; a language without a two-letter code gives its three-letter one; "iv" for the
    // invariant culture.
    std::string TwoLetterISOLanguageName() const;
    // "eng"; "ivl" for the invariant culture.
    std::string ThreeLetterISOLanguageName() const;
    // The culture one step more general: "zh-Hans-CN" -> "zh-Hans" -> "zh" -> invariant; the
    // invariant culture is its own parent.
    CultureInfo Parent() const;
    // No region: a language (with or without a script) alone. Not the invariant culture.
    bool IsNeutralCulture() const;
    bool IsInvariant() const { return name_.empty(); }

    std::string ToString() const { return name_; }
    bool operator==(const CultureInfo& other) const { return name_ == other.name_; }

private:
    struct Canonical {};
    CultureInfo(Canonical, std::string name, std::string localeId);

    std::string name_;      // "zh-Hans-CN"
    std::string localeId_;  // ICU's form, "zh_Hans_CN"
};

}  // namespace engine
