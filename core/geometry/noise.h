#pragma once
// Vimmet::Noise: smooth random wobble that repeats with period 1 in its parameter. A ring of
// random keys drawn once at construction, blended between neighbours with the quadratic in-out
// ease, so the value passes through key i at t = i / n with zero slope there, and the last key
// blends back into the first.
#include <cstddef>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Vimmet {

namespace detail {
// Where t falls on a ring of n keys: the key below, the key after it, and the eased weight.
struct RingPosition {
    std::size_t i, j;
    float w;
};
RingPosition LocateOnRing(float t, std::size_t n);

template <class V>
class KeyRing {
public:
    std::vector<V> keyValues;

    V Evaluate(float t) const {
        RingPosition at = LocateOnRing(t, keyValues.size());
        return keyValues[at.i] + (keyValues[at.j] - keyValues[at.i]) * at.w;
    }

protected:
    // Throws std::invalid_argument when steps < 1: a ring without keys has no value.
    explicit KeyRing(int steps);
};
}  // namespace detail

class Noise {
public:
    // Keys in [0, 1], drawn from the engine's shared random source (main thread).
    class D1 : public detail::KeyRing<float> {
    public:
        explicit D1(int steps = 10);
    };
    class D2 : public detail::KeyRing<engine::Vector2> {
    public:
        explicit D2(int steps = 10);
    };
    class D3 : public detail::KeyRing<engine::Vector3> {
    public:
        explicit D3(int steps = 10);
    };
};

}  // namespace Vimmet
