#pragma once
// A map of weak handles to engine objects: it keeps nothing alive, so the engine can free
// textures no longer shown; such an entry reads as a miss and is dropped.
#include "app/caches/i_cache.h"
#include "app/caches/prune_map.h"
#include "core/util/ordered_map.h"
#include "engine/core/object.h"

namespace Quillmoth::Caches {

template <class T, class TKey>
class InMemoryEngineObjectCache final : public ICache<engine::Ref<T>, engine::Ref<T>, TKey> {
public:
    bool TryGet(const TKey& key, engine::Ref<T>& data) override {
        data = nullptr;
        engine::Ref<T>* found = cachedObjects.find(key);
        if (!found) return false;
        // An object already on its way out counts as gone: it dies at the end of the frame.
        T* object = found->get();
        if (!object || object->destroyRequested()) {
            cachedObjects.erase(key);
            return false;
        }
        data = *found;
        return true;
    }
    void Add(const TKey& key, const engine::Ref<T>& data) override {
        cachedObjects.insert_or_assign(key, data);
    }
    void Remove(const TKey& key) override { cachedObjects.erase(key); }
    void Prune(std::int32_t maximumNumberOfElements) override {
        detail::PruneMap(cachedObjects, maximumNumberOfElements);
    }

    std::size_t Count() const { return cachedObjects.size(); }

private:
    Core::OrderedMap<TKey, engine::Ref<T>> cachedObjects;
};

}  // namespace Quillmoth::Caches
