/*
 * Steers a head through two animator floats. One routine at a time chooses the world point
 * lookAtPosition, and LateUpdate turns that point into clamped, smoothed angles measured from the
 * neck's rest pose. Timed looks fall back to looking around when they end. OnEnable prepares the
 * parameter hashes and the rest frame that LateUpdate depends on, so requests enable the component
 * before they choose a point.
 */
#include "levels/heroes/animation/looking_controller.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "levels/heroes/consts.h"

namespace Tamblin::Levels::Characters::Animation {

// Call this before enabling: OnEnable reads the neck and animator, and places the rest frame only
// then, so a neck changed later is not picked up until the next enable. The current target is left
// alone.
void LookingController::Configure(const Settings& settings) {
    neckJointTransform = settings.neckJointTransform;
    animator = settings.animator;
    smoothedAnimatorValueDenominator = settings.smoothedAnimatorValueDenominator;
    maxLookAngles = settings.maxLookAngles;
    twitchMultiplier = settings.twitchMultiplier;
    staticLookAtPositions = settings.staticLookAtPositions;
    staticLookAtPositionAdditionalRange = settings.staticLookAtPositionAdditionalRange;
    alwaysLookAroundOnEnable = settings.alwaysLookAroundOnEnable;
}

void LookingController::OnEnable() {
    horizontalRotationParameterHash =
        engine::Animator::StringToHash(AnimationConsts::HeadRotationHorizontal);
    verticalRotationParameterHash =
        engine::Animator::StringToHash(AnimationConsts::HeadRotationVertical);
    auto* neck = neckJointTransform.get();
    // Without a neck or animator the component switches itself off again. That is why the request
    // methods test enabled() straight after SetEnabled(true).
    if (!animator || !neck) {
        SetEnabled(false);
        return;
    }
    // Created once and reused by later enables.
    if (!helperTransform) helperTransform = engine::SceneObject::Create("NeckHelper")->transform();
    // The neck's rest frame: a sibling of the neck where the neck rests.
    helperTransform->SetParent(neck->parent(), false);
    // Sharing the neck's parent, the helper follows the body but not the neck's own turning.
    // Measuring from the neck itself would feed the head's current turn back into the next angle.
    helperTransform->SetLocalPosition(neck->localPosition());
    helperTransform->SetLocalRotation(neck->localRotation());
    mainCam = engine::Camera::main();
    if (alwaysLookAroundOnEnable && !objectOfInterest) LookAround();
}

void LookingController::Start() {
    if (!objectOfInterest) LookAround();
}

void LookingController::OnDisable() {
    StopLook();
    // Zeroing both floats brings the head back to centre, since LateUpdate no longer writes them
    // once disabled.
    if (auto* a = animator.get(); a && a->isPlaying()) {
        a->SetFloat(horizontalRotationParameterHash, 0.0f);
        a->SetFloat(verticalRotationParameterHash, 0.0f);
    }
}

void LookingController::StopLook() {
    if (lookCoroutine) StopCoroutine(*lookCoroutine);
    lookCoroutine.reset();
}

// The old routine is stopped first, so two routines never compete over lookAtPosition.
void LookingController::StartLook(engine::Routine routine) {
    StopLook();
    lookCoroutine = StartCoroutine(std::move(routine));
}

void LookingController::SetTemporaryObjectOfInterest(engine::Transform* target, float duration) {
    SetEnabled(true);
    if (!enabled()) return;
    StartLook(TemporaryObjectRoutine(engine::Ref<engine::Transform>(target), duration));
}

void LookingController::SetObjectOfInterestIndefinitely(engine::Transform* target) {
    // Elapsed time is always below infinity, so this look ends only when the target reference
    // becomes empty or another request replaces it.
    SetTemporaryObjectOfInterest(target, std::numeric_limits<float>::infinity());
}

void LookingController::SetTemporaryPointOfInterest(const engine::Vector3& point, float duration) {
    SetEnabled(true);
    if (!enabled()) return;
    StartLook(TemporaryPointRoutine(point, duration));
}

void LookingController::SetPointOfInterestIndefinitely(const engine::Vector3& point) {
    SetEnabled(true);
    if (!enabled()) return;
    // No routine is needed for a fixed point: with the running one stopped, nothing overwrites
    // lookAtPosition and LateUpdate keeps aiming at it.
    StopLook();
    lookAtPosition = point;
}

void LookingController::LookAround() {
    SetEnabled(true);
    if (!enabled()) return;
    StartLook(LookAroundRoutine());
}

void LookingController::Stop() {
    SetEnabled(false);
}

engine::Vector3 LookingController::NextLookAroundPoint(bool& lookedAtCamera) {
    // The flag rules out two camera glances in a row. Without a camera, the glance keeps the
    // previous point.
    const bool atCamera = engine::Random::Range(0, 5) == 0 && !lookedAtCamera;
    lookedAtCamera = atCamera;
    if (atCamera) {
        auto* camera = mainCam.get();
        return camera ? camera->transform()->position() : lookAtPosition;
    }
    if (!staticLookAtPositions.empty()) {
        const engine::Vector3& spread = staticLookAtPositionAdditionalRange;
        engine::Vector3 point =
            staticLookAtPositions[static_cast<std::size_t>(staticLookAtPositionIndex)];
        // The offset is drawn separately per axis: a spread.x of 0.5 around x = 2 gives between
        // 1.5 and 2.5.
        point.x += engine::Random::Range(-spread.x, spread.x);
        point.y += engine::Random::Range(-spread.y, spread.y);
        point.z += engine::Random::Range(-spread.z, spread.z);
        // Positions are taken in list order and wrap, so three entries give 0, 1, 2, 0. The index
        // is a member, so a new routine continues where the last one stopped.
        staticLookAtPositionIndex =
            (staticLookAtPositionIndex + 1) % static_cast<int>(staticLookAtPositions.size());
        return point;
    }
    // Idle glances have tighter limits than LateUpdate: maxLookAngles of (30, 60) gives 20 up or
    // down and 45 to either side here, while a requested target may still use the full 30 and 60.
    // Negative limits become 0.
    const float a = engine::Mathf::Clamp(maxLookAngles.x, 0.0f, 20.0f);
    const float b = engine::Mathf::Clamp(maxLookAngles.y, 0.0f, 45.0f);
    const float vertical = engine::Random::Range(-a, a);
    const float horizontal = engine::Random::Range(-b, b);
    engine::Transform* self = transform();
    engine::Vector3 direction =
        engine::Quaternion::AngleAxis(horizontal, self->up()) * self->forward();
    direction = engine::Quaternion::AngleAxis(vertical, self->right()) * direction;
    return neckJointTransform->position() + direction * kLookAroundDistance;
}

engine::Routine LookingController::LookAroundRoutine() {
    smoothing = lookingAroundSmoothing;
    objectOfInterest = nullptr;
    bool lookedAtCamera = false;
    // There is no exit from this loop; it runs until its routine is stopped.
    while (true) {
        lookAtPosition = NextLookAroundPoint(lookedAtCamera);
        // twitchMultiplier scales this wait and also the smoothing time in LateUpdate, so 0.5
        // halves both: a 2 s wait becomes 1 s.
        co_await engine::WaitForSeconds{
            engine::Random::Range(lookAroundIntervalMin, lookAroundIntervalMax) * twitchMultiplier};
    }
}

engine::Routine LookingController::TemporaryObjectRoutine(engine::Ref<engine::Transform> target,
                                                          float duration) {
    smoothing = lookingAtTargetSmoothing;
    objectOfInterest = target;
    const float start = engine::Time::time();
    // The reference is tested again every frame, so a target that disappears ends the look early.
    // A duration of 0 skips the loop and goes straight to looking around.
    while (engine::Time::time() - start < duration && objectOfInterest) {
        lookAtPosition = objectOfInterest->position();
        co_await engine::NextFrame{};
    }
    co_await LookAroundRoutine();
}

engine::Routine LookingController::TemporaryPointRoutine(engine::Vector3 point, float duration) {
    smoothing = lookingAtTargetSmoothing;
    lookAtPosition = point;
    co_await engine::WaitForSeconds{duration};
    co_await LookAroundRoutine();
}

void LookingController::LateUpdate() {
    auto* rest = helperTransform.get();
    auto* neck = neckJointTransform.get();
    auto* a = animator.get();
    if (!rest || !neck || !a) return;
    engine::Vector3 n = rest->up();
    n = n.magnitude() > 1e-5f ? n.normalized() : engine::Vector3{};
    // The plane passes through the rest position, across its up axis. With up (0, 1, 0) and a rest
    // height of 1.5, distance is -1.5; a target at height 2.5 lies 1 above it, and p is that
    // target lowered to 1.5.
    upPlane.normal = n;
    upPlane.distance = -engine::Vector3::Dot(n, rest->position());
    const engine::Vector3 p = lookAtPosition - n * upPlane.GetDistanceToPoint(lookAtPosition);
    const engine::Vector3 neckPosition = neck->position();
    float horizontal = engine::Vector3::SignedAngle(rest->forward(), p - neckPosition, rest->up());
    // The vertical angle is measured about an axis turned to face the target sideways, so it needs
    // the horizontal angle before clamping. Clamping first would tilt the axis away from the
    // target's real direction.
    const engine::Vector3 axis =
        engine::Quaternion::AngleAxis(horizontal, rest->up()) * -rest->right();
    float vertical =
        engine::Vector3::SignedAngle(p - neckPosition, lookAtPosition - neckPosition, axis);
    // In these angle pairs x is vertical and y is horizontal. With maxLookAngles.y at 60, a target
    // 90 degrees to the side turns the head 60.
    vertical = engine::Mathf::Clamp(vertical, -maxLookAngles.x, maxLookAngles.x);
    horizontal = engine::Mathf::Clamp(horizontal, -maxLookAngles.y, maxLookAngles.y);
    targetLookAngles = {vertical, horizontal};
    // velocity carries the damping state from frame to frame and must persist between calls. The
    // infinite limit leaves turning speed uncapped.
    smoothedLookAngles = engine::Vector2::SmoothDamp(
        smoothedLookAngles, targetLookAngles, velocity, smoothing * twitchMultiplier,
        std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
    // The denominator converts degrees to the animator's scale: 30 degrees over 60 writes 0.5.
    a->SetFloat(horizontalRotationParameterHash,
                smoothedLookAngles.y / smoothedAnimatorValueDenominator);
    a->SetFloat(verticalRotationParameterHash,
                smoothedLookAngles.x / smoothedAnimatorValueDenominator);
}

ENGINE_REGISTER(LookingController, engine::GameBehaviour,
                "Tamblin.Levels.Characters.Animation.LookingController",
                t.Field("neckJointTransform", &LookingController::neckJointTransform);
                t.Field("animator", &LookingController::animator);
                t.Field("smoothedAnimatorValueDenominator",
                        &LookingController::smoothedAnimatorValueDenominator);
                t.Field("maxLookAngles", &LookingController::maxLookAngles);
                t.Field("twitchMultiplier", &LookingController::twitchMultiplier);
                t.Field("staticLookAtPositions", &LookingController::staticLookAtPositions);
                t.Field("staticLookAtPositionAdditionalRange",
                        &LookingController::staticLookAtPositionAdditionalRange);
                t.Field("alwaysLookAroundOnEnable", &LookingController::alwaysLookAroundOnEnable);
                t.Field("objectOfInterest", &LookingController::objectOfInterest))

}  // namespace Tamblin::Levels::Characters::Animation
