#pragma once
// A minimal self-moving agent on the ground plane, kept inside its area. Scenes may hold one;
// its owner calls UpdateBehavior each frame (nothing in the app does).
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "sandbox/ai/steering.h"

namespace Tamblin::AI::SteeringBehaviors {

class BaseAgent : public engine::GameBehaviour {
    ENGINE_OBJECT(BaseAgent, engine::GameBehaviour)
public:
    void Start() override;

    engine::Vector3 Position() const { return position; }
    // The height is always the agent's ground.
    void SetPosition(const engine::Vector3& value);
    engine::Vector3 Velocity() const { return velocity; }
    void ResetVelocityAndPosition(const engine::Vector3& newVelocity,
                                  const engine::Vector3& newPosition);
    bool IgnoreBounds() const { return ignoreBounds_; }
    void SetIgnoreBounds(bool value) { ignoreBounds_ = value; }

    virtual void UpdateBehavior();

    engine::Ref<AgentBounds> Bounds;
    AgentBounds::EdgeBehavior edgeBehavior = AgentBounds::EdgeBehavior::Bounce;
    float Mass = 1.0f;  // kept for content; the agent's own step does not weigh it
    float MaxSpeed = 2.0f;
    float TurnSpeed = 5.0f;
    float GroundY = 0.0f;
    engine::Vector3 velocity;
    engine::Vector3 position;

private:
    bool ignoreBounds_ = false;
    bool reportedNoBounds_ = false;  // said once: the edges are skipped every frame after
};

}  // namespace Tamblin::AI::SteeringBehaviors
