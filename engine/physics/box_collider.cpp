/*
 * Finds the box's world bounds by passing its eight corners through the object's full matrix, and
 * registers its stored fields.
 */
#include "engine/physics/box_collider.h"

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 e = size_ * 0.5f;
    // Starts as a point at the centre, which lies inside the box, so growing to the corners adds
    // no extra space.
    Bounds b(m.MultiplyPoint3x4(center_), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the signs: i = 5 (binary 101) gives +x, -y, +z.
        Vector3 corner(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
        b.Encapsulate(m.MultiplyPoint3x4(center_ + corner));
    }
    return b;
}

}  // namespace engine

ENGINE_REGISTER(engine::BoxCollider, engine::Collider, "Engine.BoxCollider",
                t.Field("center", &engine::BoxCollider::center_);
                t.Field("size", &engine::BoxCollider::size_))
