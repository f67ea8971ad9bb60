#pragma once
// A plain map of values, held strongly. It keeps no access order: a prune drops the keys
// added first.
#include "app/caches/i_cache.h"
#include "app/caches/prune_map.h"
#include "core/util/ordered_map.h"

namespace Quillmoth::Caches {

template <class T, class TKey>
class InMemoryCache final : public ICache<T, T, TKey> {
public:
    bool TryGet(const TKey& key, T& data) override {
        if (const T* found = cachedObjects.find(key)) {
            data = *found;
            return true;
        }
        data = T{};
        return false;
    }
    void Add(const TKey& key, const T& data) override { cachedObjects.insert_or_assign(key, data); }
    void Remove(const TKey& key) override { cachedObjects.erase(key); }
    void Prune(std::int32_t maximumNumberOfElements) override {
        detail::PruneMap(cachedObjects, maximumNumberOfElements);
    }

    std::size_t Count() const { return cachedObjects.size(); }

private:
    Core::OrderedMap<TKey, T> cachedObjects;
};

}  // namespace Quillmoth::Caches
