/*
 * Keeps a texture's working pixels, as floats or as packed 8-bit texels depending on the format,
 * beside an uploaded copy for draws. The setters and ReadPixels change the working pixels, Apply
 * copies them over, and texels() hands out the uploaded copy, or the working pixels while no copy
 * of matching size exists. Changes clear texelsValid_, so that the next texels() repacks float
 * pixels and marks the linear copy stale. Once Apply has given up readability, the pixel getters
 * and setters, ReadPixels and Apply itself throw.
 */
#include "engine/render/texture2d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/app/system_info.h"
#include "engine/content/assets.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/color_space.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {
// Brings any index into [0, n); n must be above 0. The remainder keeps the sign of i, so with n =
// 4 an index of -1 leaves r = -1 and repeats to 3, while clamping gives 0.
int Wrap(int i, int n, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(i, 0, n - 1);
    int r = i % n;
    return r < 0 ? r + n : r;
}
std::vector<Color> ToColors(const std::vector<std::uint32_t>& bytes) {
    std::vector<Color> out(bytes.size());
    std::transform(bytes.begin(), bytes.end(), out.begin(),
                   [](std::uint32_t p) { return Color(color_space::UnpackColor32(p)); });
    return out;
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
    Reinitialize(width, height, format);
}

Texture2D::Texture2D(int width, int height, std::vector<std::uint32_t> pixels, TextureFormat format,
                     bool mipChain)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      format_(format),
      mipChain_(mipChain) {
    // Checked against the clamped size, so a negative width or height goes with an empty vector.
    if (pixels.size() != size())
        throw std::invalid_argument("Texture2D: wrong number of pixels for its size");
    if (floats()) {
        floats_ = ToColors(pixels);
        return;
    }
    // The getters return bytes_ unchanged, so the channels these formats fix must be set before
    // the pixels are stored.
    if (format_ == TextureFormat::Alpha8 || format_ == TextureFormat::RGB24)
        for (std::uint32_t& p : pixels) p = FormatBytes(p);
    bytes_ = std::move(pixels);
}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    return static_cast<Texture2D*>(
        AssetStore::Current().Adopt(std::make_unique<Texture2D>(width, height, format, mipChain)));
}

// Drops the working pixels and starts again from clear ones. The vectors of the other storage kind
// are emptied, uploaded copy included, but the copy of the kind in use stays: after a reset to the
// same size, texels() goes on returning what was last applied until the next Apply.
void Texture2D::Reinitialize(int width, int height, TextureFormat format) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    format_ = format;
    if (floats()) {
        floats_.assign(size(), Color::clear());
        bytes_ = {};
        uploadedBytes_ = {};
    } else {
        // Passing through ToBytes makes the format's fixed channels hold from the start: a cleared
        // RGB24 texel is opaque black.
        bytes_.assign(size(), ToBytes(Color::clear()));
        floats_ = {};
        uploadedFloats_ = {};
    }
    texelsValid_ = false;
}

// Sets the channels a format lacks to 255, so Alpha8 reads as white with its alpha and RGB24 as
// opaque. 0x80102030 becomes 0x80ffffff in Alpha8 and 0xff102030 in RGB24.
std::uint32_t Texture2D::FormatBytes(std::uint32_t p) const {
    if (format_ == TextureFormat::Alpha8) return p | 0x00ffffffu;
    if (format_ == TextureFormat::RGB24) return p | 0xff000000u;
    return p;
}

std::uint32_t Texture2D::ToBytes(const Color& c) const {
    // Not a number stores as 0.
    auto byte = [](float v) {
        // Values are clamped to 0..1 and rounded to the nearest byte: 0.5 gives 127.5, stored as
        // 128.
        return static_cast<std::uint32_t>(
            std::round((v > 0.0f ? std::min(v, 1.0f) : 0.0f) * 255.0f));
    };
    return FormatBytes(color_space::Pack(byte(c.r), byte(c.g), byte(c.b), byte(c.a)));
}

// Coordinates outside the texture follow its wrap mode. Callers must rule out an empty texture
// first, as Wrap would divide by zero or clamp to an upside-down range.
std::size_t Texture2D::Index(int x, int y) const {
    return static_cast<std::size_t>(Wrap(y, height_, wrapMode())) *
               static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(Wrap(x, width_, wrapMode()));
}

void Texture2D::CheckReadable() const {
    if (!readable_) throw std::logic_error("Texture '" + name() + "' is not readable");
}

Color Texture2D::GetPixel(int x, int y) const {
    CheckReadable();
    if (size() == 0) return Color::clear();
    if (floats()) return floats_[Index(x, y)];
    return color_space::UnpackColor32(bytes_[Index(x, y)]);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    CheckReadable();
    if (size() == 0) return;
    if (floats())
        floats_[Index(x, y)] = color;
    else
        bytes_[Index(x, y)] = ToBytes(color);
    texelsValid_ = false;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    CheckReadable();
    if (size() == 0) return Color::clear();
    // Texel centres lie at half steps, hence the 0.5: with width 4, u = 0.5 gives fx = 1.5, an
    // equal mix of columns 1 and 2.
    float fx = u * static_cast<float>(width_) - 0.5f;
    float fy = v * static_cast<float>(height_) - 0.5f;
    // A plain cast would round towards zero. At u = 0, fx = -0.5 has to give x0 = -1 and tx = 0.5;
    // GetPixel then wraps or clamps the -1.
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    CheckReadable();
    if (floats()) return floats_;
    return ToColors(bytes_);
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    CheckReadable();
    if (colors.size() != size())
        throw std::invalid_argument("Texture2D.SetPixels: wrong number of colours");
    if (floats())
        floats_ = colors;
    else
        std::transform(colors.begin(), colors.end(), bytes_.begin(),
                       [this](const Color& c) { return ToBytes(c); });
    texelsValid_ = false;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    CheckReadable();
    if (floats()) return {floats_.begin(), floats_.end()};
    std::vector<Color32> out(bytes_.size());
    std::transform(bytes_.begin(), bytes_.end(), out.begin(), color_space::UnpackColor32);
    return out;
}

// A view into the working pixels, not a copy, so it must not be used after a Reinitialize. Float
// formats have no packed bytes and give an empty span.
std::span<const std::uint32_t> Texture2D::GetRawTextureData() const {
    CheckReadable();
    if (floats()) return {};
    return bytes_;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    // SetPixels makes the readable and size checks for this path.
    if (floats()) return SetPixels(std::vector<Color>(colors.begin(), colors.end()));
    CheckReadable();
    if (colors.size() != size())
        throw std::invalid_argument("Texture2D.SetPixels: wrong number of colours");
    std::transform(colors.begin(), colors.end(), bytes_.begin(),
                   [this](const Color32& c) { return FormatBytes(color_space::PackColor32(c)); });
    texelsValid_ = false;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    CheckReadable();
    uploadedBytes_ = bytes_;
    uploadedFloats_ = floats_;
    // A count above 0 tells texels() that an uploaded copy may be used.
    ++applyCount_;
    texelsValid_ = false;
    // Draws can still sample the texture after this, since texels() does not ask for readability.
    if (makeNoLongerReadable) readable_ = false;
}

std::vector<Color> Texture2D::uploadedPixels() const {
    if (floats()) return uploadedFloats_;
    return ToColors(uploadedBytes_);
}

// The first call after a change refills the caches although the method is const, so it must not
// run on two threads at once.
TexelView Texture2D::texels() const {
    // What Apply uploaded, unless the texture was resized since (then its own pixels).
    const bool uploaded = applyCount_ > 0 && (floats() ? uploadedFloats_.size() == floats_.size()
                                                       : uploadedBytes_.size() == bytes_.size());
    const std::uint32_t* data = nullptr;
    if (floats()) {
        if (!texelsValid_) {
            const std::vector<Color>& from = uploaded ? uploadedFloats_ : floats_;
            texels_.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) {
                const Color& c = from[i];
                texels_[i] =
                    color_space::Pack(color_space::UnitToByte(c.r), color_space::UnitToByte(c.g),
                                      color_space::UnitToByte(c.b), color_space::UnitToByte(c.a));
            }
        }
        data = texels_.size() == size() ? texels_.data() : nullptr;
    } else {
        data = (uploaded ? uploadedBytes_ : bytes_).data();
    }
    // The linear copy is made from these texels, so it goes stale with them; linearTexels()
    // rebuilds it when next asked.
    if (!texelsValid_) {
        texelsValid_ = true;
        linearValid_ = false;
    }
    if (!data || size() == 0) return {};
    return {data, width_, height_, true};
}

const Color* Texture2D::linearTexels() const {
    // Has to come before the linearValid_ test, because texels() is what clears that flag after a
    // change.
    const TexelView view = texels();
    // Four times the texels' bytes: kept for dabs and patterns, not for whole pictures (line art,
    // images), which a draw samples about once per texel.
    constexpr std::size_t kMostKept = 512 * 512;
    // The limit is on the texel count, not the sides: 1024 × 256 is still kept, 513 × 512 is not.
    if (view.empty() || size() > kMostKept) return nullptr;
    if (!linearValid_) {
        const auto& t = color_space::tables();
        linear_.resize(size());
        for (std::size_t i = 0; i < linear_.size(); ++i)
            linear_[i] = color_space::Decode(t, view.data[i], true);
        linearValid_ = true;
    }
    return linear_.data();
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool /*recalculateMipMaps*/) {
    CheckReadable();
    RenderTexture* target = RenderTexture::active();
    if (!target) {
        Debug::LogError("ReadPixels: no active render target to read from");
        return;
    }
    const int sx = static_cast<int>(std::floor(source.x));
    const int sy = static_cast<int>(std::floor(source.y));
    const int w = static_cast<int>(std::floor(source.width));
    const int h = static_cast<int>(std::floor(source.height));
    const int tw = target->width(), th = target->height();
    // The part inside both the target and this texture.
    const int x0 = std::max({0, sx, sx - destX}), y0 = std::max({0, sy, sy - destY});
    // Bounds are in target pixels; x - sx + destX is the column written. With sx = 10, w = 8,
    // destX = 60 and a texture 64 wide, x1 is 10 + 4 = 14, so 4 of the 8 columns are read.
    const int x1 = std::min({tw, sx + w, sx + (width_ - destX)});
    const int y1 = std::min({th, sy + h, sy + (height_ - destY)});
    if (x0 != sx || y0 != sy || x1 != sx + w || y1 != sy + h)
        Debug::LogError(fmt::format(
            "ReadPixels: rectangle ({}, {}, {}, {}) at ({}, {}) reaches outside the {}x{} target "
            "or the {}x{} texture; only the part inside is read",
            sx, sy, w, h, destX, destY, tw, th, width_, height_));
    // Nothing overlaps or the rectangle is empty: the pixels are untouched, so the cached texels
    // stay valid.
    if (x0 >= x1 || y0 >= y1) return;
    const bool topDown = SystemInfo::graphicsUVStartsAtTop();
    const auto& t = color_space::tables();
    auto pixels = target->pixels();
    const bool asStored = format_ == TextureFormat::RGBA32 || format_ == TextureFormat::ARGB32;
    for (int y = y0; y < y1; ++y) {
        // With topDown the target's rows are taken from the other end: for th = 100, y = 0 reads
        // row 99. The rows written still go upwards.
        const int row = topDown ? th - 1 - y : y;
        const std::uint32_t* from = pixels.data() + static_cast<std::size_t>(row) * tw + x0;
        const std::size_t to =
            static_cast<std::size_t>(y - sy + destY) * width_ + (x0 - sx + destX);
        const auto n = static_cast<std::size_t>(x1 - x0);
        // FormatBytes leaves these two formats unchanged, so whole rows can be copied.
        if (asStored) {
            std::memcpy(bytes_.data() + to, from, n * sizeof(std::uint32_t));
        } else if (!floats()) {
            for (std::size_t i = 0; i < n; ++i) bytes_[to + i] = FormatBytes(from[i]);
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint32_t p = from[i];
                floats_[to + i] = {t.byteToUnit[color_space::Channel(p, 0)],
                                   t.byteToUnit[color_space::Channel(p, 1)],
                                   t.byteToUnit[color_space::Channel(p, 2)],
                                   t.byteToUnit[color_space::Channel(p, 3)]};
            }
        }
    }
    // As with the setters, draws that sample an applied copy see the new pixels after the next
    // Apply.
    texelsValid_ = false;
}

}  // namespace engine

ENGINE_REGISTER(engine::Texture2D, engine::Texture, "Engine.Texture2D")
