/*
 * Moves and turns the camera transform for shakes, zooms, resets, offsets and direct overrides,
 * and separately shifts a wrapper by device acceleration. Shake, Zoom and Reset share one counter:
 * each start raises it, and an older coroutine that sees a new number stops, so the latest one
 * wins. Offset has its own counter and can run beside them. The overrides write at once and stop
 * no running coroutine. A transition's start triggers a reset.
 */
#include "levels/cameras/effects/camera_effects.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/geometry_classes.h"
#include "core/tweens/tween.h"
#include "engine/animation/animation_fields.h"
#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"
#include "interaction/gestures/i_transition_system.h"

namespace Tamblin::Cameras::Effects {
namespace {

// The instance of one world.
struct CameraEffectsSlot {
    explicit CameraEffectsSlot(engine::World&) {}
    engine::Ref<CameraEffects> instance;
};

CameraEffectsSlot& Slot() {
    return engine::World::Current().GetSystem<CameraEffectsSlot>();
}

// Degrees between two directions; 0 when either has (nearly) no length.
float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
    const float denominator = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denominator < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    const float dot = std::clamp(engine::Vector3::Dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * engine::Mathf::Rad2Deg;
}

}  // namespace

CameraEffects* CameraEffects::Instance() {
    return Slot().instance.get();
}

void CameraEffects::Awake() {
    // If several components wake in one world, the last one becomes the instance.
    Slot().instance = this;
}

void CameraEffects::Start() {
    if (auto* carousel = ITransitionSystem::Instance()) {
        engine::Ref<CameraEffects> self(this);
        // The handler captures a Ref and tests it, so a signal that comes when the reference is
        // empty does nothing.
        transitionStart_ = carousel->OnTransitionStart().Subscribe([self] {
            if (self) self->ResetCamera();
        });
    }
}

void CameraEffects::OnDestroy() {
    transitionStart_ = {};
    auto& slot = Slot();
    // Clears the slot only while it still names this component, so that one which woke later keeps
    // its place.
    if (slot.instance.get() == this) slot.instance = nullptr;
}

void CameraEffects::SetCamTransform(engine::Transform* camera) {
    camTransform = camera;
}

void CameraEffects::ShakeCamera(float magnitudeMultiplier, float zoomEffectMultiplier) {
    StartCoroutine(Shake(magnitudeMultiplier, zoomEffectMultiplier));
}

engine::Routine CameraEffects::Shake(float m, float z) {
    // Raised before the camera is tested, so a shake without a camera still ends a running zoom or
    // reset.
    const int generation = ++camEffectCorouitneID;
    engine::Transform* cam = camTransform.get();
    if (!cam) co_return;
    float time = 0;
    // Each frame's offset is added to this starting position and not to the last frame's, so the
    // shake cannot drift.
    const engine::Vector3 base = cam->localPosition();
    cam->SetLocalRotation(engine::Quaternion::identity());
    while (time < shakeDuration && generation == camEffectCorouitneID) {
        // Both curves are read over 0 to 1: 0.1 seconds into a shake of 0.5 gives u = 0.2. A
        // duration of 0 never enters the loop, so nothing divides by it.
        const float u = time / shakeDuration;
        cam->SetLocalPosition(base +
                              shakeDir * shakeMagnitude * verticalShakeCurve.Evaluate(u) * m +
                              engine::Vector3(0, 0, -1) * zPosShakeCurve.Evaluate(u) * z);
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
        // The camera may have gone during the wait, so the reference is tested again before the
        // raw pointer is used.
        if (!camTransform) co_return;
    }
    // A replaced shake must not put base back, because the newer coroutine is now moving the
    // camera.
    if (generation != camEffectCorouitneID) co_return;
    cam->SetLocalPosition(base);
    cam->SetLocalRotation(engine::Quaternion::identity());
}

void CameraEffects::ZoomFocus(const engine::Vector3& lookAtPosition, float distance,
                              float duration) {
    ZoomFocus(lookAtPosition, distance, duration, defaultZoomSmoothTime, defaultZoomSmoothTime);
}

void CameraEffects::ZoomFocus(const engine::Vector3& lookAtPosition, float distance, float duration,
                              float smoothTime) {
    ZoomFocus(lookAtPosition, distance, duration, smoothTime, defaultZoomSmoothTime);
}

void CameraEffects::ZoomFocus(const engine::Vector3& lookAtPosition, float distance, float duration,
                              float smoothTime, float resetSmoothTime) {
    StartCoroutine(Zoom(lookAtPosition, distance, duration, smoothTime, resetSmoothTime));
}

// lookAt is taken by value because the coroutine goes on after the call returns, when a reference
// to the caller's vector could dangle.
engine::Routine CameraEffects::Zoom(engine::Vector3 lookAt, float distance, float duration,
                                    float smooth, float resetSmooth) {
    const int generation = ++camEffectCorouitneID;
    float time = 0;
    // Measured from this object and not from the camera, so the target is the same wherever an
    // earlier effect has left the camera.
    const engine::Vector3 from = transform()->position();
    // Only height and depth count: the camera never turns sideways to a point.
    const engine::Vector3 direction(0, lookAt.y - from.y, lookAt.z - from.z);
    const float length = direction.magnitude();
    const engine::Vector3 n = length > 0.00001f ? direction / length : engine::Vector3::zero();
    // Backs away from the point along the view direction. From (0, 3, 0), a lookAt of (2, 3, 10)
    // at distance 4 gives n = (0, 0, 1) and a target of (2, 3, 6). When length is nearly 0, n is
    // zero and the target is lookAt itself.
    const engine::Vector3 target = lookAt - n * distance;
    while (time < duration && generation == camEffectCorouitneID) {
        engine::Transform* cam = camTransform.get();
        if (!cam) co_return;
        const float dt = engine::Time::deltaTime();
        // Reset uses the same velocity members, so the return carries on from the velocity that
        // the zoom left and not from rest.
        cam->SetPosition(engine::Vector3::SmoothDamp(
            cam->position(), target, zoomCamPositionVelocity, smooth, engine::Mathf::Infinity, dt));
        cam->SetRotation(Tamblin::GeometryClasses::SmoothDampRotation(
            cam->rotation(), engine::Quaternion::LookRotation(direction), zoomCamRotationVelocity,
            smooth));
        time += dt;
        co_await engine::NextFrame{};
    }
    // Only a zoom that has run its full time starts the return; a replaced one leaves the camera
    // to its successor.
    if (generation == camEffectCorouitneID) ResetCamera(resetSmooth);
}

void CameraEffects::ResetCamera(float smoothTime) {
    StartCoroutine(Reset(smoothTime));
}

engine::Routine CameraEffects::Reset(float smoothTime) {
    const int generation = ++camEffectCorouitneID;
    while (engine::Transform* cam = camTransform.get()) {
        // Compares squared distance, so 0.0001 means 0.01 units; the angle is in degrees. Both
        // must be within their limits to finish. cameraOffset is read again each frame, so the
        // reset follows an offset that is still changing.
        const bool away = (cam->localPosition() - cameraOffset).sqrMagnitude() > 0.0001f ||
                          AngleBetween(cam->forward(), transform()->forward()) > 0.001f;
        if (!away || generation != camEffectCorouitneID) co_return;
        cam->SetLocalPosition(engine::Vector3::SmoothDamp(
            cam->localPosition(), cameraOffset, zoomCamPositionVelocity, smoothTime,
            engine::Mathf::Infinity, engine::Time::deltaTime()));
        cam->SetLocalRotation(Tamblin::GeometryClasses::SmoothDampRotation(
            cam->localRotation(), engine::Quaternion::identity(), zoomCamRotationVelocity,
            smoothTime));
        co_await engine::NextFrame{};
    }
}

void CameraEffects::SetCameraOffset(const engine::Vector3& targetOffset, float duration) {
    StartCoroutine(Offset(targetOffset, duration));
}

engine::Routine CameraEffects::Offset(engine::Vector3 target, float duration) {
    const int generation = ++setCameraOffsetCoroutineID;
    // Starts from the offset reached so far, so replacing a half-finished move causes no jump.
    const engine::Vector3 start = cameraOffset;
    float time = 0;
    while (time < duration && generation == setCameraOffsetCoroutineID) {
        const float a = std::clamp(Tamblin::Tween::QuadInOut(time, 0, 1, duration), 0.0f, 1.0f);
        cameraOffset = start + (target - start) * a;
        if (auto* cam = camTransform.get()) cam->SetLocalPosition(cameraOffset);
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (generation != setCameraOffsetCoroutineID) co_return;
    // The loop's last step falls short of the end, so the exact target is set here. With a
    // duration of 0 this is the whole move.
    cameraOffset = target;
    if (auto* cam = camTransform.get()) cam->SetLocalPosition(target);
}

// Blends from this object's pose at t = 0 to the reference's at 1, not from the camera's present
// pose, so repeated calls with the same t do not add up. A negative t counts as 0, and 1 or more
// copies the reference.
void CameraEffects::OverrideCameraCoordinates(engine::Transform* reference, float t) {
    engine::Transform* cam = camTransform.get();
    if (!cam || !reference) return;
    t = std::max(t, 0.0f);
    if (t < 1) {
        cam->SetPosition(engine::Vector3::Lerp(transform()->position(), reference->position(), t));
        cam->SetRotation(
            engine::Quaternion::Slerp(transform()->rotation(), reference->rotation(), t));
    } else {
        cam->SetPosition(reference->position());
        cam->SetRotation(reference->rotation());
    }
}

void CameraEffects::OverrideCameraPositionRotation(const engine::Vector3& position,
                                                   const engine::Quaternion& rotation) {
    if (auto* cam = camTransform.get()) {
        cam->SetPosition(position);
        cam->SetRotation(rotation);
    }
}

void CameraGyroEffect::SetRig(engine::Transform* wrapper, engine::Transform* pivot) {
    camWrapper = wrapper;
    camPivot = pivot;
}

void CameraGyroEffect::Update() {
    engine::Transform* wrapper = camWrapper.get();
    if (!wrapper) return;
    // While there is a touch or a key is down, the wrapper keeps its last position, but it still
    // turns to the pivot below.
    if (engine::Input::touchCount() == 0 && !engine::Input::anyKey()) {
        smoothAcceleration = engine::Vector3::SmoothDamp(
            smoothAcceleration, engine::Input::acceleration(), smoothAccVelocity, smoothTime,
            engine::Mathf::Infinity, engine::Time::deltaTime());
        // The sign is reversed and the range is -0.5 to 0.5: a smoothed x of 0.2 gives -0.2.
        const float x = 0.5f - std::clamp(smoothAcceleration.x + 0.5f, 0.0f, 1.0f);
        // Maps a smoothed y of 0 to -1 onto -0.25 to 0.25, so -0.6 gives 0.05; positive values
        // stay at -0.25.
        const float y = std::clamp(-smoothAcceleration.y, 0.0f, 1.0f) * 0.5f - 0.25f;
        normalizedAcceleration = {x, y, 0};
        wrapper->SetLocalPosition({gyroEffectExtent.x * x, gyroEffectExtent.y * y, 0});
    }
    // Comes after the move so that the wrapper faces the pivot from its new position.
    if (auto* pivot = camPivot.get()) wrapper->LookAt(pivot);
}

// ShakeCamera and ResetCamera are overloaded, so the casts select the versions without arguments
// for calls by name.
ENGINE_REGISTER(CameraEffects, engine::GameBehaviour, "Tamblin.Cameras.Effects.CameraEffects",
                t.Field("camTransform", &CameraEffects::camTransform);
                t.Field("shakeMagnitude", &CameraEffects::shakeMagnitude);
                t.Field("shakeDir", &CameraEffects::shakeDir);
                t.Field("shakeDuration", &CameraEffects::shakeDuration);
                t.Field("verticalShakeCurve", &CameraEffects::verticalShakeCurve);
                t.Field("zPosShakeCurve", &CameraEffects::zPosShakeCurve);
                t.Field("defaultZoomSmoothTime", &CameraEffects::defaultZoomSmoothTime);
                t.Method("ShakeCamera",
                         static_cast<void (CameraEffects::*)()>(&CameraEffects::ShakeCamera));
                t.Method("ResetCamera",
                         static_cast<void (CameraEffects::*)()>(&CameraEffects::ResetCamera)))

ENGINE_REGISTER(CameraGyroEffect, engine::GameBehaviour, "Tamblin.Cameras.Effects.CameraGyroEffect",
                t.Field("camWrapper", &CameraGyroEffect::camWrapper);
                t.Field("camPivot", &CameraGyroEffect::camPivot);
                t.Field("gyroEffectExtent", &CameraGyroEffect::gyroEffectExtent);
                t.Field("smoothTime", &CameraGyroEffect::smoothTime))

}  // namespace Tamblin::Cameras::Effects
