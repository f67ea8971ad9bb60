#pragma once
// Memory for many objects of one kind that a frame pass walks in order (behaviours, routine
// frames and states, tweens, scene objects and transforms). Fresh slots are cut in order from one
// block at a time, whatever their size, so objects made one after another sit one after another;
// a freed slot goes back to the list of its size. Blocks are kept for the process: memory, not game
// state, reused by the next world. Builds with the address sanitizer allocate each object on its
// own, so the sanitizer sees every one.
#include <cstddef>
#include <mutex>
#include <new>

namespace engine {

class SlotStore {
public:
    static constexpr std::size_t kGrain = 16;  // the default new alignment
    static constexpr std::size_t kLargest = 1024;
    static constexpr std::size_t kBlockBytes = 256 * 1024;

    // One store per kind, never destroyed: an object may be freed by a static's destructor at
    // exit.
    enum class Kind { Behaviours, Routines, RoutineStates, Tweens, SceneObjects, kCount };
    static SlotStore& Of(Kind kind);

    static bool Pooled(std::size_t size);

    // Larger sizes, and every size under the sanitizer, go to the global heap.
    void* Allocate(std::size_t size) { return Pooled(size) ? Take(size) : ::operator new(size); }
    void Free(void* p, std::size_t size) noexcept {
        if (!p) return;
        if (Pooled(size))
            Give(p, size);
        else
            ::operator delete(p, size);
    }

private:
    struct Slot {
        Slot* next;
    };
    static std::size_t Rounded(std::size_t size) {
        return ((size ? size : 1) + kGrain - 1) / kGrain * kGrain;
    }
    void* Take(std::size_t size);
    void Give(void* p, std::size_t size) noexcept;

    std::mutex mutex_;
    std::byte* cursor_ = nullptr;
    std::size_t left_ = 0;
    Slot* free_[kLargest / kGrain + 1] = {};
};

// In a class: its objects (and those of classes derived from it) come from the store of `kind`.
// The placement and aligned forms are declared too, as a class's own operator new hides them.
#define ENGINE_SLOT_STORED(kind)                                                              \
    static void* operator new(std::size_t size) {                                             \
        return ::engine::SlotStore::Of(kind).Allocate(size);                                  \
    }                                                                                         \
    static void operator delete(void* p, std::size_t size) noexcept {                         \
        ::engine::SlotStore::Of(kind).Free(p, size);                                          \
    }                                                                                         \
    static void* operator new(std::size_t size, std::align_val_t align) {                     \
        return ::operator new(size, align);                                                   \
    }                                                                                         \
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept { \
        ::operator delete(p, size, align);                                                    \
    }                                                                                         \
    static void* operator new(std::size_t, void* where) noexcept {                            \
        return where;                                                                         \
    }                                                                                         \
    static void operator delete(void*, void*) noexcept {}

// A standard allocator on one store, for allocate_shared.
template <class T, SlotStore::Kind K>
struct SlotAllocator {
    using value_type = T;
    SlotAllocator() = default;
    template <class U>
    SlotAllocator(const SlotAllocator<U, K>&) noexcept {}  // NOLINT: rebinding
    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= SlotStore::kGrain);
        return static_cast<T*>(SlotStore::Of(K).Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { SlotStore::Of(K).Free(p, n * sizeof(T)); }
    template <class U>
    struct rebind {
        using other = SlotAllocator<U, K>;
    };
    template <class U>
    friend bool operator==(const SlotAllocator&, const SlotAllocator<U, K>&) noexcept {
        return true;
    }
};

}  // namespace engine
