/*
 * Evaluates a colour ramp at a time clamped to 0..1. The setters cap each key list and sort it by
 * time, and Sample relies on that order to find the two keys around a time. Colour and alpha are
 * sampled apart, so their keys need not share times.
 */
#include "engine/animation/gradient.h"

#include <algorithm>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// Evaluates one channel set: keys sorted by time, `value` reads a key, `lerp` mixes two.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get value,
             Mix lerp) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return value(keys.front());
    if (t >= keys.back().time) return value(keys.back());
    // t lies strictly between the first and last key times here, so a key is found and it is not
    // the first, which makes next - 1 valid below.
    auto next = std::find_if(keys.begin(), keys.end(), [t](const Key& k) { return k.time >= t; });
    // A fixed gradient holds each key's value over the span that ends at it.
    if (mode == GradientMode::Fixed || next->time == t) return value(*next);
    const Key& prev = *(next - 1);
    // prev.time < t < next.time, so the divisor is above zero: keys at 0.2 and 0.6 with t at 0.3
    // give f = 0.25.
    float f = (t - prev.time) / (next->time - prev.time);
    return lerp(value(prev), value(*next), f);
}

template <class Key>
void SortAndCap(std::vector<Key>& keys) {
    // The cut comes before the sort, so keys past the eighth in the caller's order are dropped,
    // whatever their times.
    if (keys.size() > Gradient::kMaxKeys) keys.resize(Gradient::kMaxKeys);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}},
      alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
    SortAndCap(keys);
    colorKeys_ = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
    SortAndCap(keys);
    alphaKeys_ = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

Color Gradient::Evaluate(float time) const {
    float t = Mathf::Clamp01(time);
    Color rgb = Sample(
        colorKeys_, t, mode_, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float f) { return Color::LerpUnclamped(a, b, f); });
    float alpha = Sample(
        alphaKeys_, t, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine
