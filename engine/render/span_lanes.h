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

// Blends the fixed colour `src` into each pixel by its fixed alpha: alpha 0 and pixels already
// holding `solid` (FixedBlend::Solid(src)) are kept, as the blend would store them again.
void BlendAlphas(const FixedBlend& blend, const std::int32_t* src, std::uint32_t solid,
                 const std::int32_t* alpha, int count, std::uint32_t* pixels);

}  // namespace engine::span_lanes
