#include "app/caches/file_system_data_cache.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace Quillmoth::Caches::detail {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& file, int error) {
    throw fs::filesystem_error(what, fs::path(file),
                               std::error_code(error, std::generic_category()));
}

// std::filesystem knows only the write time; the access time comes from stat. Many mounts
// update it lazily (relatime), so the order is as good as the file system keeps it.
struct timespec LastAccessTime(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) Fail("cannot read the access time", file.string(), errno);
    return info.st_atim;
}

bool Earlier(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

}  // namespace

std::string FileInFolder(const std::string& basePath, const std::string& relative) {
    if (relative.empty() || relative == "." || relative == "..") return {};
    if (relative.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return {};
    return (fs::path(basePath) / relative).string();
}

bool ReadFileIfExists(const std::string& file, ByteArray& data) {
    if (!fs::is_regular_file(file)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot open the cached file", file, errno);
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) Fail("cannot read the cached file", file, errno);
    return true;
}

void CreateFolder(const std::string& basePath) {
    fs::create_directories(basePath);
}

void WriteFile(const std::string& file, const ByteArray& data) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) Fail("cannot open the cached file for writing", file, errno);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) Fail("cannot write the cached file", file, errno);
}

void DeleteFileIfExists(const std::string& file) {
    fs::remove(file);
}

void PruneFolder(const std::string& basePath, std::int32_t maximumNumberOfElements) {
    if (!fs::is_directory(basePath)) return;
    struct Entry {
        fs::path file;
        struct timespec accessed;
    };
    std::vector<Entry> files;
    for (const auto& entry : fs::directory_iterator(basePath))
        if (entry.is_regular_file()) files.push_back({entry.path(), {}});
    const auto excess = static_cast<std::int64_t>(files.size()) - maximumNumberOfElements;
    if (excess < 1) return;
    for (auto& f : files) f.accessed = LastAccessTime(f.file);
    std::stable_sort(files.begin(), files.end(), [](const Entry& a, const Entry& b) {
        return Earlier(a.accessed, b.accessed);
    });
    const auto count = std::min<std::int64_t>(excess, static_cast<std::int64_t>(files.size()));
    for (std::int64_t i = 0; i < count; ++i) fs::remove(files[static_cast<std::size_t>(i)].file);
}

}  // namespace Quillmoth::Caches::detail
