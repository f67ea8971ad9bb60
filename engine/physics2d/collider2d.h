#pragma once
// Base of the 2D collider components. A collider takes part in its world's 2D physics while it is
// enabled and its object is active in the hierarchy. Shapes lie in the plane z = const of their
// object: x and y of the transform, its rotation about z, its scale on x and y. The simulation
// lives in the world's Physics2DWorld (docs/engine.md, "2D physics").
#include <vector>

#include "engine/core/object.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsMaterial2D;
class Rigidbody2D;

namespace detail {
// One convex piece of a collider, in world space (x, y): a circle, or a convex polygon of at most
// eight points in counter-clockwise order.
struct Shape2D {
    bool circle = false;
    Vector2 center;
    float radius = 0.0f;
    std::vector<Vector2> points;
};
}  // namespace detail

class Collider2D : public Component {
    ENGINE_OBJECT(Collider2D, Component)
public:
    Collider2D();

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool value) { m_Enabled = value; }
    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool value) { m_IsTrigger = value; }
    // A trigger whose object carries an effector pushes what it overlaps through it.
    bool usedByEffector() const { return m_UsedByEffector; }
    void SetUsedByEffector(bool value) { m_UsedByEffector = value; }
    Vector2 offset() const { return m_Offset; }
    void SetOffset(const Vector2& value) { m_Offset = value; }
    PhysicsMaterial2D* sharedMaterial() const;
    void SetSharedMaterial(PhysicsMaterial2D* material);

    // The nearest 2D rigid body on this object or above it, inactive ones included; null when
    // the collider is static.
    Rigidbody2D* attachedRigidbody() const;
    // Taking part: enabled, on an active object.
    bool isActiveAndEnabled() const;
    // Whether the world point (x, y) lies in the collider as its transform stands now.
    bool OverlapPoint(const Vector2& point) const;

    // The collider's convex pieces in world space, as its transform stands now.
    std::vector<detail::Shape2D> WorldShapes() const;

protected:
    // Appends the pieces of the shape; `toWorld` maps the object's local space to the world.
    virtual void AppendShapes(const Matrix4x4& toWorld,
                              std::vector<detail::Shape2D>& out) const = 0;

private:
    bool m_Enabled = true;
    bool m_IsTrigger = false;
    bool m_UsedByEffector = false;
    Vector2 m_Offset;
    Ref<PhysicsMaterial2D> m_Material;
};

}  // namespace engine
