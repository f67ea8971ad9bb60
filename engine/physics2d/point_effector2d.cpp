/*
 * Enrols each new effector with the current world's 2D physics and works out the push for one
 * source-to-target offset. The force calculation reads only the effector's own settings and
 * changes nothing, so one effector can serve many targets in a step.
 */
#include "engine/physics2d/point_effector2d.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/physics2d/physics2d_world.h"

namespace engine {

namespace {
constexpr float kLeastDistance = 0.01f;
}

PointEffector2D::PointEffector2D() {
    // With no current world the effector is still built, but is not enrolled here.
    if (World* w = World::TryCurrent()) w->GetSystem<Physics2DWorld>().Add(this);
}

Vector2 PointEffector2D::ForceAt(const Vector2& offset) const {
    float distance = offset.magnitude();
    // Dividing a zero offset by its length would give NaN, which would spread into the body's
    // motion.
    if (distance <= 0.0f) return Vector2::zero();
    Vector2 direction = offset / distance;
    // The floor applies after scaling, so a zero or negative scale also ends at 0.01. With
    // magnitude 12, distance 4 and scale 0.5, scaled is 2: Constant gives 12, InverseLinear 6 and
    // InverseSquared 3.
    float scaled = std::max(kLeastDistance, distance * m_DistanceScale);
    float size = m_ForceMagnitude;
    if (m_ForceMode == EffectorForceMode2D::InverseLinear) size /= scaled;
    if (m_ForceMode == EffectorForceMode2D::InverseSquared) size /= scaled * scaled;
    return direction * size;
}

}  // namespace engine

ENGINE_REGISTER(engine::PointEffector2D, engine::Component, "Engine.PointEffector2D",
                t.Field("m_Enabled", &engine::PointEffector2D::m_Enabled);
                t.Field("m_ForceMagnitude", &engine::PointEffector2D::m_ForceMagnitude);
                t.Field("m_DistanceScale", &engine::PointEffector2D::m_DistanceScale);
                t.Field("m_ForceMode", &engine::PointEffector2D::m_ForceMode);
                t.Field("m_ForceSource", &engine::PointEffector2D::m_ForceSource);
                t.Field("m_ForceTarget", &engine::PointEffector2D::m_ForceTarget);
                t.Field("m_Drag", &engine::PointEffector2D::m_Drag))
