#include "engine/render/texture2d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/mathf.h"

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
    return static_cast<std::size_t>(Wrap(y, height_, wrapMode_)) *
               static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(Wrap(x, width_, wrapMode_));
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
    if (makeNoLongerReadable) readable_ = false;
}

}  // namespace engine

ENGINE_REGISTER(engine::Texture2D, engine::Object, "Engine.Texture2D")
