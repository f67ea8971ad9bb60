#pragma once
// The figure with balloons in hand: with one it idles, is dragged as usual and sinks slowly; with
// two it rises to its float height in its dragging plane and hovers, bobbing, facing the camera.
// They switch among themselves on drag starts, drag ends and landings by the balloons held.
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "sandbox/character/states/basic_states.h"
#include "sandbox/character/states/dragging_states.h"
#include "sandbox/character/states/movement_states.h"

namespace Tamblin::Character {
class BalloonHoldingBehavior;
}

namespace Tamblin::Character::States {

// The figure's balloon behaviour, taken on entry; an error when the figure has none.
BalloonHoldingBehavior* TakeBalloonHolder(Tokkel* tokkel);
// A new dragging state with balloons while any is held, else the figure's own.
StatePtr BalloonAwareDragState(Tokkel* tokkel, BalloonHoldingBehavior* holder);

class IdleWithBalloonState : public IdleState {
protected:
    void HandleEnter() override;
    void HandleDragBegin(engine::PointerEventData*) override;
    void HandleItemDraggedOn(engine::PointerEventData*, float value) override;
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;

private:
    BalloonHoldingBehavior* balloonHolder_ = nullptr;
    bool isHoldingBalloon_ = false;
};

class DraggingWithBalloonState : public DraggingState {
protected:
    void HandleEnter() override;
    void HandleDragEnd(engine::PointerEventData* data) override;
    void UpdateInAir() override;
    void UpdateOnGround() override;
    void UpdateAnimatorWhileDraggingUnattached() override;
    void UpdateAnimatorWhileDraggingAttached(AttachPoints::AttachPoint* point) override;

private:
    BalloonHoldingBehavior* balloonHolder_ = nullptr;
    bool isInAir_ = false;
};

class FallingWithBalloonState : public FallingState {
public:
    static constexpr float kSlowFall = -2.0f;
    explicit FallingWithBalloonState(const engine::Quaternion& target) : FallingState(target) {
        g = kSlowFall;
    }

protected:
    void HandleEnter() override;
    void HandleDragBegin(engine::PointerEventData*) override;
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;
    void HandleGroundHit() override;

private:
    BalloonHoldingBehavior* balloonHolder_ = nullptr;
};

class TurnToObjectWithBalloonState : public TurnToObjectState {
public:
    explicit TurnToObjectWithBalloonState(engine::Transform* target) : TurnToObjectState(target) {}

protected:
    void HandleEnter() override;
    void HandleDragBegin(engine::PointerEventData*) override;
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;
    // Idle by the balloons held: none plain, one with its balloon, others no successor.
    void HandleTurnDone() override;

private:
    BalloonHoldingBehavior* balloonHolder_ = nullptr;
};

class FloatWithBalloonState : public AbstractTokkelState {
public:
    enum class FloatState { Raising = 0, Hovering = 1 };
    static constexpr float kSecondsPerUnit = 1.5f;
    static constexpr float kBob = 0.1f;

    FloatState State() const { return state_; }
    engine::Vector3 FloatPoint() const { return floatPoint_; }

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleExit() override;
    void HandleDragBegin(engine::PointerEventData*) override;
    void HandleItemDraggedOn(engine::PointerEventData*, float value) override;
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;

private:
    BalloonHoldingBehavior* balloonHolder_ = nullptr;
    float floatHeight_ = 0;
    FloatState state_ = FloatState::Raising;
    engine::Vector3 floatPoint_;
    engine::Vector3 startPoint_;
    float timeToReachFloatPoint_ = 0;
    float currentTime_ = 0;
    engine::Quaternion targetRotation_ = engine::Quaternion::identity();
    engine::Quaternion startRotation_ = engine::Quaternion::identity();
};

}  // namespace Tamblin::Character::States
