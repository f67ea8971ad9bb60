#include "engine/render/scaled_rows.h"

#include <atomic>
#include <vector>

namespace engine::scaled_rows {

namespace {

using color_space::Float4;

// The horizontal lerps of up to two texel rows for the spans of one draw, on one thread.
struct KeptRows {
    std::uint64_t draw = 0;
    float u = 0.0f, du = 0.0f;
    int count = -1;
    int row[2] = {-1, -1};
    std::vector<Float4> lerps[2];
};

// Per pixel whose column is inside (x0 >= 0): texel x0 of the row lerped towards the next by tx,
// as SampleRow4 lerps each row.
void LerpRow(const TexelView& v, int y, const int* x0, const float* tx, int count, Float4* out) {
    const auto& t = color_space::tables();
    const std::uint32_t* row = v.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(v.width);
    auto decode = [&](std::uint32_t p) { return color_space::Decode4(t, p, v.sRGB); };
    int at = -2;  // the column c0 was decoded from
    Float4 c0{}, c1{};
    for (int i = 0; i < count; ++i) {
        const int x = x0[i];
        if (x < 0) continue;
        if (x == at + 1) {
            c0 = c1;
            c1 = decode(row[x + 1]);
        } else if (x != at) {
            c0 = decode(row[x]);
            c1 = decode(row[x + 1]);
        }
        at = x;
        out[i] = c0 + (c1 - c0) * tx[i];
    }
}

}  // namespace

std::uint64_t NewDraw() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

bool CopyRow(const TextureSampler& sampler, std::uint64_t draw, const FragmentSpan& span,
             const SpanTarget& target) {
    const TexelView& v = sampler.view();
    if (v.empty() || !sampler.bilinear() || sampler.linearTexels() || span.step.uv0.y != 0.0f ||
        span.count <= 0)
        return false;
    const std::uint32_t* end =
        v.data + static_cast<std::size_t>(v.width) * static_cast<std::size_t>(v.height);
    if (target.pixels + span.count > v.data && target.pixels < end) return false;
    const TextureSampler::RowPair rows = sampler.RowsAt(sampler.Transform(span.start.uv0).y);
    if (!rows.inside) return false;

    const float u = span.start.uv0.x, du = span.step.uv0.x;
    const int count = span.count;
    const SpanColumns columns = SpanColumns::Of(sampler, u, du, count);
    thread_local KeptRows kept;
    if (kept.draw != draw || kept.u != u || kept.du != du || kept.count != count) {
        kept.draw = draw, kept.u = u, kept.du = du, kept.count = count;
        kept.row[0] = kept.row[1] = -1;
        for (auto& l : kept.lerps) l.resize(static_cast<std::size_t>(count));
    }
    // Texel row y's lerps, found if need be in the slot that does not hold `keep`.
    auto lerpsOf = [&](int y, int keep) -> const Float4* {
        for (int k = 0; k < 2; ++k)
            if (kept.row[k] == y) return kept.lerps[k].data();
        const int slot = kept.row[0] == keep ? 1 : 0;
        kept.row[slot] = y;
        LerpRow(v, y, columns.x0, columns.tx, count, kept.lerps[slot].data());
        return kept.lerps[slot].data();
    };
    const Float4* below = lerpsOf(rows.below, rows.above);
    const Float4* above = lerpsOf(rows.above, rows.below);

    const auto& t = color_space::tables();
    const float ty = rows.ty;
    const bool onRow = ty == 0.0f || ty == 1.0f;
    const int* x0 = columns.x0;
    const float* tx = columns.tx;
    for (int i = 0; i < count; ++i) {
        Float4 out;
        if (x0[i] < 0 || (onRow && (tx[i] == 0.0f || tx[i] == 1.0f)))
            out = sampler.Sample4({u + du * static_cast<float>(i), span.start.uv0.y});
        else
            out = below[i] + (above[i] - below[i]) * ty;
        target.pixels[i] = color_space::Encode4(t, out, target.sRGB);
    }
    return true;
}

}  // namespace engine::scaled_rows
