#pragma once
// Writes the locale list document that LocaleDeserializer reads.
#include <string>
#include <vector>

#include "app/localisation_xml/locale_definition.h"

namespace Quillmoth::Localisation::Serialization {

class LocaleSerializer {
public:
    // Creates or replaces the file; std::runtime_error when it cannot be written.
    static void Serialize(const std::vector<LocaleDefinition>& items, const std::string& path);
};

}  // namespace Quillmoth::Localisation::Serialization
