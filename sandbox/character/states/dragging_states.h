#pragma once
// Picked up by a finger: the figure walks along with it near the ground, hangs higher up, and is
// pulled onto an attach point in reach. Let go in the air it falls, lands, stands up and turns to
// the camera; let go on the ground it turns at once.
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "sandbox/character/states/tokkel_state.h"

namespace engine {
class Camera;
}
namespace Tamblin::AttachPoints {
class AttachPoint;
}

namespace Tamblin::Character::States {

class DraggingState : public AbstractTokkelState {
public:
    static constexpr float maxWalkSpeed = 2.0f;
    static constexpr float rotationSmoothTime = 0.15f;
    static constexpr float velocityMeasureTimeInterval = 0.05f;

    engine::Vector3 DragPosition() const { return dragPosition; }

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleExit() override;
    void HandleDragBegin(engine::PointerEventData*) override {}
    void HandleDragEnd(engine::PointerEventData* data) override;

    virtual void UpdateInAir();
    virtual void UpdateOnGround();
    virtual void UpdateAnimatorWhileDraggingUnattached();
    virtual void UpdateAnimatorWhileDraggingAttached(AttachPoints::AttachPoint* point);

    engine::Vector3 dragOffset;
    engine::Vector3 dragPosition;
    engine::Vector3 prevDragPosition;
    engine::Vector3 dragVelocity;
    engine::Vector3 positionVelocity;
    engine::Quaternion dragRotation = engine::Quaternion::identity();
    engine::Quaternion transformRotation = engine::Quaternion::identity();
    float time = 0;
    float dragDir = 1;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<AttachPoints::AttachPoint> prevAttachPoint;
};

class FallingState : public AbstractTokkelState {
public:
    static constexpr float smoothRotationRate = 0.5f;
    explicit FallingState(const engine::Quaternion& target) : targetRotation(target) {}

protected:
    void HandleEnter() override;
    void HandleUpdate(float deltaTime) override;
    void HandleItemDraggedOff(engine::PointerEventData*, float value) override;
    virtual void HandleGroundHit();

    float g = -30.0f;
    engine::Quaternion targetRotation;
    float yVelocity = 0;
    float rotationVelocity = 0;
};

class LandingState : public AbstractPlayThroughState {
protected:
    void HandleEnter() override;
};

class StandUpState : public AbstractPlayThroughState {
protected:
    void HandleEnter() override;
};

}  // namespace Tamblin::Character::States
