/*
 * Evaluates each easing family as a closed formula of k, with no state. In most families Out is In
 * turned about the point (0.5, 0.5), and InOut doubles k, then joins a half-size In to a half-size
 * Out at 0.5. The curves built on powers of two need extra care at their ends, because 2^-10 is
 * small but not zero.
 */
#include "core/tweens/easing.h"

#include "engine/math/mathf.h"

namespace Tamblin {

namespace {
using engine::Mathf;

constexpr float kElasticPeriod = 0.4f;

float Pow2(float x) {
    return Mathf::Pow(2.0f, x);
}

// The damped wave of the elastic family, phase-shifted by a quarter period.
float ElasticWave(float x) {
    return Mathf::Sin(x * 2.0f * Mathf::PI / kElasticPeriod);
}
}  // namespace

float Easing::Linear(float k) {
    return k;
}

float Easing::Quadratic::In(float k) {
    return k * k;
}
float Easing::Quadratic::Out(float k) {
    return k * (2.0f - k);
}
// v runs 0..2 and the halves meet at v = 1 with 0.5. For k = 0.75, v is 1.5 and the second half
// gives -0.5 * (0.5 * -1.5 - 1) = 0.875.
float Easing::Quadratic::InOut(float k) {
    float v = k * 2.0f;
    if (v < 1.0f) return 0.5f * v * v;
    return -0.5f * ((v - 1.0f) * (v - 3.0f) - 1.0f);
}

float Easing::Cubic::In(float k) {
    return k * k * k;
}
float Easing::Cubic::Out(float k) {
    float w = k - 1.0f;
    return w * w * w + 1.0f;
}
float Easing::Cubic::InOut(float k) {
    float v = k * 2.0f;
    if (v < 1.0f) return 0.5f * v * v * v;
    float w = v - 2.0f;
    return 0.5f * (w * w * w + 2.0f);
}

float Easing::Quartic::In(float k) {
    return k * k * k * k;
}
float Easing::Quartic::Out(float k) {
    float w = k - 1.0f;
    return 1.0f - w * w * w * w;
}
// The second half subtracts because w is -1..0 and an even power loses its sign: k = 0.75 gives w
// = -0.5 and 0.96875. The cubic and quintic versions add instead.
float Easing::Quartic::InOut(float k) {
    float v = k * 2.0f;
    if (v < 1.0f) return 0.5f * v * v * v * v;
    float w = v - 2.0f;
    return -0.5f * (w * w * w * w - 2.0f);
}

float Easing::Quintic::In(float k) {
    return k * k * k * k * k;
}
float Easing::Quintic::Out(float k) {
    float w = k - 1.0f;
    return w * w * w * w * w + 1.0f;
}
float Easing::Quintic::InOut(float k) {
    float v = k * 2.0f;
    if (v < 1.0f) return 0.5f * v * v * v * v * v;
    float w = v - 2.0f;
    return 0.5f * (w * w * w * w * w + 2.0f);
}

float Easing::Sinusoidal::In(float k) {
    return 1.0f - Mathf::Cos(k * Mathf::PI / 2.0f);
}
float Easing::Sinusoidal::Out(float k) {
    return Mathf::Sin(k * Mathf::PI / 2.0f);
}
float Easing::Sinusoidal::InOut(float k) {
    return 0.5f * (1.0f - Mathf::Cos(Mathf::PI * k));
}

// Without the test, k = 0 would give 2^-10, about 0.001, and the motion would start with a small
// jump.
float Easing::Exponential::In(float k) {
    return k == 0.0f ? 0.0f : Pow2(10.0f * (k - 1.0f));
}
float Easing::Exponential::Out(float k) {
    return k == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * k);
}
float Easing::Exponential::InOut(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    float v = k * 2.0f;
    if (v < 1.0f) return 0.5f * Pow2(10.0f * (v - 1.0f));
    return 0.5f * (2.0f - Pow2(-10.0f * (v - 1.0f)));
}

// k must stay within -1..1, or the root gets a negative argument; a time that runs slightly past 1
// has to be clamped by the caller.
float Easing::Circular::In(float k) {
    return 1.0f - Mathf::Sqrt(1.0f - k * k);
}
float Easing::Circular::Out(float k) {
    float w = k - 1.0f;
    return Mathf::Sqrt(1.0f - w * w);
}
float Easing::Circular::InOut(float k) {
    float v = k * 2.0f;
    if (v < 1.0f) return -0.5f * (Mathf::Sqrt(1.0f - v * v) - 1.0f);
    float w = v - 2.0f;
    return 0.5f * (Mathf::Sqrt(1.0f - w * w) + 1.0f);
}

// The shift of 1.1 is the curve's end plus a quarter period of 0.1, so near k = 1 the wave is -1
// and the leading minus brings the result to 1.
float Easing::Elastic::In(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    return -Pow2(10.0f * (k - 1.0f)) * ElasticWave(k - 1.1f);
}
float Easing::Elastic::Out(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    return Pow2(-10.0f * k) * ElasticWave(k - 0.1f) + 1.0f;
}
float Easing::Elastic::InOut(float k) {
    float v = k * 2.0f;
    if (v < 1.0f) return -0.5f * Pow2(10.0f * (v - 1.0f)) * ElasticWave(v - 1.1f);
    return 0.5f * Pow2(-10.0f * (v - 1.0f)) * ElasticWave(v - 1.1f) + 1.0f;
}

float Easing::Back::In(float k) {
    return In(k, s);
}
// Negative while k is below overShoot / (overShoot + 1), about 0.63 for the default s, which is
// the pull back before the move. An overShoot of 0 leaves a plain cubic.
float Easing::Back::In(float k, float overShoot) {
    return k * k * ((overShoot + 1.0f) * k - overShoot);
}
float Easing::Back::Out(float k) {
    float w = k - 1.0f;
    return w * w * ((s + 1.0f) * w + s) + 1.0f;
}
float Easing::Back::InOut(float k) {
    float v = k * 2.0f;
    if (v < 1.0f) return 0.5f * (v * v * ((s2 + 1.0f) * v - s2));
    float w = v - 2.0f;
    return 0.5f * (w * w * ((s2 + 1.0f) * w + s2) + 2.0f);
}

float Easing::Bounce::In(float k) {
    return 1.0f - Out(1.0f - k);
}
// 7.5625 is 2.75 squared, so the first arc reaches exactly 1 at 1/2.75. Each later arc is lifted
// so that it also touches 1 at both its break points, with low points of 0.75, 0.9375 and
// 0.984375. Changing one constant alone opens a jump between arcs.
float Easing::Bounce::Out(float k) {
    // Break points 1/2.75, 2/2.75 and 2.5/2.75; each arc is centred between its break points.
    if (k < 0.36363637f) return 7.5625f * k * k;
    if (k < 0.72727275f) {
        k -= 0.54545456f;
        return 7.5625f * k * k + 0.75f;
    }
    if (k < 0.90909094f) {
        k -= 0.8181818f;
        return 7.5625f * k * k + 0.9375f;
    }
    k -= 0.95454544f;
    return 7.5625f * k * k + 0.984375f;
}
// For k = 0.25, Out(0.5) is 0.765625 and the result is 0.1171875.
float Easing::Bounce::InOut(float k) {
    if (k < 0.5f) return 0.5f * (1.0f - Out(1.0f - k * 2.0f));
    return 0.5f * Out(k * 2.0f - 1.0f) + 0.5f;
}

}  // namespace Tamblin
