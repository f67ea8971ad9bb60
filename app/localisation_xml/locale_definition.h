#pragma once
// One language of the XML localisation service: its id (the key of its texts in the string
// table), the device language it stands for, its display name and the culture tags it covers.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/application.h"

namespace Quillmoth::Localisation {

class LocaleDefinition {
public:
    LocaleDefinition(std::string uniqueIdentifier, engine::SystemLanguage systemLanguage,
                     std::string languageString, std::vector<std::string> locales)
        : UniqueIdentifier(std::move(uniqueIdentifier)),
          SystemLanguage(systemLanguage),
          LanguageString(std::move(languageString)),
          Locales(std::move(locales)) {}

    // A new English locale on every call, so no caller can change another's.
    static LocaleDefinition Default() {
        return LocaleDefinition("EN", engine::SystemLanguage::English, "English",
                                {"en-US", "en-GB", "en-IE"});
    }

    const std::string& ToString() const { return LanguageString; }

    // All four fields equal (the service itself tells locales apart by object, not by value).
    bool operator==(const LocaleDefinition&) const = default;

    std::string UniqueIdentifier;
    engine::SystemLanguage SystemLanguage;
    std::string LanguageString;
    std::vector<std::string> Locales;
};

// The service tells locales apart by object, so it keeps and hands out shared ones.
using LocaleDefinitionPtr = std::shared_ptr<LocaleDefinition>;

}  // namespace Quillmoth::Localisation
