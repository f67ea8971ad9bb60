#pragma once
// While enabled, pushes away (or, with a negative magnitude, pulls in) the dynamic bodies whose
// colliders overlap a trigger collider of its own object that is used by the effector, once each
// fixed step before the simulation. The force runs from the source (the effector's collider
// centre, or its body's position) to the target (the other collider's centre, or its body's
// centre of mass); its size is forceMagnitude, divided by the scaled distance (InverseLinear) or
// its square (InverseSquared), the distance taken no smaller than 0.01 so a target at the source
// is not thrown to infinity.
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {

enum class EffectorForceMode2D { Constant = 0, InverseLinear = 1, InverseSquared = 2 };
enum class EffectorSelection2D { Rigidbody = 0, Collider = 1 };

class PointEffector2D : public Component {
    ENGINE_OBJECT(PointEffector2D, Component)
public:
    PointEffector2D();

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool value) { m_Enabled = value; }
    float forceMagnitude() const { return m_ForceMagnitude; }
    void SetForceMagnitude(float value) { m_ForceMagnitude = value; }
    float distanceScale() const { return m_DistanceScale; }
    void SetDistanceScale(float value) { m_DistanceScale = value; }
    EffectorForceMode2D forceMode() const { return m_ForceMode; }
    void SetForceMode(EffectorForceMode2D value) { m_ForceMode = value; }
    EffectorSelection2D forceSource() const { return m_ForceSource; }
    void SetForceSource(EffectorSelection2D value) { m_ForceSource = value; }
    EffectorSelection2D forceTarget() const { return m_ForceTarget; }
    void SetForceTarget(EffectorSelection2D value) { m_ForceTarget = value; }
    // Damping the pushed bodies get while inside, on top of their own.
    float drag() const { return m_Drag; }
    void SetDrag(float value) { m_Drag = value; }

    // The force at the target for a source-to-target offset; zero for a zero offset.
    Vector2 ForceAt(const Vector2& offset) const;

private:
    bool m_Enabled = true;
    float m_ForceMagnitude = 0.0f;
    float m_DistanceScale = 1.0f;
    EffectorForceMode2D m_ForceMode = EffectorForceMode2D::InverseSquared;
    EffectorSelection2D m_ForceSource = EffectorSelection2D::Collider;
    EffectorSelection2D m_ForceTarget = EffectorSelection2D::Rigidbody;
    float m_Drag = 0.0f;
};

}  // namespace engine
