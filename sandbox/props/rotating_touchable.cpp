/*
 * Turns an object about one local axis, by the finger's movement during a drag and by a decaying
 * speed afterwards. The drag handlers measure movement on a plane fixed at creation, and
 * HandleDragEnd or HandleTap sets a speed and the free flag, which LateUpdate uses up frame by
 * frame. All turning goes through Rotate, which adds to the stored Euler angles and raises
 * OnRotate.
 */
#include "sandbox/props/rotating_touchable.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/geometry_classes.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_event_data.h"

namespace Tamblin::Props {

void RotatingTouchable::OnCreated() {
    PropTouchable::OnCreated();
    // The angles are summed here and not read back from the transform, where a quaternion could
    // return an equal turn as different numbers. A rotation set from elsewhere is overwritten by
    // the next Rotate.
    eulerRotation_ = transform()->localEulerAngles();
    draggingPlane_ = engine::Plane({0, 0, -1}, transform()->position());
    mainCam_ = engine::Camera::main();
}

engine::Vector3 RotatingTouchable::Hit(const engine::PointerEventData* data) const {
    if (!mainCam_ || !data) return {};
    return GeometryClasses::GetPlaneAndRayIntersectionPoint(
        draggingPlane_, mainCam_->ScreenPointToRay({data->position.x, data->position.y, 0}));
}

void RotatingTouchable::Rotate(float degrees) {
    if (rotationAxis == Axis::Y)
        eulerRotation_.y += degrees;
    else
        eulerRotation_.x += degrees;
    transform()->SetLocalRotation(engine::Quaternion::Euler(eulerRotation_));
    OnRotate.Invoke(this, degrees);
}

void RotatingTouchable::Rotate(float xDegrees, float yDegrees) {
    // The axes cross over: sideways movement turns about y, and vertical movement about x.
    Rotate(rotationAxis == Axis::X ? yDegrees : xDegrees);
}

void RotatingTouchable::HandleDragBegin(engine::PointerEventData* data) {
    previousDragPosition_ = Hit(data);
    isRotatingFreely_ = false;
}

void RotatingTouchable::HandleDragUpdate(engine::PointerEventData* data) {
    const engine::Vector3 hit = Hit(data);
    // The signs differ so that the surface follows the finger. Going from x = 1.0 to 1.2 gives
    // -0.2, which the multiplier of 35 makes -7 degrees about y.
    velocityX_ = previousDragPosition_.x - hit.x;
    velocityY_ = hit.y - previousDragPosition_.y;
    Rotate(velocityX_ * angleDragMultiplier, velocityY_ * angleDragMultiplier);
    previousDragPosition_ = hit;
}

void RotatingTouchable::HandleDragEnd(engine::PointerEventData*) {
    isRotatingFreely_ = true;
    // The last movement becomes degrees per frame: -0.2 times a boost of 25 spins on at -5, within
    // maxVelocity either way.
    velocityX_ = std::clamp(velocityX_ * rotationBoost, -maxVelocity, maxVelocity);
    velocityY_ = std::clamp(velocityY_ * rotationBoost, -maxVelocity, maxVelocity);
}

void RotatingTouchable::HandleTap() {
    isRotatingFreely_ = true;
    velocityX_ = velocityY_ = std::min(tapSpinVelocity, maxVelocity);
}

void RotatingTouchable::LateUpdate() {
    if (!allowFreeRotation) isRotatingFreely_ = false;
    if (!isRotatingFreely_) return;
    // Degrees per frame, not scaled by time.
    Rotate(velocityX_, velocityY_);
    velocityX_ *= angularFriction;
    velocityY_ *= angularFriction;
    const float speed = rotationAxis == Axis::Y ? velocityX_ : velocityY_;
    // With the default friction of 0.95, a tap's 5 degrees falls below 0.1 after 77 frames.
    if (std::abs(speed) < kStopBelow) {
        isRotatingFreely_ = false;
        OnFreeRotationEnd.Invoke(this);
    }
}

ENGINE_REGISTER(RotatingTouchable, PropTouchable, "Tamblin.Props.RotatingTouchable",
                t.Field("angularFriction", &RotatingTouchable::angularFriction);
                t.Field("tapSpinVelocity", &RotatingTouchable::tapSpinVelocity);
                t.Field("maxVelocity", &RotatingTouchable::maxVelocity);
                t.Field("rotationBoost", &RotatingTouchable::rotationBoost);
                t.Field("allowFreeRotation", &RotatingTouchable::allowFreeRotation);
                t.Field("rotationAxis", &RotatingTouchable::rotationAxis))

}  // namespace Tamblin::Props
