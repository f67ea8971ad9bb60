#pragma once
// Reads and writes the local configuration's XML shape:
//   <Configuration>
//     <Meta Key="App.Version" Value="1.0.0" />
//     ...
//   </Configuration>
// Only Meta elements may stand in the root. A root of another name, or an empty root, gives an
// empty store. Reading errors (malformed XML, other elements in the root, a Meta without Key)
// throw engine::XmlException.
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "core/util/data_store.h"
#include "engine/xml/xml_reader.h"
#include "engine/xml/xml_writer.h"

namespace Quillmoth::Configuration::Local {

class ConfigurationSerializer {
public:
    // The text resource at `path`; a missing resource gives an empty store.
    static std::unique_ptr<Quillmoth::Collections::IDataStore> LoadFromResources(
        std::string_view path);
    static std::unique_ptr<Quillmoth::Collections::IDataStore> Deserialize(std::istream& stream);
    static std::unique_ptr<Quillmoth::Collections::IDataStore> Deserialize(
        engine::XmlReader& reader);

    // Creates or truncates the file; throws std::runtime_error when it cannot be written.
    static void Serialize(const Quillmoth::Collections::IReadOnlyDataStore& data,
                          const std::string& path);
    static void Serialize(const Quillmoth::Collections::IReadOnlyDataStore& data,
                          engine::XmlWriter& writer);
};

}  // namespace Quillmoth::Configuration::Local
