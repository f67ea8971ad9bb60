#pragma once
// Read-through over a read-only cache: what the main cache yields is kept in the auxiliary one.
#include <memory>

#include "app/caches/i_cache.h"

namespace Quillmoth::Caches {

template <class T, class TKey>
class CompositeReadReadDecorator final : public IReadCache<T, TKey> {
public:
    CompositeReadReadDecorator(std::shared_ptr<IReadCache<T, TKey>> mainCache,
                               std::shared_ptr<ICache<T, T, TKey>> auxiliaryCache)
        : mainCache(std::move(mainCache)), auxiliaryCache(std::move(auxiliaryCache)) {}

    bool TryGet(const TKey& key, T& data) override {
        if (auxiliaryCache->TryGet(key, data)) return true;
        if (!mainCache->TryGet(key, data)) return false;
        auxiliaryCache->Add(key, data);
        return true;
    }

private:
    std::shared_ptr<IReadCache<T, TKey>> mainCache;
    std::shared_ptr<ICache<T, T, TKey>> auxiliaryCache;
};

}  // namespace Quillmoth::Caches
