#pragma once
// The read side of a cache layer.
#include <cstdint>
#include <vector>

namespace Quillmoth::Caches {

// What the file layer stores: a file's bytes.
using ByteArray = std::vector<std::uint8_t>;

template <class T, class TKey>
class IReadCache {
public:
    using ReadType = T;
    using KeyType = TKey;

    virtual ~IReadCache() = default;
    // A hit sets `data` and returns true; a miss returns false with `data` at T's default.
    virtual bool TryGet(const TKey& key, T& data) = 0;
};

}  // namespace Quillmoth::Caches
