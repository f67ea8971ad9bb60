/*
 * Draws repeatable integers from one 64-bit state, which the constructor seeds from a per-world
 * counter and Reset puts back to that seed.
 */
#include "coloring/painting/random_instance.h"

#include "engine/loop/world.h"

namespace QXV::Painting {

namespace {

struct SeedCounter {
    explicit SeedCounter(engine::World&) {}
    int randomSeedAccumulator = 0;
};

// SplitMix64: one step per draw, the same sequence for a seed on every platform.
std::uint64_t Step(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

RandomInstance::RandomInstance() {
    auto& counter = engine::World::Current().GetSystem<SeedCounter>();
    // Incremented before use, so the first instance in a world gets seed 1 and the second seed 2.
    randomSeed_ = ++counter.randomSeedAccumulator;
    Reset();
}

void RandomInstance::Reset() {
    state_ = static_cast<std::uint64_t>(static_cast<std::uint32_t>(randomSeed_));
}

int RandomInstance::Next() {
    // The shift leaves 31 bits, which fit an int without touching its sign.
    return static_cast<int>(Step(state_) >> 33);
}

int RandomInstance::Range(int min, int max) {
    // An empty range takes no step, so the draws after it are unchanged.
    if (max <= min) return min;
    // Widened before subtracting, because the span of two ints can overflow an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Step(state_) % span));
}

}  // namespace QXV::Painting
