#pragma once
// Mode Free: carries the hero in a straight line to a point, moving the actor's transform
// directly, and can let it fall under gravity at the end. Each step covers a growing fraction
// of what is left, so the hero leaves quickly, slows into the target and lands exactly on it
// at the planned duration.
#include <optional>

#include "engine/routines/routine.h"
#include "levels/heroes/movement/movement_base.h"

namespace engine {
class NavMeshAgent;
}
namespace Game::Interaction::Actors::Colliders {
class CollidersProviderComponent;
}

namespace Tamblin::Levels::Characters::Movement {

class FreeMovementConfig;
class GroundCheckComponent;

class FreeMovementHandler : public MovementBase {
    ENGINE_OBJECT(FreeMovementHandler, MovementBase)
public:
    void Start() override;
    void Update() override;

    bool IsMoving() const override { return _isMoving; }
    bool HasVelocity() const override { return IsMoving(); }
    bool IsBeingPushed() const override { return false; }
    float RunSpeedFactor() const override { return 0.0f; }
    float CurrentRunSpeedNormalized() const override { return 0.0f; }
    float RunSpeedMultiplier() const override { return 1.0f; }
    bool IsForcedGrounded() const override { return false; }
    engine::Vector3 CurrentVelocity() const override;
    // std::invalid_argument for another record kind. A target beyond the threshold at a speed
    // not above 0 is refused with an error and changes nothing.
    void SetDestination(const IMovementData& movementData) override;
    // A hero stopped in the air falls.
    void CancelDestination() override;
    void SetRotation(RotationDataPtr rotationData) override { _rotationData = rotationData; }
    void Activate() override;
    void Deactivate() override;

    struct Parts {
        FreeMovementConfig* config = nullptr;
        GroundCheckComponent* groundCheck = nullptr;
        Game::Interaction::Actors::Colliders::CollidersProviderComponent* collidersProvider =
            nullptr;
        engine::NavMeshAgent* agent = nullptr;
    };
    void SetParts(const Parts& parts);
    RotationDataPtr CurrentRotationData() const { return _rotationData; }

private:
    engine::Routine MoveRoutine(FreeMovementData movementData);
    void PrepareToMove();
    void FinishMove(bool enableFreeFall);
    void StopRoutine();
    void ResetRotation();

    engine::Ref<FreeMovementConfig> _config;
    engine::Ref<GroundCheckComponent> _groundCheckComponent;
    engine::Ref<Game::Interaction::Actors::Colliders::CollidersProviderComponent>
        _collidersProvider;
    engine::Ref<engine::NavMeshAgent> _agent;
    bool _isActive = false;
    bool _isMoving = false;
    RotationDataPtr _rotationData;
    std::optional<engine::Coroutine> _movementCoroutine;
};

}  // namespace Tamblin::Levels::Characters::Movement
