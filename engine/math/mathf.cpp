/*
 * Implements the longer scalar routines: saturating conversion, logarithms, damped motion, powers
 * of two, gradient noise and the sRGB curves. The angle variants turn the target into an offset
 * from the current angle and then use the linear versions. SmoothDamp keeps its velocity in the
 * caller's variable, so successive steps of one motion must pass the same one. The noise reads a
 * permutation table fixed at compile time.
 */
#include "engine/math/mathf.h"

#include <climits>
#include <cstdint>

namespace engine {

float detail::DetectFloatEpsilon() {
    // Halving the smallest normal gives a denormal unless the CPU flushes it to zero.
    volatile float smallestNormal = std::numeric_limits<float>::min();
    // The volatile read forces the multiplication to happen at run time, so the result reflects
    // how this CPU treats denormals.
    float half = smallestNormal * 0.5f;
    return half == 0.0f ? std::numeric_limits<float>::min()
                        : std::numeric_limits<float>::denorm_min();
}

// The third term approximates e^-x without calling exp. For smoothTime 0.2 and deltaTime 0.1,
// omega is 10 and x is 1, giving 1 / 2.715, about 0.368. The floor on smoothTime keeps omega
// finite.
detail::SmoothDampTerms detail::SmoothDampTermsFor(float smoothTime, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    return {smoothTime, omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

// NaN and both limits are handled before the cast, which is undefined for values int cannot hold:
// 3e9 gives INT_MAX.
int Mathf::ToIntSaturated(double d) {
    if (std::isnan(d)) return 0;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(d);
}

float Mathf::Log(float f, float p) {
    double a = f, b = p;
    if (std::isnan(a)) return f;
    if (std::isnan(b)) return p;
    if (b == 1.0) return std::numeric_limits<float>::quiet_NaN();
    // Bases 0 and +infinity have infinite logarithms, so the division would yield a misleading
    // number. f = 1 is let through and gives zero.
    if (a != 1.0 && (b == 0.0 || (std::isinf(b) && b > 0.0))) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(std::log(a) / std::log(b));
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Within one step the caller's own target is returned, not an equivalent angle a full turn
    // away.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// Magnitudes above absmax skip the curve. The power is taken of the magnitude and the sign
// restored after, since a negative base with a fractional exponent gives NaN.
float Mathf::Gamma(float value, float absmax, float gamma) {
    bool negative = value < 0.0f;
    float absval = Abs(value);
    if (absval > absmax) return negative ? -absval : absval;
    float result = Pow(absval / absmax, gamma) * absmax;
    return negative ? -result : result;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    auto [clampedTime, omega, exp] = detail::SmoothDampTermsFor(smoothTime, deltaTime);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * clampedTime;
    // Caps the remaining distance to limit speed, then moves the working target to match. With
    // maxSpeed 10 and time 0.5, going from 0 to 100 aims at 5 for this step; originalTo keeps 100
    // for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot; this also fires when already at the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value) {
    // Non-positive values give 0.
    if (value <= 0) return 0;
    // Subtracting 1 first keeps exact powers unchanged. The shifts then fill every bit below the
    // highest: 5 becomes 4, then 7, then 8, while 8 becomes 7, then 8.
    std::uint32_t v = static_cast<std::uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    // 5 lies between 4 and 8 and gives 4; 6 is equally far from both and gives 8.
    int next = NextPowerOfTwo(value);
    int prev = next >> 1;
    // Ties go up.
    return value - prev < next - value ? prev : next;
}

namespace {

// A fixed shuffle of 0..255 (Fisher-Yates driven by a 32-bit LCG), so the noise is the same on
// every run and platform.
struct Permutation {
    unsigned char p[256] = {};
    constexpr Permutation() {
        for (int i = 0; i < 256; ++i) p[i] = static_cast<unsigned char>(i);
        std::uint32_t s = 0x9E3779B9u;
        for (int i = 255; i > 0; --i) {
            // Relies on unsigned wraparound. Changing the constants, the shift or the loop order
            // reshuffles the table and so changes the noise everywhere.
            s = s * 1664525u + 1013904223u;
            int j = static_cast<int>((s >> 8) % static_cast<std::uint32_t>(i + 1));
            unsigned char t = p[i];
            p[i] = p[j];
            p[j] = t;
        }
    }
};
constexpr Permutation kPermutation;

// The mask lets callers pass sums past 255, as in Perm(xi) + yi + 1.
int Perm(int i) {
    return kPermutation.p[i & 255];
}
// Slope and curvature are zero at 0 and 1, so neighbouring cells join without visible creases.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The low three hash bits pick one of eight gradients, four diagonal and four along the axes; the
// result is its dot product with (x, y).
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    // Gradient noise in about [-1, 1], centred so that lattice points give kLatticeValue.
    constexpr float kLatticeValue = 0.4652731f;
    if (!std::isfinite(x) || !std::isfinite(y)) return kLatticeValue;
    double fx = std::floor(static_cast<double>(x)), fy = std::floor(static_cast<double>(y));
    // Wraps to 0..255, negatives included: -1 becomes 255. Working in double avoids overflowing
    // int on large coordinates.
    auto cell = [](double f) { return static_cast<int>(f - 256.0 * std::floor(f / 256.0)); };
    int xi = cell(fx), yi = cell(fy);
    float xf = static_cast<float>(x - fx), yf = static_cast<float>(y - fy);
    float u = Fade(xf), v = Fade(yf);
    // Hashes the four corners of the cell. Neighbouring cells derive the same value for a shared
    // corner, which keeps the noise continuous.
    int aa = Perm(Perm(xi) + yi), ab = Perm(Perm(xi) + yi + 1);
    int ba = Perm(Perm(xi + 1) + yi), bb = Perm(Perm(xi + 1) + yi + 1);
    float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1.0f, yf), u);
    float x2 = LerpUnclamped(Grad(ab, xf, yf - 1.0f), Grad(bb, xf - 1.0f, yf - 1.0f), u);
    return kLatticeValue + 0.5f * LerpUnclamped(x1, x2, v);
}

float Mathf::GammaToLinearSpace(float value) {
    // The straight segment near black also takes negative input, which the power curve could not.
    if (value <= 0.04045f) return value / 12.92f;
    return static_cast<float>(std::pow((static_cast<double>(value) + 0.055) / 1.055, 2.4));
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return static_cast<float>(1.055 * std::pow(static_cast<double>(value), 1.0 / 2.4) - 0.055);
}

}  // namespace engine
