#pragma once
// Shape helpers of the 2D colliders: points to world space, convex pieces in counter-clockwise
// order.
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/collider2d.h"

namespace engine::detail {

inline Vector2 ToWorld2D(const Matrix4x4& m, const Vector2& p) {
    Vector3 w = m.MultiplyPoint3x4(Vector3(p.x, p.y, 0.0f));
    return {w.x, w.y};
}

// Twice the signed area: positive when counter-clockwise.
float SignedArea2(const std::vector<Vector2>& points);

// A polygon piece from points in any winding; nothing when it has no area.
void AppendPolygon(std::vector<Vector2> points, std::vector<Shape2D>& out);

// A simple (possibly concave) outline cut into triangles by ear clipping.
std::vector<std::vector<Vector2>> Triangulate(std::vector<Vector2> outline);

}  // namespace engine::detail
