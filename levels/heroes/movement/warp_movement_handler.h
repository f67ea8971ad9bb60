#pragma once
// Mode Warp: follows a finger along the floor by placing the navigation agent directly at each
// step instead of letting it walk a path. A drag sets a new destination at every update, so
// each update starts a fresh routine; a smoothed speed drives the run animation and eases out
// after the move ends.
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

class WarpMovementConfig;

class WarpMovementHandler : public MovementBase {
    ENGINE_OBJECT(WarpMovementHandler, MovementBase)
public:
    void Start() override;
    void LateUpdate() override;

    bool IsMoving() const override { return _isMoving; }
    bool HasVelocity() const override { return IsMoving(); }
    bool IsBeingPushed() const override { return false; }
    float RunSpeedFactor() const override;
    float CurrentRunSpeedNormalized() const override;
    float RunSpeedMultiplier() const override;
    bool IsForcedGrounded() const override { return true; }
    engine::Vector3 CurrentVelocity() const override;
    // std::invalid_argument for another record kind. A target beyond the threshold at a speed
    // not above 0 is refused with an error and changes nothing.
    void SetDestination(const IMovementData& movementData) override;
    void CancelDestination() override;
    void SetRotation(RotationDataPtr rotationData) override { _rotationData = rotationData; }
    void Activate() override;
    void Deactivate() override;

    struct Parts {
        WarpMovementConfig* config = nullptr;
        Game::Interaction::Actors::Colliders::CollidersProviderComponent* collidersProvider =
            nullptr;
        engine::NavMeshAgent* agent = nullptr;
    };
    void SetParts(const Parts& parts);
    float Speed() const { return _speed; }
    RotationDataPtr CurrentRotationData() const { return _rotationData; }

private:
    engine::Routine MoveRoutine(WarpMovementData movementData);
    void FinishMove();
    void StopRoutine();
    void ResetRotation();
    float AnimationRunValue() const;

    engine::Ref<WarpMovementConfig> _config;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<Game::Interaction::Actors::Colliders::CollidersProviderComponent>
        _collidersProvider;
    bool _isActive = false;
    bool _isMoving = false;
    float _speed = 0.0f;
    float _targetSpeed = 0.0f;
    RotationDataPtr _rotationData;
    std::optional<engine::Coroutine> _movementCoroutine;
};

}  // namespace Tamblin::Levels::Characters::Movement
