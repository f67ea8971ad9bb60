/*
 * Owns the file side of saving, while the callback supplies the content.
 */
#include "app/localisation_xml/xml_file.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include "app/config/xml_extensions.h"

namespace Quillmoth::Localisation::Serialization::detail {

void WriteXmlFile(const std::string& path, const std::function<void(engine::XmlWriter&)>& write) {
    std::ofstream file(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("Cannot create the file '{0}'.", path));
    {
        // The inner scope destroys the writer before the stream under it is closed.
        engine::XmlWriter writer(file,
                                 Quillmoth::Configuration::Local::XmlExtensions::WriterSettings());
        write(writer);
        writer.Close();
    }
    // Closing flushes buffered bytes, so a late write failure shows only in the check after it.
    file.close();
    if (!file) throw std::runtime_error(fmt::format("Cannot write the file '{0}'.", path));
}

}  // namespace Quillmoth::Localisation::Serialization::detail
