#pragma once
// Bilinear scaling of a texture's CPU pixels into a new texture.
#include <memory>

#include "engine/math/color.h"
#include "engine/render/texture2d.h"

namespace Quillmoth::AppIcons {

class TextureScaler {
public:
    // A new RGBA32 texture with mip-maps, width × height, sampled from `texture` (which gets the
    // filter mode and is applied). Target pixel (x, y) blends the four source pixels around
    // (x × (sw - 1) / width, y × (sh - 1) / height), so corners never leave the source. A
    // source one pixel wide or high repeats its last column or row; an empty source throws
    // std::invalid_argument.
    static std::unique_ptr<engine::Texture2D> ScaleTexture(engine::Texture2D& texture, int width,
                                                           int height, engine::FilterMode mode);

    // a + (b - a) × t on all four channels, t not clamped.
    static engine::Color ColorLerpUnclamped(const engine::Color& a, const engine::Color& b,
                                            float t) {
        return engine::Color::LerpUnclamped(a, b, t);
    }
};

}  // namespace Quillmoth::AppIcons
