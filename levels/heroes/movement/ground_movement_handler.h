#pragma once
// Mode Ground: walks the hero on the navigation mesh with its agent. It snaps the target onto
// the mesh, sets a path, scales the agent's speed and acceleration, and watches the walk every
// frame: the forced stop near the end, arrival, and the stuck stop.
#include <optional>

#include "engine/events/subscription.h"
#include "levels/heroes/movement/movement_base.h"

namespace engine {
class NavMeshAgent;
}
namespace Game::Interaction::Actors::Colliders {
class CollidersProviderComponent;
}

namespace Tamblin::Levels::Characters::Movement {

class GroundMovementConfig;
class SpeedModifierComponent;

class GroundMovementHandler : public MovementBase {
    ENGINE_OBJECT(GroundMovementHandler, MovementBase)
public:
    // A walk slower than this (squared speed) after kStuckSeconds is stuck.
    static constexpr float kStuckSqrSpeed = 0.1f;
    static constexpr float kStuckSeconds = 0.4f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsMoving() const override { return _isMoving; }
    bool HasVelocity() const override;
    bool IsBeingPushed() const override;
    float RunSpeedFactor() const override { return _isMoving ? 1.0f : 0.0f; }
    float CurrentRunSpeedNormalized() const override;
    float RunSpeedMultiplier() const override { return 1.0f; }
    bool IsForcedGrounded() const override { return _isForcedGrounded; }
    engine::Vector3 CurrentVelocity() const override;
    // std::invalid_argument for another record kind; a target the mesh or the agent refuses is
    // logged and changes nothing.
    void SetDestination(const IMovementData& movementData) override;
    // Clears the agent's path; the walk ends in the next frame's step.
    void CancelDestination() override;
    // Writes the actor's current forward height into the caller's record.
    void SetRotation(RotationDataPtr rotationData) override;
    void Activate() override { _isActive = true; }
    void Deactivate() override { _isActive = false; }

    bool HasPath() const;
    void SetAgentState(bool state);
    void ResetState();
    // Whether the last SetDestination was refused (by the mesh, the agent or the path).
    bool LastDestinationRefused() const { return lastDestinationRefused_; }

    struct Parts {
        GroundMovementConfig* config = nullptr;
        SpeedModifierComponent* speedModifier = nullptr;
        engine::NavMeshAgent* agent = nullptr;
        Game::Interaction::Actors::Colliders::CollidersProviderComponent* collidersProvider =
            nullptr;
        bool isForcedGrounded = false;
    };
    void SetParts(const Parts& parts);
    RotationDataPtr CurrentRotationData() const { return _rotationData; }

protected:
    virtual void StartMovingInternal();
    virtual void StopMovingInternal(std::optional<float> distanceToTarget);
    // The base SetDestination without the record check, for the variants.
    void SetDestinationInternal(const GroundMovementData& movementData);
    void UpdateSpeed();
    // Only an enabled agent on the mesh has a path to clear.
    void ClearPath();

    engine::Ref<GroundMovementConfig> _config;
    engine::Ref<SpeedModifierComponent> _speedModifier;
    bool _isForcedGrounded = false;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<Game::Interaction::Actors::Colliders::CollidersProviderComponent>
        _collidersProvider;
    bool _isActive = false;
    bool _isMoving = false;
    engine::Vector3 _targetPosition;
    float _defaultAgentSpeed = 0.0f;
    float _defaultAgentAcceleration = 0.0f;
    float timeSpentMoving = 0.0f;
    RotationDataPtr _rotationData;
    GroundMovementData _movementData{engine::Vector3::zero()};
    bool lastDestinationRefused_ = false;
    engine::Subscription speedSubscription_;  // while enabled
};

}  // namespace Tamblin::Levels::Characters::Movement
