#pragma once
// A 2D rigid body: the 2D colliders on its object and below it (down to the next body) move as
// one in the plane. Dynamic bodies fall, slide and are pushed; kinematic ones move only by
// MovePosition, velocity or their transform and push dynamic ones; static ones stay put. The
// world's Physics2DWorld simulates it at each fixed step and writes a dynamic body's position (x,
// y) and rotation about z back to its transform after the step; a transform moved by code (a
// tween, say) places the body there at the next step.
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
    ENGINE_OBJECT(Rigidbody2D, Component)
public:
    Rigidbody2D();

    RigidbodyType2D bodyType() const { return m_BodyType; }
    void SetBodyType(RigidbodyType2D value) { m_BodyType = value; }
    bool isKinematic() const { return m_BodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool value) {
        m_BodyType = value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }
    // The simulation takes at least 1e-4.
    float mass() const { return m_Mass; }
    void SetMass(float value) { m_Mass = value; }
    float gravityScale() const { return m_GravityScale; }
    void SetGravityScale(float value) { m_GravityScale = value; }
    // Linear damping.
    float drag() const { return m_LinearDrag; }
    void SetDrag(float value) { m_LinearDrag = value; }
    float angularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float value) { m_AngularDrag = value; }
    bool freezeRotation() const { return m_FreezeRotation; }
    void SetFreezeRotation(bool value) { m_FreezeRotation = value; }

    // As of the last fixed step, or as set since.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& value);
    // Degrees a second.
    float angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float value);
    // The body's position and rotation (degrees about z) as the simulation last had them, or
    // the transform's when it has not run yet.
    Vector2 position() const;
    float rotation() const;

    // Where the body goes during the next fixed step (kinematic: travelling there, pushing what
    // is in its way; dynamic: placed there).
    void MovePosition(const Vector2& position);
    void MoveRotation(float angle);
    // Applied at the next fixed step at the centre of mass; nothing for a non-dynamic body.
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);

private:
    friend class Physics2DWorld;
    RigidbodyType2D m_BodyType = RigidbodyType2D::Dynamic;
    float m_Mass = 1.0f;
    float m_GravityScale = 1.0f;
    float m_LinearDrag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_FreezeRotation = false;
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    bool velocitySet_ = false;
    bool angularVelocitySet_ = false;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector2 movePosition_;
    float moveRotation_ = 0.0f;
    Vector2 pendingForce_;
    Vector2 pendingImpulse_;
    bool simulated_ = false;  // the simulation has placed it at least once
    Vector2 simPosition_;
    float simRotation_ = 0.0f;
};

}  // namespace engine
