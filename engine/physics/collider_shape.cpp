/*
 * Turns a collider and its transform into a world-space ColliderShape, then answers containment
 * and bounds from that shape alone. ShapeOf is the one step that reads the collider, so every
 * scaling and clamping rule sits there. For a capsule, Contains and BoundsOf both work from the
 * segment between its cap centres, widened by the radius.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/transform.h"

namespace engine::detail {

namespace {

// Mirrored scales and negative sizes count by magnitude, so the extents and radii built from them
// do not go negative.
Vector3 Abs(const Vector3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

// The capsule's two cap centres, in world space.
std::pair<Vector3, Vector3> Segment(const ColliderShape& s) {
    Vector3 axis;
    axis[s.axis] = 1.0f;
    // A halfSegment of 0 puts both ends on the centre, which makes the capsule a sphere.
    Vector3 half = s.rotation * axis * s.halfSegment;
    return {s.center - half, s.center + half};
}

}  // namespace

ColliderShape ShapeOf(const Collider& collider) {
    ColliderShape s;
    const Transform* t = collider.transform();
    Vector3 scale = Abs(t->lossyScale());
    s.rotation = t->rotation();
    // The kind names the type, so no cast needs to look the type up.
    if (collider.shapeKind() == ShapeKind::Box) {
        auto* box = static_cast<const BoxCollider*>(&collider);
        s.kind = ShapeKind::Box;
        s.center = t->TransformPoint(box->center());
        // Size (2, 1, 1) under scale (3, 1, 1) gives half extents (3, 0.5, 0.5).
        s.halfExtents = Vector3::Scale(Abs(box->size()), scale) * 0.5f;
    } else if (collider.shapeKind() == ShapeKind::Sphere) {
        auto* sphere = static_cast<const SphereCollider*>(&collider);
        s.kind = ShapeKind::Sphere;
        s.center = t->TransformPoint(sphere->center());
        // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 under
        // scale (1, 2, 3) becomes 1.5.
        s.radius = std::abs(sphere->radius()) * std::max({scale.x, scale.y, scale.z});
    } else if (collider.shapeKind() == ShapeKind::Capsule) {
        auto* capsule = static_cast<const CapsuleCollider*>(&collider);
        s.kind = ShapeKind::Capsule;
        s.center = t->TransformPoint(capsule->center());
        s.axis = std::clamp(capsule->direction(), 0, 2);
        float across = 0;
        for (int i = 0; i < 3; ++i)
            if (i != s.axis) across = std::max(across, scale[i]);
        s.radius = std::abs(capsule->radius()) * across;
        float height = std::abs(capsule->height()) * scale[s.axis];
        // Half the height less one cap. Radius 0.5, height 2 and axis y under scale (1, 3, 2) give
        // radius 1, height 6 and halfSegment 2. The max stops a short capsule from getting a
        // negative segment.
        s.halfSegment = std::max(0.0f, height * 0.5f - s.radius);
    }
    // A collider of kind None arrives with only its rotation set; its centre is still the default,
    // not the object's position.
    return s;
}

bool Contains(const ColliderShape& s, const Vector3& point) {
    switch (s.kind) {
        case ShapeKind::Box: {
            // Undoing the rotation lets each axis be tested on its own against the half extents.
            Vector3 local = Quaternion::Inverse(s.rotation) * (point - s.center);
            return std::abs(local.x) <= s.halfExtents.x && std::abs(local.y) <= s.halfExtents.y &&
                   std::abs(local.z) <= s.halfExtents.z;
        }
        case ShapeKind::Sphere:
            return (point - s.center).sqrMagnitude() <= s.radius * s.radius;
        case ShapeKind::Capsule: {
            auto [a, b] = Segment(s);
            Vector3 ab = b - a;
            float len2 = ab.sqrMagnitude();
            // k is how far along the segment the nearest point lies, clamped to its ends. From (0,
            // -1, 0) to (0, 1, 0), the point (0, 3, 0) gives 8 / 4 = 2, clamped to 1, the upper
            // end. A segment of no length would divide by zero, so it uses k = 0.
            float k = len2 > 0 ? std::clamp(Vector3::Dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            return (point - (a + ab * k)).sqrMagnitude() <= s.radius * s.radius;
        }
        case ShapeKind::None:
            break;
    }
    return false;
}

Bounds BoundsOf(const ColliderShape& s) {
    Vector3 r(s.radius, s.radius, s.radius);
    switch (s.kind) {
        case ShapeKind::Sphere:
            // Bounds takes the full size, hence twice the radius.
            return Bounds(s.center, r * 2.0f);
        case ShapeKind::Capsule: {
            auto [a, b] = Segment(s);
            Bounds out(a, r * 2.0f);
            // The box around both cap spheres also holds the part between them, so the middle
            // needs no step of its own.
            out.Encapsulate(Bounds(b, r * 2.0f));
            return out;
        }
        case ShapeKind::Box: {
            Bounds out(s.center, Vector3::zero());
            for (int i = 0; i < 8; ++i) {
                Vector3 e = s.halfExtents;
                Vector3 corner(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
                out.Encapsulate(s.center + s.rotation * corner);
            }
            return out;
        }
        case ShapeKind::None:
            break;
    }
    return Bounds(s.center, Vector3::zero());
}

}  // namespace engine::detail
