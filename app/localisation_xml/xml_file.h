#pragma once
// Writing one XML document to a file with the app's writer settings, for the serializers here.
#include <functional>
#include <string>

#include "engine/xml/xml_writer.h"

namespace Quillmoth::Localisation::Serialization::detail {

// Creates or replaces the file and runs `write` on a writer over it; the writer and the file are
// closed on every path. std::runtime_error when the file cannot be opened or written.
void WriteXmlFile(const std::string& path, const std::function<void(engine::XmlWriter&)>& write);

}  // namespace Quillmoth::Localisation::Serialization::detail
