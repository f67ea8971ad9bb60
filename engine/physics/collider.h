#pragma once
// Base of the collider components. Shapes and the simulation come with the physics world; for
// now a collider is what a ray-cast hit names.
#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class Collider : public Component {
    ENGINE_OBJECT(Collider, Component)
public:
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool value) { m_Enabled = value; }
    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool value) { m_IsTrigger = value; }
    // The world-space axis-aligned box around the collider; a shapeless one is a point at its
    // object's position.
    virtual Bounds bounds() const;

private:
    bool m_Enabled = true;
    bool m_IsTrigger = false;
};

}  // namespace engine
