#pragma once
// Writes the string table document that StringItemDeserializer reads. An empty translation is
// written <Locale Key="FR"></Locale>, which reads back as the empty text.
#include <string>
#include <vector>

#include "app/localisation_xml/string_item_definition.h"
#include "engine/xml/xml_writer.h"

namespace Quillmoth::Localisation::Serialization {

class StringItemSerializer {
public:
    // Creates or replaces the file; std::runtime_error when it cannot be written.
    static void Serialize(const std::vector<StringItemDefinition>& items, const std::string& path);
    // The items in table order.
    static void Serialize(const StringTable& items, const std::string& path);
    // One Item element.
    static void Serialize(engine::XmlWriter& writer, const StringItemDefinition& item);
};

}  // namespace Quillmoth::Localisation::Serialization
