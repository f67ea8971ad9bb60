/*
 * Turns a circle's radius and offset into one world-space shape, or none when the scaled radius is
 * not above zero.
 */
#include "engine/physics2d/circle_collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_codec.h"
#include "engine/physics2d/shape2d.h"
#include "engine/scene/transform.h"

namespace engine {

void CircleCollider2D::AppendShapes(const Matrix4x4& toWorld,
                                    std::vector<detail::Shape2D>& out) const {
    Vector3 scale = transform()->lossyScale();
    float radius = m_Radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    // Written as a negated test so that a NaN radius is dropped along with zero and negative ones.
    if (!(radius > 0.0f)) return;
    detail::Shape2D s;
    s.circle = true;
    s.center = detail::ToWorld2D(toWorld, offset());
    s.radius = radius;
    out.push_back(std::move(s));
}

}  // namespace engine

ENGINE_REGISTER(engine::CircleCollider2D, engine::Collider2D, "Engine.CircleCollider2D",
                t.Field("m_Radius", &engine::CircleCollider2D::m_Radius))
