#pragma once
// Writes raw data to one cache and reads converted values, remembering them in a second cache
// so that a value is not converted again on every read.
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "app/caches/i_cache.h"
#include "engine/core/object.h"

namespace Quillmoth::Caches {

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {};
template <class T>
struct IsRef<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsRef<std::optional<T>> : std::true_type {};

// A conversion that produced no object has not produced a value.
template <class T>
bool IsNothing(const T& value) {
    if constexpr (std::is_pointer_v<T> || IsRef<T>::value)
        return !value;
    else
        return false;
}
}  // namespace detail

template <class TToo, class TFrom, class TKey>
class CacheAdapter final : public ICache<TToo, TFrom, TKey> {
public:
    using Conversion = std::function<TToo(const TFrom&)>;

    CacheAdapter(std::shared_ptr<ICache<TFrom, TFrom, TKey>> dataCache,
                 std::shared_ptr<ICache<TToo, TToo, TKey>> secondaryCache, Conversion conversion)
        : dataCache(std::move(dataCache)),
          secondaryCache(std::move(secondaryCache)),
          conversion(std::move(conversion)) {}

    bool TryGet(const TKey& key, TToo& data) override {
        if (secondaryCache->TryGet(key, data)) return true;
        TFrom raw{};
        if (!dataCache->TryGet(key, raw)) {
            data = TToo{};
            return false;
        }
        data = conversion(raw);
        if (detail::IsNothing(data)) {
            data = TToo{};
            return false;
        }
        secondaryCache->Add(key, data);
        return true;
    }
    // The converted value of the old data must not outlive it.
    void Add(const TKey& key, const TFrom& data) override {
        secondaryCache->Remove(key);
        dataCache->Add(key, data);
    }
    void Remove(const TKey& key) override {
        dataCache->Remove(key);
        secondaryCache->Remove(key);
    }
    void Prune(std::int32_t maximumNumberOfElements) override {
        dataCache->Prune(maximumNumberOfElements);
        secondaryCache->Prune(maximumNumberOfElements);
    }

private:
    std::shared_ptr<ICache<TFrom, TFrom, TKey>> dataCache;
    std::shared_ptr<ICache<TToo, TToo, TKey>> secondaryCache;
    Conversion conversion;
};

}  // namespace Quillmoth::Caches
