/*
 * Remaps curve values to a new range and compares gradients key by key.
 */
#include "core/misc_extensions.h"

// With first and last keys at times 0 and 2, a curve value of 1 mapped onto 10..20 gives 10 * 1 /
// 2 + 10 = 15. The two key times must differ, as their distance is the divisor; the result is not
// clamped.
float MiscExtensions::RemapValue(const engine::AnimationCurve& curve, float time, float newMin,
                                 float newMax) {
    float v = curve.Evaluate(time);
    float t0 = curve[0].time;
    float t1 = curve[curve.length() - 1].time;
    return (newMax - newMin) * (v - t0) / (t1 - t0) + newMin;
}

bool MiscExtensions::IsEquivalent(const engine::Gradient& gradient, const engine::Gradient& other) {
    const auto& alphaA = gradient.alphaKeys();
    const auto& alphaB = other.alphaKeys();
    // Equal sizes are needed before the loop, which indexes both lists with one counter.
    if (alphaA.size() != alphaB.size()) return false;
    for (std::size_t i = 0; i < alphaA.size(); ++i)
        if (alphaA[i].time != alphaB[i].time || alphaA[i].alpha != alphaB[i].alpha) return false;

    const auto& colorA = gradient.colorKeys();
    const auto& colorB = other.colorKeys();
    if (colorA.size() != colorB.size()) return false;
    for (std::size_t i = 0; i < colorA.size(); ++i)
        if (colorA[i].time != colorB[i].time || !(colorA[i].color == colorB[i].color)) return false;
    return true;
}
