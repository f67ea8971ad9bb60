#include "engine/render/texture2d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/app/system_info.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/color_space.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {
float Byte(float v) {
    return std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f;
}
int Wrap(int i, int n, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(i, 0, n - 1);
    int r = i % n;
    return r < 0 ? r + n : r;
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
    Reinitialize(width, height, format);
}

void Texture2D::Reinitialize(int width, int height, TextureFormat format) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    format_ = format;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                   Quantise(Color::clear()));
    texelsValid_ = false;
}

Color Texture2D::Quantise(const Color& c) const {
    switch (format_) {
        case TextureFormat::RGBAFloat:
            return c;
        case TextureFormat::Alpha8:
            return {1, 1, 1, Byte(c.a)};
        case TextureFormat::RGB24:
            return {Byte(c.r), Byte(c.g), Byte(c.b), 1};
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            break;
    }
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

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
    if (pixels_.empty()) return Color::clear();
    return pixels_[Index(x, y)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    CheckReadable();
    if (pixels_.empty()) return;
    pixels_[Index(x, y)] = Quantise(color);
    texelsValid_ = false;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    CheckReadable();
    if (pixels_.empty()) return Color::clear();
    float fx = u * static_cast<float>(width_) - 0.5f;
    float fy = v * static_cast<float>(height_) - 0.5f;
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    CheckReadable();
    if (colors.size() != pixels_.size())
        throw std::invalid_argument("Texture2D.SetPixels: wrong number of colours");
    std::transform(colors.begin(), colors.end(), pixels_.begin(),
                   [this](const Color& c) { return Quantise(c); });
    texelsValid_ = false;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    CheckReadable();
    return {pixels_.begin(), pixels_.end()};
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    SetPixels(std::vector<Color>(colors.begin(), colors.end()));
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    CheckReadable();
    uploaded_ = pixels_;
    ++applyCount_;
    texelsValid_ = false;
    if (makeNoLongerReadable) readable_ = false;
}

TexelView Texture2D::texels() const {
    if (!texelsValid_) {
        // What Apply uploaded, unless the texture was resized since (then its own pixels).
        const std::vector<Color>& from =
            applyCount_ > 0 && uploaded_.size() == pixels_.size() ? uploaded_ : pixels_;
        texels_.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            const Color& c = from[i];
            texels_[i] =
                color_space::Pack(color_space::UnitToByte(c.r), color_space::UnitToByte(c.g),
                                  color_space::UnitToByte(c.b), color_space::UnitToByte(c.a));
        }
        texelsValid_ = true;
        linearValid_ = false;
    }
    if (texels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
        return {};
    return {texels_.data(), width_, height_, true};
}

const Color* Texture2D::linearTexels() const {
    const TexelView view = texels();
    if (view.empty()) return nullptr;
    if (!linearValid_) {
        const auto& t = color_space::tables();
        linear_.resize(texels_.size());
        for (std::size_t i = 0; i < texels_.size(); ++i)
            linear_[i] = color_space::Decode(t, texels_[i], true);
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
    const int x1 = std::min({tw, sx + w, sx + (width_ - destX)});
    const int y1 = std::min({th, sy + h, sy + (height_ - destY)});
    if (x0 != sx || y0 != sy || x1 != sx + w || y1 != sy + h)
        Debug::LogError(fmt::format(
            "ReadPixels: rectangle ({}, {}, {}, {}) at ({}, {}) reaches outside the {}x{} target "
            "or the {}x{} texture; only the part inside is read",
            sx, sy, w, h, destX, destY, tw, th, width_, height_));
    if (x0 >= x1 || y0 >= y1) return;
    const bool topDown = SystemInfo::graphicsUVStartsAtTop();
    const auto& t = color_space::tables();
    auto pixels = target->pixels();
    for (int y = y0; y < y1; ++y) {
        const int row = topDown ? th - 1 - y : y;
        const std::uint32_t* from = pixels.data() + static_cast<std::size_t>(row) * tw;
        Color* to = pixels_.data() + static_cast<std::size_t>(y - sy + destY) * width_;
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = from[x];
            to[x - sx + destX] = Quantise({t.byteToUnit[color_space::Channel(p, 0)],
                                           t.byteToUnit[color_space::Channel(p, 1)],
                                           t.byteToUnit[color_space::Channel(p, 2)],
                                           t.byteToUnit[color_space::Channel(p, 3)]});
        }
    }
    texelsValid_ = false;
}

}  // namespace engine

ENGINE_REGISTER(engine::Texture2D, engine::Texture, "Engine.Texture2D")
