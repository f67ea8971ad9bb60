#pragma once
// Zip archives of whole folders. Failures throw CompressionError (gzip.h).
#include <string>
#include <vector>

#include "engine/compression/gzip.h"

namespace engine {

class ZipArchive {
public:
    // Writes every file below `directory` (names relative to it, '/'-separated; empty folders
    // kept as folder entries) into a new archive at `archivePath`, replacing an existing file.
    static void CreateFromDirectory(const std::string& directory, const std::string& archivePath);

    // Extracts every entry into `directory` (created when missing). An entry whose name is
    // absolute or climbs out of the folder ("../x") is refused before anything is written, so an
    // archive from outside cannot place files elsewhere.
    static void ExtractToDirectory(const std::string& archivePath, const std::string& directory);

    // The entry names of an archive, in archive order.
    static std::vector<std::string> EntryNames(const std::string& archivePath);
};

}  // namespace engine
