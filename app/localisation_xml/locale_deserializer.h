#pragma once
// Reads the locale list document:
//   <Items>
//     <Item>
//       <UniqueIdentifier>EN</UniqueIdentifier>
//       <SystemLanguage>English</SystemLanguage>      (a value name, case-sensitive)
//       <LanguageString>English</LanguageString>
//       <Locales>en-US,en-GB,en-IE</Locales>          (split at every ",", parts kept as written)
//     </Item>
//   </Items>
// A root of another name, or an empty root, gives an empty list. Faults throw (XmlException for
// the document's shape, std::invalid_argument for an unknown language name) and the caller drops
// the whole document.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "app/localisation_xml/locale_definition.h"
#include "engine/scene/scene_object.h"
#include "engine/xml/xml_reader.h"

namespace Quillmoth::Localisation::Serialization {

// A component by its base only: used through the static operations.
class LocaleDeserializer : public engine::GameBehaviour {
    ENGINE_OBJECT(LocaleDeserializer, engine::GameBehaviour)
public:
    static std::vector<LocaleDefinition> Deserialize(std::istream& stream);
    // The reader stands on an Item start element; it ends past the Item.
    static LocaleDefinition ReadItem(engine::XmlReader& reader);

    // The "Locales" text as tags. Empty text is no tag at all, so a locale without tags reads
    // back as it was written.
    static std::vector<std::string> SplitLocales(std::string_view text);
    // By value name, case-sensitive; std::invalid_argument for any other text.
    static engine::SystemLanguage ParseSystemLanguage(const std::string& text);
};

}  // namespace Quillmoth::Localisation::Serialization
