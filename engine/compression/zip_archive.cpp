/*
 * Packs a folder into a zip archive, lists an archive's entries and unpacks them again, using
 * libzip. Each operation opens the archive through Open, which hands back an owner that discards
 * the handle if anything throws. Packing queues entries and writes them when the archive is
 * closed; unpacking checks all the names first and then writes the files.
 */
#include "engine/compression/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

struct ArchiveCloser {
    // Discarding frees the handle without writing changes, so a failure while entries are being
    // added leaves an archive already on disk as it was.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

ArchivePtr Open(const std::string& path, int flags) {
    int code = 0;
    zip_t* z = zip_open(path.c_str(), flags, &code);
    if (!z) throw CompressionError("Cannot open zip archive " + path + ": " + ZipErrorText(code));
    return ArchivePtr(z);
}

// The path an entry extracts to, or nothing when its name would leave `root`.
std::optional<fs::path> SafeTarget(const fs::path& root, const std::string& name) {
    fs::path entry(name);
    if (name.empty() || entry.is_absolute() || entry.has_root_name() || name.front() == '/')
        return std::nullopt;
    // Normalising folds inner steps first: "a/../b" becomes "b" and is accepted, while "a/../../b"
    // becomes "../b" and is refused.
    fs::path normal = entry.lexically_normal();
    for (const auto& part : normal)
        if (part == "..") return std::nullopt;
    return root / normal;
}

}  // namespace

void ZipArchive::CreateFromDirectory(const std::string& directory, const std::string& archivePath) {
    fs::path root(directory);
    if (!fs::is_directory(root)) throw CompressionError("Not a directory: " + directory);
    ArchivePtr z = Open(archivePath, ZIP_CREATE | ZIP_TRUNCATE);
    std::vector<fs::path> entries;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it)
        entries.push_back(it->path());
    // Paths compare part by part, so a folder comes before its contents: "a", "a/b", "a.txt".
    std::sort(entries.begin(), entries.end());  // a stable order whatever the file system's
    for (const auto& path : entries) {
        // Names are relative to the root and use forward slashes on any platform, as zip entries
        // require.
        std::string name = path.lexically_relative(root).generic_string();
        if (fs::is_directory(path)) {
            if (zip_dir_add(z.get(), name.c_str(), ZIP_FL_ENC_UTF_8) < 0)
                throw CompressionError("Cannot add folder " + name + ": " + zip_strerror(z.get()));
            continue;
        }
        // Passes over things such as sockets and pipes, which have no fixed content to store.
        if (!fs::is_regular_file(path)) continue;
        // This only describes the file, from offset 0 to its end. The content is read in
        // zip_close, so the files must stay in place until then.
        zip_source_t* source = zip_source_file(z.get(), path.c_str(), 0, -1);
        if (!source)
            throw CompressionError("Cannot read " + path.string() + ": " + zip_strerror(z.get()));
        if (zip_file_add(z.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // zip_file_add takes ownership of the source when it succeeds; after a failure it is
            // still ours to free.
            zip_source_free(source);
            throw CompressionError("Cannot add file " + name + ": " + zip_strerror(z.get()));
        }
    }
    // zip_close frees the handle on success, so the owner must let go first. On failure the handle
    // survives: its message is copied and then it is discarded by hand.
    zip_t* raw = z.release();
    if (zip_close(raw) < 0) {
        std::string text = zip_strerror(raw);
        zip_discard(raw);
        throw CompressionError("Cannot write zip archive " + archivePath + ": " + text);
    }
}

std::vector<std::string> ZipArchive::EntryNames(const std::string& archivePath) {
    ArchivePtr z = Open(archivePath, ZIP_RDONLY);
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(z.get(), 0);
    // An entry whose name cannot be read is left out here, whereas extraction throws for it.
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), 0))
            names.emplace_back(name);
    return names;
}

void ZipArchive::ExtractToDirectory(const std::string& archivePath, const std::string& directory) {
    ArchivePtr z = Open(archivePath, ZIP_RDONLY);
    fs::path root(directory);
    zip_int64_t count = zip_get_num_entries(z.get(), 0);
    // Filled completely before anything is written, so one refused name stops the extraction with
    // the disk untouched.
    std::vector<std::pair<zip_uint64_t, fs::path>> targets;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), 0);
        if (!name) throw CompressionError("Unreadable entry name in " + archivePath);
        auto target = SafeTarget(root, name);
        if (!target)
            throw CompressionError(std::string("Zip entry leaves the target folder: ") + name);
        targets.emplace_back(static_cast<zip_uint64_t>(i), *target);
    }
    fs::create_directories(root);
    for (const auto& [index, target] : targets) {
        std::string name = zip_get_name(z.get(), index, 0);
        // A trailing slash marks a folder entry. SafeTarget has refused empty names, so back() has
        // a character to read.
        if (name.back() == '/') {
            fs::create_directories(target);
            continue;
        }
        // An archive may hold "a/b.txt" with no entry for "a", so the parent is made here; folders
        // that already exist are fine.
        fs::create_directories(target.parent_path());
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(z.get(), index, 0),
                                                               zip_fclose);
        if (!file)
            throw CompressionError("Cannot open entry " + name + ": " + zip_strerror(z.get()));
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!out) throw CompressionError("Cannot write " + target.string());
        char buffer[64 * 1024];
        zip_int64_t n;
        while ((n = zip_fread(file.get(), buffer, sizeof buffer)) > 0) out.write(buffer, n);
        // Zero ends the loop at the end of the entry and a negative count is a read error, so the
        // two are told apart afterwards.
        if (n < 0)
            throw CompressionError("Cannot read entry " + name + ": " +
                                   zip_file_strerror(file.get()));
        // Flushing brings out write errors, such as a full disk, that would go unnoticed if left
        // to the destructor.
        if (!out.flush()) throw CompressionError("Cannot write " + target.string());
    }
}

}  // namespace engine
