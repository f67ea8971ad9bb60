/*
 * Moves a prop through a drag and settles where it ends up. HandleDragBegin stores the grip offset
 * and the point the prop sits on. HandleDragUpdate then casts the pointer onto the dragging plane,
 * looks for the nearest attach point on screen, and attaches the prop, pulls it closer or moves it
 * freely. HandleDragEnd sends an unattached prop back if returnToOrigin is set. The state they
 * share is attachPoint_, which only the two callbacks for attaching and detaching write;
 * AttachToPoint and Detach merely ask the point.
 */
#include "sandbox/props/base_prop.h"

#include <algorithm>
#include <limits>

#include "core/geometry/distance_utils.h"
#include "core/tweens/tween_reactive_extensions.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/math/ray.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/pointer_event_data.h"

namespace Tamblin::Props {

namespace {
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
const engine::Vector3 kWorldBack{0, 0, -1};
const engine::Vector3 kWorldUp{0, 1, 0};
}  // namespace

void BaseProp::OnCreated() {
    PropTouchable::OnCreated();
    mainCam_ = engine::Camera::main();
    // The serialized vectors become a plane and a quaternion once, here; changing the public
    // fields later does not move the plane or turn the drag pose.
    draggingPlane_ = engine::Plane(kWorldBack, draggingPlane);
    dragRotation_ = engine::Quaternion::Euler(dragRotation);
}

void BaseProp::Start() {
    // A point attached before Start becomes the origin, so the prop returns to wherever that point
    // is by then. Without one, the present world pose is kept.
    originalPoint_ = attachPoint_;
    if (!originalPoint_) {
        originalPosition_ = transform()->position();
        originalRotation_ = transform()->rotation().eulerAngles();
    }
}

void BaseProp::AttachToPoint(AttachPoints::AttachPoint* point) {
    if (point) point->Attach(this);
}

void BaseProp::Detach() {
    if (attachPoint_) attachPoint_->Detach(this);
}

void BaseProp::HandleAttachedToPoint(AttachPoints::AttachPoint* point) {
    // Set before the event goes out, so listeners already see the new CurrentAttachPoint.
    attachPoint_ = point;
    onAttached_.Invoke(this, point);
}

void BaseProp::HandleDetachedFromPoint(AttachPoints::AttachPoint* point) {
    attachPoint_ = nullptr;
    onDetached_.Invoke(this, point);
}

bool BaseProp::Contains(const AttachPoints::AttachPoint* point) const {
    return std::any_of(attachPoints.begin(), attachPoints.end(),
                       [point](const auto& p) { return p.get() == point; });
}

void BaseProp::AddAttachPoint(AttachPoints::AttachPoint* point) {
    // Null and repeated points are dropped, so adding the same point twice still leaves one entry
    // for RemoveAttachPoint to erase.
    if (point && !Contains(point)) attachPoints.emplace_back(point);
}

void BaseProp::RemoveAttachPoint(AttachPoints::AttachPoint* point) {
    std::erase_if(attachPoints, [point](const auto& p) { return p.get() == point; });
}

void BaseProp::AddAttachPoints(const std::vector<AttachPoints::AttachPoint*>& points) {
    for (auto* point : points) AddAttachPoint(point);
}

void BaseProp::RemoveAttachPoints(const std::vector<AttachPoints::AttachPoint*>& points) {
    for (auto* point : points) RemoveAttachPoint(point);
}

void BaseProp::SetOrigin(const engine::Vector3& position, const engine::Vector3& eulerDegrees) {
    // ReturnToOriginalPosition prefers a point to a pose, so the old point must go for the given
    // pose to count.
    originalPoint_ = nullptr;
    originalPosition_ = position;
    originalRotation_ = eulerDegrees;
}

void BaseProp::Release() {
    // During a drag the handlers own the pose. Otherwise the jump follows whatever returnToOrigin
    // says, unlike at the end of a drag.
    if (IsDragging()) return;
    Detach();
    ReturnToOriginalPosition();
}

std::optional<engine::Vector3> BaseProp::Hit(const engine::PointerEventData* data,
                                             const engine::Plane& plane) const {
    if (!mainCam_ || !data) return std::nullopt;
    const engine::Ray ray = mainCam_->ScreenPointToRay({data->position.x, data->position.y, 0.0f});
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter) || enter <= 0.0f) return std::nullopt;
    return ray.GetPoint(enter);
}

void BaseProp::HandleDragBegin(engine::PointerEventData* data) {
    dragOffset_ = {};
    // The offset is measured on a plane through the prop itself, so it is the distance on screen
    // between finger and pivot. With the pivot at x = 2 and the hit at x = 1.5 it is 0.5, and the
    // prop does not leap to the finger.
    if (useDragOffset)
        if (auto hit = Hit(data, engine::Plane(kWorldBack, transform()->position()))) {
            dragOffset_ = transform()->position() - *hit;
            // Depth comes from the dragging plane alone.
            dragOffset_.z = 0.0f;
        }
    prevAttachPoint_ = attachPoint_;
}

void BaseProp::HandleDragUpdate(engine::PointerEventData* data) {
    // A ray that misses the plane leaves the prop where it is.
    const auto hit = Hit(data, draggingPlane_);
    if (!hit) return;
    engine::Vector3 target = *hit + dragOffset_;
    std::vector<AttachPoints::AttachPoint*> points;
    for (const auto& point : attachPoints)
        if (point) points.push_back(point.get());
    AttachPoints::AttachPoint* candidate =
        mainCam_
            ? DistanceUtils::GetNearestAttachPointByScreenDistance(target, points, mainCam_.get())
            : nullptr;
    bool fits = true;
    // Hold points have a say of their own about the prop, on top of the general CanAttach below.
    if (auto* hand = dynamic_cast<AttachPoints::PropHoldPoint*>(candidate))
        fits = hand->CanHoldProp(this);
    if (candidate && fits && candidate->CanAttach(this)) {
        // The point left behind is freed before the pull to another one starts, so IsAttached is
        // judged afresh below.
        if (prevAttachPoint_ && prevAttachPoint_.get() != candidate &&
            prevAttachPoint_->IsOccupiedBy(this))
            prevAttachPoint_->Detach(this);
        // Only the horizontal gap counts, because the pull aims SnapHeight above the point and the
        // height would otherwise keep the prop from arriving. The limit of 0.02 is squared, about
        // 0.14 units.
        engine::Vector3 gap = transform()->position() - candidate->transform()->position();
        gap.y = 0.0f;
        if (gap.sqrMagnitude() <= kAttachSqrGap) {
            if (!IsAttached()) candidate->Attach(this);
            // The next pull starts from rest instead of with the speed left from this one.
            positionVelocity_ = {};
            prevAttachPoint_ = candidate;
            return;
        }
        const engine::Vector3 goal =
            candidate->transform()->position() + kWorldUp * candidate->SnapHeight();
        // One number serves both as SmoothDamp's time and as Slerp's fraction. A SnapSpeed of 0.75
        // gives 0.25: a quarter of a second of smoothing, and a quarter of the remaining turn at
        // each update.
        const float s =
            candidate->ShouldOverrideSnapSpeed() ? 1.0f - candidate->SnapSpeed() : smoothTime_;
        engine::Vector3 position =
            engine::Vector3::SmoothDamp(transform()->position(), goal, positionVelocity_, s,
                                        kNoSpeedLimit, engine::Time::deltaTime());
        engine::Quaternion rotation = engine::Quaternion::Slerp(
            transform()->rotation(), candidate->transform()->rotation(), s);
        ModifyDragPositionAndRotation(position, rotation);
        transform()->SetPositionAndRotation(position, rotation);
        prevAttachPoint_ = candidate;
        return;
    }
    // No point will take the prop, so it follows the finger. The ground limit is applied before
    // the hook, which may therefore still move the prop below groundLevel.
    if (IsAttached()) Detach();
    target.y = std::max(target.y, groundLevel);
    engine::Quaternion rotation = dragRotation_;
    ModifyDragPositionAndRotation(target, rotation);
    transform()->SetPositionAndRotation(target, rotation);
    prevAttachPoint_ = candidate;
}

void BaseProp::HandleDragEnd(engine::PointerEventData*) {
    if (!IsAttached() && returnToOrigin) ReturnToOriginalPosition();
}

void BaseProp::ReturnToOriginalPosition() {
    const engine::Vector3 position =
        originalPoint_ ? originalPoint_->transform()->position() : originalPosition_;
    const engine::Vector3 euler =
        originalPoint_ ? originalPoint_->transform()->rotation().eulerAngles() : originalRotation_;
    // An earlier jump would fight the new one over the same transform.
    if (returnTween_) returnTween_->Kill();
    auto sequence = engine::Tween::NewSequence();
    sequence->Append(engine::TweenJump(transform(), position, kJumpHeight, 1, kReturnSeconds));
    sequence->Join(engine::TweenRotate(transform(), euler, kReturnSeconds));
    engine::Ref<BaseProp> self = this;
    // The prop is attached only on landing, and a null original point is ignored by AttachToPoint.
    // The event follows, so its listeners run after that request.
    sequence->OnComplete([self] {
        if (!self) return;
        self->AttachToPoint(self->originalPoint_.get());
        self->OnReturnedToOriginalPosition.Invoke(self.get());
    });
    returnTween_ =
        TweenConditionExtensions::While(sequence, [self] { return self && !self->IsDragging(); });
    sequence->Play();
}

ENGINE_REGISTER(BaseProp, PropTouchable, "Tamblin.Props.BaseProp",
                t.Field("useDragOffset", &BaseProp::useDragOffset);
                t.Field("groundLevel", &BaseProp::groundLevel);
                t.Field("draggingPlane", &BaseProp::draggingPlane);
                t.Field("dragRotation", &BaseProp::dragRotation);
                t.Field("attachPoints", &BaseProp::attachPoints);
                t.Field("returnToOrigin", &BaseProp::returnToOrigin);
                t.Field("holdPosition", &BaseProp::holdPosition))

}  // namespace Tamblin::Props
