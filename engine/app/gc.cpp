/*
 * Counts garbage bytes and collections in a small record; no memory is really allocated or freed
 * here.
 */
#include "engine/app/gc.h"

#include <algorithm>

#include "engine/loop/world.h"

namespace engine {

namespace {

struct Heap {
    Heap() = default;
    explicit Heap(World&) {}
    long long garbage = 0;
    int collections = 0;
};

Heap& CurrentHeap() {
    return World::CurrentSystemOrProcessDefault<Heap>();
}

}  // namespace

void GC::Collect() {
    auto& heap = CurrentHeap();
    heap.garbage = 0;
    ++heap.collections;
}

long long GC::GetTotalMemory(bool forceFullCollection) {
    // Collect zeroes the garbage first, so the result is exactly kBaselineBytes.
    if (forceFullCollection) Collect();
    return kBaselineBytes + CurrentHeap().garbage;
}

int GC::CollectionCount() {
    return CurrentHeap().collections;
}

void GC::AddGarbage(long long bytes) {
    auto& heap = CurrentHeap();
    // A negative amount can lower the garbage, though not below zero: 100 with -300 gives 0.
    heap.garbage = std::max(0LL, heap.garbage + bytes);
}

}  // namespace engine
