#pragma once
// Moves one camera transform directly, outside the level's virtual-camera rig: a shake along
// designed curves, a smooth zoom toward a point followed by a return to rest, a smooth return
// to rest, a tweened rest offset, and immediate overrides. Shake, zoom and reset share one
// generation counter: each takes a new number when it starts and a routine whose number is no
// longer current ends at its next step without restoring anything, so the newest wins. Offset
// changes have their own counter and run beside them. All steps use the scaled frame delta.
// When the hub's carousel exists as the component starts, every slide start resets the camera.
#include "engine/animation/animation_curve.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace Tamblin::Cameras::Effects {

class CameraEffects : public engine::GameBehaviour {
    ENGINE_OBJECT(CameraEffects, engine::GameBehaviour)
public:
    // The last created instance of the current world; null once it is destroyed.
    static CameraEffects* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShakeCamera() { ShakeCamera(1, 1); }
    void ShakeCamera(float magnitudeMultiplier, float zoomEffectMultiplier);
    void ZoomFocus(const engine::Vector3& lookAtPosition, float distance, float duration);
    void ZoomFocus(const engine::Vector3& lookAtPosition, float distance, float duration,
                   float smoothTime);
    void ZoomFocus(const engine::Vector3& lookAtPosition, float distance, float duration,
                   float smoothTime, float resetSmoothTime);
    void ResetCamera() { ResetCamera(defaultZoomSmoothTime); }
    void ResetCamera(float smoothTime);
    void SetCameraOffset(const engine::Vector3& targetOffset, float duration);
    // Immediate; a running effect moves the camera again on its next step.
    void OverrideCameraCoordinates(engine::Transform* reference, float t);
    void OverrideCameraPositionRotation(const engine::Vector3& position,
                                        const engine::Quaternion& rotation);

    void SetCamTransform(engine::Transform* camera);
    void SetShakeCurves(engine::AnimationCurve vertical, engine::AnimationCurve zPos) {
        verticalShakeCurve = std::move(vertical);
        zPosShakeCurve = std::move(zPos);
    }
    void SetShake(float magnitude, const engine::Vector3& direction, float duration) {
        shakeMagnitude = magnitude;
        shakeDir = direction;
        shakeDuration = duration;
    }
    void SetDefaultZoomSmoothTime(float seconds) { defaultZoomSmoothTime = seconds; }
    const engine::Vector3& CameraOffset() const { return cameraOffset; }

private:
    engine::Routine Shake(float m, float z);
    engine::Routine Zoom(engine::Vector3 lookAt, float distance, float duration, float smooth,
                         float resetSmooth);
    engine::Routine Reset(float smoothTime);
    engine::Routine Offset(engine::Vector3 target, float duration);

    engine::Ref<engine::Transform> camTransform;
    float shakeMagnitude = 1;
    engine::Vector3 shakeDir{0, 1, 0};
    float shakeDuration = 2;
    engine::AnimationCurve verticalShakeCurve;
    engine::AnimationCurve zPosShakeCurve;
    float defaultZoomSmoothTime = 0.5f;
    int camEffectCorouitneID = 0;
    engine::Vector3 zoomCamPositionVelocity;
    float zoomCamRotationVelocity = 0;
    engine::Vector3 cameraOffset;
    int setCameraOffsetCoroutineID = 0;
    engine::Subscription transitionStart_;
};

// Parallax: the wrapper drifts a little with the device's tilt while nothing is touched, and
// always looks at the pivot.
class CameraGyroEffect : public engine::GameBehaviour {
    ENGINE_OBJECT(CameraGyroEffect, engine::GameBehaviour)
public:
    void Update() override;

    void SetRig(engine::Transform* wrapper, engine::Transform* pivot);
    const engine::Vector3& NormalizedAcceleration() const { return normalizedAcceleration; }

private:
    engine::Ref<engine::Transform> camWrapper;
    engine::Ref<engine::Transform> camPivot;
    engine::Vector2 gyroEffectExtent{2, 1};
    float smoothTime = 0.1f;
    engine::Vector3 smoothAcceleration;
    engine::Vector3 smoothAccVelocity;
    engine::Vector3 normalizedAcceleration;
};

}  // namespace Tamblin::Cameras::Effects
