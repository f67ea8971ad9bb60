#pragma once
// Scalar math with fixed formulas. Everything is 32-bit float; the transcendental functions and
// rounding go through double and cast back.
#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

namespace detail {
// Smallest positive float that survives arithmetic: the denormal minimum, or the normal minimum
// when the CPU flushes denormals to zero.
float DetectFloatEpsilon();

template <class... T>
inline constexpr bool kMixedArithmetic = (std::is_arithmetic_v<T> && ...) &&
                                         !(std::is_same_v<T, int> && ...) &&
                                         !(std::is_same_v<T, float> && ...);
template <class... T>
using Promoted = std::conditional_t<(std::is_floating_point_v<T> || ...), float, int>;

inline float ViaDouble(double (*f)(double), float v) {
    return static_cast<float>(f(v));
}

// The smoothing terms shared by every SmoothDamp: the clamped smooth time, omega = 2 / time and
// the decay factor (a polynomial fit of exp(-omega * dt)).
struct SmoothDampTerms {
    float smoothTime, omega, exp;
};
SmoothDampTerms SmoothDampTermsFor(float smoothTime, float deltaTime);

// The exact comparison behind Equals: NaN equals NaN, 0 equals -0.
constexpr bool FloatEquals(float a, float b) {
    return a == b || (a != a && b != b);
}
}  // namespace detail

struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // Detected once at start-up; the inline variable is initialised before anything that
    // includes this header and uses it from a static initialiser.
    static inline const float Epsilon = detail::DetectFloatEpsilon();

    static float Sin(float f) { return detail::ViaDouble(std::sin, f); }
    static float Cos(float f) { return detail::ViaDouble(std::cos, f); }
    static float Tan(float f) { return detail::ViaDouble(std::tan, f); }
    static float Asin(float f) { return detail::ViaDouble(std::asin, f); }
    static float Acos(float f) { return detail::ViaDouble(std::acos, f); }
    static float Atan(float f) { return detail::ViaDouble(std::atan, f); }
    static float Atan2(float y, float x) {
        return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    }
    static float Sqrt(float f) { return detail::ViaDouble(std::sqrt, f); }
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Pow(float f, float p) {
        return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
    }
    static float Exp(float p) { return detail::ViaDouble(std::exp, p); }
    static float Log(float f) { return detail::ViaDouble(std::log, f); }
    static float Log(float f, float p);
    static float Log10(float f) { return detail::ViaDouble(std::log10, f); }
    static float Ceil(float f) { return detail::ViaDouble(std::ceil, f); }
    static float Floor(float f) { return detail::ViaDouble(std::floor, f); }
    // Halves go to the even neighbour (the default rounding mode).
    static float Round(float f) { return detail::ViaDouble(std::nearbyint, f); }
    // NaN gives 0 and out-of-range values saturate, the same on every platform.
    static int CeilToInt(float f) { return ToIntSaturated(std::ceil(static_cast<double>(f))); }
    static int FloorToInt(float f) { return ToIntSaturated(std::floor(static_cast<double>(f))); }
    static int RoundToInt(float f) {
        return ToIntSaturated(std::nearbyint(static_cast<double>(f)));
    }

    // With NaN these return b (a plain comparison).
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // Empty lists give 0.
    static float Min(std::initializer_list<float> values) { return Fold(values, true); }
    static float Max(std::initializer_list<float> values) { return Fold(values, false); }
    static int Min(std::initializer_list<int> values) { return Fold(values, true); }
    static int Max(std::initializer_list<int> values) { return Fold(values, false); }

    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // No swap when lo > hi; NaN passes through.
    static constexpr float Clamp(float v, float lo, float hi) {
        return v < lo ? lo : (v > hi ? hi : v);
    }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

    // Mixed int/float arguments resolve to the float overload: the int converts to float.
    template <class A, class B>
    requires detail::kMixedArithmetic<A, B>
    static constexpr detail::Promoted<A, B> Min(A a, B b) {
        using T = detail::Promoted<A, B>;
        return Min(static_cast<T>(a), static_cast<T>(b));
    }
    template <class A, class B>
    requires detail::kMixedArithmetic<A, B>
    static constexpr detail::Promoted<A, B> Max(A a, B b) {
        using T = detail::Promoted<A, B>;
        return Max(static_cast<T>(a), static_cast<T>(b));
    }
    template <class V, class L, class H>
    requires detail::kMixedArithmetic<V, L, H>
    static constexpr detail::Promoted<V, L, H> Clamp(V v, L lo, H hi) {
        using T = detail::Promoted<V, L, H>;
        return Clamp(static_cast<T>(v), static_cast<T>(lo), static_cast<T>(hi));
    }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    static float Gamma(float value, float absmax, float gamma);
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime);

    // May return exactly `length`: Repeat(-1, 360) = 359, tiny negatives wrap to 360.
    static float Repeat(float t, float length) {
        return Clamp(t - Floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // In (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }

    // Values above 2^30 are out of range.
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);
    // The plain bit test: 0 counts as a power of two.
    static constexpr bool IsPowerOfTwo(int value) {
        return (static_cast<unsigned>(value) & (static_cast<unsigned>(value) - 1u)) == 0u;
    }

    // Deterministic 2D gradient noise, about [0, 1] (may go slightly outside).
    static float PerlinNoise(float x, float y);

    // The sRGB transfer curves.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);

private:
    static int ToIntSaturated(double d);
    template <class T>
    static T Fold(std::initializer_list<T> values, bool min) {
        if (values.size() == 0) return T{};
        // The first value wins against NaN later in the list.
        T best = *values.begin();
        for (T v : values) {
            if (min ? v < best : v > best) best = v;
        }
        return best;
    }
};

}  // namespace engine
