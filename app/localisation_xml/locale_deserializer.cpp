/*
 * Turns the locale list document into LocaleDefinition values, moving one reader forward through
 * it. Deserialize walks the root and calls ReadItem for each entry, which passes the raw texts on
 * to ParseSystemLanguage and SplitLocales. An exception from any of them leaves Deserialize
 * without a partial list.
 */
#include "app/localisation_xml/locale_deserializer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/config/xml_extensions.h"

namespace Quillmoth::Localisation::Serialization {

using Quillmoth::Configuration::Local::XmlExtensions;

std::vector<LocaleDefinition> LocaleDeserializer::Deserialize(std::istream& stream) {
    engine::XmlReader reader(stream, XmlExtensions::ReaderSettings());
    std::vector<LocaleDefinition> locales;
    if (reader.IsStartElement("Items") && !reader.IsEmptyElement()) {
        reader.ReadStartElement("Items");
        while (reader.IsStartElement("Item")) locales.push_back(ReadItem(reader));
        reader.ReadEndElement();
    }
    return locales;
}

LocaleDefinition LocaleDeserializer::ReadItem(engine::XmlReader& reader) {
    // A self-closed Item has no end tag to match the ReadEndElement below, so it is refused before
    // its start is consumed.
    if (reader.IsStartElement("Item") && reader.IsEmptyElement())
        throw engine::XmlException("A locale Item holds none of its four elements.");
    reader.ReadStartElement("Item");
    // The reader only moves forward, so these four reads fix the order of the elements, the same
    // order LocaleSerializer writes.
    std::string id = XmlExtensions::ReadElement(reader, "UniqueIdentifier");
    std::string language = XmlExtensions::ReadElement(reader, "SystemLanguage");
    std::string languageString = XmlExtensions::ReadElement(reader, "LanguageString");
    std::string locales = XmlExtensions::ReadElement(reader, "Locales");
    reader.ReadEndElement();
    return LocaleDefinition(std::move(id), ParseSystemLanguage(language), std::move(languageString),
                            SplitLocales(locales));
}

// Empty parts are kept: "en-US,,en-IE" gives "en-US", "" and "en-IE", and a trailing comma adds
// one empty tag. At the last part find returns npos, so substr takes the whole remainder and the
// loop ends.
std::vector<std::string> LocaleDeserializer::SplitLocales(std::string_view text) {
    std::vector<std::string> tags;
    if (text.empty()) return tags;
    for (;;) {
        auto comma = text.find(',');
        tags.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return tags;
        text.remove_prefix(comma + 1);
    }
}

engine::SystemLanguage LocaleDeserializer::ParseSystemLanguage(const std::string& text) {
    if (auto language = engine::SystemLanguageFromName(text)) return *language;
    throw std::invalid_argument(
        fmt::format("Requested value '{0}' was not found in the system languages.", text));
}

}  // namespace Quillmoth::Localisation::Serialization

ENGINE_REGISTER(Quillmoth::Localisation::Serialization::LocaleDeserializer, engine::GameBehaviour,
                "Quillmoth.Localisation.Serialization.LocaleDeserializer")
