#pragma once
// The handler of mode None: the hero does not move. Its events accept subscribers and are never
// raised; the commands log an error and do nothing.
#include "levels/heroes/movement/i_character_movement_handler.h"

namespace Tamblin::Levels::Characters::Movement {

class NullMovementHandler final : public MovementHandlerEvents {
public:
    bool HasVelocity() const override { return false; }
    bool IsBeingPushed() const override { return false; }
    float RunSpeedFactor() const override { return 0.0f; }
    float CurrentRunSpeedNormalized() const override { return 0.0f; }
    float RunSpeedMultiplier() const override { return 1.0f; }
    bool IsForcedGrounded() const override { return true; }
    engine::Vector3 CurrentVelocity() const override { return engine::Vector3::zero(); }
    void SetDestination(const IMovementData& movementData) override;
    void CancelDestination() override;
    void SetRotation(RotationDataPtr rotationData) override;
    bool IsMoving() const override { return false; }
    void Activate() override {}
    void Deactivate() override {}
};

}  // namespace Tamblin::Levels::Characters::Movement
