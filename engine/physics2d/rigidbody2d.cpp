/*
 * Holds a body's requests between fixed steps and answers where the body is. The setters and
 * AddForce do not touch the simulation; they store values and flags that Physics2DWorld, a friend,
 * can reach.
 */
#include "engine/physics2d/rigidbody2d.h"

#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/scene/transform.h"

namespace engine {

Rigidbody2D::Rigidbody2D() {
    if (World* w = World::TryCurrent()) w->GetSystem<Physics2DWorld>().Add(this);
}

void Rigidbody2D::SetVelocity(const Vector2& value) {
    velocity_ = value;
    // The flag marks a request even when the value is zero or unchanged, which comparing
    // velocities could not show.
    velocitySet_ = true;
}

void Rigidbody2D::SetAngularVelocity(float value) {
    angularVelocity_ = value;
    angularVelocitySet_ = true;
}

Vector2 Rigidbody2D::position() const {
    // Once simulated, a transform moved by code does not show here until simPosition_ is updated.
    if (simulated_) return simPosition_;
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return simulated_ ? simRotation_ : transform()->eulerAngles().z;
}

void Rigidbody2D::MovePosition(const Vector2& position) {
    // A later call before the step replaces the earlier target, and position() keeps its old
    // answer meanwhile.
    movePosition_ = position;
    hasMovePosition_ = true;
}

void Rigidbody2D::MoveRotation(float angle) {
    moveRotation_ = angle;
    hasMoveRotation_ = true;
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    // Calls add up: forces (1, 0) and (2, 0) leave (3, 0) pending. The two sums stay apart because
    // a force acts over the step's duration, while an impulse changes momentum at once.
    if (mode == ForceMode2D::Impulse)
        pendingImpulse_ += force;
    else
        pendingForce_ += force;
}

}  // namespace engine

ENGINE_REGISTER(engine::Rigidbody2D, engine::Component, "Engine.Rigidbody2D",
                t.Field("m_BodyType", &engine::Rigidbody2D::m_BodyType);
                t.Field("m_Mass", &engine::Rigidbody2D::m_Mass);
                t.Field("m_GravityScale", &engine::Rigidbody2D::m_GravityScale);
                t.Field("m_LinearDrag", &engine::Rigidbody2D::m_LinearDrag);
                t.Field("m_AngularDrag", &engine::Rigidbody2D::m_AngularDrag);
                t.Field("m_FreezeRotation", &engine::Rigidbody2D::m_FreezeRotation))
