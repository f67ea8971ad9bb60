#pragma once
// Factories of the bottom layers.
#include <memory>
#include <string>

#include "app/caches/file_system_data_cache.h"
#include "app/caches/in_memory_cache.h"
#include "app/caches/in_memory_engine_object_cache.h"
#include "app/caches/key_transformations.h"

namespace Quillmoth::Caches {

struct BaseCaches {
    // Without a key-to-path function the key's text form names the file.
    template <class TKey>
    static std::shared_ptr<ICache<ByteArray, ByteArray, TKey>> FileSystem(
        std::string basePath, typename FileSystemDataCache<TKey>::KeyToPath keyToPath = {}) {
        if (!keyToPath) keyToPath = &KeyTransformations::AsString<TKey>;
        return std::make_shared<FileSystemDataCache<TKey>>(std::move(basePath),
                                                           std::move(keyToPath));
    }
    template <class T, class TKey>
    static std::shared_ptr<InMemoryCache<T, TKey>> InMemory() {
        return std::make_shared<InMemoryCache<T, TKey>>();
    }
    template <class T, class TKey>
    static std::shared_ptr<InMemoryEngineObjectCache<T, TKey>> InMemoryEngineObject() {
        return std::make_shared<InMemoryEngineObjectCache<T, TKey>>();
    }
};

}  // namespace Quillmoth::Caches
