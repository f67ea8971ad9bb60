#pragma once
// Helpers for writing shader programs: a texture sampler (point or bilinear by the texture's
// filter mode, clamp or repeat by its wrap mode, scale and offset from the material, decoded to
// linear light) and FragmentPass, which runs a fragment function over a row span and blends the
// result into the target.
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/color_space.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

class TextureSampler {
public:
    TextureSampler() = default;
    // `scaleOffset`: x, y scale the coordinates, z, w are added after (a material's texture
    // scale and offset). Without a texture (or an empty one) every sample is `fallback`.
    TextureSampler(const Texture* texture, const Vector4& scaleOffset,
                   const Color& fallback = Color::white());

    // Resolves the texels; call from the pass's Prepare, before sampling.
    void Prepare();

    bool hasTexture() const { return !view_.empty(); }

    // The filtered colour at uv, in linear light (alpha linear).
    Color Sample(Vector2 uv) const {
        if (view_.empty()) return fallback_;
        uv = Transform(uv);
        return bilinear_ ? Bilinear(uv) : color_space::Decode(*tables_, Nearest(uv), view_.sRGB);
    }
    // The stored texel nearest to uv, undecoded.
    std::uint32_t Texel(Vector2 uv) const {
        if (view_.empty()) return fallbackTexel_;
        return Nearest(Transform(uv));
    }
    // The texels themselves, for programs with a faster path.
    const TexelView& view() const { return view_; }
    const Vector4& scaleOffset() const { return scaleOffset_; }
    bool bilinear() const { return bilinear_; }
    bool clamps() const { return clamp_; }

private:
    Vector2 Transform(Vector2 uv) const {
        return {uv.x * scaleOffset_.x + scaleOffset_.z, uv.y * scaleOffset_.y + scaleOffset_.w};
    }
    int WrapIndex(int i, int n) const {
        if (clamp_) return i < 0 ? 0 : (i >= n ? n - 1 : i);
        int r = i % n;
        return r < 0 ? r + n : r;
    }
    static int FloorToInt(float v) {
        // Far outside any texture: keep the int conversion defined.
        if (!(v > -1.0e9f)) return -1000000000;
        if (v > 1.0e9f) return 1000000000;
        return static_cast<int>(std::floor(v));
    }
    std::uint32_t At(int x, int y) const {
        return view_.data[static_cast<std::size_t>(WrapIndex(y, view_.height)) *
                              static_cast<std::size_t>(view_.width) +
                          static_cast<std::size_t>(WrapIndex(x, view_.width))];
    }
    std::uint32_t Nearest(Vector2 uv) const {
        return At(FloorToInt(uv.x * static_cast<float>(view_.width)),
                  FloorToInt(uv.y * static_cast<float>(view_.height)));
    }
    Color Bilinear(Vector2 uv) const;

    Ref<Texture> texture_;
    Vector4 scaleOffset_{1, 1, 0, 0};
    Color fallback_ = Color::white();
    std::uint32_t fallbackTexel_ = 0xffffffffu;
    TexelView view_;
    bool bilinear_ = true;
    bool clamp_ = false;
    const color_space::Tables* tables_ = &color_space::tables();
};

// Writes a linear colour into a stored pixel by the blend mode.
inline void BlendPixel(std::uint32_t& dst, const Color& src, BlendMode mode, bool sRGB,
                       const color_space::Tables& t) {
    if (mode == BlendMode::Opaque || src.a >= 1.0f) {
        dst = color_space::Encode(
            t, mode == BlendMode::Opaque ? src : Color(src.r, src.g, src.b, 1), sRGB);
        return;
    }
    if (!(src.a > 0.0f)) return;
    const Color d = color_space::Decode(t, dst, sRGB);
    const float a = src.a, k = 1.0f - a;
    dst = color_space::Encode(
        t, {src.r * a + d.r * k, src.g * a + d.g * k, src.b * a + d.b * k, a + d.a * k}, sRGB);
}

// The inputs `i` pixels along a span.
inline FragmentInput At(const FragmentSpan& s, float i) {
    const FragmentInput& a = s.start;
    const FragmentInput& d = s.step;
    return {{a.color.r + d.color.r * i, a.color.g + d.color.g * i, a.color.b + d.color.b * i,
             a.color.a + d.color.a * i},
            {a.uv0.x + d.uv0.x * i, a.uv0.y + d.uv0.y * i},
            {a.uv1.x + d.uv1.x * i, a.uv1.y + d.uv1.y * i}};
}

// A pass from a fragment function `Fragment` (a copyable struct with
// `bool operator()(const FragmentInput&, Color& out) const` and `void Prepare()`).
template <class Fragment>
class FragmentPass final : public ShaderPass {
public:
    FragmentPass(Fragment fragment, BlendMode blend)
        : fragment_(std::move(fragment)), blend_(blend) {}

    void Prepare() override { fragment_.Prepare(); }

    void ShadeSpan(const FragmentSpan& span, const SpanTarget& target) const override {
        const auto& t = color_space::tables();
        Color out;
        for (int i = 0; i < span.count; ++i) {
            // From the start each time, so long spans do not drift.
            const FragmentInput in = At(span, static_cast<float>(i));
            if (fragment_(in, out)) BlendPixel(target.pixels[i], out, blend_, target.sRGB, t);
        }
    }

private:
    Fragment fragment_;
    BlendMode blend_;
};

}  // namespace engine
