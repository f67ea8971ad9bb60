#pragma once
// Reads the string table document:
//   <Items>
//     <Item Key="menu.play">
//       <Locale Key="EN">Play</Locale>
//       <Locale Key="FR">Jouer</Locale>
//     </Item>
//   </Items>
// A root of another name, or an empty root, gives an empty table. A repeated item key, or a
// repeated locale key inside one item, keeps the later one (in the earlier one's place).
// An empty Item holds no translations and an empty Locale (<Locale Key="FR"/>) the empty text:
// each is stepped past whole, so it cannot take the next end tag for its own and file the
// following texts under the wrong item.
// Faults throw XmlException: a document that is not well-formed, an element other than Item in
// Items or other than Locale in an Item, an Item or Locale without a Key attribute.
#include <istream>

#include "app/localisation_xml/string_item_definition.h"
#include "engine/scene/scene_object.h"
#include "engine/xml/xml_reader.h"

namespace Quillmoth::Localisation::Serialization {

// A component by its base only: used through the static operations.
class StringItemDeserializer : public engine::GameBehaviour {
    ENGINE_OBJECT(StringItemDeserializer, engine::GameBehaviour)
public:
    static StringTable Deserialize(std::istream& stream);
    // The reader stands on an Item start element; it ends past the Item.
    static StringItemDefinition ReadItem(engine::XmlReader& reader);
};

}  // namespace Quillmoth::Localisation::Serialization
