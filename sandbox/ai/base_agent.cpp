/*
 * Moves an agent by its own velocity and copies the result to its transform. Start takes the
 * position over from the transform once; after that the position field leads, and UpdateBehavior
 * overwrites whatever else moved the object.
 */
#include "sandbox/ai/base_agent.h"

#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"

namespace Tamblin::AI::SteeringBehaviors {

void BaseAgent::Start() {
    SetPosition(transform()->position());
}

void BaseAgent::SetPosition(const engine::Vector3& value) {
    position = {value.x, GroundY, value.z};
}

void BaseAgent::ResetVelocityAndPosition(const engine::Vector3& newVelocity,
                                         const engine::Vector3& newPosition) {
    velocity = newVelocity;
    SetPosition(newPosition);
}

void BaseAgent::UpdateBehavior() {
    const float dt = engine::Time::deltaTime();
    // Capped before the move, so a step along the ground covers at most MaxSpeed * dt: 2.0 at 0.02
    // s gives 0.04.
    SteeringUtils::TruncateVector(velocity, MaxSpeed);
    position += velocity * dt;
    if (!ignoreBounds_)
        KeepInBounds(Bounds.get(), edgeBehavior, position, velocity, reportedNoBounds_,
                     "BaseAgent on '" + name() + "'");
    transform()->SetPosition(position);
    // A bounce may just have flipped the velocity, so the turn comes last. With TurnSpeed 5 and dt
    // 0.02 it covers a tenth of the remaining angle.
    if (velocity.sqrMagnitude() >= kMovingSqrMagnitude)
        transform()->SetRotation(engine::Quaternion::Slerp(
            transform()->rotation(), engine::Quaternion::LookRotation(velocity), dt * TurnSpeed));
}

ENGINE_REGISTER(BaseAgent, engine::GameBehaviour, "Tamblin.AI.SteeringBehaviors.BaseAgent",
                t.Field("Bounds", &BaseAgent::Bounds);
                t.Field("edgeBehavior", &BaseAgent::edgeBehavior);
                t.Field("Mass", &BaseAgent::Mass); t.Field("MaxSpeed", &BaseAgent::MaxSpeed);
                t.Field("TurnSpeed", &BaseAgent::TurnSpeed);
                t.Field("GroundY", &BaseAgent::GroundY); t.Field("velocity", &BaseAgent::velocity);
                t.Field("position", &BaseAgent::position))

}  // namespace Tamblin::AI::SteeringBehaviors
