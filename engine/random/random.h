#pragma once
// The engine's shared random source (Xorshift128, one process-wide state) and a separate
// general-purpose generator for shuffles and the like. Both start from fixed seeds, so a run is
// reproducible unless something re-seeds them (the player may seed them from entropy at boot).
// Neither is thread-safe: use them from the main thread.
#include <cstdint>
#include <random>

#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Random {
public:
    struct State {
        std::int32_t s0 = 0;
        std::int32_t s1 = 0;
        std::int32_t s2 = 0;
        std::int32_t s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    // The seed in effect at process start.
    static constexpr int kDefaultSeed = 1;

    // s0 = seed, then each word is 1812433253 * previous + 1 (mod 2^32). Never all zero.
    static void InitState(int seed);
    static State GetState();
    static void SetState(const State& state);

    // The next raw 32 bits of the sequence.
    static std::uint32_t NextUInt();

    // [0, 1], both ends reachable: the low 23 bits of one draw divided by 2^23 - 1.
    static float value();
    // [min, max], both ends inclusive; the bounds are swapped when min > max. One draw.
    static float Range(float min, float max);
    // [min, max); min when they are equal; in (max, min] when min > max. One draw.
    static int Range(int min, int max);
    // Mixed int/float bounds take the float overload: the int converts to float.
    template <class A, class B>
    requires detail::kMixedArithmetic<A, B>
    static detail::Promoted<A, B> Range(A min, B max) {
        using T = detail::Promoted<A, B>;
        return Range(static_cast<T>(min), static_cast<T>(max));
    }

    // Draws per call: insideUnitCircle 2 (angle, radius), onUnitSphere 2 (z, angle),
    // insideUnitSphere 3 (onUnitSphere, radius), rotation 4 (components in [-1, 1], normalized;
    // not uniform), rotationUniform 3 (uniform over rotations).
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Vector3 insideUnitSphere();
    static Quaternion rotation();
    static Quaternion rotationUniform();

    // Hue, saturation and value each Lerp(min, max, value()), converted with HSVToRGB (hdr),
    // then alpha: four draws.
    static Color ColorHSV() { return ColorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f); }
    static Color ColorHSV(float hueMin, float hueMax) {
        return ColorHSV(hueMin, hueMax, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
    }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
        return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0.0f, 1.0f, 1.0f, 1.0f);
    }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax) {
        return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1.0f,
                        1.0f);
    }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax, float alphaMin, float alphaMax);
};

// General-purpose generator (list shuffles, picks) on a Mersenne Twister, with its own
// portable range reduction so sequences are the same on every standard library.
class SystemRandom {
public:
    static constexpr int kDefaultSeed = 0;

    SystemRandom() : SystemRandom(kDefaultSeed) {}
    explicit SystemRandom(int seed) : engine_(static_cast<std::uint32_t>(seed)) {}

    // [0, 2^31 - 1).
    int Next();
    // [0, maxValue); 0 when maxValue is 0. Throws std::invalid_argument when negative.
    int Next(int maxValue);
    // [minValue, maxValue); minValue when equal. Throws std::invalid_argument when min > max.
    int Next(int minValue, int maxValue);
    // [0, 1), 53 random bits.
    double NextDouble();

    // The process-wide instance, seeded with kDefaultSeed; re-seed with
    // `SystemRandom::Shared() = SystemRandom(seed)`.
    static SystemRandom& Shared();
    // A seed from the platform's entropy source, for callers that want a fresh sequence.
    static int EntropySeed();

private:
    // Uniform in [0, n), n >= 1, without modulo bias.
    std::uint32_t Below(std::uint32_t n);

    std::mt19937 engine_;
};

}  // namespace engine
