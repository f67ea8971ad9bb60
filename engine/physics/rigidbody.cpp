/*
 * Setters store values and flags on the body, which PhysicsWorld, a friend, takes up at a fixed
 * step. Mass and the kinematic switch also mark the world changed, so its next sync passes over
 * everything. Forces add up between steps; velocities and move targets keep the last value set.
 */
#include "engine/physics/rigidbody.h"

#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

Rigidbody::Rigidbody() {
    // Without a current world physics_ stays null, hence the checks before each MarkChanged.
    if (World* w = World::TryCurrent()) {
        physics_ = &w->GetSystem<PhysicsWorld>();
        physics_->Add(this);
    }
}

// The world's objects go before its systems, so its physics is still there.
Rigidbody::~Rigidbody() {
    if (physics_) physics_->MarkChanged();
}

void Rigidbody::SetMass(float value) {
    m_Mass = value;
    if (physics_) physics_->MarkChanged();
}

void Rigidbody::SetIsKinematic(bool value) {
    m_IsKinematic = value;
    if (physics_) physics_->MarkChanged();
}

void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
    // velocity_ also holds the last step's result, so the flag tells a set value from that.
    velocitySet_ = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& v) {
    angularVelocity_ = v;
    angularVelocitySet_ = true;
}

void Rigidbody::MovePosition(const Vector3& position) {
    movePosition_ = position;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    moveRotation_ = rotation;
    hasMoveRotation_ = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // One sum per mode, as mass and step length enter differently: impulses of 3 and 4 along x
    // leave 7 pending.
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            pendingImpulse_ += force;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

}  // namespace engine

// Velocities, move targets and pending forces are not registered as fields.
ENGINE_REGISTER(engine::Rigidbody, engine::Component, "Engine.Rigidbody",
                t.Field("m_Mass", &engine::Rigidbody::m_Mass);
                t.Field("m_IsKinematic", &engine::Rigidbody::m_IsKinematic);
                t.Field("m_UseGravity", &engine::Rigidbody::m_UseGravity);
                t.Field("m_Constraints", &engine::Rigidbody::m_Constraints))
