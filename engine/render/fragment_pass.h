#pragma once
// Helpers for writing shader programs: a texture sampler (point or bilinear by the texture's
// filter mode, clamp or repeat by its wrap mode, scale and offset from the material, decoded to
// linear light) and FragmentPass, which runs a fragment function over a row span and blends the
// result into the target.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/color_space.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

// The per-pixel helpers must inline into the span loops that call them.
#if defined(__GNUC__)
#define ENGINE_PIXEL_INLINE [[gnu::always_inline]] inline
#else
#define ENGINE_PIXEL_INLINE inline
#endif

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
    ENGINE_PIXEL_INLINE Color Sample(Vector2 uv) const {
        if (view_.empty()) return fallback_;
        uv = Transform(uv);
        if (bilinear_) return Bilinear(uv);
        return linear_ ? linear_[NearestIndex(uv)]
                       : color_space::Decode(*tables_, Nearest(uv), view_.sRGB);
    }
    // The stored texel nearest to uv, undecoded.
    std::uint32_t Texel(Vector2 uv) const {
        if (view_.empty()) return fallbackTexel_;
        return Nearest(Transform(uv));
    }
    // The texels themselves, for programs with a faster path.
    const TexelView& view() const { return view_; }
    const Color* linearTexels() const { return linear_; }
    // The material's scale and offset applied to uv.
    ENGINE_PIXEL_INLINE Vector2 Transform(Vector2 uv) const {
        return {uv.x * scaleOffset_.x + scaleOffset_.z, uv.y * scaleOffset_.y + scaleOffset_.w};
    }
    // The two texel rows a bilinear sample at transformed v blends (wrapped or clamped as the
    // texture is) and its weight towards the upper one; `inside` where neither had to be.
    struct RowPair {
        int below = 0, above = 0;
        float ty = 0.0f;
        bool inside = false;
    };
    RowPair RowsAt(float v) const {
        const float fy = v * static_cast<float>(view_.height) - 0.5f;
        const int y0 = FloorToInt(fy);
        float ty = fy - static_cast<float>(y0);
        ty = ty < kSnap ? 0.0f : (ty > 1.0f - kSnap ? 1.0f : ty);
        return {WrapIndex(y0, view_.height), WrapIndex(y0 + 1, view_.height), ty,
                y0 >= 0 && y0 + 1 < view_.height};
    }
    // The same across: the two texel columns a bilinear sample at transformed u blends and its
    // weight towards the right one.
    struct ColumnPair {
        int left = 0, right = 0;
        float tx = 0.0f;
    };
    ColumnPair ColumnsAt(float u) const {
        const float fx = u * static_cast<float>(view_.width) - 0.5f;
        const int x0 = FloorToInt(fx);
        float tx = fx - static_cast<float>(x0);
        tx = tx < kSnap ? 0.0f : (tx > 1.0f - kSnap ? 1.0f : tx);
        return {WrapIndex(x0, view_.width), WrapIndex(x0 + 1, view_.width), tx};
    }
    // Where the samples of an upright row fall, as BilinearAlpha finds them: per pixel the texel
    // column left of the sample (-1 where the pixel is not inside) and the weight of the next.
    // They depend only on the untransformed u of each pixel, not on v: every row of an upright
    // dab shares them.
    void AlphaColumns(float u, float du, int count, int* x0, float* tx) const {
        AlphaColumns(u, du, 0, count, x0, tx);
    }
    // The same for pixels [first, first + count), into x0[i - first] and tx[i - first].
    void AlphaColumns(float u, float du, int first, int count, int* x0, float* tx) const {
        for (int i = 0; i < count; ++i) {
            const float st =
                (u + du * static_cast<float>(first + i)) * scaleOffset_.x + scaleOffset_.z;
            const float fx = st * static_cast<float>(view_.width) - 0.5f;
            const int column = FloorToInt(fx);
            float t = fx - static_cast<float>(column);
            t = t < kSnap ? 0.0f : (t > 1.0f - kSnap ? 1.0f : t);
            const bool inside = column >= 0 && column + 1 < view_.width;
            x0[i] = inside ? column : -1;
            tx[i] = inside ? t : 0.0f;
        }
    }
    // The alpha channel of Sample4 at transformed coordinates, for a bilinear texture whose
    // texels are kept decoded: the same steps on one channel.
    ENGINE_PIXEL_INLINE float BilinearAlpha(Vector2 st) const {
        const float fx = st.x * static_cast<float>(view_.width) - 0.5f;
        const float fy = st.y * static_cast<float>(view_.height) - 0.5f;
        const int x0 = FloorToInt(fx), y0 = FloorToInt(fy);
        float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
        tx = tx < kSnap ? 0.0f : (tx > 1.0f - kSnap ? 1.0f : tx);
        ty = ty < kSnap ? 0.0f : (ty > 1.0f - kSnap ? 1.0f : ty);
        const bool inside = x0 >= 0 && y0 >= 0 && x0 + 1 < view_.width && y0 + 1 < view_.height;
        float a00, a10, a01, a11;
        if (inside) {
            const Color* p = linear_ + static_cast<std::size_t>(y0) * view_.width + x0;
            a00 = p[0].a, a10 = p[1].a, a01 = p[view_.width].a, a11 = p[view_.width + 1].a;
        } else {
            if ((tx == 0.0f || tx == 1.0f) && (ty == 0.0f || ty == 1.0f))
                return linear_[Index(x0 + (tx == 1.0f), y0 + (ty == 1.0f))].a;
            a00 = linear_[Index(x0, y0)].a, a10 = linear_[Index(x0 + 1, y0)].a;
            a01 = linear_[Index(x0, y0 + 1)].a, a11 = linear_[Index(x0 + 1, y0 + 1)].a;
        }
        const float bottom = a00 + (a10 - a00) * tx;
        const float top = a01 + (a11 - a01) * tx;
        return bottom + (top - bottom) * ty;
    }
    const Vector4& scaleOffset() const { return scaleOffset_; }
    bool bilinear() const { return bilinear_; }
    bool clamps() const { return clamp_; }

private:
    // Within a thousandth of a texel of a centre a bilinear sample is that texel, so copies at 1:1
    // stay exact.
    static constexpr float kSnap = 1.0f / 1024.0f;
    int WrapIndex(int i, int n) const {
        if (clamp_) return i < 0 ? 0 : (i >= n ? n - 1 : i);
        // Filtering steps at most one texel past an edge: no division there.
        if (i >= -1 && i <= n) return i < 0 ? n - 1 : (i == n ? 0 : i);
        int r = i % n;
        return r < 0 ? r + n : r;
    }
    static int FloorToInt(float v) {
        // Far outside any texture: keep the int conversion defined.
        if (!(v > -1.0e9f)) return -1000000000;
        if (v > 1.0e9f) return 1000000000;
        const int i = static_cast<int>(v);  // towards zero, then down for negatives
        return v < static_cast<float>(i) ? i - 1 : i;
    }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(WrapIndex(y, view_.height)) *
                   static_cast<std::size_t>(view_.width) +
               static_cast<std::size_t>(WrapIndex(x, view_.width));
    }
    std::uint32_t At(int x, int y) const { return view_.data[Index(x, y)]; }
    std::size_t NearestIndex(Vector2 uv) const {
        return Index(FloorToInt(uv.x * static_cast<float>(view_.width)),
                     FloorToInt(uv.y * static_cast<float>(view_.height)));
    }
    std::uint32_t Nearest(Vector2 uv) const { return view_.data[NearestIndex(uv)]; }
    Color Linear(int x, int y) const {
        return linear_ ? linear_[Index(x, y)] : color_space::Decode(*tables_, At(x, y), view_.sRGB);
    }
    ENGINE_PIXEL_INLINE Color Bilinear(Vector2 uv) const {
        return color_space::ToColor(Bilinear4(uv));
    }

public:
    // Sample, four channels at once.
    ENGINE_PIXEL_INLINE color_space::Float4 Sample4(Vector2 uv) const {
        if (view_.empty()) return color_space::ToFloat4(fallback_);
        uv = Transform(uv);
        if (bilinear_) return Bilinear4(uv);
        return linear_ ? color_space::ToFloat4(linear_[NearestIndex(uv)])
                       : color_space::Decode4(*tables_, Nearest(uv), view_.sRGB);
    }

    // Sample4 at {uv.x + du × i, uv.y} for i in [first, first + count), into out[i - first]: the
    // same values, with each stored texel of the two rows decoded once while the samples step
    // through them.
    void SampleRow4(Vector2 uv, float du, int first, int count, color_space::Float4* out) const {
        constexpr int kChunk = 64;
        int x0[kChunk];
        float tx[kChunk];
        for (int base = 0; base < count; base += kChunk) {
            const int n = std::min(kChunk, count - base);
            AlphaColumns(uv.x, du, first + base, n, x0, tx);
            SampleRow4(uv, du, first + base, n, x0, tx, out + base);
        }
    }
    // SampleRow4 with the pixels' columns found already (AlphaColumns of the same pixels): rows of
    // one span shape share them.
    void SampleRow4(Vector2 uv, float du, int first, int count, const int* x0, const float* tx,
                    color_space::Float4* out) const {
        using color_space::Float4;
        if (view_.empty() || !bilinear_ || linear_) {
            for (int i = 0; i < count; ++i)
                out[i] = Sample4({uv.x + du * static_cast<float>(first + i), uv.y});
            return;
        }
        const float fy =
            (uv.y * scaleOffset_.y + scaleOffset_.w) * static_cast<float>(view_.height) - 0.5f;
        const int y0 = FloorToInt(fy);
        float ty = fy - static_cast<float>(y0);
        ty = ty < kSnap ? 0.0f : (ty > 1.0f - kSnap ? 1.0f : ty);
        const bool rowsInside = y0 >= 0 && y0 + 1 < view_.height;
        const std::uint32_t* below =
            rowsInside ? view_.data + static_cast<std::size_t>(y0) * view_.width : nullptr;
        const std::uint32_t* above = below ? below + view_.width : nullptr;
        const bool onRow = ty == 0.0f || ty == 1.0f;
        auto decode = [this](std::uint32_t p) {
            return color_space::Decode4(*tables_, p, view_.sRGB);
        };
        int at = -2;  // the column c00 and c01 were decoded from
        Float4 c00{}, c10{}, c01{}, c11{};
        for (int i = 0; i < count; ++i) {
            const int x = x0[i];
            const float t = tx[i];
            if (!below || x < 0 || (onRow && (t == 0.0f || t == 1.0f))) {
                out[i] = Bilinear4(Transform({uv.x + du * static_cast<float>(first + i), uv.y}));
                continue;
            }
            if (x == at + 1) {
                c00 = c10, c01 = c11;
                c10 = decode(below[x + 1]), c11 = decode(above[x + 1]);
            } else if (x != at) {
                c00 = decode(below[x]), c10 = decode(below[x + 1]);
                c01 = decode(above[x]), c11 = decode(above[x + 1]);
            }
            at = x;
            const Float4 bottom = c00 + (c10 - c00) * t;
            const Float4 top = c01 + (c11 - c01) * t;
            out[i] = bottom + (top - bottom) * ty;
        }
    }

private:
    ENGINE_PIXEL_INLINE color_space::Float4 Linear4(int x, int y) const {
        return linear_ ? color_space::ToFloat4(linear_[Index(x, y)])
                       : color_space::Decode4(*tables_, At(x, y), view_.sRGB);
    }
    ENGINE_PIXEL_INLINE color_space::Float4 Bilinear4(Vector2 uv) const {
        using color_space::Float4;
        const float fx = uv.x * static_cast<float>(view_.width) - 0.5f;
        const float fy = uv.y * static_cast<float>(view_.height) - 0.5f;
        const int x0 = FloorToInt(fx), y0 = FloorToInt(fy);
        float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
        tx = tx < kSnap ? 0.0f : (tx > 1.0f - kSnap ? 1.0f : tx);
        ty = ty < kSnap ? 0.0f : (ty > 1.0f - kSnap ? 1.0f : ty);
        Float4 c00, c10, c01, c11;
        const bool inside = x0 >= 0 && y0 >= 0 && x0 + 1 < view_.width && y0 + 1 < view_.height;
        const std::size_t at = inside ? static_cast<std::size_t>(y0) * view_.width + x0 : 0;
        if (linear_ && inside) {
            // Inside: no wrapping.
            const Color* p = linear_ + at;
            std::memcpy(&c00, p, sizeof c00);
            std::memcpy(&c10, p + 1, sizeof c10);
            std::memcpy(&c01, p + view_.width, sizeof c01);
            std::memcpy(&c11, p + view_.width + 1, sizeof c11);
        } else {
            if ((tx == 0.0f || tx == 1.0f) && (ty == 0.0f || ty == 1.0f))
                return Linear4(x0 + (tx == 1.0f), y0 + (ty == 1.0f));
            if (inside) {
                // The stored texels, no wrapping.
                const std::uint32_t* p = view_.data + at;
                c00 = color_space::Decode4(*tables_, p[0], view_.sRGB);
                c10 = color_space::Decode4(*tables_, p[1], view_.sRGB);
                c01 = color_space::Decode4(*tables_, p[view_.width], view_.sRGB);
                c11 = color_space::Decode4(*tables_, p[view_.width + 1], view_.sRGB);
            } else {
                c00 = Linear4(x0, y0), c10 = Linear4(x0 + 1, y0);
                c01 = Linear4(x0, y0 + 1), c11 = Linear4(x0 + 1, y0 + 1);
            }
        }
        const Float4 bottom = c00 + (c10 - c00) * tx;
        const Float4 top = c01 + (c11 - c01) * tx;
        return bottom + (top - bottom) * ty;
    }

    Ref<Texture> texture_;
    Vector4 scaleOffset_{1, 1, 0, 0};
    Color fallback_ = Color::white();
    std::uint32_t fallbackTexel_ = 0xffffffffu;
    TexelView view_;
    const Color* linear_ = nullptr;  // the texels decoded, when the texture keeps them
    bool bilinear_ = true;
    bool clamp_ = false;
    const color_space::Tables* tables_ = &color_space::tables();
};

// The columns of a span's pixels on a sampler (TextureSampler::AlphaColumns), kept per thread
// while the rows of one draw ask for the same ones: an upright quad's rows all share them.
struct SpanColumns {
    const int* x0 = nullptr;
    const float* tx = nullptr;
    // Pixels [0, runLength) fall on the centres of texels run + i (a weight of 0 on its column, or
    // of 1 on the one before it where `runByNext`); run is -1 where the first does not.
    int run = -1, runLength = 0;
    bool runByNext = false;

    static SpanColumns Of(const TextureSampler& sampler, float u, float du, int count) {
        struct Kept {
            float u = 0.0f, du = 0.0f, sx = 0.0f, sz = 0.0f;
            int width = -1, count = -1, run = -1, runLength = 0;
            bool runByNext = false;
            std::vector<int> x0;
            std::vector<float> tx;
        };
        thread_local Kept kept;
        const Vector4& so = sampler.scaleOffset();
        const int width = sampler.view().width;
        if (kept.u != u || kept.du != du || kept.sx != so.x || kept.sz != so.z ||
            kept.width != width || kept.count != count) {
            kept.u = u, kept.du = du, kept.sx = so.x, kept.sz = so.z;
            kept.width = width, kept.count = count;
            kept.x0.resize(static_cast<std::size_t>(count));
            kept.tx.resize(static_cast<std::size_t>(count));
            sampler.AlphaColumns(u, du, count, kept.x0.data(), kept.tx.data());
            auto texel = [&](int i) {
                const auto k = static_cast<std::size_t>(i);
                const float t = kept.tx[k];
                return kept.x0[k] < 0 || (t != 0.0f && t != 1.0f) ? -1 : kept.x0[k] + (t == 1.0f);
            };
            kept.run = count > 0 ? texel(0) : -1;
            kept.runLength = 0;
            kept.runByNext = false;
            while (kept.run >= 0 && kept.runLength < count &&
                   texel(kept.runLength) == kept.run + kept.runLength)
                kept.runByNext |= kept.tx[static_cast<std::size_t>(kept.runLength++)] == 1.0f;
        }
        return {kept.x0.data(), kept.tx.data(), kept.run, kept.runLength, kept.runByNext};
    }
};

// Writes a linear colour into a stored pixel by the blend mode.
ENGINE_PIXEL_INLINE void BlendPixel4(std::uint32_t& dst, color_space::Float4 src, BlendMode mode,
                                     bool sRGB, const color_space::Tables& t) {
    const float a = src[3];
    if (mode == BlendMode::Opaque) {
        dst = color_space::Encode4(t, src, sRGB);
        return;
    }
    if (!(a > 0.0f)) return;
    // Colour: src × a + dst × (1 - a); alpha: a + dst.a × (1 - a), the same lerp towards 1.
    src[3] = 1.0f;
    if (a >= 1.0f) {
        dst = color_space::Encode4(t, src, sRGB);
        return;
    }
    const color_space::Float4 d = color_space::Decode4(t, dst, sRGB);
    dst = color_space::Encode4(t, d + (src - d) * a, sRGB);
}

ENGINE_PIXEL_INLINE void BlendPixel(std::uint32_t& dst, const Color& src, BlendMode mode, bool sRGB,
                                    const color_space::Tables& t) {
    BlendPixel4(dst, color_space::ToFloat4(src), mode, sRGB, t);
}

// Alpha blending in fixed point (see color_space.h), for passes that blend many pixels of one
// colour: the colour's channels and the tables are set up once, each pixel costs integer steps
// and table reads.
class FixedBlend {
public:
    FixedBlend(const color_space::Tables& t, bool sRGB)
        : decode_(sRGB ? t.srgbToFixed.data() : t.byteToFixed.data()),
          encode_(sRGB ? t.linearToSrgb.data() : t.fixedToByte.data()) {}

    // A linear colour channel (clamped to 0..1) in fixed point.
    ENGINE_PIXEL_INLINE static std::int32_t Channel(float v) {
        return v > 0.0f ? (v < 1.0f ? static_cast<std::int32_t>(
                                          v * static_cast<float>(color_space::kFixedOne) + 0.5f)
                                    : color_space::kFixedOne)
                        : 0;
    }
    // An alpha (clamped to 0..1; not a number is 0) in fixed point.
    ENGINE_PIXEL_INLINE static std::int32_t Alpha(float a) {
        return a > 0.0f
                   ? (a < 1.0f ? static_cast<std::int32_t>(
                                     a * static_cast<float>(color_space::kFixedAlphaOne) + 0.5f)
                               : color_space::kFixedAlphaOne)
                   : 0;
    }
    // The stored pixel of a fixed colour, opaque.
    ENGINE_PIXEL_INLINE std::uint32_t Solid(const std::int32_t* src) const {
        return color_space::Pack(Encode(src[0]), Encode(src[1]), Encode(src[2]), 255u);
    }
    // dst × (1 - a) + src × a on colour, dst.a + (1 - dst.a) × a on alpha. a = 0 keeps the pixel,
    // a = kFixedAlphaOne stores Solid(src).
    ENGINE_PIXEL_INLINE std::uint32_t Blend(std::uint32_t dst, const std::int32_t* src,
                                            std::int32_t a) const {
        return BlendDecoded(dst, decode_[dst & 255u], decode_[(dst >> 8) & 255u],
                            decode_[(dst >> 16) & 255u], src, a);
    }
    // Blend of a pixel whose colour channels were decoded to d0, d1, d2.
    ENGINE_PIXEL_INLINE std::uint32_t BlendDecoded(std::uint32_t dst, std::int32_t d0,
                                                   std::int32_t d1, std::int32_t d2,
                                                   const std::int32_t* src, std::int32_t a) const {
        const std::int32_t da = static_cast<std::int32_t>(dst >> 24);
        const auto alpha = static_cast<std::uint32_t>(da + (((255 - da) * a + 2048) >> 12));
        return color_space::Pack(MixChannel(d0, src[0], a), MixChannel(d1, src[1], a),
                                 MixChannel(d2, src[2], a), alpha);
    }
    // The stored byte of one colour channel decoded to d blended towards s by a.
    ENGINE_PIXEL_INLINE std::uint32_t MixChannel(std::int32_t d, std::int32_t s,
                                                 std::int32_t a) const {
        return Encode(Mix(d, s, a));
    }

    // The tables, for loops that do these steps many pixels at once.
    const std::int32_t* decodeTable() const { return decode_; }
    const std::uint8_t* encodeTable() const { return encode_; }

private:
    // Never outside the range between d and s (the shift rounds down), so the encode stays in
    // its table.
    ENGINE_PIXEL_INLINE static std::int32_t Mix(std::int32_t d, std::int32_t s, std::int32_t a) {
        return d + (((s - d) * a + 2048) >> 12);
    }
    ENGINE_PIXEL_INLINE std::uint32_t Encode(std::int32_t v) const {
        return encode_[static_cast<std::uint32_t>(v + 8) >> 4];
    }

    const std::int32_t* decode_;
    const std::uint8_t* encode_;
};

// The inputs `i` pixels along a span.
ENGINE_PIXEL_INLINE FragmentInput At(const FragmentSpan& s, float i) {
    const FragmentInput& a = s.start;
    const FragmentInput& d = s.step;
    return {{a.color.r + d.color.r * i, a.color.g + d.color.g * i, a.color.b + d.color.b * i,
             a.color.a + d.color.a * i},
            {a.uv0.x + d.uv0.x * i, a.uv0.y + d.uv0.y * i},
            {a.uv1.x + d.uv1.x * i, a.uv1.y + d.uv1.y * i},
            {a.position.x + d.position.x * i, a.position.y + d.position.y * i,
             a.position.z + d.position.z * i}};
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
