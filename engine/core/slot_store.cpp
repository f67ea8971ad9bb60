#include "engine/core/slot_store.h"

namespace engine {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif
}  // namespace

SlotStore& SlotStore::Of(Kind kind) {
    static auto* stores = new SlotStore[static_cast<std::size_t>(Kind::kCount)];
    return stores[static_cast<std::size_t>(kind)];
}

bool SlotStore::Pooled(std::size_t size) {
    return kPooled && size <= kLargest;
}

void* SlotStore::Take(std::size_t size) {
    std::size_t bytes = Rounded(size);
    std::lock_guard lock(mutex_);
    Slot*& head = free_[bytes / kGrain];
    if (Slot* s = head) {
        head = s->next;
        return s;
    }
    if (left_ < bytes) {
        // The rest of the old block is left unused: at most one slot's worth. Blocks begin on a
        // cache line, so objects of a line's size each take exactly one.
        cursor_ = static_cast<std::byte*>(::operator new (kBlockBytes, std::align_val_t{64}));
        left_ = kBlockBytes;
    }
    void* p = cursor_;
    cursor_ += bytes;
    left_ -= bytes;
    return p;
}

void SlotStore::Give(void* p, std::size_t size) noexcept {
    std::lock_guard lock(mutex_);
    Slot*& head = free_[Rounded(size) / kGrain];
    head = new (p) Slot{head};
}

}  // namespace engine
