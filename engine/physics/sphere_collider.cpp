/*
 * Gets a sphere's bounds through the shared shape helpers on each call, keeping no copy here, and
 * registers centre and radius as fields.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/content/field_codec.h"
#include "engine/physics/collider_shape.h"

namespace engine {

Bounds SphereCollider::bounds() const {
    return detail::BoundsOf(detail::ShapeOf(*this));
}

}  // namespace engine

ENGINE_REGISTER(engine::SphereCollider, engine::Collider, "Engine.SphereCollider",
                t.Field("center", &engine::SphereCollider::center_);
                t.Field("radius", &engine::SphereCollider::radius_))
