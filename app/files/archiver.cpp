/*
 * Validates paths and hands the work to the zip or GZip library. The string overloads do the work;
 * the pointer overloads reject null, make both paths absolute and forward to them. The library's
 * CompressionError is rethrown as IOException with the same message, so callers need not know the
 * library's type.
 */
#include "app/files/archiver.h"

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "app/files/file_stream.h"
#include "engine/compression/gzip.h"
#include "engine/compression/zip_archive.h"

namespace Quillmoth::Archiver {
namespace {

namespace fs = std::filesystem;
using FileUtilities::IOException;

// A dot file the owner can write: what the file system reports as hidden and nothing else.
bool IsOnlyHidden(const fs::path& file) {
    const std::string name = file.filename().string();
    // The name is tested first, so ordinary files need no stat call.
    if (name.empty() || name.front() != '.') return false;
    struct stat st {};
    // With owner write permission ".notes" counts as hidden, but with mode 0400 it does not. A
    // file whose stat fails does not count either.
    return ::stat(file.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) != 0;
}

}  // namespace

void Archiver::Compress(const std::string& source, const std::string& destination,
                        bool replaceExisting) {
    if (source.empty()) throw std::invalid_argument("Source path is null or empty.");
    if (destination.empty()) throw std::invalid_argument("Destination path is null or empty.");
    // The comparison is case-sensitive and looks at the last extension only: "a.tar.zip" passes,
    // "a.ZIP" is refused, and so is a file named just ".zip", which has no extension.
    if (fs::path(destination).extension().string() != Extension)
        throw std::invalid_argument(
            "Destination path is not valid. You need to specify the name of a zip file, instead.");
    std::error_code error;
    // Only a regular file is removed; a directory at the destination stays.
    if (replaceExisting && fs::is_regular_file(destination, error)) fs::remove(destination);

    try {
        // The kind of source picks the format: a directory becomes a zip archive, a regular file a
        // GZip stream.
        if (fs::is_directory(source, error)) {
            // True when replacing was not requested, or when the destination is a directory.
            if (fs::exists(destination, error))
                throw IOException("The file '" + destination + "' already exists.");
            engine::ZipArchive::CreateFromDirectory(source, destination);
            return;
        }
        if (!fs::is_regular_file(source, error))
            throw IOException("Could not find file '" + source + "'.");
        // These sources are skipped without an error, so a normal return does not prove that the
        // destination was written.
        if (IsOnlyHidden(source) || fs::path(source).extension().string() == Extension) return;
        engine::GZip::CompressFile(source, destination);
    } catch (const engine::CompressionError& e) {
        throw IOException(e.what());
    }
}

void Archiver::Compress(const DirectoryInfo* source, const FileInfo* destination,
                        bool replaceExisting) {
    if (!source) throw std::invalid_argument("Source directory is null.");
    if (!destination) throw std::invalid_argument("Destination file is null.");
    Compress(fs::absolute(source->FullName).string(), fs::absolute(destination->FullName).string(),
             replaceExisting);
}

// The argument type does not fix the format: if FullName names a directory, the string overload
// still makes a zip archive.
void Archiver::Compress(const FileInfo* source, const FileInfo* destination, bool replaceExisting) {
    if (!source) throw std::invalid_argument("Source file is null.");
    if (!destination) throw std::invalid_argument("Destination file is null.");
    Compress(fs::absolute(source->FullName).string(), fs::absolute(destination->FullName).string(),
             replaceExisting);
}

void Archiver::Decompress(const std::string& source, const std::string& destination) {
    if (source.empty()) throw std::invalid_argument("Source file path is null or empty.");
    if (destination.empty()) throw std::invalid_argument("Destination path is null or empty.");
    std::error_code error;
    // Tested before existence, so a directory counts as a bad argument, while a missing source is
    // a file system error.
    if (fs::is_directory(source, error))
        throw std::invalid_argument(
            "Source is a directory. You need to specify the name of a zip file, instead.");
    if (fs::exists(destination, error) && !fs::is_directory(destination, error))
        throw std::invalid_argument(
            "Destination is not a directory. You need to specify the name of a directory, "
            "instead.");
    if (!fs::exists(source, error)) throw IOException("Could not find file '" + source + "'.");
    // The destination directory is not created here; the caller must make it first.
    if (!fs::exists(destination, error))
        throw IOException("Could not find a part of the path '" + destination + "'.");
    try {
        engine::ZipArchive::ExtractToDirectory(source, destination);
    } catch (const engine::CompressionError& e) {
        throw IOException(e.what());
    }
}

// Relative names are resolved against the current directory at the time of the call.
void Archiver::Decompress(const FileInfo* source, const DirectoryInfo* destination) {
    if (!source) throw std::invalid_argument("Source file is null.");
    if (!destination) throw std::invalid_argument("Destination directory is null.");
    Decompress(fs::absolute(source->FullName).string(),
               fs::absolute(destination->FullName).string());
}

}  // namespace Quillmoth::Archiver
