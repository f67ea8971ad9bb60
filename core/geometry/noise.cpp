/*
 * Constructors fill the ring with random keys, and evaluation later only reads them through
 * LocateOnRing, so the same t gives the same value while the keys stay unchanged.
 */
#include "core/geometry/noise.h"

#include <cmath>
#include <stdexcept>

#include "core/tweens/easing.h"
#include "engine/math/mathf.h"
#include "engine/random/random.h"

namespace Vimmet {

namespace detail {

RingPosition LocateOnRing(float t, std::size_t n) {
    float u = std::fmod(std::fmod(t, 1.0f) + 1.0f, 1.0f);  // negative t wraps too
    // With 10 keys, t = 0.97 gives a = 9.7: key 9 blends toward key 0, and the ease turns 0.7 into
    // a weight of 0.82.
    float a = u * static_cast<float>(n);
    float below = std::floor(a);
    // Kept on the ring should rounding ever carry a to n.
    auto i = static_cast<std::size_t>(below) % n;
    float w = engine::Mathf::Clamp01(Tamblin::Easing::Quadratic::InOut(a - below));
    return {i, (i + 1) % n, w};
}

template <class V>
KeyRing<V>::KeyRing(int steps) {
    if (steps < 1) throw std::invalid_argument("steps");
    keyValues.resize(static_cast<std::size_t>(steps));
}

// The constructor body lives in this file, so a ring of another key type needs its own
// instantiation here to link.
template class KeyRing<float>;
template class KeyRing<engine::Vector2>;
template class KeyRing<engine::Vector3>;

}  // namespace detail

namespace {
using engine::Random;
}

Noise::D1::D1(int steps) : KeyRing(steps) {
    for (auto& key : keyValues) key = Random::value();
}

Noise::D2::D2(int steps) : KeyRing(steps) {
    for (auto& key : keyValues) {
        key.x = Random::value();
        key.y = Random::value();
    }
}

Noise::D3::D3(int steps) : KeyRing(steps) {
    // Each component takes its own draw, so ten keys advance the shared random source by thirty.
    for (auto& key : keyValues) {
        key.x = Random::value();
        key.y = Random::value();
        key.z = Random::value();
    }
}

}  // namespace Vimmet
