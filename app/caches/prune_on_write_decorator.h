#pragma once
// Holds the wrapped cache to a maximum from the moment the stack exists and after every write.
// A maximum of 0 or below turns the automatic pruning off; an explicit Prune still goes through.
#include <cstdint>
#include <memory>

#include "app/caches/i_cache.h"

namespace Quillmoth::Caches {

template <class TReadType, class TWriteType, class TKey>
class PruneOnWriteDecorator final : public ICache<TReadType, TWriteType, TKey> {
public:
    PruneOnWriteDecorator(std::shared_ptr<ICache<TReadType, TWriteType, TKey>> decoratee,
                          std::int32_t maximumNumberOfElements)
        : decoratee(std::move(decoratee)), maximumNumberOfElements(maximumNumberOfElements) {
        if (maximumNumberOfElements > 0) this->decoratee->Prune(maximumNumberOfElements);
    }

    bool TryGet(const TKey& key, TReadType& data) override { return decoratee->TryGet(key, data); }
    void Add(const TKey& key, const TWriteType& data) override {
        decoratee->Add(key, data);
        if (maximumNumberOfElements > 0) decoratee->Prune(maximumNumberOfElements);
    }
    void Remove(const TKey& key) override { decoratee->Remove(key); }
    void Prune(std::int32_t n) override { decoratee->Prune(n); }

private:
    std::shared_ptr<ICache<TReadType, TWriteType, TKey>> decoratee;
    std::int32_t maximumNumberOfElements;
};

}  // namespace Quillmoth::Caches
