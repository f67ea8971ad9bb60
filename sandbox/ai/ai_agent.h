#pragma once
// The agents through which a figure walks, flees, follows a path or strolls about. The figure's
// states set a behaviour and its target, call UpdateBehavior each frame and set None on leaving.
// `NavmeshAiAgent` hands targets to the engine's navigation-mesh agent; `SteeredAiAgent` sums
// steering forces itself and moves its transform, kept inside an area of the steering kit.
// Forces add up once a frame without time scaling; only the move from velocity to position
// uses the frame time.
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "sandbox/ai/steering.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace Tamblin::Character::AI {

namespace Steering = ::Tamblin::AI::SteeringBehaviors;

class AiAgent : public engine::GameBehaviour {
    ENGINE_OBJECT(AiAgent, engine::GameBehaviour)
public:
    enum class SteeringBehavior {
        None = 0,
        Seek = 1,
        Arrive = 2,
        Flee = 3,
        Wander = 4,
        Flock = 5,
        FollowPath = 6
    };

    engine::Vector3 Position() const { return position; }
    // The height is always the agent's ground.
    void SetPosition(const engine::Vector3& value);
    engine::Vector3 Velocity() const { return velocity; }
    void ResetVelocityAndPosition(const engine::Vector3& newVelocity,
                                  const engine::Vector3& newPosition);

    void AddFlockingTarget(AiAgent* agent);
    void RemoveFlockingTarget(AiAgent* agent);
    void AddFlockingTargets(const std::vector<AiAgent*>& agents);
    void RemoveFlockingTargets(const std::vector<AiAgent*>& agents);
    // Within sight distance and not behind this agent's heading (a still agent sees all round).
    bool IsInSight(const AiAgent& other) const;
    bool IsTooClose(const AiAgent& other) const;

    virtual void Setup() {}
    virtual void Teardown() {}
    virtual void UpdateBehavior();
    virtual void Seek(const engine::Vector3& target) = 0;
    virtual void Arrive(const engine::Vector3& target) = 0;
    virtual void Flee(const engine::Vector3& target) = 0;
    virtual void Wander() = 0;
    virtual void Flock(const std::vector<engine::Ref<AiAgent>>& agents) = 0;
    virtual void FollowPath(const std::vector<engine::Ref<engine::Transform>>& path);

    float MaxSpeed = 5.0f;
    float GroundY = 0.0f;
    float stoppingDistance = 1.0f;
    SteeringBehavior Behavior = SteeringBehavior::Wander;
    engine::Ref<engine::Transform> SeekTarget;
    float FleeDistance = 6.0f;
    engine::Ref<engine::Transform> FleeTarget;
    float InSightDistance = 6.0f;
    float TooCloseDistance = 2.0f;
    std::vector<engine::Ref<AiAgent>> flockingGroup;
    std::vector<engine::Ref<engine::Transform>> Path;
    float PathThreshold = 1.0f;
    bool LoopPath = true;
    int pathIndex = 0;
    engine::Vector3 velocity;
    engine::Vector3 position;
};

class NavmeshAiAgent : public AiAgent {
    ENGINE_OBJECT(NavmeshAiAgent, AiAgent)
public:
    engine::NavMeshAgent* Agent() const { return agent.get(); }

    void Setup() override;
    void Teardown() override;
    void UpdateBehavior() override;
    void Seek(const engine::Vector3& target) override;
    void Arrive(const engine::Vector3& target) override;
    void Flee(const engine::Vector3& target) override;
    void Wander() override;
    void Flock(const std::vector<engine::Ref<AiAgent>>& agents) override;

    engine::Ref<engine::NavMeshAgent> agent;
    float elapsedWanderFocusTime = 0.0f;
    float wanderFocusTimer = 0.8f;
    engine::Vector3 wanderTarget;

private:
    // Without its navigation-mesh agent the figure cannot walk: said once.
    bool HasAgent();
    bool reportedNoAgent_ = false;
};

class SteeredAiAgent : public AiAgent {
    ENGINE_OBJECT(SteeredAiAgent, AiAgent)
public:
    using SteeringUtils = Steering::SteeringUtils;

    void Start() override;
    void UpdateBehavior() override;
    void Seek(const engine::Vector3& target) override;
    void Arrive(const engine::Vector3& target) override;
    void Flee(const engine::Vector3& target) override;
    void Wander() override;
    void Flock(const std::vector<engine::Ref<AiAgent>>& agents) override;

    bool IgnoreBounds() const { return ignoreBounds_; }
    void SetIgnoreBounds(bool value) { ignoreBounds_ = value; }
    void AddObstacle(Steering::AgentObstacle* obstacle);
    void RemoveObstacle(Steering::AgentObstacle* obstacle);
    void AddObstacles(const std::vector<Steering::AgentObstacle*>& list);
    void RemoveObstacles(const std::vector<Steering::AgentObstacle*>& list);
    // The listed obstacle nearest on the ground, the first on ties; null with none.
    Steering::AgentObstacle* GetNearestObstacle() const;
    engine::Vector3 SteeringForce() const { return steeringForce; }

    engine::Ref<Steering::AgentBounds> Bounds;
    Steering::AgentBounds::EdgeBehavior EdgeBehavior = Steering::AgentBounds::EdgeBehavior::Bounce;
    float Mass = 5.0f;
    float TurnSpeed = 5.0f;
    std::vector<engine::Ref<Steering::AgentObstacle>> obstacles;
    float MaxSteeringForce = 5.0f;
    float AvoidDistance = 4.0f;
    float AvoidBuffer = 1.5f;
    float ArrivalThreshold = 2.0f;
    float WanderDistance = 5.0f;
    float WanderRadius = 0.5f;
    float WanderRange = 5.0f;
    engine::Vector3 steeringForce;
    float wanderAngle = 0.0f;

    // Adds this frame's push round the nearest obstacle on its course.
    void Avoid();

private:
    engine::Vector3 DirectionTo(const engine::Vector3& target) const;
    bool ignoreBounds_ = false;
    bool reportedNoBounds_ = false;
};

}  // namespace Tamblin::Character::AI
