#include "engine/render/builtin_shaders.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/fragment_pass.h"
#include "engine/render/material.h"
#include "engine/render/scaled_rows.h"
#include "engine/render/span_lanes.h"

namespace engine {

namespace {

const int kMainTex = Shader::PropertyToID("_MainTex");
const int kColor = Shader::PropertyToID("_Color");
const int kTopColor = Shader::PropertyToID("_TopColor");
const int kBottomColor = Shader::PropertyToID("_BottomColor");
const int kEndTop = Shader::PropertyToID("_EndTop");
const int kStartBottom = Shader::PropertyToID("_StartBottom");
const int kDecalScale = Shader::PropertyToID("_MainTex_Scale");
const int kDecalOffset = Shader::PropertyToID("_MainTex_Offset");
const int kPatternTex = Shader::PropertyToID("_PatternTex");
const int kFillMask = Shader::PropertyToID("_FillMask");
const int kFillMaskColor = Shader::PropertyToID("_FillMaskColor");
const int kLineArt = Shader::PropertyToID("_LineArt");
const int kPrepareUV = Shader::PropertyToID("_PrepareUV");
const int kPainterPosition = Shader::PropertyToID("_PainterPosition");
const int kPainterColor = Shader::PropertyToID("_PainterColor");
const int kHardness = Shader::PropertyToID("_Hardness");
const int kStrength = Shader::PropertyToID("_Strength");
const int kRadius = Shader::PropertyToID("_Radius");
const int kUVIslands = Shader::PropertyToID("_UVIslands");
const int kOffsetUV = Shader::PropertyToID("_OffsetUV");
const int kEdgeMasks[4] = {Shader::PropertyToID("_Mask"), Shader::PropertyToID("_Mask2"),
                           Shader::PropertyToID("_Mask3"), Shader::PropertyToID("_Mask4")};

TextureSampler SamplerOf(const Material& m, int id, const Color& fallback = Color::white()) {
    return TextureSampler(m.GetTexture(id), m.GetTextureScaleOffset(id), fallback);
}

// The region test: the fill mask's nearest texel is the region colour, to the 8-bit step.
struct Region {
    explicit Region(const Material& m)
        : mask(SamplerOf(m, kFillMask)),
          key(color_space::Encode(color_space::tables(), m.GetColor(kFillMaskColor), false)) {}
    void Prepare() { mask.Prepare(); }
    bool Inside(Vector2 uv) const { return mask.hasTexture() && mask.Texel(uv) == key; }

    TextureSampler mask;
    std::uint32_t key;
};

// A one-pass program made by a function of the material.
template <std::unique_ptr<ShaderPass> (*Make)(const Material&)>
class OnePassProgram final : public ShaderProgram {
public:
    std::unique_ptr<ShaderPass> Bind(const Material& material, int pass) const override {
        return pass == 0 ? Make(material) : nullptr;
    }
};

template <class Fragment, BlendMode Blend>
std::unique_ptr<ShaderPass> MakeFragmentPass(const Material& m) {
    return std::make_unique<FragmentPass<Fragment>>(Fragment(m), Blend);
}

template <class Pass>
std::unique_ptr<ShaderPass> MakePass(const Material& m) {
    return std::make_unique<Pass>(m);
}

struct AlphaBlendFragment {
    explicit AlphaBlendFragment(const Material& m)
        : main(SamplerOf(m, kMainTex)),
          tint(m.HasColor(kColor) ? m.GetColor(kColor) : Color::white()) {}
    void Prepare() { main.Prepare(); }
    bool operator()(const FragmentInput& in, Color& out) const {
        out = main.Sample(in.uv0) * in.color * tint;
        return true;
    }
    TextureSampler main;
    Color tint;
};

// Alpha blending of a tinted texture. Drawn texel for texel (line art over a picture of its size),
// with no tint, each pixel takes its texel as stored: a clear texel keeps the pixel, an opaque one
// replaces it, the others blend as sampled; the bytes are the sampled path's (a sample on a texel's
// centre is that texel, which decodes and encodes back to itself).
class AlphaBlendPass final : public ShaderPass {
public:
    explicit AlphaBlendPass(const Material& m) : fragment_(m) {}
    void Prepare() override { fragment_.Prepare(); }

    void ShadeSpan(const FragmentSpan& span, const SpanTarget& target) const override {
        const auto& t = color_space::tables();
        if (!ShadeTexels(span, target, t))
            for (int i = 0; i < span.count; ++i) ShadeOne(span, target, i, t);
    }

private:
    ENGINE_PIXEL_INLINE void ShadeOne(const FragmentSpan& span, const SpanTarget& target, int i,
                                      const color_space::Tables& t) const {
        Color out;
        if (fragment_(At(span, static_cast<float>(i)), out))
            BlendPixel(target.pixels[i], out, BlendMode::Alpha, target.sRGB, t);
    }

    static bool White(const Color& c) { return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1; }
    static bool Zero(const Color& c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }

    // Whether an sRGB byte survives decoding and encoding by the four-channel steps.
    static bool BytesRoundTrip() {
        static const bool all = [] {
            const auto& t = color_space::tables();
            for (std::uint32_t b = 0; b < 256; ++b) {
                const std::uint32_t p = color_space::Pack(b, b, b, 255u);
                if (color_space::Encode4(t, color_space::Decode4(t, p, true), true) != p)
                    return false;
            }
            return true;
        }();
        return all;
    }

    // The span texel for texel where each pixel's sample falls on a texel's centre, by the
    // sampler's own steps; false where the span is not such a span at all.
    bool ShadeTexels(const FragmentSpan& span, const SpanTarget& target,
                     const color_space::Tables& t) const {
        const TextureSampler& main = fragment_.main;
        if (!main.hasTexture() || !main.bilinear() || span.step.uv0.y != 0.0f ||
            !White(span.start.color) || !Zero(span.step.color) || !White(fragment_.tint))
            return false;
        const TextureSampler::RowPair rows = main.RowsAt(main.Transform(span.start.uv0).y);
        // Kept decoded texels lerp even at a weight of 1, which may not give the texel back.
        const bool lerps = main.linearTexels() != nullptr;
        if (!rows.inside || !(rows.ty == 0.0f || (rows.ty == 1.0f && !lerps))) return false;
        const TexelView& v = main.view();
        const std::uint32_t* row =
            v.data + static_cast<std::size_t>(rows.ty == 1.0f ? rows.above : rows.below) *
                         static_cast<std::size_t>(v.width);
        const bool asStored = target.sRGB && v.sRGB && BytesRoundTrip();
        const SpanColumns columns =
            SpanColumns::Of(main, span.start.uv0.x, span.step.uv0.x, span.count);
        auto blendTexel = [&](std::uint32_t& pixel, std::uint32_t texel) {
            const std::uint32_t alpha = texel >> 24;
            if (alpha == 0) return;
            if (alpha == 255 && asStored)
                pixel = texel;
            else
                BlendPixel4(pixel, color_space::Decode4(t, texel, v.sRGB), BlendMode::Alpha,
                            target.sRGB, t);
        };
        int i = 0;
        if (columns.run >= 0 && !(columns.runByNext && lerps)) {
            // Texel run + i for pixel i: groups of eight all clear or all opaque at once.
            const std::uint32_t* texels = row + columns.run;
            for (; i + 8 <= columns.runLength; i += 8) {
                // The eight texels as four words, and-ed and or-ed as a tree.
                std::uint64_t w[4];
                std::memcpy(w, texels + i, sizeof w);
                const std::uint64_t all2 = (w[0] & w[1]) & (w[2] & w[3]);
                const std::uint64_t any2 = (w[0] | w[1]) | (w[2] | w[3]);
                const auto all = static_cast<std::uint32_t>(all2 & (all2 >> 32));
                const auto any = static_cast<std::uint32_t>(any2 | (any2 >> 32));
                if ((any >> 24) == 0) continue;
                if ((all >> 24) == 255 && asStored) {
                    std::memcpy(target.pixels + i, texels + i, 8 * sizeof(std::uint32_t));
                    continue;
                }
                for (int k = 0; k < 8; ++k) blendTexel(target.pixels[i + k], texels[i + k]);
            }
            for (; i < columns.runLength; ++i) blendTexel(target.pixels[i], texels[i]);
        }
        const int* x0 = columns.x0;
        const float* tx = columns.tx;
        for (; i < span.count; ++i) {
            if (x0[i] < 0 || !(tx[i] == 0.0f || (tx[i] == 1.0f && !lerps))) {
                ShadeOne(span, target, i, t);
                continue;
            }
            blendTexel(target.pixels[i], row[x0[i] + (tx[i] == 1.0f)]);
        }
        return true;
    }

    AlphaBlendFragment fragment_;
};

// The brush runs for every dab of a stroke, so its span loop is written out and blends in fixed
// point (FixedBlend): a plain pattern and a colour that does not vary across the span fold into
// one tint. A dab whose colour is white everywhere (the usual shape-only dab) only shapes alpha,
// so each pixel samples one channel and blends one constant colour, on the span loops of
// span_lanes.h. The rows of an upright dab come as one batch (ShadeSpans) and share their set-up:
// the colour's blend, the texel columns (the same for every row) and the shape's steps along each
// texel row (the rows of pixels between the same texel rows share them); pixels the blend would
// store again are passed over. The shape's arithmetic is the general path's, step for step, so
// both store the same bytes.
class BrushPass final : public ShaderPass {
public:
    explicit BrushPass(const Material& m)
        : dab_(SamplerOf(m, kMainTex)), pattern_(SamplerOf(m, kPatternTex)) {}

    void Prepare() override {
        dab_.Prepare();
        pattern_.Prepare();
        const TexelView& p = pattern_.view();
        plainPattern_ = !pattern_.hasTexture() || (p.width == 1 && p.height == 1);
        if (plainPattern_) patternColor_ = pattern_.Sample({0.5f, 0.5f});
        shape_ = dab_.hasTexture() && dab_.bilinear() && dab_.linearTexels()
                     ? DabShape::Of(dab_.view(), dab_.linearTexels())
                     : nullptr;
    }

    void ShadeSpan(const FragmentSpan& span, const SpanTarget& target) const override {
        const FixedBlend blend(color_space::tables(), target.sRGB);
        const FragmentInput& d = span.step;
        std::uint32_t* __restrict out = target.pixels;
        if (Flat(d)) {
            if (shape_) {
                const ShapeRows rows(*this, span, blend);
                rows.Shade(span, out);
                return;
            }
            const color_space::Float4 tint =
                color_space::ToFloat4(patternColor_ * span.start.color);
            const Vector2 uv = span.start.uv0, duv = d.uv0;
            for (int i = 0; i < span.count; ++i) {
                const float f = static_cast<float>(i);
                BlendOne(out[i], dab_.Sample4({uv.x + duv.x * f, uv.y + duv.y * f}) * tint, blend);
            }
            return;
        }
        for (int i = 0; i < span.count; ++i) {
            const FragmentInput in = At(span, static_cast<float>(i));
            const Color pattern = plainPattern_ ? patternColor_ : pattern_.Sample(in.uv1);
            BlendOne(out[i], color_space::ToFloat4(dab_.Sample(in.uv0) * pattern * in.color),
                     blend);
        }
    }

    void ShadeSpans(const FragmentSpan* spans, const SpanTarget* targets,
                    int count) const override {
        for (int i = 0; i < count;) {
            if (!shape_ || !Flat(spans[i].step)) {
                ShadeSpan(spans[i], targets[i]);
                ++i;
                continue;
            }
            // The rows that share the first's set-up: all of an upright rectangle's.
            const FixedBlend blend(color_space::tables(), targets[i].sRGB);
            const ShapeRows rows(*this, spans[i], blend);
            const bool sRGB = targets[i].sRGB;
            // A whole dab's rows reach nearly every texel row: their steps found at once.
            if (count - i >= 8 && rows.Upright() && targets[i + 1].sRGB == sRGB &&
                rows.Shares(spans[i + 1]))
                rows.StepsAlongAll();
            rows.Shade(spans[i], targets[i].pixels);
            for (++i; i < count && targets[i].sRGB == sRGB && rows.Shares(spans[i]); ++i)
                rows.Shade(spans[i], targets[i].pixels);
        }
    }

private:
    // The texel columns of a row from its first to its last of alpha above 0 (first > last where
    // there is none).
    struct ShapeRowRange {
        int first = 0, last = -1;
    };

    // What the shape path reads of a dab whose colour is white everywhere: the decoded alphas by
    // themselves (the rows one after another, with room to read a block past the last) and each
    // row's range of texels that shape.
    struct DabShape {
        std::vector<ShapeRowRange> rows;
        std::vector<float> alphas;

        // The shape of a dab's texels (decoded to `linear`); null unless its colour is white
        // everywhere. The last dab's is kept on each thread, by its texels' bytes: every pass of a
        // stroke binds the same dab again.
        static std::shared_ptr<const DabShape> Of(const TexelView& v, const Color* linear) {
            struct Kept {
                int width = 0, height = 0;
                std::vector<std::uint32_t> texels;
                std::shared_ptr<const DabShape> shape;
            };
            thread_local Kept kept;
            const std::size_t n =
                static_cast<std::size_t>(v.width) * static_cast<std::size_t>(v.height);
            if (kept.width == v.width && kept.height == v.height && kept.texels.size() == n &&
                std::memcmp(kept.texels.data(), v.data, n * sizeof(std::uint32_t)) == 0)
                return kept.shape;
            kept.width = v.width, kept.height = v.height;
            kept.texels.assign(v.data, v.data + n);
            kept.shape = nullptr;
            std::uint32_t all = 0xffffffu;
            for (std::size_t i = 0; i < n; ++i) all &= v.data[i];
            if ((all & 0xffffffu) != 0xffffffu) return nullptr;
            auto shape = std::make_shared<DabShape>();
            shape->rows.assign(static_cast<std::size_t>(v.height), ShapeRowRange{v.width, -1});
            for (int y = 0; y < v.height; ++y) {
                const std::uint32_t* row = v.data + static_cast<std::size_t>(y) * v.width;
                ShapeRowRange& r = shape->rows[static_cast<std::size_t>(y)];
                int first = 0, last = v.width - 1;
                while (first < v.width && (row[first] >> 24) == 0) ++first;
                while (last > first && (row[last] >> 24) == 0) --last;
                if (first < v.width) r = {first, last};
            }
            shape->alphas.assign(n + span_lanes::kPlanePadding, 0.0f);
            for (std::size_t i = 0; i < n; ++i) shape->alphas[i] = linear[i].a;
            kept.shape = shape;
            return kept.shape;
        }
    };

    // A plain pattern and a vertex colour the same across the span: one tint.
    bool Flat(const FragmentInput& d) const {
        return plainPattern_ && d.color.r == 0 && d.color.g == 0 && d.color.b == 0 &&
               d.color.a == 0;
    }

    ENGINE_PIXEL_INLINE static void BlendOne(std::uint32_t& dst, color_space::Float4 src,
                                             const FixedBlend& blend) {
        const std::int32_t a = FixedBlend::Alpha(src[3]);
        if (a == 0) return;
        const std::int32_t colour[3] = {FixedBlend::Channel(src[0]), FixedBlend::Channel(src[1]),
                                        FixedBlend::Channel(src[2])};
        dst = blend.Blend(dst, colour, a);
    }

    // A white dab times a flat tint: the colour is the tint, the alpha the dab's times the tint's.
    // The set-up of spans with the same tint, steps and columns (rows of one dab), and the shade of
    // each.
    class ShapeRows {
    public:
        ShapeRows(const BrushPass& pass, const FragmentSpan& span, const FixedBlend& blend)
            : pass_(pass),
              dab_(pass.dab_),
              shape_(*pass.shape_),
              colour_(span.start.color),
              step_(span.step),
              u_(span.start.uv0.x),
              count_(span.count),
              tint_(color_space::ToFloat4(pass.patternColor_ * span.start.color)),
              src_{FixedBlend::Channel(tint_[0]), FixedBlend::Channel(tint_[1]),
                   FixedBlend::Channel(tint_[2])},
              blend_(blend, src_),
              scratch_(Scratch::Get()) {
            if (step_.uv0.y != 0.0f) return;
            // The columns of an upright dab, kept while the spans of one dab ask for the same ones.
            Scratch& s = scratch_;
            const Vector4& so = dab_.scaleOffset();
            const int width = dab_.view().width;
            const int padded = (count_ + 7) / 8 * 8;
            if (s.u != u_ || s.du != step_.uv0.x || s.sx != so.x || s.sz != so.z ||
                s.width != width || s.count != count_) {
                s.u = u_, s.du = step_.uv0.x, s.sx = so.x, s.sz = so.z;
                s.width = width;
                s.count = count_;
                s.x0.assign(static_cast<std::size_t>(padded), -1);
                s.tx.assign(static_cast<std::size_t>(padded), 0.0f);
                dab_.AlphaColumns(u_, step_.uv0.x, count_, s.x0.data(), s.tx.data());
                // The steps' columns: a pixel not inside (whose steps are found apart) and the
                // padding take the nearest inside column's, so groups read blocks of texels.
                s.lanes = s.x0;
                int near = 0;
                for (int i = 0; i < padded; ++i)
                    if (s.x0[static_cast<std::size_t>(i)] >= 0) {
                        near = s.x0[static_cast<std::size_t>(i)];
                        break;
                    }
                for (int i = 0; i < padded; ++i) {
                    int& lane = s.lanes[static_cast<std::size_t>(i)];
                    lane = lane >= 0 ? (near = lane) : near;
                }
                s.bases.resize(static_cast<std::size_t>(padded / 8));
                span_lanes::ColumnGroups(s.lanes.data(), padded, s.bases.data());
                s.least.assign(static_cast<std::size_t>(padded / 8), width);
                s.most.assign(static_cast<std::size_t>(padded / 8), -1);
                for (int i = 0; i < count_; ++i) {
                    const int x = s.x0[static_cast<std::size_t>(i)];
                    if (x < 0) continue;
                    const auto g = static_cast<std::size_t>(i / 8);
                    s.least[g] = std::min(s.least[g], x), s.most[g] = std::max(s.most[g], x);
                }
                // The two texel columns of each pixel not inside, wrapped (or clamped).
                s.outside.clear();
                for (int i = 0; i < count_; ++i) {
                    if (s.x0[static_cast<std::size_t>(i)] >= 0) continue;
                    const float f = static_cast<float>(i);
                    const TextureSampler::ColumnPair c =
                        dab_.ColumnsAt(dab_.Transform({u_ + step_.uv0.x * f, 0.0f}).x);
                    s.outside.push_back({i, c.left, c.right, c.tx});
                }
            }
            // The shape's steps along the dab's texel rows, found as rows ask for them.
            const int height = dab_.view().height;
            s.steps.resize(static_cast<std::size_t>(height) * static_cast<std::size_t>(padded));
            s.stepsOf.assign(static_cast<std::size_t>(height), RowSteps{});
            s.stepsFrom.resize(static_cast<std::size_t>(height));
            s.stepsTo.resize(static_cast<std::size_t>(height));
        }

        bool Upright() const { return step_.uv0.y == 0.0f; }

        // Whether the span is another row of the same set-up.
        bool Shares(const FragmentSpan& span) const {
            const Color& c = span.start.color;
            const FragmentInput& d = span.step;
            return span.count == count_ && span.start.uv0.x == u_ && d.uv0.x == step_.uv0.x &&
                   d.uv0.y == step_.uv0.y && c.r == colour_.r && c.g == colour_.g &&
                   c.b == colour_.b && c.a == colour_.a && pass_.Flat(d);
        }

        void Shade(const FragmentSpan& span, std::uint32_t* __restrict out) const {
            Scratch& s = scratch_;
            if (s.alpha.size() < static_cast<std::size_t>(count_ + 8))
                s.alpha.resize(static_cast<std::size_t>(count_ + 8));
            std::int32_t* alpha = s.alpha.data();
            const float tintAlpha = tint_[3];
            const Vector2 uv = span.start.uv0, duv = span.step.uv0;
            auto shapeAt = [&](int i) {
                const float f = static_cast<float>(i);
                return dab_.BilinearAlpha(dab_.Transform({uv.x + duv.x * f, uv.y + duv.y * f}));
            };
            // Spans of an upright dab keep v: its texel rows are found once per span. A row that
            // wraps (or clamps) past the texture's edge takes the same steps, unless it falls on a
            // texel row, where a sample on a texel's centre is that texel alone.
            const TextureSampler::RowPair rows =
                duv.y == 0.0f ? dab_.RowsAt(dab_.Transform(uv).y) : TextureSampler::RowPair{};
            const bool upright =
                duv.y == 0.0f && (rows.inside || (rows.ty != 0.0f && rows.ty != 1.0f));
            if (!upright) {
                for (int i = 0; i < span.count; ++i)
                    alpha[i] = FixedBlend::Alpha(shapeAt(i) * tintAlpha);
                blend_.Blend(alpha, span.count, out);
                return;
            }
            // Pixels whose four texels all have alpha 0 keep their colour: the row is trimmed to
            // the groups of 8 that reach a texel that shapes on either texel row.
            const RowSteps& below = StepsAlong(rows.below);
            const RowSteps& above = StepsAlong(rows.above);
            const int lo = 8 * std::min(below.from, above.from);
            const int hi = std::min(count_, 8 * std::max(below.to, above.to));
            if (lo >= hi) return;
            // A pixel not inside whose sample falls on a texel's centre is that texel alone.
            bool onCentre = false;
            if (rows.ty == 0.0f || rows.ty == 1.0f)
                for (const Outside& o : s.outside) onCentre |= o.tx == 0.0f || o.tx == 1.0f;
            if (!onCentre) {
                blend_.BlendShape(below.steps + lo, above.steps + lo, rows.ty, tintAlpha, hi - lo,
                                  out + lo);
                return;
            }
            span_lanes::ShapeAlphasBetween(below.steps + lo, above.steps + lo, rows.ty, tintAlpha,
                                           (hi - lo + 7) / 8 * 8, alpha + lo);
            for (const Outside& o : s.outside)
                if (o.tx == 0.0f || o.tx == 1.0f)
                    alpha[o.i] = FixedBlend::Alpha(shapeAt(o.i) * tintAlpha);
            blend_.Blend(alpha + lo, hi - lo, out + lo);
        }

    private:
        struct Outside {
            int i, left, right;
            float tx;
        };
        // The shape's steps along one texel row, found once per set-up: 0 outside the groups
        // [from, to) (none where from >= to).
        struct RowSteps {
            const float* steps = nullptr;
            int from = 0, to = 0;
        };
        struct Scratch {
            float u = 0.0f, du = 0.0f;
            float sx = 0.0f, sz = 0.0f;
            int width = 0, count = -1;
            std::vector<int> x0;     // padded to whole groups of 8 with columns not inside
            std::vector<int> lanes;  // x0 with every pixel inside, for the steps
            std::vector<float> tx;
            std::vector<int> bases;  // span_lanes::ColumnGroups
            std::vector<int> least;  // per group, its least and most column inside
            std::vector<int> most;
            // The pixels not inside, in order, with their columns and the weight of the right one.
            std::vector<Outside> outside;
            std::vector<float> steps;  // per texel row, ShapeRowSteps of the columns
            std::vector<RowSteps> stepsOf;
            std::vector<int> stepsFrom, stepsTo;  // the groups worked out, per texel row
            std::vector<std::int32_t> alpha;

            static Scratch& Get() {
                thread_local Scratch scratch;
                return scratch;
            }
        };

        // The shape's steps along texel row y for the set-up's columns.
        const RowSteps& StepsAlong(int y) const {
            Scratch& s = scratch_;
            RowSteps& kept = s.stepsOf[static_cast<std::size_t>(y)];
            if (kept.steps) return kept;
            const int from = StepsFrom(y, true), to = s.stepsTo[static_cast<std::size_t>(y)];
            if (from < to)
                span_lanes::ShapeRowSteps(RowAlphas(y), s.lanes.data(), s.tx.data(), s.bases.data(),
                                          from, to, StepsOf(y));
            return FinishSteps(y);
        }

    public:
        // Every texel row's steps at once.
        void StepsAlongAll() const {
            Scratch& s = scratch_;
            const int height = static_cast<int>(s.stepsOf.size());
            for (int y = 0; y < height; ++y) StepsFrom(y, false);
            span_lanes::ShapePlaneSteps(shape_.alphas.data(), s.width, 0, height, s.lanes.data(),
                                        s.tx.data(), s.bases.data(), s.stepsFrom.data(),
                                        s.stepsTo.data(), static_cast<int>(s.x0.size()),
                                        s.steps.data());
            for (int y = 0; y < height; ++y) FinishSteps(y);
        }

    private:
        const float* RowAlphas(int y) const {
            return shape_.alphas.data() +
                   static_cast<std::size_t>(y) * static_cast<std::size_t>(scratch_.width);
        }
        float* StepsOf(int y) const {
            return scratch_.steps.data() + static_cast<std::size_t>(y) * scratch_.x0.size();
        }

        // The groups of texel row y's steps to work out, [stepsFrom, stepsTo): pixels whose two
        // texels have alpha 0 step by 0, so only those between the first and the last group that
        // reach the row's texels that shape. The others are set to 0 here where `fill`.
        int StepsFrom(int y, bool fill) const {
            Scratch& s = scratch_;
            const std::size_t padded = s.x0.size();
            float* steps = StepsOf(y);
            const ShapeRowRange r = shape_.rows[static_cast<std::size_t>(y)];
            const int groups = static_cast<int>(padded / 8);
            const int* least = s.least.data();
            const int* most = s.most.data();
            int from = groups, to = 0;
            for (int g = 0; g < groups; ++g) {
                const bool reaches = (most[g] >= r.first - 1) & (least[g] <= r.last);
                from = reaches && from == groups ? g : from;
                to = reaches ? g + 1 : to;
            }
            if (from >= to) from = to = 0;
            if (fill) {
                std::fill(steps, steps + 8 * from, 0.0f);
                std::fill(steps + 8 * to, steps + padded, 0.0f);
            }
            s.stepsFrom[static_cast<std::size_t>(y)] = from;
            s.stepsTo[static_cast<std::size_t>(y)] = to;
            return from;
        }

        // Pixels not inside step between their own (wrapped) columns; the row's steps are kept
        // with the groups that reach texels that shape.
        const RowSteps& FinishSteps(int y) const {
            Scratch& s = scratch_;
            float* steps = StepsOf(y);
            const float* row = RowAlphas(y);
            const ShapeRowRange r = shape_.rows[static_cast<std::size_t>(y)];
            int from = s.stepsFrom[static_cast<std::size_t>(y)];
            int to = s.stepsTo[static_cast<std::size_t>(y)];
            if (from >= to) from = static_cast<int>(s.x0.size() / 8), to = 0;
            for (const Outside& o : s.outside) {
                steps[o.i] = row[o.left] + (row[o.right] - row[o.left]) * o.tx;
                const auto shapes = [&r](int c) { return c >= r.first && c <= r.last; };
                if (shapes(o.left) || shapes(o.right))
                    from = std::min(from, o.i / 8), to = std::max(to, o.i / 8 + 1);
            }
            RowSteps& kept = s.stepsOf[static_cast<std::size_t>(y)];
            kept = {steps, from, to};
            return kept;
        }

        const BrushPass& pass_;
        const TextureSampler& dab_;
        const DabShape& shape_;
        Color colour_;
        FragmentInput step_;
        float u_;
        int count_;
        color_space::Float4 tint_;
        std::int32_t src_[3];
        span_lanes::ColourBlend blend_;
        Scratch& scratch_;
    };

    TextureSampler dab_, pattern_;
    std::shared_ptr<const DabShape> shape_;
    bool plainPattern_ = true;
    Color patternColor_ = Color::white();
};

struct MaskedBrushFragment {
    explicit MaskedBrushFragment(const Material& m) : main(SamplerOf(m, kMainTex)), region(m) {}
    void Prepare() { main.Prepare(), region.Prepare(); }
    bool operator()(const FragmentInput& in, Color& out) const {
        if (!region.Inside(in.uv0)) return false;
        out = main.Sample(in.uv0);
        return true;
    }
    TextureSampler main;
    Region region;
};

struct FillFragment {
    explicit FillFragment(const Material& m) : main(SamplerOf(m, kMainTex)), region(m) {}
    void Prepare() { main.Prepare(), region.Prepare(); }
    bool operator()(const FragmentInput& in, Color& out) const {
        if (!region.Inside(in.uv0)) return false;
        out = main.Sample(in.uv0) * in.color;
        return true;
    }
    TextureSampler main;
    Region region;
};

struct CanvasFragment {
    explicit CanvasFragment(const Material& m)
        : main(SamplerOf(m, kMainTex)), lineArt(SamplerOf(m, kLineArt, Color::clear())) {}
    void Prepare() { main.Prepare(), lineArt.Prepare(); }
    bool operator()(const FragmentInput& in, Color& out) const {
        const Color paint = main.Sample(in.uv0);
        const Color line = lineArt.Sample(in.uv0);
        out = Color::LerpUnclamped(paint, line, line.a);
        out.a = 1.0f;
        return true;
    }
    TextureSampler main, lineArt;
};

struct GradientSkyFragment {
    explicit GradientSkyFragment(const Material& m)
        : top(m.GetColor(kTopColor)),
          bottom(m.GetColor(kBottomColor)),
          endTop(m.GetFloat(kEndTop)),
          startBottom(m.GetFloat(kStartBottom)) {}
    void Prepare() {}
    bool operator()(const FragmentInput& in, Color& out) const {
        const float d = 2.0f * (1.0f - in.uv0.y);
        const float span = startBottom - endTop;
        const float t = span > 0.0f ? std::clamp((d - endTop) / span, 0.0f, 1.0f)
                                    : (d < startBottom ? 0.0f : 1.0f);
        out = Color::LerpUnclamped(top, bottom, t);
        out.a = 1.0f;
        return true;
    }
    Color top, bottom;
    float endTop, startBottom;
};

struct PlasticFragment {
    explicit PlasticFragment(const Material& m)
        : decal(SamplerOf(m, kMainTex)),
          tint(m.HasProperty(kColor) ? m.GetColor(kColor) : Color::white()),
          scale(m.HasProperty(kDecalScale) ? m.GetVector(kDecalScale) : Vector4(1, 1, 0, 0)),
          offset(m.GetVector(kDecalOffset)) {}
    void Prepare() { decal.Prepare(); }
    bool operator()(const FragmentInput& in, Color& out) const {
        const Vector2 uv{in.uv0.x * scale.x + offset.x, in.uv0.y * scale.y + offset.y};
        out = decal.Sample(uv) * tint * in.color;
        return true;
    }
    TextureSampler decal;
    Color tint;
    Vector4 scale, offset;
};

struct JigsawFragment {
    explicit JigsawFragment(const Material& m)
        : picture(SamplerOf(m, kMainTex)),
          masks{SamplerOf(m, kEdgeMasks[0]), SamplerOf(m, kEdgeMasks[1]),
                SamplerOf(m, kEdgeMasks[2]), SamplerOf(m, kEdgeMasks[3])},
          tint(m.HasProperty(kColor) ? m.GetColor(kColor) : Color::white()) {}
    void Prepare() {
        picture.Prepare();
        for (auto& mask : masks) mask.Prepare();
    }
    bool operator()(const FragmentInput& in, Color& out) const {
        out = picture.Sample(in.uv0) * tint * in.color;
        for (const auto& mask : masks) out.a *= mask.Sample(in.uv1).a;
        return true;
    }
    TextureSampler picture;
    TextureSampler masks[4];
    Color tint;
};

// The copy: texels as stored when the span maps one texel to one pixel, else filtered.
class CopyPass final : public ShaderPass {
public:
    explicit CopyPass(const Material& m) : main_(SamplerOf(m, kMainTex)) {}
    void Prepare() override {
        main_.Prepare();
        draw_ = scaled_rows::NewDraw();
    }

    void ShadeSpan(const FragmentSpan& span, const SpanTarget& target) const override {
        if (CopyExact(span, target) || scaled_rows::CopyRow(main_, draw_, span, target)) return;
        const auto& t = color_space::tables();
        if (span.step.uv0.y == 0.0f) {
            // A scaled copy's rows keep v: the samples of a row share their texels.
            constexpr int kChunk = 64;
            color_space::Float4 samples[kChunk];
            const SpanColumns columns =
                SpanColumns::Of(main_, span.start.uv0.x, span.step.uv0.x, span.count);
            for (int base = 0; base < span.count; base += kChunk) {
                const int n = std::min(kChunk, span.count - base);
                main_.SampleRow4(span.start.uv0, span.step.uv0.x, base, n, columns.x0 + base,
                                 columns.tx + base, samples);
                for (int k = 0; k < n; ++k)
                    BlendPixel4(target.pixels[base + k], samples[k], BlendMode::Opaque, target.sRGB,
                                t);
            }
            return;
        }
        for (int i = 0; i < span.count; ++i)
            BlendPixel(target.pixels[i], main_.Sample(At(span, static_cast<float>(i)).uv0),
                       BlendMode::Opaque, target.sRGB, t);
    }

private:
    static bool NearInteger(double v) { return std::abs(v - std::round(v)) < 1.0 / 1024.0; }

    bool CopyExact(const FragmentSpan& span, const SpanTarget& target) const {
        const TexelView& v = main_.view();
        if (v.empty() || v.sRGB != target.sRGB) return false;
        const Vector4& st = main_.scaleOffset();
        const double w = v.width, h = v.height;
        const double du = static_cast<double>(span.step.uv0.x) * st.x * w;
        const double dv = static_cast<double>(span.step.uv0.y) * st.y * h;
        if (std::abs(du - 1.0) > 1e-4 || std::abs(dv) > 1e-6) return false;
        const double u = (static_cast<double>(span.start.uv0.x) * st.x + st.z) * w - 0.5;
        const double vv = (static_cast<double>(span.start.uv0.y) * st.y + st.w) * h - 0.5;
        // Only where the whole span stays within a thousandth of texel centres.
        if (!NearInteger(u) || !NearInteger(vv) || std::abs(du - 1.0) * span.count > 1.0 / 1024.0)
            return false;
        const long long x0 = std::llround(u), y = std::llround(vv);
        const bool clamp = main_.clamps();
        auto wrap = [clamp](long long i, long long n) {
            if (clamp) return i < 0 ? 0 : (i >= n ? n - 1 : i);
            long long r = i % n;
            return r < 0 ? r + n : r;
        };
        const std::uint32_t* row = v.data + static_cast<std::size_t>(wrap(y, v.height)) *
                                                static_cast<std::size_t>(v.width);
        if (x0 >= 0 && x0 + span.count <= v.width) {
            std::memcpy(target.pixels, row + x0, static_cast<std::size_t>(span.count) * 4);
        } else {
            for (int i = 0; i < span.count; ++i) target.pixels[i] = row[wrap(x0 + i, v.width)];
        }
        return true;
    }
    TextureSampler main_;
    std::uint64_t draw_ = 0;
};

// A stored texel of one encoding in another.
ENGINE_PIXEL_INLINE std::uint32_t Recode(std::uint32_t texel, bool fromSRGB, bool toSRGB,
                                         const color_space::Tables& t) {
    return fromSRGB == toSRGB
               ? texel
               : color_space::Encode4(t, color_space::Decode4(t, texel, fromSRGB), toSRGB);
}

// The mesh brush: one dab over every texel of the mesh, so texels out of reach are copied as
// stored and only those the dab reaches are blended.
class MeshBrushPass final : public ShaderPass {
public:
    explicit MeshBrushPass(const Material& m)
        : main_(SamplerOf(m, kMainTex, Color::clear())),
          prepareUV_(m.GetFloat(kPrepareUV) > 0.5f),
          centre_(m.GetVector(kPainterPosition)),
          colour_(color_space::ToFloat4(m.GetColor(kPainterColor))),
          radius_(m.GetFloat(kRadius)),
          hardness_(m.GetFloat(kHardness)),
          strength_(m.GetFloat(kStrength)) {}

    VertexStage vertexStage() const override { return VertexStage::TextureSpace; }
    void Prepare() override { main_.Prepare(); }

    void ShadeSpan(const FragmentSpan& span, const SpanTarget& target) const override {
        const auto& t = color_space::tables();
        if (prepareUV_) {
            std::fill(target.pixels, target.pixels + span.count,
                      color_space::Encode(t, Color::white(), target.sRGB));
            return;
        }
        const bool fromSRGB = main_.hasTexture() ? main_.view().sRGB : true;
        for (int i = 0; i < span.count; ++i) {
            const FragmentInput in = At(span, static_cast<float>(i));
            const std::uint32_t below = main_.Texel(in.uv0);
            const float amount = Amount(in.position);
            if (!(amount > 0.0f)) {
                target.pixels[i] = Recode(below, fromSRGB, target.sRGB, t);
                continue;
            }
            const color_space::Float4 base = color_space::Decode4(t, below, fromSRGB);
            target.pixels[i] =
                color_space::Encode4(t, base + (colour_ - base) * amount, target.sRGB);
        }
    }

private:
    // Strength inside the hard core, a smooth fall to 0 at the radius. A radius as large as a
    // float goes reaches every finite point.
    float Amount(const Vector3& p) const {
        const float dx = p.x - centre_.x, dy = p.y - centre_.y, dz = p.z - centre_.z;
        const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (!(d < radius_)) return 0.0f;
        const float core = radius_ * std::clamp(hardness_, 0.0f, 1.0f);
        float edge = 1.0f;
        if (d > core) {
            const float f = (d - core) / (radius_ - core);
            edge = 1.0f - f * f * (3.0f - 2.0f * f);
        }
        return std::clamp(edge * strength_, 0.0f, 1.0f);
    }

    TextureSampler main_;
    bool prepareUV_;
    Vector4 centre_;
    color_space::Float4 colour_;
    float radius_, hardness_, strength_;
};

class IslandSpreadPass final : public ShaderPass {
public:
    explicit IslandSpreadPass(const Material& m)
        : main_(SamplerOf(m, kMainTex, Color::clear())),
          islands_(SamplerOf(m, kUVIslands, Color::clear())),
          offset_(m.GetFloat(kOffsetUV)) {}

    void Prepare() override { main_.Prepare(), islands_.Prepare(); }

    void ShadeSpan(const FragmentSpan& span, const SpanTarget& target) const override {
        const auto& t = color_space::tables();
        const TexelView& v = main_.view();
        const bool fromSRGB = main_.hasTexture() ? v.sRGB : true;
        const float du = v.width > 0 ? offset_ / static_cast<float>(v.width) : 0.0f;
        const float dv = v.height > 0 ? offset_ / static_cast<float>(v.height) : 0.0f;
        static constexpr int kDirections[8][2] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                                  {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        for (int i = 0; i < span.count; ++i) {
            const Vector2 uv = At(span, static_cast<float>(i)).uv0;
            Vector2 from = uv;
            if (!Island(uv)) {
                for (const auto& d : kDirections) {
                    const Vector2 near(uv.x + static_cast<float>(d[0]) * du,
                                       uv.y + static_cast<float>(d[1]) * dv);
                    if (Island(near)) {
                        from = near;
                        break;
                    }
                }
            }
            target.pixels[i] = Recode(main_.Texel(from), fromSRGB, target.sRGB, t);
        }
    }

private:
    bool Island(Vector2 uv) const {
        return islands_.hasTexture() && (islands_.Texel(uv) >> 24) > 127u;
    }

    TextureSampler main_;
    TextureSampler islands_;
    float offset_;
};

using CopyProgram = OnePassProgram<MakePass<CopyPass>>;
using AlphaBlendProgram = OnePassProgram<MakePass<AlphaBlendPass>>;
using BrushProgram = OnePassProgram<MakePass<BrushPass>>;
using MaskedBrushProgram = OnePassProgram<MakeFragmentPass<MaskedBrushFragment, BlendMode::Opaque>>;
using FillProgram = OnePassProgram<MakeFragmentPass<FillFragment, BlendMode::Alpha>>;
using CanvasProgram = OnePassProgram<MakeFragmentPass<CanvasFragment, BlendMode::Opaque>>;
using GradientSkyProgram = OnePassProgram<MakeFragmentPass<GradientSkyFragment, BlendMode::Opaque>>;
using PlasticProgram = OnePassProgram<MakeFragmentPass<PlasticFragment, BlendMode::Alpha>>;
using JigsawProgram = OnePassProgram<MakeFragmentPass<JigsawFragment, BlendMode::Alpha>>;
using MeshBrushProgram = OnePassProgram<MakePass<MeshBrushPass>>;
using IslandSpreadProgram = OnePassProgram<MakePass<IslandSpreadPass>>;

}  // namespace

ENGINE_REGISTER_SHADER(std::string(BuiltinShaders::kCopy), CopyProgram);
ENGINE_REGISTER_SHADER(std::string(BuiltinShaders::kAlphaBlend), AlphaBlendProgram);
ENGINE_REGISTER_SHADER(std::string(BuiltinShaders::kPaintBrush), BrushProgram);
ENGINE_REGISTER_SHADER(std::string(BuiltinShaders::kPaintMaskedBrush), MaskedBrushProgram);
ENGINE_REGISTER_SHADER(std::string(BuiltinShaders::kPaintFill), FillProgram);
ENGINE_REGISTER_SHADER(std::string(BuiltinShaders::kPaintCanvas), CanvasProgram);
ENGINE_REGISTER_SHADER(std::string(BuiltinShaders::kGradientSkybox), GradientSkyProgram);
ENGINE_REGISTER_SHADER(std::string(BuiltinShaders::kKlemmPlastic), PlasticProgram);
ENGINE_REGISTER_SHADER(std::string(BuiltinShaders::kJigsawPiece), JigsawProgram);
ENGINE_REGISTER_SHADER(std::string(BuiltinShaders::kPaintMeshBrush), MeshBrushProgram);
ENGINE_REGISTER_SHADER(std::string(BuiltinShaders::kPaintIslandSpread), IslandSpreadProgram);

}  // namespace engine
