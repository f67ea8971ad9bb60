/*
 * Walks a string table document front to back with one forward-only reader and collects its items
 * by key. Deserialize opens the root and loops, ReadItem consumes one whole Item, and RequireKey
 * supplies the mandatory attribute for items and locales alike. The loops look only at the element
 * the reader stands on, so each step must leave it just past what it consumed.
 */
#include "app/localisation_xml/string_item_deserializer.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "app/config/xml_extensions.h"

namespace Quillmoth::Localisation::Serialization {

using Quillmoth::Configuration::Local::XmlExtensions;

namespace {

// Call it before the start tag is read, while the reader still stands on the element that carries
// the attribute.
std::string RequireKey(const engine::XmlReader& reader, std::string_view element) {
    std::optional<std::string> key = reader.GetAttribute("Key");
    if (!key)
        throw engine::XmlException(
            fmt::format("A string-table {0} element has no Key attribute.", element));
    return *key;
}

}  // namespace

StringTable StringItemDeserializer::Deserialize(std::istream& stream) {
    engine::XmlReader reader(stream, XmlExtensions::ReaderSettings());
    StringTable table;
    if (reader.IsStartElement("Items") && !reader.IsEmptyElement()) {
        reader.ReadStartElement("Items");
        while (reader.IsStartElement("Item")) {
            StringItemDefinition item = ReadItem(reader);
            // Copied so that the key argument does not refer into the item being moved from.
            std::string key = item.Key;
            table.insert_or_assign(key, std::move(item));
        }
        reader.ReadEndElement();
    }
    return table;
}

StringItemDefinition StringItemDeserializer::ReadItem(engine::XmlReader& reader) {
    if (!reader.IsStartElement("Item")) reader.ReadStartElement("Item");  // throws, naming it
    StringItemDefinition item(RequireKey(reader, "Item"));
    // Tested before the start tag is read, because an empty element has no end tag for
    // ReadEndElement to match.
    if (reader.IsEmptyElement()) {
        reader.Skip();
        return item;
    }
    reader.ReadStartElement("Item");
    while (reader.IsStartElement("Locale")) {
        std::string locale = RequireKey(reader, "Locale");
        item.Translations.insert_or_assign(locale, XmlExtensions::ReadElement(reader, "Locale"));
    }
    reader.ReadEndElement();
    return item;
}

}  // namespace Quillmoth::Localisation::Serialization

ENGINE_REGISTER(Quillmoth::Localisation::Serialization::StringItemDeserializer,
                engine::GameBehaviour,
                "Quillmoth.Localisation.Serialization.StringItemDeserializer")
