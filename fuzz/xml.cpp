// The XML reader, stepped over every node, and the documents read through it: the string
// tables, the locale list and the local configuration. Malformed text is an XmlException (or,
// for a language name, std::invalid_argument), never a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/config/configuration_serializer.h"
#include "app/localisation_xml/locale_deserializer.h"
#include "app/localisation_xml/string_item_deserializer.h"
#include "engine/xml/xml_reader.h"

using namespace Quillmoth::Localisation::Serialization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        engine::XmlReader reader(text);
        while (reader.Read()) {
            reader.Name();
            reader.Value();
            reader.Depth();
            reader.IsEmptyElement();
            reader.GetAttribute("Key");
        }
    } catch (const engine::XmlException&) {
    }
    try {
        std::istringstream stream(text);
        StringItemDeserializer::Deserialize(stream);
    } catch (const engine::XmlException&) {
    }
    try {
        std::istringstream stream(text);
        LocaleDeserializer::Deserialize(stream);
    } catch (const engine::XmlException&) {
    } catch (const std::invalid_argument&) {
    }
    try {
        std::istringstream stream(text);
        Quillmoth::Configuration::Local::ConfigurationSerializer::Deserialize(stream);
    } catch (const engine::XmlException&) {
    }
    return 0;
}
