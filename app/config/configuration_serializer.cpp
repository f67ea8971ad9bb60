/*
 * Turns the configuration's XML into a key/value store and back. The reading overloads lead into
 * one another: resource text becomes a stream, the stream a reader, and the reader fills a new
 * store that the caller owns. Writing goes from a path to a file stream to a writer in the same
 * manner. No state is kept between calls.
 */
#include "app/config/configuration_serializer.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/config/xml_extensions.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"

namespace Quillmoth::Configuration::Local {

using Quillmoth::Collections::DataStore;
using Quillmoth::Collections::IDataStore;
using Quillmoth::Collections::IReadOnlyDataStore;

std::unique_ptr<IDataStore> ConfigurationSerializer::LoadFromResources(std::string_view path) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return std::make_unique<DataStore>();
    std::istringstream stream(asset->text());
    return Deserialize(stream);
}

std::unique_ptr<IDataStore> ConfigurationSerializer::Deserialize(std::istream& stream) {
    engine::XmlReader reader(stream, XmlExtensions::ReaderSettings());
    auto store = Deserialize(reader);
    reader.Close();
    return store;
}

std::unique_ptr<IDataStore> ConfigurationSerializer::Deserialize(engine::XmlReader& reader) {
    auto store = std::make_unique<DataStore>();
    // An empty root has no end element, so it must not reach the ReadEndElement below.
    if (reader.IsStartElement("Configuration") && !reader.IsEmptyElement()) {
        reader.ReadStartElement("Configuration");
        XmlExtensions::ReadMeta(reader, *store);
        // ReadMeta stops at the first node that is not a Meta, so a foreign element in the root
        // makes this call throw.
        reader.ReadEndElement();
    }
    return store;
}

void ConfigurationSerializer::Serialize(const IReadOnlyDataStore& data, const std::string& path) {
    std::ofstream file(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file)
        throw std::runtime_error(fmt::format("Cannot write the configuration file '{0}'.", path));
    {
        // The inner block ends the writer's life while the file is still open.
        engine::XmlWriter writer(file, XmlExtensions::WriterSettings());
        Serialize(data, writer);
        writer.Close();
    }
    // Closing flushes what is still buffered, so a full disk may show only here; hence the second
    // check of the stream.
    file.close();
    if (!file)
        throw std::runtime_error(fmt::format("Cannot write the configuration file '{0}'.", path));
}

void ConfigurationSerializer::Serialize(const IReadOnlyDataStore& data, engine::XmlWriter& writer) {
    XmlExtensions::WriteElement(writer, "Configuration", [&data](engine::XmlWriter& w) {
        XmlExtensions::WriteMeta(w, data);
    });
}

}  // namespace Quillmoth::Configuration::Local
