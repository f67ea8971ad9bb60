#pragma once
// One point a layer receives: a canvas position, (0, 0) lower left and (1, 1) upper right, and
// the clamped pressure (1 to 2; 1 on screens without pressure sensing).
#include "engine/math/vector2.h"

namespace QXV::Painting {

struct PointData {
    engine::Vector2 tc;
    float pressure = 1;
};

}  // namespace QXV::Painting
