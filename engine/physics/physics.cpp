#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/transform.h"

namespace engine {

Bounds Collider::bounds() const {
    return Bounds(transform()->position(), Vector3::zero());
}

Transform* RaycastHit::transform() const {
    Collider* c = collider_.get();
    return c ? c->transform() : nullptr;
}

}  // namespace engine

ENGINE_REGISTER(engine::Collider, engine::Component, "Engine.Collider",
                t.Field("m_Enabled", &engine::Collider::m_Enabled);
                t.Field("m_IsTrigger", &engine::Collider::m_IsTrigger))
