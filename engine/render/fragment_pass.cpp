#include "engine/render/fragment_pass.h"

namespace engine {

TextureSampler::TextureSampler(const Texture* texture, const Vector4& scaleOffset,
                               const Color& fallback)
    : texture_(const_cast<Texture*>(texture)),
      scaleOffset_(scaleOffset),
      fallback_(fallback),
      fallbackTexel_(color_space::Encode(color_space::tables(), fallback, true)) {}

void TextureSampler::Prepare() {
    const Texture* t = texture_.get();
    view_ = t ? t->texels() : TexelView{};
    bilinear_ = t && t->filterMode() != FilterMode::Point;
    clamp_ = t && t->wrapMode() == TextureWrapMode::Clamp;
}

Color TextureSampler::Bilinear(Vector2 uv) const {
    const float fx = uv.x * static_cast<float>(view_.width) - 0.5f;
    const float fy = uv.y * static_cast<float>(view_.height) - 0.5f;
    const int x0 = FloorToInt(fx), y0 = FloorToInt(fy);
    float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    // Within a thousandth of a texel of a centre: that texel, so copies at 1:1 stay exact.
    constexpr float kSnap = 1.0f / 1024.0f;
    if (tx < kSnap) tx = 0.0f;
    if (tx > 1.0f - kSnap) tx = 1.0f;
    if (ty < kSnap) ty = 0.0f;
    if (ty > 1.0f - kSnap) ty = 1.0f;
    const auto& t = *tables_;
    const bool s = view_.sRGB;
    if ((tx == 0.0f || tx == 1.0f) && (ty == 0.0f || ty == 1.0f))
        return color_space::Decode(t, At(x0 + (tx == 1.0f), y0 + (ty == 1.0f)), s);
    const Color c00 = color_space::Decode(t, At(x0, y0), s);
    const Color c10 = color_space::Decode(t, At(x0 + 1, y0), s);
    const Color c01 = color_space::Decode(t, At(x0, y0 + 1), s);
    const Color c11 = color_space::Decode(t, At(x0 + 1, y0 + 1), s);
    const Color bottom = Color::LerpUnclamped(c00, c10, tx);
    const Color top = Color::LerpUnclamped(c01, c11, tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

}  // namespace engine
