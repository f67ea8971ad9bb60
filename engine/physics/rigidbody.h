#pragma once
// A rigid body: the colliders on its object and below it (down to the next rigid body) move as
// one under gravity, velocity and forces, or, when kinematic, only where MovePosition and
// MoveRotation put them. The world's PhysicsWorld simulates it at each fixed step and writes
// its pose back to the transform after the step.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Axes on which a body's position is frozen: a frozen axis keeps its place and speed 0 through
// every force, contact and velocity set (the transform may still be moved by code). Flags, as
// content names them.
struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 2,
        FreezePositionY = 4,
        FreezePositionZ = 8,
        FreezePosition = 14,
    };
};

class Rigidbody : public Component {
    ENGINE_OBJECT(Rigidbody, Component)
public:
    Rigidbody();
    ~Rigidbody() override;

    // The simulation takes at least 1e-7.
    float mass() const { return m_Mass; }
    void SetMass(float value);
    bool isKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool value);
    int constraints() const { return m_Constraints; }
    void SetConstraints(int flags) { m_Constraints = flags; }
    bool useGravity() const { return m_UseGravity; }
    void SetUseGravity(bool value) { m_UseGravity = value; }
    // As of the last fixed step, or as set since.
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& v);

    // Where the body goes during the next fixed step: a kinematic body travels there (pushing
    // what is in its way), a dynamic one is placed there. The transform follows after the step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    // Applied at the next fixed step, at the centre of mass; nothing for a kinematic body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;  // the world's physics, which keeps an entry for it
    float m_Mass = 1.0f;
    bool m_IsKinematic = false;
    bool m_UseGravity = true;
    int m_Constraints = RigidbodyConstraints::None;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool velocitySet_ = false;  // set by code since the last step: pushed to the simulation
    bool angularVelocitySet_ = false;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_ = Quaternion::identity();
    Vector3 pendingForce_;         // newtons, applied over the next step
    Vector3 pendingAcceleration_;  // mass-independent, over the next step
    Vector3 pendingImpulse_;
    Vector3 pendingVelocityChange_;
};

}  // namespace engine
