#pragma once
// The garbage-collector stand-in: the game asks for collections and reads the heap size for its
// memory logs. There is no garbage-collected heap here, so the size is a steady baseline plus
// the garbage reported through AddGarbage, which a collection frees. State is per world.
namespace engine {

class GC {
public:
    // Bytes of the baseline heap (what a freshly started app holds).
    static constexpr long long kBaselineBytes = 24LL * 1024 * 1024;

    // A full collection: the garbage so far is freed.
    static void Collect();
    // Bytes in use; with forceFullCollection a collection runs first.
    static long long GetTotalMemory(bool forceFullCollection);
    // Collections run so far in this world.
    static int CollectionCount();
    // Lets a caller (a test, a stand-in) stand for allocations that became garbage.
    static void AddGarbage(long long bytes);
};

}  // namespace engine
