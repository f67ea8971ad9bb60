/*
 * Remaps curve values, replays an audio source's clip, paints gradients into textures and compares
 * gradients key by key. The functions are independent of each other and keep no state.
 */
#include "core/extensions/misc_extensions.h"

#include "engine/audio/audio_source.h"
#include "engine/render/texture2d.h"

float MiscExtensions::RemapValue(const engine::AnimationCurve& curve, float time, float newMin,
                                 float newMax) {
    float v = curve.Evaluate(time);
    float t0 = curve[0].time;
    float t1 = curve[curve.length() - 1].time;
    // With keys at times 0 and 2, a curve value of 0.5 and a target of 10..20, this gives 10 * 0.5
    // / 2 + 10 = 12.5. The first and last key times must differ, as their difference is the
    // divisor.
    return (newMax - newMin) * (v - t0) / (t1 - t0) + newMin;
}

void MiscExtensions::PlayOneShot(engine::AudioSource* source) {
    source->PlayOneShot(source->clip(), 1.0f);
}

std::unique_ptr<engine::Texture2D> MiscExtensions::ToGradientTexture(
    const engine::Gradient& gradient, int outputWidth, int outputHeight, bool isVertical) {
    auto texture = std::make_unique<engine::Texture2D>(outputWidth, outputHeight,
                                                       engine::TextureFormat::RGBA32, false);
    const int steps = isVertical ? outputHeight : outputWidth;
    const int across = isVertical ? outputWidth : outputHeight;
    for (int i = 0; i < steps; ++i) {
        // Dividing by steps - 1 makes the last step reach exactly 1: five steps sample 0, 0.25,
        // 0.5, 0.75 and 1.
        auto color = gradient.Evaluate(static_cast<float>(i) / static_cast<float>(steps - 1));
        for (int j = 0; j < across; ++j) {
            if (isVertical)
                texture->SetPixel(j, i, color);
            else
                texture->SetPixel(i, j, color);
        }
    }
    texture->Apply();
    return texture;
}

bool MiscExtensions::IsEquivalent(const engine::Gradient& gradient, const engine::Gradient& other) {
    const auto& alphaA = gradient.alphaKeys();
    const auto& alphaB = other.alphaKeys();
    // Checking the sizes first keeps the shared index within both lists. Keys are compared
    // pairwise by position.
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
