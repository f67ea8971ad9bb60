#pragma once
// One sub-image of a dab texture; the texture holds n of them side by side in equal vertical
// strips.
#include <vector>

namespace QXV::Painting {

struct BrushTexCoords {
    float t = 1;
    float l = 0;
    float b = 0;
    float r = 1;

    // n entries; entry i spans i / n to (i + 1) / n across and the full height.
    static std::vector<BrushTexCoords> GetTexCoordsForBrushCount(int n);
};

}  // namespace QXV::Painting
