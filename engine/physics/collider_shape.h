#pragma once
// A collider's shape in world space: what the physics world builds its shapes from and what the
// containment tests of queries read. Scale is folded into the sizes (lossy scale, absolute).
#include <cmath>

#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

namespace engine::detail {

enum class ShapeKind { None, Box, Sphere, Capsule };

struct ColliderShape {
    ShapeKind kind = ShapeKind::None;
    Vector3 center;  // world position of the collider's centre
    Quaternion rotation = Quaternion::identity();
    Vector3 halfExtents;       // box
    float radius = 0.0f;       // sphere, capsule
    float halfSegment = 0.0f;  // capsule: half the distance between its cap centres
    int axis = 1;              // capsule: 0 x, 1 y, 2 z

    // Same kind and sizes (the pose aside).
    bool SameForm(const ColliderShape& o) const {
        return kind == o.kind && halfExtents == o.halfExtents && radius == o.radius &&
               halfSegment == o.halfSegment && axis == o.axis;
    }
    bool SamePose(const ColliderShape& o) const {
        return center == o.center && std::abs(Quaternion::Dot(rotation, o.rotation)) > 1.0f - 1e-7f;
    }
};

ColliderShape ShapeOf(const Collider& collider);
// Inside or on the surface.
bool Contains(const ColliderShape& shape, const Vector3& point);
Bounds BoundsOf(const ColliderShape& shape);

}  // namespace engine::detail
