/*
 * Turns a box's size and offset into a world-space polygon, mapping each of its four corners by
 * itself.
 */
#include "engine/physics2d/box_collider2d.h"

#include "engine/content/field_codec.h"
#include "engine/physics2d/shape2d.h"

namespace engine {

void BoxCollider2D::AppendShapes(const Matrix4x4& toWorld,
                                 std::vector<detail::Shape2D>& out) const {
    Vector2 c = offset();
    // Half the size on each axis: size (2, 1) at offset (3, 0) spans x from 2 to 4 and y from -0.5
    // to 0.5.
    Vector2 e = m_Size * 0.5f;
    detail::AppendPolygon({detail::ToWorld2D(toWorld, {c.x - e.x, c.y - e.y}),
                           detail::ToWorld2D(toWorld, {c.x + e.x, c.y - e.y}),
                           detail::ToWorld2D(toWorld, {c.x + e.x, c.y + e.y}),
                           detail::ToWorld2D(toWorld, {c.x - e.x, c.y + e.y})},
                          out);
}

}  // namespace engine

ENGINE_REGISTER(engine::BoxCollider2D, engine::Collider2D, "Engine.BoxCollider2D",
                t.Field("m_Size", &engine::BoxCollider2D::m_Size))
