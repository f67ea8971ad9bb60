#pragma once
// A layer's own seeded generator: a redraw resets it and picks the same sub-images again. Each
// new instance takes the run's seed counter plus one (the counter is per world).
#include <cstdint>

namespace QXV::Painting {

class RandomInstance {
public:
    RandomInstance();

    int randomSeed() const { return randomSeed_; }
    // The sequence starts over.
    void Reset();
    // Uniform in [min, max); min when the range is empty.
    int Range(int min, int max);
    // Non-negative.
    int Next();

private:
    int randomSeed_ = 0;
    std::uint64_t state_ = 0;
};

}  // namespace QXV::Painting
