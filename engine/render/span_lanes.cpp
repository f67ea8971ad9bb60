/*
 * Lerps a shape's alpha texels over a row of pixels, turns them into fixed alphas and blends one
 * colour over the row by them. The work is written one pixel at a time and, for x86, eight at a
 * time with AVX2; the entry points at the end choose by Wide(), and both paths must agree.
 * ColumnGroups goes first, as its bases tell the wide lerps where a block read can replace
 * gathers. ShapeAlphasBetween and BlendShape take rows already lerped along x, while ShapeAlphas
 * does both lerps. Blending reads per-colour tables that StepsOf keeps on each thread.
 */
#include "engine/render/span_lanes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "engine/render/lanes_x86.h"
// Gates both the AVX2 functions and the calls into them; where it is not defined HasWide answers
// false and only the one-by-one functions are built.
#define ENGINE_SPAN_LANES_X86 1
#endif

namespace engine::span_lanes {

// For one colour, per channel and stored byte: the byte decoded (bits 0 to 15) and the least
// alpha that blends it to another byte (from bit 16; kFixedAlphaOne + 1 where none does). The
// blend of a channel only moves as its alpha grows, so below that alpha the byte is kept.
struct ColourSteps {
    // Both halves share one 32-bit value so that one gather fetches them. The alpha has the high
    // bits, so the smallest of three such values also carries the smallest of their alphas.
    std::array<std::uint32_t, 256> channel[3];
    // Per channel and distance k of a stored byte below (or above) the colour's own byte (15: 15 or
    // more), a bound from below on the least alpha that moves such a byte, in steps of 16: the
    // lanes test it before they read the bytes' steps.
    alignas(16) std::array<std::uint8_t, 16> below[3];
    // above[c][0] is never met by a stored byte, since a byte equal to the colour's own counts as
    // below. Sixteen entries are what one byte shuffle can index, and NearLanes' aligned load
    // relies on the 16-byte alignment.
    alignas(16) std::array<std::uint8_t, 16> above[3];
};

namespace {

bool HasWide() {
#ifdef ENGINE_SPAN_LANES_X86
    // Asked once and kept. Functions marked for avx2 may be entered only where this is true; on
    // another processor their instructions are illegal.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

std::atomic<bool>& WideOn() {
    static std::atomic<bool> on{HasWide()};
    return on;
}

// Two lerps along x and one between the rows, then the tint. With texels 0 and 1 below, 1 and 1
// above, tx 0.25 and ty 0.5, bottom is 0.25, top is 1 and the shape 0.625. The texel at x0 + 1 is
// read even when tx is 0, so it must exist.
ENGINE_PIXEL_INLINE std::int32_t ShapeAlpha(const ShapeRow& row, int x0, float tx) {
    const float* p = row.below + x0;
    const float* q = row.above + x0;
    const float a00 = p[0], a10 = p[1], a01 = q[0], a11 = q[1];
    const float bottom = a00 + (a10 - a00) * tx;
    const float top = a01 + (a11 - a01) * tx;
    return FixedBlend::Alpha((bottom + (top - bottom) * row.ty) * row.tintAlpha);
}

void ShapeAlphasOneByOne(const ShapeRow& row, const int* x0, const float* tx, int first, int count,
                         std::int32_t* out) {
    // A negative x0 marks a pixel outside the shape: its entry in out is left as it was, not set
    // to 0, so the caller has to have filled it beforehand.
    for (int i = first; i < count; ++i)
        if (x0[i] >= 0) out[i] = ShapeAlpha(row, x0[i], tx[i]);
}

// Here first and end count pixels, while the wide twin counts groups of eight. Unlike the alphas
// above, a pixel outside the shape is written, as 0, because the vertical lerp reads every entry
// of the row.
void ShapeRowStepsOneByOne(const float* row, const int* x0, const float* tx, int first, int end,
                           float* out) {
    for (int i = first; i < end; ++i) {
        // For a negative x0 the pointer stays at the row's start, so no address before the row is
        // formed; it is not read in that case.
        const float* p = row + (x0[i] >= 0 ? x0[i] : 0);
        out[i] = x0[i] >= 0 ? p[0] + (p[1] - p[0]) * tx[i] : 0.0f;
    }
}

void ShapePlaneStepsOneByOne(const float* plane, int width, int first, int end, const int* x0,
                             const float* tx, const int* from, const int* to, int stride,
                             float* out) {
    for (int y = first; y < end; ++y) {
        // Rows of out are placed by y itself, not by y - first, so calls for separate ranges of
        // rows can fill one buffer.
        float* row = out + static_cast<std::ptrdiff_t>(y) * stride;
        // from and to count groups of eight. With from 1, to 3 and stride 32, pixels 0 to 7 and 24
        // to 31 become 0 and 8 to 23 are lerped. An empty range gives lo = stride and hi = 0: the
        // first fill clears the whole row and the lerp loop does not run.
        const int lo = from[y] < to[y] ? 8 * from[y] : stride, hi = from[y] < to[y] ? 8 * to[y] : 0;
        std::fill(row, row + std::min(lo, stride), 0.0f);
        std::fill(row + std::max(lo, hi), row + stride, 0.0f);
        ShapeRowStepsOneByOne(plane + static_cast<std::ptrdiff_t>(y) * width, x0, tx, lo, hi, row);
    }
}

// The vertical half of ShapeAlpha, on rows already lerped along x. The float operations keep the
// same order as there and in the wide version, since another order could round to another alpha.
void ShapeAlphasBetweenOneByOne(const float* below, const float* above, float ty, float tintAlpha,
                                int first, int count, std::int32_t* out) {
    for (int i = first; i < count; ++i)
        out[i] = FixedBlend::Alpha((below[i] + (above[i] - below[i]) * ty) * tintAlpha);
}

// A binary search that leans on the blend moving one way as alpha grows. In a range of 1 to 8
// where the byte first moves at 5, mid 4 keeps it (lo 5), mid 6 moves it (hi 6), mid 5 moves it
// (hi 5), and 5 is returned.
std::uint32_t LeastAlphaThatMoves(const FixedBlend& blend, std::int32_t d, std::int32_t s,
                                  std::uint32_t byte) {
    int lo = 1, hi = color_space::kFixedAlphaOne + 1;  // the answer is in [lo, hi]
    // If even full alpha keeps the byte, no smaller one moves it. The value returned is one past
    // the largest alpha, so a test of a < least then holds for every alpha.
    if (blend.MixChannel(d, s, color_space::kFixedAlphaOne) == byte) return hi;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (blend.MixChannel(d, s, mid) == byte)
            lo = mid + 1;
        else
            hi = mid;
    }
    return static_cast<std::uint32_t>(lo);
}

// The steps of the last colour blended on this thread (a stroke keeps one colour).
const ColourSteps& StepsOf(const FixedBlend& blend, const std::int32_t* src) {
    struct Cached {
        const std::int32_t* decode = nullptr;
        std::int32_t src[3] = {};
        ColourSteps steps;
    };
    // One entry per thread, so no lock is needed. The reference handed out points into it, and a
    // call with another colour or decode table on the same thread overwrites the tables in place:
    // steps taken earlier are good only until then.
    thread_local Cached cached;
    // The decode pointer starts null, so the first call on a thread builds the tables. A miss
    // costs 768 searches, one per channel and byte, which pays off only while the colour stays the
    // same.
    if (cached.decode == blend.decodeTable() && cached.src[0] == src[0] &&
        cached.src[1] == src[1] && cached.src[2] == src[2])
        return cached.steps;
    cached.decode = blend.decodeTable();
    const std::uint32_t solid = blend.Solid(src);
    for (int c = 0; c < 3; ++c) {
        cached.src[c] = src[c];
        std::array<std::uint32_t, 16> below, above;
        // Distances that no byte has, such as those past the end of the range when the colour's
        // own byte is near 0 or 255, keep this value and so never hold back the skip.
        below.fill(color_space::kFixedAlphaOne + 1);
        above.fill(color_space::kFixedAlphaOne + 1);
        const auto own = static_cast<int>((solid >> (8 * c)) & 255u);
        for (std::uint32_t b = 0; b < 256; ++b) {
            const std::int32_t d = blend.decodeTable()[b];
            const std::uint32_t moves = LeastAlphaThatMoves(blend, d, src[c], b);
            // The decoded value must fit in 16 bits, or it would spill into the alpha above it.
            cached.steps.channel[c][b] = static_cast<std::uint32_t>(d) | (moves << 16);
            // Distance 15 gathers every byte that is at least that far off, so its entry is the
            // minimum over all of them.
            const int k = std::min(std::abs(static_cast<int>(b) - own), 15);
            auto& side = static_cast<int>(b) > own ? above : below;
            side[static_cast<std::size_t>(k)] = std::min(side[static_cast<std::size_t>(k)], moves);
        }
        for (std::size_t k = 0; k < 16; ++k) {
            // Dividing rounds down and the cap lowers further, so the bound never exceeds the true
            // alpha: a least alpha of 100 is stored as 6 and tested as 96. An alpha of 97 then
            // merely goes on to the exact test.
            cached.steps.below[c][k] = static_cast<std::uint8_t>(std::min(below[k] / 16, 255u));
            cached.steps.above[c][k] = static_cast<std::uint8_t>(std::min(above[k] / 16, 255u));
        }
    }
    return cached.steps;
}

// Skips what would not change and hands the rest to BlendDecoded with the channels already decoded
// from the steps. Skipped pixels are not written at all.
void BlendAlphasOneByOne(const FixedBlend& blend, const ColourSteps& steps, const std::int32_t* src,
                         std::uint32_t solid, const std::int32_t* alpha, int first, int count,
                         std::uint32_t* pixels) {
    for (int i = first; i < count; ++i) {
        const std::int32_t a = alpha[i];
        const std::uint32_t p = pixels[i];
        if (a == 0 || p == solid) continue;
        const std::uint32_t r = steps.channel[0][p & 255u];
        const std::uint32_t g = steps.channel[1][(p >> 8) & 255u];
        const std::uint32_t b = steps.channel[2][(p >> 16) & 255u];
        // Comparing the packed values whole is enough, as the alpha in the high bits decides; the
        // decoded value only breaks ties and is shifted away.
        const auto least = static_cast<std::int32_t>(std::min({r, g, b}) >> 16);
        // The colour bytes stay below the least alpha, but the pixel's own alpha can still move:
        // it gains (255 - its alpha) * a, rounded, over 4096. Over a stored alpha of 0, a = 8
        // gives 2040 and adds nothing, while a = 9 gives 2295 and adds 1. An opaque pixel always
        // passes this half.
        if (a < least && (255 - static_cast<std::int32_t>(p >> 24)) * a < 2048) continue;
        pixels[i] = blend.BlendDecoded(p, static_cast<std::int32_t>(r & 0xffffu),
                                       static_cast<std::int32_t>(g & 0xffffu),
                                       static_cast<std::int32_t>(b & 0xffffu), src, a);
    }
}

#ifdef ENGINE_SPAN_LANES_X86

// The encode tables with room to read four bytes at the last entry, as the lanes' gathers do.
struct PaddedEncode {
    // A gather of 32 bits at entry 4095 reads bytes 4095 to 4098, so without the four extra bytes
    // it would run past the table.
    alignas(64) std::array<std::uint8_t, 4096 + 4> srgb{};
    alignas(64) std::array<std::uint8_t, 4096 + 4> unit{};
};
const PaddedEncode& Padded() {
    // Copied once, on first use; the language makes initialising a local static safe between
    // threads. The pointers taken from it stay valid until the process ends.
    static const PaddedEncode p = [] {
        PaddedEncode e;
        const auto& t = color_space::tables();
        std::memcpy(e.srgb.data(), t.linearToSrgb.data(), 4096);
        std::memcpy(e.unit.data(), t.fixedToByte.data(), 4096);
        return e;
    }();
    return p;
}

// The steps of ShapeAlpha, eight pixels at once; returns how many pixels it did (a multiple of 8).
__attribute__((target("avx2"))) int ShapeAlphasWide(const ShapeRow& row, const int* x0,
                                                    const float* tx, const int* bases, int count,
                                                    std::int32_t* out) {
    const __m256i none = _mm256_set1_epi32(-1);
    const __m256i next = _mm256_set1_epi32(1);
    const __m256 ty = _mm256_set1_ps(row.ty);
    const __m256 tint = _mm256_set1_ps(row.tintAlpha);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 scale = _mm256_set1_ps(static_cast<float>(color_space::kFixedAlphaOne));
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256i full = _mm256_set1_epi32(color_space::kFixedAlphaOne);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x0 + i));
        const int base = bases[i / 8];
        __m256 a00, a10, a01, a11;
        // All bits set serves twice: as -1 it is what x is compared with below, and as a mask it
        // says that all eight lanes are inside, which a base of 0 or more guarantees.
        __m256i inside = none;
        if (base >= 0) {
            // All inside, within a block of 16 texels: read as blocks, no gathers.
            const __m256i at = _mm256_sub_epi32(x, _mm256_set1_epi32(base));
            const __m256i atNext = _mm256_add_epi32(at, next);
            a00 = lanes::FromBlock(row.below + base, at),
            a10 = lanes::FromBlock(row.below + base, atNext);
            a01 = lanes::FromBlock(row.above + base, at),
            a11 = lanes::FromBlock(row.above + base, atNext);
        } else {
            inside = _mm256_cmpgt_epi32(x, none);
            // With all eight pixels outside, out keeps its entries; the group still counts as
            // done.
            if (_mm256_testz_si256(inside, inside)) continue;
            // Lanes outside are pointed at texel 0 and masked off in the gathers, which then read
            // nothing for them and give the zero passed in.
            const __m256i at = _mm256_and_si256(x, inside);
            const __m256 in = _mm256_castsi256_ps(inside);
            a00 = _mm256_mask_i32gather_ps(zero, row.below, at, in, 4);
            a10 = _mm256_mask_i32gather_ps(zero, row.below, _mm256_add_epi32(at, next), in, 4);
            a01 = _mm256_mask_i32gather_ps(zero, row.above, at, in, 4);
            a11 = _mm256_mask_i32gather_ps(zero, row.above, _mm256_add_epi32(at, next), in, 4);
        }
        const __m256 t = _mm256_loadu_ps(tx + i);
        const __m256 bottom = _mm256_add_ps(a00, _mm256_mul_ps(_mm256_sub_ps(a10, a00), t));
        const __m256 top = _mm256_add_ps(a01, _mm256_mul_ps(_mm256_sub_ps(a11, a01), t));
        const __m256 shape = _mm256_add_ps(bottom, _mm256_mul_ps(_mm256_sub_ps(top, bottom), ty));
        const __m256 a = _mm256_mul_ps(shape, tint);
        // FixedBlend::Alpha: rounded inside (0, 1), 0 at or below 0 (and for not a number), full
        // at or above 1.
        __m256i fixed = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(a, scale), half));
        // The order matters for not a number, which fails both comparisons: this step makes it
        // full and the next clears it to 0. It also replaces the meaningless integer that a
        // conversion of too large a value gives.
        fixed =
            _mm256_blendv_epi8(full, fixed, _mm256_castps_si256(_mm256_cmp_ps(a, one, _CMP_LT_OQ)));
        fixed = _mm256_and_si256(fixed, _mm256_castps_si256(_mm256_cmp_ps(a, zero, _CMP_GT_OQ)));
        // Outside lanes get back what out held, as the one-by-one loop leaves them.
        const __m256i kept = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_blendv_epi8(kept, fixed, inside));
    }
    return i;
}

// FixedBlend's Mix and Encode of one channel of eight pixels: `d` decoded, `a` their alphas.
__attribute__((target("avx2"), always_inline)) inline __m256i MixEncoded(const int* encode,
                                                                         __m256i d, __m256i s,
                                                                         __m256i a) {
    // The shift is arithmetic because s - d is negative when the colour is darker than the pixel.
    // With d 0, s 4096 and a 2048 the mix is 2048 and the table index (2048 + 8) >> 4 = 128; with
    // a 4096 the mix is exactly s.
    const __m256i mix = _mm256_add_epi32(
        d, _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(s, d), a),
                                              _mm256_set1_epi32(2048)),
                             12));
    const __m256i at = _mm256_srli_epi32(_mm256_add_epi32(mix, _mm256_set1_epi32(8)), 4);
    // The encode table holds bytes and the gather reads four of them, so the mask drops the three
    // entries that follow.
    return _mm256_and_si256(_mm256_i32gather_epi32(encode, at, 1), _mm256_set1_epi32(255));
}

// The steps of BlendAlphasOneByOne for eight pixels at once.
struct BlendLanes {
    const int* red;
    const int* green;
    const int* blue;
    const int* encode;
    std::int32_t src[3];
    std::uint32_t solid;
    // A byte shuffle looks up within each 128-bit half on its own, so each half needs its own copy
    // of the table.
    __m256i below[3], above[3];  // ColourSteps' bounds, in both halves

    // Per channel byte, the bound of its distance from the colour's by one side's tables.
    __attribute__((target("avx2"), always_inline)) static inline __m256i Bounds(const __m256i* side,
                                                                                __m256i distance) {
        // Each shuffle looks up all four bytes of a pixel in one channel's table; the masks then
        // keep only the byte that belongs to that channel.
        return _mm256_or_si256(
            _mm256_or_si256(
                _mm256_and_si256(_mm256_shuffle_epi8(side[0], distance), _mm256_set1_epi32(0xff)),
                _mm256_and_si256(_mm256_shuffle_epi8(side[1], distance),
                                 _mm256_set1_epi32(0xff00))),
            _mm256_and_si256(_mm256_shuffle_epi8(side[2], distance), _mm256_set1_epi32(0xff0000)));
    }

    // The eight pixels `dst` blended by their alphas `a`; false where all eight are kept.
    __attribute__((target("avx2"), always_inline)) inline bool Group(__m256i a, __m256i dst,
                                                                     __m256i& result) const {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i byte = _mm256_set1_epi32(255);
        const __m256i low = _mm256_set1_epi32(0xffff);
        const __m256i moves = _mm256_set1_epi32(2047);
        // These two tests are the cheap ones and mirror the first line of the one-by-one loop. An
        // alpha of 0 also stands for lanes past the end of a row, which the callers mask to 0, so
        // they never cause a blend.
        __m256i keep =
            _mm256_or_si256(_mm256_cmpeq_epi32(a, zero),
                            _mm256_cmpeq_epi32(dst, _mm256_set1_epi32(static_cast<int>(solid))));
        if (_mm256_movemask_epi8(keep) == -1) return false;
        // Lanes whose alpha is below the bound of every channel's distance from the colour, and
        // too small to move the pixel's alpha, are kept without reading their steps.
        const __m256i solidLanes = _mm256_set1_epi32(static_cast<int>(solid));
        // Unsigned bytes have no absolute difference that can go negative, so it is the larger
        // less the smaller, capped at 15. The cap keeps the index inside the sixteen entries and
        // its high bit clear, which a shuffle would take as zero.
        const __m256i distance = _mm256_min_epu8(
            _mm256_sub_epi8(_mm256_max_epu8(dst, solidLanes), _mm256_min_epu8(dst, solidLanes)),
            _mm256_set1_epi8(15));
        // A byte equal to the colour's has the larger of the two equal to the colour, so it reads
        // the below side, the same side StepsOf files it under.
        const __m256i bounds = _mm256_or_si256(
            _mm256_blendv_epi8(Bounds(above, distance), Bounds(below, distance),
                               _mm256_cmpeq_epi8(_mm256_max_epu8(dst, solidLanes), solidLanes)),
            _mm256_set1_epi32(static_cast<int>(0xff000000u)));
        // Only the low byte of each lane matters: the shifts bring green and blue down next to
        // red, and the minimum there is the smallest of the three bounds.
        const __m256i least3 = _mm256_min_epu8(
            _mm256_min_epu8(bounds, _mm256_srli_epi32(bounds, 8)), _mm256_srli_epi32(bounds, 16));
        // Back from steps of 16 to an alpha, the counterpart of the division in StepsOf.
        const __m256i bound = _mm256_slli_epi32(_mm256_and_si256(least3, byte), 4);
        const __m256i da = _mm256_srli_epi32(dst, 24);
        const __m256i cover = _mm256_mullo_epi32(_mm256_sub_epi32(byte, da), a);
        // This holds for products up to 2046, one less than in the one-by-one test. A product of
        // 2047 goes on to the blend, where 2047 + 2048 still shifts down to 0, so the pixel's
        // alpha comes out the same.
        const __m256i still = _mm256_cmpgt_epi32(moves, cover);
        keep = _mm256_or_si256(keep, _mm256_and_si256(_mm256_cmpgt_epi32(bound, a), still));
        if (_mm256_movemask_epi8(keep) == -1) return false;
        __m256i er, eg, eb;
        // A gather costs eight separate loads, so a group of equal pixels takes three plain reads
        // instead; the values are the same either way.
        const auto first = static_cast<std::uint32_t>(_mm256_cvtsi256_si32(dst));
        if (_mm256_movemask_epi8(
                _mm256_cmpeq_epi32(dst, _mm256_set1_epi32(static_cast<int>(first)))) == -1) {
            // Eight pixels alike (a plain background, an even patch): their steps read once.
            er = _mm256_set1_epi32(red[first & 255u]);
            eg = _mm256_set1_epi32(green[(first >> 8) & 255u]);
            eb = _mm256_set1_epi32(blue[(first >> 16) & 255u]);
        } else {
            er = _mm256_i32gather_epi32(red, _mm256_and_si256(dst, byte), 4);
            eg =
                _mm256_i32gather_epi32(green, _mm256_and_si256(_mm256_srli_epi32(dst, 8), byte), 4);
            eb =
                _mm256_i32gather_epi32(blue, _mm256_and_si256(_mm256_srli_epi32(dst, 16), byte), 4);
        }
        // The exact test, for lanes the rough bound could not settle. As before, the packed
        // minimum is decided by the alpha in the high bits.
        const __m256i least = _mm256_srli_epi32(_mm256_min_epu32(_mm256_min_epu32(er, eg), eb), 16);
        keep = _mm256_or_si256(keep, _mm256_and_si256(_mm256_cmpgt_epi32(least, a), still));
        if (_mm256_movemask_epi8(keep) == -1) return false;
        const __m256i coverage = _mm256_add_epi32(
            da, _mm256_srli_epi32(_mm256_add_epi32(cover, _mm256_set1_epi32(2048)), 12));
        const __m256i blended = _mm256_or_si256(
            _mm256_or_si256(
                MixEncoded(encode, _mm256_and_si256(er, low), _mm256_set1_epi32(src[0]), a),
                _mm256_slli_epi32(
                    MixEncoded(encode, _mm256_and_si256(eg, low), _mm256_set1_epi32(src[1]), a),
                    8)),
            _mm256_or_si256(_mm256_slli_epi32(MixEncoded(encode, _mm256_and_si256(eb, low),
                                                         _mm256_set1_epi32(src[2]), a),
                                              16),
                            _mm256_slli_epi32(coverage, 24)));
        // Kept lanes take their old pixel, so the caller can store all eight at once. When the
        // function returns false, result is not set and must not be stored.
        result = _mm256_blendv_epi8(blended, dst, keep);
        return true;
    }
};

// Sixteen bytes in both halves of the lanes.
__attribute__((target("avx2"), always_inline)) inline __m256i NearLanes(
    const std::array<std::uint8_t, 16>& bytes) {
    // The load requires 16-byte alignment, which holds for the below and above tables of
    // ColourSteps; other arrays passed here would need it too.
    return _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(bytes.data())));
}

// The lanes of the first `n` of eight pixels.
__attribute__((target("avx2"), always_inline)) inline __m256i FirstLanes(int n) {
    // With n = 3, lanes 0, 1 and 2 are all ones and the rest 0, the form that masked loads and
    // stores expect.
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

__attribute__((target("avx2"), always_inline)) inline BlendLanes LanesOf(
    const ColourSteps& steps, const std::uint8_t* encodeTable, const std::int32_t* src,
    std::uint32_t solid) {
    // The pointers are borrowed from the steps and the encode table, so the result must not
    // outlive either. The encode table has to be a padded one, since MixEncoded gathers four bytes
    // from it.
    return {reinterpret_cast<const int*>(steps.channel[0].data()),
            reinterpret_cast<const int*>(steps.channel[1].data()),
            reinterpret_cast<const int*>(steps.channel[2].data()),
            reinterpret_cast<const int*>(encodeTable),
            {src[0], src[1], src[2]},
            solid,
            {NearLanes(steps.below[0]), NearLanes(steps.below[1]), NearLanes(steps.below[2])},
            {NearLanes(steps.above[0]), NearLanes(steps.above[1]), NearLanes(steps.above[2])}};
}

// BlendAlphasOneByOne eight pixels at once, the last group of fewer than eight by masks.
__attribute__((target("avx2"))) void BlendAlphasWide(const ColourSteps& steps,
                                                     const std::uint8_t* encodeTable,
                                                     const std::int32_t* src, std::uint32_t solid,
                                                     const std::int32_t* alpha, int count,
                                                     std::uint32_t* pixels) {
    const BlendLanes lanes = LanesOf(steps, encodeTable, src, solid);
    int i = 0;
    __m256i result;
    for (; i + 8 <= count; i += 8) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(alpha + i));
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + i));
        if (lanes.Group(a, dst, result))
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i), result);
    }
    if (i == count) return;
    // Masked loads and stores touch only the pixels left, so neither alpha nor pixels need room
    // past count. The lanes beyond load alpha 0 and count as kept, which lets a short group still
    // be skipped whole.
    const __m256i mask = FirstLanes(count - i);
    const __m256i a = _mm256_maskload_epi32(alpha + i, mask);
    int* at = reinterpret_cast<int*>(pixels + i);
    const __m256i dst = _mm256_maskload_epi32(at, mask);
    if (lanes.Group(a, dst, result)) _mm256_maskstore_epi32(at, mask, result);
}

// ShapeRowSteps eight pixels at once.
__attribute__((target("avx2"))) void ShapeRowStepsWide(const float* row, const int* x0,
                                                       const float* tx, const int* bases, int first,
                                                       int end, float* out) {
    const __m256i none = _mm256_set1_epi32(-1);
    const __m256i next = _mm256_set1_epi32(1);
    const __m256 zero = _mm256_setzero_ps();
    // Both ends count groups, and whole groups are read and written, so x0, tx and out must reach
    // 8 * end entries.
    for (int g = first; g < end; ++g) {
        const int i = 8 * g;
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x0 + i));
        const int base = bases[g];
        __m256 a0, a1;
        if (base >= 0) {
            const __m256i at = _mm256_sub_epi32(x, _mm256_set1_epi32(base));
            a0 = lanes::FromBlock(row + base, at),
            a1 = lanes::FromBlock(row + base, _mm256_add_epi32(at, next));
        } else {
            const __m256i inside = _mm256_cmpgt_epi32(x, none);
            const __m256i at = _mm256_and_si256(x, inside);
            const __m256 in = _mm256_castsi256_ps(inside);
            // An outside lane gets 0 for both texels, so its lerp is 0, as in the one-by-one loop.
            a0 = _mm256_mask_i32gather_ps(zero, row, at, in, 4);
            a1 = _mm256_mask_i32gather_ps(zero, row, _mm256_add_epi32(at, next), in, 4);
        }
        const __m256 t = _mm256_loadu_ps(tx + i);
        _mm256_storeu_ps(out + i, _mm256_add_ps(a0, _mm256_mul_ps(_mm256_sub_ps(a1, a0), t)));
    }
}

// ShapePlaneSteps eight pixels at once, group by group: a group's indices into its block of 16
// texels are found once for every row.
__attribute__((target("avx2"))) void ShapePlaneStepsWide(const float* plane, int width, int first,
                                                         int end, const int* x0, const float* tx,
                                                         const int* bases, const int* from,
                                                         const int* to, int stride, float* out) {
    const __m256i none = _mm256_set1_epi32(-1);
    const __m256i next = _mm256_set1_epi32(1);
    const __m256i seven = _mm256_set1_epi32(7);
    const __m256 zero = _mm256_setzero_ps();
    // Groups are the outer loop and rows the inner one, so the column work is done once for the
    // whole plane. The stride must be a multiple of eight for the groups to cover a row.
    for (int g = 0; g < stride / 8; ++g) {
        const int i = 8 * g;
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x0 + i));
        const __m256 t = _mm256_loadu_ps(tx + i);
        const int base = bases[g];
        if (base >= 0) {
            const __m256i at = _mm256_sub_epi32(x, _mm256_set1_epi32(base));
            const __m256i atNext = _mm256_add_epi32(at, next);
            // The permute uses only the low three bits of an index, so both halves are looked up
            // and this mask picks one. Index 9 finds entry 1 in each half and, being above 7,
            // takes it from hi, which is texel 9 of the block.
            const __m256 high = _mm256_castsi256_ps(_mm256_cmpgt_epi32(at, seven));
            const __m256 highNext = _mm256_castsi256_ps(_mm256_cmpgt_epi32(atNext, seven));
            for (int y = first; y < end; ++y) {
                float* into = out + static_cast<std::ptrdiff_t>(y) * stride + i;
                // Groups outside the row's range are still cleared, since the vertical lerp may
                // read this row beside one with a wider range.
                if (g < from[y] || g >= to[y]) {
                    _mm256_storeu_ps(into, zero);
                    continue;
                }
                const float* block = plane + static_cast<std::ptrdiff_t>(y) * width + base;
                // Sixteen floats are read from the base even when the group's own texels end
                // sooner, so the memory after the plane's last row must leave room for that.
                const __m256 lo = _mm256_loadu_ps(block), hi = _mm256_loadu_ps(block + 8);
                const __m256 a0 = _mm256_blendv_ps(_mm256_permutevar8x32_ps(lo, at),
                                                   _mm256_permutevar8x32_ps(hi, at), high);
                const __m256 a1 = _mm256_blendv_ps(_mm256_permutevar8x32_ps(lo, atNext),
                                                   _mm256_permutevar8x32_ps(hi, atNext), highNext);
                _mm256_storeu_ps(into, _mm256_add_ps(a0, _mm256_mul_ps(_mm256_sub_ps(a1, a0), t)));
            }
            continue;
        }
        const __m256i inside = _mm256_cmpgt_epi32(x, none);
        const __m256i at = _mm256_and_si256(x, inside);
        const __m256i atNext = _mm256_add_epi32(at, next);
        const __m256 in = _mm256_castsi256_ps(inside);
        for (int y = first; y < end; ++y) {
            float* into = out + static_cast<std::ptrdiff_t>(y) * stride + i;
            if (g < from[y] || g >= to[y]) {
                _mm256_storeu_ps(into, zero);
                continue;
            }
            const float* row = plane + static_cast<std::ptrdiff_t>(y) * width;
            const __m256 a0 = _mm256_mask_i32gather_ps(zero, row, at, in, 4);
            const __m256 a1 = _mm256_mask_i32gather_ps(zero, row, atNext, in, 4);
            _mm256_storeu_ps(into, _mm256_add_ps(a0, _mm256_mul_ps(_mm256_sub_ps(a1, a0), t)));
        }
    }
}

// FixedBlend::Alpha of eight shapes `a`: rounded inside (0, 1), 0 at or below 0 (and for not a
// number), full at or above 1.
__attribute__((target("avx2"), always_inline)) inline __m256i FixedAlphas(__m256 a) {
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 scale = _mm256_set1_ps(static_cast<float>(color_space::kFixedAlphaOne));
    __m256i fixed =
        _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(a, scale), _mm256_set1_ps(0.5f)));
    // Not a number fails this comparison and becomes full, then fails the next and becomes 0;
    // swapping the two steps would leave it full.
    fixed = _mm256_blendv_epi8(_mm256_set1_epi32(color_space::kFixedAlphaOne), fixed,
                               _mm256_castps_si256(_mm256_cmp_ps(a, one, _CMP_LT_OQ)));
    return _mm256_and_si256(fixed, _mm256_castps_si256(_mm256_cmp_ps(a, zero, _CMP_GT_OQ)));
}

// ShapeAlphasBetween and BlendAlphas in one pass, eight pixels at once: the alphas stay in the
// lanes.
__attribute__((target("avx2"))) void BlendShapeWide(const ColourSteps& steps,
                                                    const std::uint8_t* encodeTable,
                                                    const std::int32_t* src, std::uint32_t solid,
                                                    const float* below, const float* above,
                                                    float ty, float tintAlpha, int count,
                                                    std::uint32_t* pixels) {
    const BlendLanes lanes = LanesOf(steps, encodeTable, src, solid);
    const __m256 t = _mm256_set1_ps(ty), tint = _mm256_set1_ps(tintAlpha);
    // Loads eight floats whatever is left of the row, so below and above must be readable up to
    // the next multiple of eight past count.
    auto alphas = [&](int i) __attribute__((target("avx2"), always_inline)) {
        const __m256 b = _mm256_loadu_ps(below + i), a = _mm256_loadu_ps(above + i);
        const __m256 shape = _mm256_add_ps(b, _mm256_mul_ps(_mm256_sub_ps(a, b), t));
        return FixedAlphas(_mm256_mul_ps(shape, tint));
    };
    int i = 0;
    __m256i result;
    for (; i + 8 <= count; i += 8) {
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + i));
        if (lanes.Group(alphas(i), dst, result))
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i), result);
    }
    if (i == count) return;
    const __m256i mask = FirstLanes(count - i);
    int* at = reinterpret_cast<int*>(pixels + i);
    const __m256i dst = _mm256_maskload_epi32(at, mask);
    // The lanes past count hold alphas of floats that are not part of the row; clearing them marks
    // those lanes as kept, so they cannot force a blend.
    if (lanes.Group(_mm256_and_si256(alphas(i), mask), dst, result))
        _mm256_maskstore_epi32(at, mask, result);
}

// ShapeAlphasBetween eight pixels at once.
__attribute__((target("avx2"))) void ShapeAlphasBetweenWide(const float* below, const float* above,
                                                            float ty, float tintAlpha, int count,
                                                            std::int32_t* out) {
    const __m256 t = _mm256_set1_ps(ty), tint = _mm256_set1_ps(tintAlpha);
    for (int i = 0; i + 8 <= count; i += 8) {
        const __m256 b = _mm256_loadu_ps(below + i), a = _mm256_loadu_ps(above + i);
        const __m256 shape = _mm256_add_ps(b, _mm256_mul_ps(_mm256_sub_ps(a, b), t));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            FixedAlphas(_mm256_mul_ps(shape, tint)));
    }
}

#endif

}  // namespace

bool Wide() {
    // Relaxed order is enough, as the flag only chooses between two ways to the same result and
    // guards no other data.
    return WideOn().load(std::memory_order_relaxed);
}

void SetWide(bool on) {
    // Asking for wide lanes on a processor without them leaves them off, so Wide() can be trusted
    // as the sole test before an AVX2 call.
    WideOn().store(on && HasWide(), std::memory_order_relaxed);
}

// Finds which groups of eight columns can read their texels from one block. Pixels after the last
// whole group get no base, so bases needs count / 8 entries.
void ColumnGroups(const int* x0, int count, int* bases) {
    for (int g = 0; g + 1 <= count / 8; ++g) {
        int least = x0[8 * g], most = least;
        for (int k = 1; k < 8; ++k)
            least = std::min(least, x0[8 * g + k]), most = std::max(most, x0[8 * g + k]);
        // The + 1 counts the right neighbour each lerp reads, which must also fall in the block's
        // entries 0 to 15. Columns 20 to 34 give 34 + 1 - 20 = 15 and base 20; columns 20 to 35
        // give 16 and so -1. One column outside the shape also sends the group to the gathers.
        bases[g] = least >= 0 && most + 1 - least <= 15 ? least : -1;
    }
}

void ShapeAlphas(const ShapeRow& row, const int* x0, const float* tx, const int* bases, int count,
                 std::int32_t* out) {
    int done = 0;
#ifdef ENGINE_SPAN_LANES_X86
    if (Wide()) done = ShapeAlphasWide(row, x0, tx, bases, count, out);
#endif
    // Starts where the wide version stopped: with 20 pixels it did 16 and this does the last 4.
    // Without wide lanes done is 0 and this does them all.
    ShapeAlphasOneByOne(row, x0, tx, done, count, out);
}

void ShapeRowSteps(const float* row, const int* x0, const float* tx, const int* bases, int first,
                   int end, float* out) {
#ifdef ENGINE_SPAN_LANES_X86
    if (Wide()) return ShapeRowStepsWide(row, x0, tx, bases, first, end, out);
#endif
    // The range is given in groups of eight, as the wide version takes it; the one-by-one loop
    // wants pixels.
    ShapeRowStepsOneByOne(row, x0, tx, 8 * first, 8 * end, out);
}

void ShapePlaneSteps(const float* plane, int width, int first, int end, const int* x0,
                     const float* tx, const int* bases, const int* from, const int* to, int stride,
                     float* out) {
#ifdef ENGINE_SPAN_LANES_X86
    if (Wide())
        return ShapePlaneStepsWide(plane, width, first, end, x0, tx, bases, from, to, stride, out);
#endif
    ShapePlaneStepsOneByOne(plane, width, first, end, x0, tx, from, to, stride, out);
}

void ShapeAlphasBetween(const float* below, const float* above, float ty, float tintAlpha,
                        int count, std::int32_t* out) {
#ifdef ENGINE_SPAN_LANES_X86
    if (Wide()) return ShapeAlphasBetweenWide(below, above, ty, tintAlpha, count, out);
#endif
    ShapeAlphasBetweenOneByOne(below, above, ty, tintAlpha, 0, count, out);
}

// Holds what blending one colour needs, so that each row skips the table lookup. It points at the
// steps cached on the constructing thread, so it is to be used there, and before steps for another
// colour are asked for.
ColourBlend::ColourBlend(const FixedBlend& blend, const std::int32_t* src)
    : blend_(blend),
      src_{src[0], src[1], src[2]},
      solid_(blend.Solid(src)),
      steps_(&StepsOf(blend, src)),
      encode_(nullptr) {
#ifdef ENGINE_SPAN_LANES_X86
    const auto& t = color_space::tables();
    // Which table the blend encodes by is told from its address; the wide path then reads the
    // padded copy of the same bytes. On builds without the x86 lanes the pointer stays null and is
    // never read.
    encode_ =
        blend.encodeTable() == t.linearToSrgb.data() ? Padded().srgb.data() : Padded().unit.data();
#endif
}

void ColourBlend::BlendShape(const float* below, const float* above, float ty, float tintAlpha,
                             int count, std::uint32_t* pixels) const {
    if (count <= 0) return;
#ifdef ENGINE_SPAN_LANES_X86
    if (Wide())
        return BlendShapeWide(*steps_, encode_, src_, solid_, below, above, ty, tintAlpha, count,
                              pixels);
#endif
    // The alphas go through a small buffer on the stack, so no row length needs an allocation: 150
    // pixels are done as 64, 64 and 22.
    constexpr int kChunk = 64;
    std::int32_t alpha[kChunk];
    for (int base = 0; base < count; base += kChunk) {
        const int n = std::min(kChunk, count - base);
        ShapeAlphasBetweenOneByOne(below + base, above + base, ty, tintAlpha, 0, n, alpha);
        BlendAlphasOneByOne(blend_, *steps_, src_, solid_, alpha, 0, n, pixels + base);
    }
}

void ColourBlend::Blend(const std::int32_t* alpha, int count, std::uint32_t* pixels) const {
    if (count <= 0) return;
#ifdef ENGINE_SPAN_LANES_X86
    // The alphas are loaded by mask at the end of the row, so unlike the float rows of BlendShape
    // they need no room past count.
    if (Wide()) return BlendAlphasWide(*steps_, encode_, src_, solid_, alpha, count, pixels);
#endif
    BlendAlphasOneByOne(blend_, *steps_, src_, solid_, alpha, 0, count, pixels);
}

void BlendAlphas(const FixedBlend& blend, const std::int32_t* src, std::uint32_t solid,
                 const std::int32_t* alpha, int count, std::uint32_t* pixels) {
    if (count <= 0) return;
    // The steps are built around blend.Solid(src), and the wide path measures distances from the
    // solid passed in, so the two must be the same value or the bounds are read at the wrong
    // entries.
    const ColourSteps& steps = StepsOf(blend, src);
#ifdef ENGINE_SPAN_LANES_X86
    if (Wide()) {
        const auto& t = color_space::tables();
        const std::uint8_t* encode = blend.encodeTable() == t.linearToSrgb.data()
                                         ? Padded().srgb.data()
                                         : Padded().unit.data();
        return BlendAlphasWide(steps, encode, src, solid, alpha, count, pixels);
    }
#endif
    BlendAlphasOneByOne(blend, steps, src, solid, alpha, 0, count, pixels);
}

}  // namespace engine::span_lanes
