#pragma once
// One text of the XML localisation service: its key and its translations by locale id, in the
// order the string table lists them.
#include <string>
#include <utility>

#include "core/util/ordered_map.h"

namespace Quillmoth::Localisation {

class StringItemDefinition {
public:
    using TranslationMap = Quillmoth::Core::OrderedMap<std::string, std::string>;

    StringItemDefinition() = default;
    explicit StringItemDefinition(std::string key) : Key(std::move(key)) {}

    const std::string& ToString() const { return Key; }

    std::string Key;
    // Locale id (LocaleDefinition::UniqueIdentifier) -> the text in that locale.
    TranslationMap Translations;
};

// The string table: items by key, in document order.
using StringTable = Quillmoth::Core::OrderedMap<std::string, StringItemDefinition>;

}  // namespace Quillmoth::Localisation
