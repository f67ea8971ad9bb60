#pragma once
// A 2D texture as a CPU pixel buffer. Set/GetPixel work on the CPU copy; Apply uploads it, and
// `uploadedPixels` is what a draw would sample. Pixels are stored at the format's precision: the
// 8-bit formats round every channel to 1/255 and keep bytes (r, g, b, a, as draws read them),
// RGB24 has no alpha (it reads as 1), Alpha8 keeps only alpha (colour reads as white). Rows go from
// the bottom up; x, y = 0, 0 is lower left. Colour is sRGB-encoded: draws decode it when they
// sample (see texture.h). A draw samples what Apply uploaded; a texture never applied draws with
// its CPU pixels.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGBAFloat = 20 };

class Texture2D : public Texture {
    ENGINE_OBJECT(Texture2D, Texture)
public:
    Texture2D() : Texture2D(0, 0) {}
    // New pixels are transparent black (white for Alpha8, opaque black for RGB24).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = false);
    // A texture made in code, owned by the asset store like a loaded one: it lives until
    // Object::Destroy or the end of the world, and Refs to it test as null once it is gone.
    static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                             bool mipChain = false);
    // A texture of these stored pixels (bytes r, g, b, a, rows from the bottom), taken instead of
    // copied, as the format keeps them; throws std::invalid_argument unless there are exactly
    // width × height.
    Texture2D(int width, int height, std::vector<std::uint32_t> pixels, TextureFormat format,
              bool mipChain);

    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }

    // Coordinates outside the texture wrap or clamp by wrapMode; on an empty texture GetPixel
    // is clear and SetPixel does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Bilinear sample at u, v in 0..1 (pixel centres at (i + 0.5) / size).
    Color GetPixelBilinear(float u, float v) const;
    // Row by row from the bottom.
    std::vector<Color> GetPixels() const;
    // Throws std::invalid_argument unless there are exactly width × height colours.
    void SetPixels(const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const;
    // The CPU pixels of an 8-bit format where they are (bytes r, g, b, a, rows from the bottom),
    // valid until the texture changes; empty for RGBAFloat.
    std::span<const std::uint32_t> GetRawTextureData() const;
    void SetPixels32(const std::vector<Color32>& colors);
    // Changes size (and format) and clears the pixels.
    void Reinitialize(int width, int height, TextureFormat format);
    void Reinitialize(int width, int height) { Reinitialize(width, height, format_); }

    // Copies the CPU pixels to the drawable copy.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    std::vector<Color> uploadedPixels() const;
    int applyCount() const { return applyCount_; }
    // Once Apply was asked to make it unreadable, pixel reads and writes throw std::logic_error.
    bool isReadable() const { return readable_; }

    // Reads the rectangle `source` of the active render target (RenderTexture::active) into the
    // CPU pixels at destX, destY; Apply uploads them. Pixels are taken as stored (sRGB-encoded
    // colour stays encoded). The part of the rectangle outside the target or this texture is
    // left out and logged as an error; with no active target nothing is read and an error is
    // logged. On graphics back ends whose render targets run top-down (not OpenGL, see
    // SystemInfo::graphicsUVStartsAtTop) row y of the rectangle is the target's row
    // height - 1 - y.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

    TexelView texels() const override;
    const Color* linearTexels() const override;

private:
    bool floats() const { return format_ == TextureFormat::RGBAFloat; }
    // A stored byte pixel as the format keeps it (Alpha8: white colour, RGB24: opaque).
    std::uint32_t FormatBytes(std::uint32_t p) const;
    std::uint32_t ToBytes(const Color& c) const;
    std::size_t Index(int x, int y) const;
    void CheckReadable() const;
    std::size_t size() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    }

    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipChain_ = false;
    bool readable_ = true;
    int applyCount_ = 0;
    // The CPU pixels and the uploaded copy: bytes for the 8-bit formats, floats for RGBAFloat
    // (the other pair stays empty).
    std::vector<std::uint32_t> bytes_, uploadedBytes_;
    std::vector<Color> floats_, uploadedFloats_;
    // RGBAFloat's texels as the 8-bit ones draws sample, packed when first needed after a change.
    mutable std::vector<std::uint32_t> texels_;
    mutable bool texelsValid_ = false;
    mutable std::vector<Color> linear_;  // the texels decoded (small textures); rebuilt with them
    mutable bool linearValid_ = false;
};

}  // namespace engine
