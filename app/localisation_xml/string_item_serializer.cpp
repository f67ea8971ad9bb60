/*
 * Writes items as one XML document. Both file overloads go through WriteTable, which opens the
 * Items root and hands every entry to the single-item overload. Elements are built by nested
 * callbacks, so the content written by an inner callback lands between the tags of the outer one.
 */
#include "app/localisation_xml/string_item_serializer.h"

#include "app/config/xml_extensions.h"
#include "app/localisation_xml/xml_file.h"

namespace Quillmoth::Localisation::Serialization {

using Quillmoth::Configuration::Local::XmlExtensions;

namespace {

// The callback turns a container entry into its item by reference, so one loop serves a vector and
// a table without copying items.
template <class Items, class Each>
void WriteTable(const Items& items, const std::string& path, Each each) {
    detail::WriteXmlFile(path, [&](engine::XmlWriter& writer) {
        XmlExtensions::WriteElement(writer, "Items", [&](engine::XmlWriter& w) {
            for (const auto& entry : items) StringItemSerializer::Serialize(w, each(entry));
        });
    });
}

}  // namespace

void StringItemSerializer::Serialize(const std::vector<StringItemDefinition>& items,
                                     const std::string& path) {
    WriteTable(
        items, path, [](const StringItemDefinition& item) -> const auto& { return item; });
}

void StringItemSerializer::Serialize(const StringTable& items, const std::string& path) {
    // The table's own key is dropped: an entry filed under "a" whose item.Key is "b" is written as
    // "b".
    WriteTable(
        items, path, [](const auto& entry) -> const auto& { return entry.second; });
}

// Repeated keys in a vector are all written; reading back keeps the last.
void StringItemSerializer::Serialize(engine::XmlWriter& writer, const StringItemDefinition& item) {
    XmlExtensions::WriteElement(writer, "Item",
                                [&item](engine::XmlWriter& w) {
                                    for (const auto& [locale, text] : item.Translations) {
                                        XmlExtensions::WriteElement(
                                            w, "Locale",
                                            [&text](engine::XmlWriter& t) { t.WriteString(text); },
                                            {XmlExtensions::Attribute("Key", locale)});
                                    }
                                },
                                {XmlExtensions::Attribute("Key", item.Key)});
}

}  // namespace Quillmoth::Localisation::Serialization
