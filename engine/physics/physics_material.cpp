/*
 * Keeps the bounce factor within 0 to 1 when code sets it, and registers the asset type with its
 * field.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

#include "engine/content/field_codec.h"

namespace engine {

void PhysicsMaterial::SetBounciness(float value) {
    bounciness_ = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine

ENGINE_REGISTER(engine::PhysicsMaterial, engine::ConfigAsset, "Engine.PhysicsMaterial",
                t.Field("bounciness", &engine::PhysicsMaterial::bounciness_))
