#pragma once
// Engine-internal: the scan converter. Polygons come in target pixel coordinates (x right, y up
// from the bottom row; pixel (i, j) covers [i, i + 1) × [j, j + 1) and is sampled at its centre).
// A pixel is covered when its centre is inside; on an edge it belongs to the polygon on its right
// (and above), so polygons sharing an edge cover each pixel once. Inputs interpolate linearly
// (the projection is affine). Spans are clipped to the target.
#include <cstdint>
#include <span>

#include "engine/render/shader.h"

namespace engine {

struct RasterVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;  // unused by the scan
    FragmentInput in;
};

struct RasterTarget {
    std::uint32_t* pixels = nullptr;  // rows from the bottom
    int width = 0;
    int height = 0;
    bool sRGB = true;
    // Only rows in [rowBegin, rowEnd) are written (a band of the target; -1: the last row).
    int rowBegin = 0;
    int rowEnd = -1;
};

// A convex polygon of 3 or 4 vertices in order (either winding). A quad whose positions and
// inputs all form a parallelogram is scanned whole; any other quad as the triangles (0, 1, 2)
// and (2, 3, 0). Degenerate or non-finite polygons draw nothing.
void RasterizeTriangle(const RasterTarget& target, const ShaderPass& pass, const RasterVertex& a,
                       const RasterVertex& b, const RasterVertex& c);
void RasterizeQuad(const RasterTarget& target, const ShaderPass& pass,
                   std::span<const RasterVertex, 4> quad);

}  // namespace engine
