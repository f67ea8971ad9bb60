#pragma once
// What every texture shares: a size, how draws sample it (wrap and filter modes) and the texels a
// draw reads. Texels are 8-bit RGBA (bytes r, g, b, a in memory order), rows from the bottom
// (x, y = 0, 0 is the lower left). Colour is stored sRGB-encoded unless the texture says it is
// linear; alpha is always linear. Draws decode to linear light, shade and blend there, and encode
// again when they write.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/math/color.h"

namespace engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1 };
// How draws sample the texture; GetPixel and GetPixelBilinear do not depend on it. Trilinear
// samples as bilinear (there are no mip levels to blend).
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// The texels a draw samples, valid until the texture next changes.
struct TexelView {
    const std::uint32_t* data = nullptr;  // width × height texels, rows from the bottom
    int width = 0;
    int height = 0;
    bool sRGB = true;  // colour stored encoded
    bool empty() const { return data == nullptr || width <= 0 || height <= 0; }
};

class Texture : public Object {
    ENGINE_OBJECT(Texture, Object)
public:
    virtual int width() const = 0;
    virtual int height() const = 0;
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode m) { wrapMode_ = m; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode m) { filterMode_ = m; }

    // What a draw samples now.
    virtual TexelView texels() const = 0;
    // The same texels decoded to linear light, kept for textures that seldom change; null when
    // the texture keeps none (render textures, which change with every draw).
    virtual const Color* linearTexels() const { return nullptr; }

private:
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    FilterMode filterMode_ = FilterMode::Bilinear;
};

}  // namespace engine
