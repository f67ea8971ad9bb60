#include "engine/app/memory_figures.h"

#include <malloc.h>

#include <algorithm>

#include "engine/app/gc.h"

namespace engine {

long long MemoryFigures::ManagedHeapUsedBytes() {
    return GC::GetTotalMemory(false);
}

long long MemoryFigures::ManagedHeapTotalBytes() {
    // The heap stand-in grows with its garbage; its size is never below what is used.
    return std::max(GC::GetTotalMemory(false), GC::kBaselineBytes);
}

long long MemoryFigures::TotalAllocatedBytes() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

long long MemoryFigures::TotalReservedBytes() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.arena + info.hblkhd);
}

}  // namespace engine
