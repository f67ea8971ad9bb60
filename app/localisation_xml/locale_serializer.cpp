/*
 * Writes locales as nested XML elements through callbacks, one Item per locale in list order.
 * Element names and their order must stay in step with LocaleDeserializer::ReadItem, which reads
 * them in sequence.
 */
#include "app/localisation_xml/locale_serializer.h"

#include <fmt/format.h>

#include "app/config/xml_extensions.h"
#include "app/localisation_xml/xml_file.h"

namespace Quillmoth::Localisation::Serialization {

using Quillmoth::Configuration::Local::XmlExtensions;

void LocaleSerializer::Serialize(const std::vector<LocaleDefinition>& items,
                                 const std::string& path) {
    detail::WriteXmlFile(path, [&items](engine::XmlWriter& writer) {
        XmlExtensions::WriteElement(writer, "Items", [&items](engine::XmlWriter& w) {
            for (const LocaleDefinition& locale : items) {
                XmlExtensions::WriteElement(w, "Item", [&locale](engine::XmlWriter& item) {
                    XmlExtensions::WriteElement(item, "UniqueIdentifier", locale.UniqueIdentifier);
                    // Written by value name, since ParseSystemLanguage looks the language up by
                    // name.
                    XmlExtensions::WriteElement(item, "SystemLanguage",
                                                engine::SystemLanguageName(locale.SystemLanguage));
                    XmlExtensions::WriteElement(item, "LanguageString", locale.LanguageString);
                    // Two tags become "en-US,en-GB"; an empty list becomes empty text, which
                    // SplitLocales reads back as no tags. A tag must not contain a comma, or it
                    // would come back as two.
                    XmlExtensions::WriteElement(item, "Locales",
                                                fmt::format("{}", fmt::join(locale.Locales, ",")));
                });
            }
        });
    });
}

}  // namespace Quillmoth::Localisation::Serialization
