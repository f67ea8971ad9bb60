#pragma once
// The write side of a cache layer.
#include <cstdint>

namespace Quillmoth::Caches {

template <class T, class TKey>
class IWriteCache {
public:
    using WriteType = T;
    using KeyType = TKey;

    virtual ~IWriteCache() = default;
    // Stores or replaces.
    virtual void Add(const TKey& key, const T& data) = 0;
    // An absent key does nothing.
    virtual void Remove(const TKey& key) = 0;
    // Leaves at most `maximumNumberOfElements` entries where the layer supports it.
    virtual void Prune(std::int32_t maximumNumberOfElements) = 0;
};

}  // namespace Quillmoth::Caches
