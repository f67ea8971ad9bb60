#pragma once
// Objects shipped in the built-in resources, by path below a resources folder.
#include <functional>
#include <string>

#include "app/caches/i_read_cache.h"
#include "app/caches/key_transformations.h"
#include "engine/content/resources.h"
#include "engine/core/object.h"

namespace Quillmoth::Caches {

template <class T, class TKey>
class ResourcesEngineObjectReadCache : public IReadCache<engine::Ref<T>, TKey> {
public:
    using KeyToPath = std::function<std::string(const TKey&)>;

    ResourcesEngineObjectReadCache(std::string root, KeyToPath keyToPath = {})
        : root(std::move(root)),
          keyToPath(keyToPath ? std::move(keyToPath)
                              : KeyToPath(&KeyTransformations::AsString<TKey>)) {}

    bool TryGet(const TKey& key, engine::Ref<T>& data) override {
        data = engine::Resources::Load<T>(root + "/" + keyToPath(key));
        return static_cast<bool>(data);
    }

private:
    std::string root;
    KeyToPath keyToPath;
};

}  // namespace Quillmoth::Caches
