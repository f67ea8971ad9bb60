/*
 * Registers friction and bounciness under the names that content uses to fill a surface material.
 */
#include "engine/physics2d/physics_material2d.h"

#include "engine/content/field_codec.h"

ENGINE_REGISTER(engine::PhysicsMaterial2D, engine::ConfigAsset, "Engine.PhysicsMaterial2D",
                t.Field("friction", &engine::PhysicsMaterial2D::friction_);
                t.Field("bounciness", &engine::PhysicsMaterial2D::bounciness_))
