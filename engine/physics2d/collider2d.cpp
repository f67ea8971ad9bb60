/*
 * Holds the state shared by the collider components and answers geometric questions straight from
 * the transform, without the simulation. WorldShapes asks the derived class for its pieces through
 * AppendShapes, and OverlapPoint tests a point against them. A collider enrolls with the current
 * world's Physics2DWorld when it is constructed; its setters only store values and send no notice.
 */
#include "engine/physics2d/collider2d.h"

#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

Collider2D::Collider2D() {
    // Without a current world the collider stays unregistered. The derived part does not exist yet
    // here, so Add must not reach AppendShapes.
    if (World* w = World::TryCurrent()) w->GetSystem<Physics2DWorld>().Add(this);
}

PhysicsMaterial2D* Collider2D::sharedMaterial() const {
    return m_Material.get();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D* material) {
    m_Material = material;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return sceneObject() ? GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

bool Collider2D::isActiveAndEnabled() const {
    return m_Enabled && sceneObject() && sceneObject()->activeInHierarchy();
}

std::vector<detail::Shape2D> Collider2D::WorldShapes() const {
    std::vector<detail::Shape2D> out;
    if (sceneObject()) AppendShapes(transform()->localToWorldMatrix(), out);
    return out;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    for (const auto& s : WorldShapes()) {
        if (s.circle) {
            // Comparing squares avoids a root; the rim counts as inside.
            if ((point - s.center).sqrMagnitude() <= s.radius * s.radius) return true;
            continue;
        }
        // Convex and counter-clockwise: inside when left of (or on) every edge.
        bool inside = s.points.size() >= 3;
        for (std::size_t i = 0; inside && i < s.points.size(); ++i) {
            Vector2 a = s.points[i];
            Vector2 b = s.points[(i + 1) % s.points.size()];
            // Positive when the point is left of the edge: from (0, 0) to (1, 0), the point (0.5,
            // 0.2) gives 0.2.
            float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
            inside = cross >= 0.0f;
        }
        if (inside) return true;
    }
    return false;
}

}  // namespace engine

ENGINE_REGISTER(engine::Collider2D, engine::Component, "Engine.Collider2D",
                t.Field("m_Enabled", &engine::Collider2D::m_Enabled);
                t.Field("m_IsTrigger", &engine::Collider2D::m_IsTrigger);
                t.Field("m_UsedByEffector", &engine::Collider2D::m_UsedByEffector);
                t.Field("m_Offset", &engine::Collider2D::m_Offset);
                t.Field("m_Material", &engine::Collider2D::m_Material))
