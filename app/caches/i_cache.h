#pragma once
// A cache layer that reads one type and writes another; they differ where a layer converts (the
// file layer writes bytes, an adapter above it reads the decoded objects).
#include <concepts>
#include <memory>

#include "app/caches/i_read_cache.h"
#include "app/caches/i_write_cache.h"

namespace Quillmoth::Caches {

template <class TReadType, class TWriteType, class TKey>
class ICache : public IReadCache<TReadType, TKey>, public IWriteCache<TWriteType, TKey> {
public:
    using KeyType = TKey;
};

// Layer kinds, for the extension operations that build stacks.
template <class C>
concept ReadCache = requires {
    typename C::ReadType;
    typename C::KeyType;
}
&&std::derived_from<C, IReadCache<typename C::ReadType, typename C::KeyType>>;

template <class C>
concept Cache = ReadCache<C> && requires {
    typename C::WriteType;
} && std::derived_from<C, ICache<typename C::ReadType, typename C::WriteType, typename C::KeyType>>;

// A cache that reads and writes the same type.
template <class C>
concept SymmetricCache = Cache<C> && std::same_as<typename C::ReadType, typename C::WriteType>;

template <class T, class TKey>
using CachePtr = std::shared_ptr<ICache<T, T, TKey>>;

}  // namespace Quillmoth::Caches
