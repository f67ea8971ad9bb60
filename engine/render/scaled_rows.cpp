#include "engine/render/scaled_rows.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

#include "engine/render/span_lanes.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "engine/render/lanes_x86.h"
#define ENGINE_SCALED_ROWS_X86 1
#endif

namespace engine::scaled_rows {

namespace {

using color_space::Float4;

// The horizontal lerps of up to two texel rows for the spans of one draw, on one thread, kept
// apart by channel: four planes of `stride` floats (r, g, b, a) a row.
struct KeptRows {
    std::uint64_t draw = 0;
    float u = 0.0f, du = 0.0f;
    int count = -1;
    std::size_t stride = 0;
    int row[2] = {-1, -1};
    std::vector<float> lerps[2];
    // The last texel column the lerps read, and the pixels whose sample is not the two rows' lerp:
    // outside the columns, and (on rows whose weight is 0 or 1) on a texel's centre.
    int last = -1;
    bool rising = true;  // columns never fall from one pixel to the next
    std::vector<int> outside, onTexel;
};

// Per pixel whose column is inside (x0 >= 0): texel x0 of the row lerped towards the next by tx,
// as SampleRow4 lerps each row; 0 for the others. From pixel `first` on.
void LerpRowOneByOne(const TexelView& v, const std::uint32_t* row, const int* x0, const float* tx,
                     int first, int count, std::size_t stride, float* out) {
    const auto& t = color_space::tables();
    auto decode = [&](std::uint32_t p) { return color_space::Decode4(t, p, v.sRGB); };
    int at = -2;  // the column c0 was decoded from
    Float4 c0{}, c1{};
    for (int i = first; i < count; ++i) {
        const int x = x0[i];
        Float4 h{};
        if (x >= 0) {
            if (x == at + 1) {
                c0 = c1;
                c1 = decode(row[x + 1]);
            } else if (x != at) {
                c0 = decode(row[x]);
                c1 = decode(row[x + 1]);
            }
            at = x;
            h = c0 + (c1 - c0) * tx[i];
        }
        for (std::size_t c = 0; c < 4; ++c) out[c * stride + static_cast<std::size_t>(i)] = h[c];
    }
}

// Vertical lerp and encode of pixels [first, count), as SampleRow4 and BlendPixel4 do them.
void StoreOneByOne(const float* below, const float* above, std::size_t stride, float ty, int first,
                   int count, bool sRGB, std::uint32_t* out) {
    const auto& t = color_space::tables();
    for (int i = first; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const Float4 b = {below[k], below[stride + k], below[2 * stride + k],
                          below[3 * stride + k]};
        const Float4 a = {above[k], above[stride + k], above[2 * stride + k],
                          above[3 * stride + k]};
        out[i] = color_space::Encode4(t, b + (a - b) * ty, sRGB);
    }
}

#ifdef ENGINE_SCALED_ROWS_X86

// The sRGB encode table widened to 32 bits, for the lanes' gathers.
const std::int32_t* EncodeTable() {
    static const std::array<std::int32_t, 4096> table = [] {
        std::array<std::int32_t, 4096> out{};
        const auto& t = color_space::tables();
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = t.linearToSrgb[i];
        return out;
    }();
    return table.data();
}

// Whether the eight lanes hold one value.
__attribute__((target("avx2"), always_inline)) inline bool AllEqual(__m256i v) {
    const __m256i first = _mm256_permutevar8x32_epi32(v, _mm256_setzero_si256());
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(v, first)) == -1;
}

// Texels [from, to) of the row decoded into the planes, eight a step.
__attribute__((target("avx2"))) void DecodeTexels(const std::uint32_t* row, int from, int to,
                                                  const float* colour, const float* alpha,
                                                  float* decoded, std::size_t plane) {
    const __m256i byte = _mm256_set1_epi32(255);
    int x = from;
    for (; x + 8 <= to; x += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        const auto at = static_cast<std::size_t>(x);
        _mm256_storeu_ps(decoded + at, _mm256_i32gather_ps(colour, _mm256_and_si256(p, byte), 4));
        _mm256_storeu_ps(
            decoded + plane + at,
            _mm256_i32gather_ps(colour, _mm256_and_si256(_mm256_srli_epi32(p, 8), byte), 4));
        _mm256_storeu_ps(
            decoded + 2 * plane + at,
            _mm256_i32gather_ps(colour, _mm256_and_si256(_mm256_srli_epi32(p, 16), byte), 4));
        _mm256_storeu_ps(decoded + 3 * plane + at,
                         _mm256_i32gather_ps(alpha, _mm256_srli_epi32(p, 24), 4));
    }
    for (; x < to; ++x) {
        const std::uint32_t p = row[x];
        const auto at = static_cast<std::size_t>(x);
        decoded[at] = colour[p & 255u];
        decoded[plane + at] = colour[(p >> 8) & 255u];
        decoded[2 * plane + at] = colour[(p >> 16) & 255u];
        decoded[3 * plane + at] = alpha[p >> 24];
    }
}

// LerpRowOneByOne eight pixels a step where a group's columns are all inside and within a block
// of 16 texels; the others one by one. `decoded` takes the row's texels decoded as the groups need
// them (each at most once, none under a block of one colour), a plane a channel of `plane`
// floats, with 16 to spare after the last.
__attribute__((target("avx2"))) void LerpRowWide(const TexelView& v, const std::uint32_t* row,
                                                 const int* x0, const float* tx, int count,
                                                 int last, bool rising, std::size_t stride,
                                                 float* decoded, std::size_t plane, float* out) {
    const auto& t = color_space::tables();
    const float* colour = v.sRGB ? t.srgbToLinear.data() : t.byteToUnit.data();
    int ready = 0;  // texels from here on are not decoded yet
    // Texels [from, to) decoded, those from `ready` on, and a few past `to` so that the decode
    // keeps to whole steps of eight.
    auto decodeUpTo = [&](int from, int to) {
        const int x = std::max(from, ready);
        if (x >= to) return;
        const int end = std::min(last + 1, std::max(to, x + 32));
        DecodeTexels(row, x, end, colour, t.byteToUnit.data(), decoded, plane);
        ready = end;
    };
    const __m256i next = _mm256_set1_epi32(1);
    std::uint32_t flat = 0;  // the texel of the last block of one colour, and its channels
    __m256 flatChannel[4] = {};
    bool anyFlat = false;
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const int base = x0[i];
        // Columns that fall (a mirrored copy) go one by one: a group's texels are a block from
        // its first column on, and a texel below `ready` was decoded when asked for, only while
        // they rise.
        if (base < 0 || !rising || x0[i + 7] + 1 - base > 15) {
            LerpRowOneByOne(v, row, x0, tx, i, i + 8, stride, out);
            continue;
        }
        if (base + 16 <= v.width) {
            // All sixteen texels of one colour: the lerp between equal texels is that texel.
            const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + base));
            const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + base + 8));
            if (AllEqual(lo) && _mm256_movemask_epi8(_mm256_cmpeq_epi32(lo, hi)) == -1) {
                const std::uint32_t p = row[base];
                if (!anyFlat || p != flat) {
                    flat = p, anyFlat = true;
                    flatChannel[0] = _mm256_set1_ps(colour[p & 255u]);
                    flatChannel[1] = _mm256_set1_ps(colour[(p >> 8) & 255u]);
                    flatChannel[2] = _mm256_set1_ps(colour[(p >> 16) & 255u]);
                    flatChannel[3] = _mm256_set1_ps(t.byteToUnit[p >> 24]);
                }
                for (std::size_t c = 0; c < 4; ++c)
                    _mm256_storeu_ps(out + c * stride + static_cast<std::size_t>(i),
                                     flatChannel[c]);
                continue;
            }
        }
        decodeUpTo(base, std::min(base + 16, last + 1));
        const __m256i at = _mm256_sub_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x0 + i)), _mm256_set1_epi32(base));
        const __m256i atNext = _mm256_add_epi32(at, next);
        const __m256 w = _mm256_loadu_ps(tx + i);
        for (std::size_t c = 0; c < 4; ++c) {
            const float* block = decoded + c * plane + base;
            const __m256 c0 = lanes::FromBlock(block, at), c1 = lanes::FromBlock(block, atNext);
            _mm256_storeu_ps(out + c * stride + static_cast<std::size_t>(i),
                             _mm256_add_ps(c0, _mm256_mul_ps(_mm256_sub_ps(c1, c0), w)));
        }
    }
    LerpRowOneByOne(v, row, x0, tx, i, count, stride, out);
}

// StoreOneByOne eight pixels a step.
__attribute__((target("avx2"))) void StoreWide(const float* below, const float* above,
                                               std::size_t stride, float ty, int count, bool sRGB,
                                               std::uint32_t* out) {
    const std::int32_t* encode = EncodeTable();
    const __m256 weight = _mm256_set1_ps(ty);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 colourScale = _mm256_set1_ps(sRGB ? 4095.0f : 255.0f);
    const __m256 alphaScale = _mm256_set1_ps(255.0f);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i channel[4];
        for (std::size_t c = 0; c < 4; ++c) {
            const std::size_t at = c * stride + static_cast<std::size_t>(i);
            const __m256 b = _mm256_loadu_ps(below + at), a = _mm256_loadu_ps(above + at);
            __m256 value = _mm256_add_ps(b, _mm256_mul_ps(_mm256_sub_ps(a, b), weight));
            value = _mm256_min_ps(_mm256_max_ps(value, zero), one);
            const __m256 scaled = _mm256_mul_ps(value, c == 3 ? alphaScale : colourScale);
            channel[c] = _mm256_cvttps_epi32(_mm256_add_ps(scaled, half));
            if (c < 3 && sRGB)
                channel[c] = AllEqual(channel[c])
                                 ? _mm256_set1_epi32(encode[_mm256_cvtsi256_si32(channel[c])])
                                 : _mm256_i32gather_epi32(encode, channel[c], 4);
        }
        const __m256i packed = _mm256_or_si256(
            _mm256_or_si256(channel[0], _mm256_slli_epi32(channel[1], 8)),
            _mm256_or_si256(_mm256_slli_epi32(channel[2], 16), _mm256_slli_epi32(channel[3], 24)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), packed);
    }
    StoreOneByOne(below, above, stride, ty, i, count, sRGB, out);
}

#endif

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
    const bool wide = span_lanes::Wide();
    thread_local KeptRows kept;
    thread_local std::vector<float> decoded;  // one texel row, a plane a channel
    if (kept.draw != draw || kept.u != u || kept.du != du || kept.count != count) {
        kept.draw = draw, kept.u = u, kept.du = du, kept.count = count;
        kept.stride = static_cast<std::size_t>(count);
        kept.row[0] = kept.row[1] = -1;
        for (auto& l : kept.lerps) l.resize(4 * kept.stride);
        kept.last = -1;
        kept.rising = true;
        kept.outside.clear(), kept.onTexel.clear();
        for (int i = 0; i < count; ++i) {
            const int x = columns.x0[i];
            const float w = columns.tx[i];
            if (x < 0) {
                kept.outside.push_back(i);
                continue;
            }
            kept.rising &= x >= kept.last - 1;
            kept.last = std::max(kept.last, x + 1);
            if (w == 0.0f || w == 1.0f) kept.onTexel.push_back(i);
        }
    }
    const std::size_t plane = static_cast<std::size_t>(v.width) + 16;
    if (wide && decoded.size() < 4 * plane) decoded.resize(4 * plane);
    // Texel row y's lerps, found if need be in the slot that does not hold `keep`.
    auto lerpsOf = [&](int y, int keep) -> const float* {
        for (int k = 0; k < 2; ++k)
            if (kept.row[k] == y) return kept.lerps[k].data();
        const int slot = kept.row[0] == keep ? 1 : 0;
        kept.row[slot] = y;
        float* out = kept.lerps[slot].data();
        const std::uint32_t* row =
            v.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(v.width);
#ifdef ENGINE_SCALED_ROWS_X86
        if (wide) {
            LerpRowWide(v, row, columns.x0, columns.tx, count, kept.last, kept.rising, kept.stride,
                        decoded.data(), plane, out);
            return out;
        }
#endif
        LerpRowOneByOne(v, row, columns.x0, columns.tx, 0, count, kept.stride, out);
        return out;
    };
    const float* below = lerpsOf(rows.below, rows.above);
    const float* above = lerpsOf(rows.above, rows.below);

#ifdef ENGINE_SCALED_ROWS_X86
    if (wide)
        StoreWide(below, above, kept.stride, rows.ty, count, target.sRGB, target.pixels);
    else
#endif
        StoreOneByOne(below, above, kept.stride, rows.ty, 0, count, target.sRGB, target.pixels);

    // The pixels whose sample is not the two rows' lerp.
    const auto& t = color_space::tables();
    auto sampled = [&](int i) {
        target.pixels[i] = color_space::Encode4(
            t, sampler.Sample4({u + du * static_cast<float>(i), span.start.uv0.y}), target.sRGB);
    };
    for (int i : kept.outside) sampled(i);
    if (rows.ty == 0.0f || rows.ty == 1.0f)
        for (int i : kept.onTexel) sampled(i);
    return true;
}

}  // namespace engine::scaled_rows
