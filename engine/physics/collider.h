#pragma once
// Base of the collider components. A collider with a shape (box, sphere, capsule) takes part in
// its world's physics while it is enabled and its object is active in the hierarchy; the
// simulation itself lives in the world's PhysicsWorld (see docs/engine.md, "Physics").
#include "engine/math/bounds.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
    ENGINE_OBJECT(Collider, Component)
public:
    Collider() : Collider(detail::ShapeKind::None) {}
    ~Collider() override;

    bool enabled() const { return m_Enabled; }
    // Switching off counts even when it is switched on again before the next step: a trigger
    // pair it was in then ends silently and enters afresh.
    void SetEnabled(bool value) {
        if (m_Enabled && !value) ++timesSwitchedOff_;
        m_Enabled = value;
        Changed();
    }
    int timesSwitchedOff() const { return timesSwitchedOff_; }
    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool value) {
        m_IsTrigger = value;
        Changed();
    }
    // Its surface; null bounces as a material of bounciness 0.
    PhysicsMaterial* sharedMaterial() const { return m_Material.get(); }
    void SetSharedMaterial(PhysicsMaterial* material) { m_Material = material; }
    // Which shape the collider is, fixed by its type.
    detail::ShapeKind shapeKind() const { return kind_; }
    // The world-space axis-aligned box around the collider; a shapeless one is a point at its
    // object's position.
    virtual Bounds bounds() const;
    // The nearest rigid body on this object or above it, inactive ones included; null when the
    // collider is static.
    Rigidbody* attachedRigidbody() const;

protected:
    explicit Collider(detail::ShapeKind kind);
    // A setter changed what the physics world built from this collider.
    void Changed();

private:
    PhysicsWorld* physics_ = nullptr;  // the world's physics, which keeps an entry for it
    detail::ShapeKind kind_;
    bool m_Enabled = true;
    bool m_IsTrigger = false;
    Ref<PhysicsMaterial> m_Material;
    int timesSwitchedOff_ = 0;
};

}  // namespace engine
