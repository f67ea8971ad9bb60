#pragma once
// Memory figures of the running process, for developer displays: the managed heap's use and
// size, and what the allocator holds and has reserved. Bytes.
namespace engine {

class MemoryFigures {
public:
    static long long ManagedHeapUsedBytes();
    static long long ManagedHeapTotalBytes();
    // What is allocated and in use.
    static long long TotalAllocatedBytes();
    // What the allocator has taken from the system, in use or free.
    static long long TotalReservedBytes();
};

}  // namespace engine
