#pragma once
// Compresses a folder into a zip archive, or a single file into a GZip stream in a file whose
// name ends in ".zip" (what the bug report sends), and extracts zip archives. Failures are
// std::invalid_argument for bad arguments and FileUtilities::IOException for the file system.
#include <string>

namespace Quillmoth::Archiver {

// The file-object forms of the operations; a null pointer is a missing object.
struct DirectoryInfo {
    std::string FullName;
};
struct FileInfo {
    std::string FullName;
};

class Archiver {
public:
    static constexpr const char* Extension = ".zip";

    static void Compress(const std::string& source, const std::string& destination,
                         bool replaceExisting);
    static void Compress(const DirectoryInfo* source, const FileInfo* destination,
                         bool replaceExisting);
    static void Compress(const FileInfo* source, const FileInfo* destination, bool replaceExisting);

    static void Decompress(const std::string& source, const std::string& destination);
    static void Decompress(const FileInfo* source, const DirectoryInfo* destination);
};

}  // namespace Quillmoth::Archiver
