#pragma once
// The draggable prop: it follows the finger on a plane facing the camera, is pulled onto a
// nearby attach point and parks there, detaches when dragged away, and jumps back where it came
// from when let go anywhere else (a new drag stops the jump where it is).
#include <vector>

#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/math/plane.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "sandbox/attach_points/attach_point.h"
#include "sandbox/props/prop_touchable.h"

namespace engine {
class Camera;
}

namespace Tamblin::Props {

class BaseProp : public PropTouchable,
                 public AttachPoints::IAttachable,
                 public AttachPoints::IAttachPointCollection,
                 public AttachPoints::IHoldable {
    ENGINE_OBJECT(BaseProp, PropTouchable)
public:
    static constexpr float kAttachSqrGap = 0.02f;
    static constexpr float kJumpHeight = 1.5f;
    static constexpr float kReturnSeconds = 0.25f;

    void Start() override;

    // IAttachable
    engine::Component* AttachableComponent() override { return this; }
    AttachPoints::AttachPoint* CurrentAttachPoint() const override { return attachPoint_.get(); }
    void AttachToPoint(AttachPoints::AttachPoint* point) override;
    void Detach() override;
    void HandleAttachedToPoint(AttachPoints::AttachPoint* point) override;
    void HandleDetachedFromPoint(AttachPoints::AttachPoint* point) override;
    bool IsAttached() const override { return static_cast<bool>(attachPoint_); }
    engine::Event<IAttachable*, AttachPoints::AttachPoint*>& OnAttached() override {
        return onAttached_;
    }
    engine::Event<IAttachable*, AttachPoints::AttachPoint*>& OnDetached() override {
        return onDetached_;
    }

    // IAttachPointCollection
    void AddAttachPoint(AttachPoints::AttachPoint* point) override;
    void RemoveAttachPoint(AttachPoints::AttachPoint* point) override;
    void AddAttachPoints(const std::vector<AttachPoints::AttachPoint*>& points) override;
    void RemoveAttachPoints(const std::vector<AttachPoints::AttachPoint*>& points) override;
    void ClearAttachPoints() override { attachPoints.clear(); }
    bool Contains(const AttachPoints::AttachPoint* point) const;

    bool CanHoldInPosition(HoldPosition position) const override {
        return (static_cast<int>(position) & holdPosition) != 0;
    }
    void SetOrigin(const engine::Vector3& position, const engine::Vector3& eulerDegrees);
    void SetOriginPoint(AttachPoints::AttachPoint* point) { originalPoint_ = point; }
    // Not while dragged: detach, then jump back.
    void Release();
    virtual void ReturnToOriginalPosition();
    // The hook through which a derived prop bends the pose it is dragged to.
    virtual void ModifyDragPositionAndRotation(engine::Vector3& position,
                                               engine::Quaternion& rotation) {
        (void)position, (void)rotation;
    }

    const engine::Quaternion& DragRotation() const { return dragRotation_; }
    // How long the pull onto a point takes to settle.
    void SetSmoothTime(float seconds) { smoothTime_ = seconds; }
    float SmoothTime() const { return smoothTime_; }
    void ResetSnapVelocity() { positionVelocity_ = {}; }
    const engine::Plane& DraggingPlane() const { return draggingPlane_; }
    void SetDraggingPlane(const engine::Plane& plane) { draggingPlane_ = plane; }
    float GroundLevel() const { return groundLevel; }
    bool ReturnToOrigin() const { return returnToOrigin; }
    void SetReturnToOrigin(bool value) { returnToOrigin = value; }

    engine::Event<BaseProp*> OnReturnedToOriginalPosition;

    bool useDragOffset = true;
    float groundLevel = 0.0f;
    engine::Vector3 draggingPlane;
    engine::Vector3 dragRotation;
    std::vector<engine::Ref<AttachPoints::AttachPoint>> attachPoints;
    bool returnToOrigin = true;
    int holdPosition = 0;

    // The gesture handlers, public for the components that drive a prop.
    void HandleDragBegin(engine::PointerEventData* data) override;
    void HandleDragUpdate(engine::PointerEventData* data) override;
    void HandleDragEnd(engine::PointerEventData* data) override;

protected:
    void OnCreated() override;
    void HandleTap() override {}

private:
    // The pointer's ray on the plane; none when it misses (parallel, or behind the camera).
    std::optional<engine::Vector3> Hit(const engine::PointerEventData* data,
                                       const engine::Plane& plane) const;

    engine::Ref<engine::Camera> mainCam_;
    engine::Plane draggingPlane_;
    engine::Quaternion dragRotation_ = engine::Quaternion::identity();
    engine::Vector3 dragOffset_;
    engine::Vector3 positionVelocity_;
    float smoothTime_ = 0.1f;
    engine::Ref<AttachPoints::AttachPoint> prevAttachPoint_;
    engine::Ref<AttachPoints::AttachPoint> originalPoint_;
    engine::Vector3 originalPosition_;
    engine::Vector3 originalRotation_;
    engine::Ref<AttachPoints::AttachPoint> attachPoint_;
    engine::TweenPtr returnTween_;
    engine::Event<IAttachable*, AttachPoints::AttachPoint*> onAttached_, onDetached_;
};

}  // namespace Tamblin::Props
