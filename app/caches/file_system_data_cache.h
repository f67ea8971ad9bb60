#pragma once
// One file per key in a folder. The key-to-path function must name a file directly inside the
// folder; anything else (absolute, with a separator, "." or "..") is refused: a miss, and Add
// and Remove do nothing, so a key from outside data can never touch files elsewhere.
#include <functional>
#include <string>

#include "app/caches/i_cache.h"

namespace Quillmoth::Caches {

namespace detail {
// The file for `relative` inside `basePath`, or empty when `relative` is refused.
std::string FileInFolder(const std::string& basePath, const std::string& relative);
bool ReadFileIfExists(const std::string& file, ByteArray& data);
void CreateFolder(const std::string& basePath);
void WriteFile(const std::string& file, const ByteArray& data);
void DeleteFileIfExists(const std::string& file);
// Keeps the `maximumNumberOfElements` most recently accessed files directly in the folder.
void PruneFolder(const std::string& basePath, std::int32_t maximumNumberOfElements);
}  // namespace detail

template <class TKey>
class FileSystemDataCache final : public ICache<ByteArray, ByteArray, TKey> {
public:
    using KeyToPath = std::function<std::string(const TKey&)>;

    FileSystemDataCache(std::string basePath, KeyToPath keyToPath)
        : basePath(std::move(basePath)), keyToPath(std::move(keyToPath)) {}

    bool TryGet(const TKey& key, ByteArray& data) override {
        data.clear();
        std::string file = PathOf(key);
        return !file.empty() && detail::ReadFileIfExists(file, data);
    }
    void Add(const TKey& key, const ByteArray& data) override {
        std::string file = PathOf(key);
        if (file.empty()) return;
        if (!directoryCreated) {
            detail::CreateFolder(basePath);
            directoryCreated = true;
        }
        detail::WriteFile(file, data);
    }
    void Remove(const TKey& key) override {
        std::string file = PathOf(key);
        if (!file.empty()) detail::DeleteFileIfExists(file);
    }
    void Prune(std::int32_t maximumNumberOfElements) override {
        detail::PruneFolder(basePath, maximumNumberOfElements);
    }

    const std::string& BasePath() const { return basePath; }

private:
    std::string PathOf(const TKey& key) const {
        return detail::FileInFolder(basePath, keyToPath(key));
    }

    std::string basePath;
    KeyToPath keyToPath;
    bool directoryCreated = false;
};

}  // namespace Quillmoth::Caches
