/*
 * Takes the capsule's bounds from the shape ShapeOf builds, so the scaling rules stay in one
 * place, and registers its stored fields.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/content/field_codec.h"
#include "engine/physics/collider_shape.h"

namespace engine {

Bounds CapsuleCollider::bounds() const {
    return detail::BoundsOf(detail::ShapeOf(*this));
}

}  // namespace engine

// The direction has no range check here; ShapeOf clamps it to 0..2 whenever it builds the shape.
ENGINE_REGISTER(engine::CapsuleCollider, engine::Collider, "Engine.CapsuleCollider",
                t.Field("center", &engine::CapsuleCollider::center_);
                t.Field("radius", &engine::CapsuleCollider::radius_);
                t.Field("height", &engine::CapsuleCollider::height_);
                t.Field("direction", &engine::CapsuleCollider::direction_))
