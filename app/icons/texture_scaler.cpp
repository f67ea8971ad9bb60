/*
 * Resamples a texture's pixels on the CPU with a bilinear blend and hands back a new texture.
 * ScaleTexture applies the source before reading its pixels, maps each target pixel back to a
 * fractional source position, blends along two neighbouring rows and then between them. The
 * blended colours go to the new texture in one SetPixels call, followed by Apply. The arithmetic
 * is the same for every filter mode.
 */
#include "app/icons/texture_scaler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Quillmoth::AppIcons {

std::unique_ptr<engine::Texture2D> TextureScaler::ScaleTexture(engine::Texture2D& texture,
                                                               int width, int height,
                                                               engine::FilterMode mode) {
    const int sw = texture.width();
    const int sh = texture.height();
    if (sw <= 0 || sh <= 0)
        throw std::invalid_argument("TextureScaler: the source texture has no pixels");
    // Clamped before the casts to size_t below, where a negative size would turn into a huge
    // count.
    width = std::max(0, width);
    height = std::max(0, height);

    auto result =
        std::make_unique<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, true);
    texture.SetFilterMode(mode);
    texture.Apply(true);

    const std::vector<engine::Color> source = texture.GetPixels();
    std::vector<engine::Color> colors(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height));
    // Source step per target pixel: 4 columns scaled to 8 give 3 / 8 = 0.375, so x = 7 lands on
    // 2.625 and blends columns 2 and 3 with fx = 0.625. With sw = 1 the float division by zero
    // gives infinity, whose inverse 0 keeps x0 at column 0.
    const float rx = 1.0f / (static_cast<float>(width) / static_cast<float>(sw - 1));
    const float ry = 1.0f / (static_cast<float>(height) / static_cast<float>(sh - 1));
    auto at = [&](int x, int y) -> const engine::Color& {
        return source[static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) +
                      static_cast<std::size_t>(x)];
    };
    for (int y = 0; y < height; ++y) {
        const float yy = static_cast<float>(y) * ry;
        const int y0 = static_cast<int>(std::floor(yy));
        const float fy = yy - static_cast<float>(y0);
        // Only a one-pixel-high source has no row above y0.
        const int y1 = std::min(y0 + 1, sh - 1);
        for (int x = 0; x < width; ++x) {
            const float xx = static_cast<float>(x) * rx;
            const int x0 = static_cast<int>(std::floor(xx));
            const float fx = xx - static_cast<float>(x0);
            const int x1 = std::min(x0 + 1, sw - 1);
            const engine::Color top = ColorLerpUnclamped(at(x0, y0), at(x1, y0), fx);
            const engine::Color bottom = ColorLerpUnclamped(at(x0, y1), at(x1, y1), fx);
            colors[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = ColorLerpUnclamped(top, bottom, fy);
        }
    }

    result->Reinitialize(width, height);
    result->SetPixels(colors);
    result->Apply();
    return result;
}

}  // namespace Quillmoth::AppIcons
