#pragma once
// A cache that stores nothing: the secondary cache of a converting adapter that converts on
// every read.
#include "app/caches/i_cache.h"

namespace Quillmoth::Caches {

template <class TToo, class TFrom, class TKey>
class NoOpCache final : public ICache<TToo, TFrom, TKey> {
public:
    bool TryGet(const TKey&, TToo& data) override {
        data = TToo{};
        return false;
    }
    void Add(const TKey&, const TFrom&) override {}
    void Remove(const TKey&) override {}
    void Prune(std::int32_t) override {}
};

}  // namespace Quillmoth::Caches
