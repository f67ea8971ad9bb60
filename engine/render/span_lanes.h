#pragma once
// The brush's span loops over many pixels at once: the shape's alpha of a row of an upright dab
// and the fixed-point blend of one colour by per-pixel alphas. Where the processor has 8-wide
// lanes (AVX2, checked at run time; the build itself targets the baseline) they run 8 pixels a
// step, else one by one; both do the same arithmetic, so the bytes never depend on the path.
#include <cstdint>

#include "engine/render/fragment_pass.h"

namespace engine::span_lanes {

// Whether the 8-wide loops run: the processor has them and they were not turned off.
bool Wide();
// Turns the 8-wide loops off, or back on where the processor has them (tests compare both).
void SetWide(bool on);

// Two rows of texel alphas (one float each, in a plane of rows with at least kPlanePadding
// floats after the last) and the weight towards the upper one.
constexpr int kPlanePadding = 16;
struct ShapeRow {
    const float* below = nullptr;  // the alpha of texel 0 of each row
    const float* above = nullptr;
    float ty = 0.0f;
    float tintAlpha = 1.0f;
};

// For each whole group of 8 columns (x0 per pixel, -1 where not inside): the group's least
// column when all 8 are inside and within 15 columns of it (then its texels are read as a block
// of 16), else -1.
void ColumnGroups(const int* x0, int count, int* bases);

// The fixed alpha (FixedBlend::Alpha of the bilinear shape times the tint's alpha) of each pixel
// of the row whose column x0[i] is inside (>= 0), with the weight tx[i] of the next column; the
// others are left for the caller. `bases` are ColumnGroups of the same columns.
void ShapeAlphas(const ShapeRow& row, const int* x0, const float* tx, const int* bases, int count,
                 std::int32_t* out);

// The shape's step along one texel row for a row of pixels, as ShapeAlphas takes it:
// row[x0] + (row[x0 + 1] - row[x0]) × tx, 0 where x0 is not inside; for the whole groups of 8
// pixels from group `first` to group `end` (x0 and tx hold them all), `bases` their ColumnGroups.
// Rows of pixels that share a texel row share its steps.
void ShapeRowSteps(const float* row, const int* x0, const float* tx, const int* bases, int first,
                   int end, float* out);

// ShapeRowSteps of the texel rows [first, end) of a plane of `width` alphas a row: row y's steps
// to out + y × stride (a multiple of 8), worked out over its own groups [from[y], to[y]) and 0 in
// the others, each group's columns taken once for all the rows.
void ShapePlaneSteps(const float* plane, int width, int first, int end, const int* x0,
                     const float* tx, const int* bases, const int* from, const int* to, int stride,
                     float* out);

// The fixed alphas of pixels [0, count) from the steps along their two texel rows (ShapeRowSteps):
// FixedBlend::Alpha((below + (above - below) × ty) × tintAlpha), what ShapeAlphas stores for
// pixels inside. `count` is a multiple of 8.
void ShapeAlphasBetween(const float* below, const float* above, float ty, float tintAlpha,
                        int count, std::int32_t* out);

struct ColourSteps;

// The blend of one colour by per-pixel alphas (BlendAlphas), set up once for many spans.
class ColourBlend {
public:
    ColourBlend(const FixedBlend& blend, const std::int32_t* src);
    // BlendAlphas of `count` pixels.
    void Blend(const std::int32_t* alpha, int count, std::uint32_t* pixels) const;
    // Blend by the alphas ShapeAlphasBetween finds from the steps (read in whole groups of 8).
    void BlendShape(const float* below, const float* above, float ty, float tintAlpha, int count,
                    std::uint32_t* pixels) const;

private:
    FixedBlend blend_;
    std::int32_t src_[3];
    std::uint32_t solid_;
    const ColourSteps* steps_;
    const std::uint8_t* encode_;  // for the lanes, with room to read past the last entry
};

// Blends the fixed colour `src` into each pixel by its fixed alpha: alpha 0 and pixels already
// holding `solid` (FixedBlend::Solid(src)) are kept, as the blend would store them again.
void BlendAlphas(const FixedBlend& blend, const std::int32_t* src, std::uint32_t solid,
                 const std::int32_t* alpha, int count, std::uint32_t* pixels);

}  // namespace engine::span_lanes
