/*
 * Steers a head by choosing a point in world space and turning it into two animator parameters.
 * Two coroutines can make that choice, one glancing at random and one tracking a target; they
 * share a single handle, so starting either stops the other. Each writes lookAtPosition_ and its
 * own smoothing time, and LateUpdate turns these into limited, eased yaw and pitch. Awake has to
 * come first, since it makes the reference pose and the parameter hashes the rest relies on.
 */
#include "sandbox/character/tokkel_head.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "hub/effects/particle_effects.h"

namespace Tamblin::Character {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

void TokkelHead::Awake() {
    horizontalRotationParameterHash_ = engine::Animator::StringToHash(kHorizontalParameter);
    verticalRotationParameterHash_ = engine::Animator::StringToHash(kVerticalParameter);
    // The helper is a sibling of the neck joint with the same local pose, so it turns with the
    // body but not with the neck's own animation. Without a neck joint helperTransform_ stays null
    // and LateUpdate returns before it computes angles.
    if (neckJointTransform) {
        auto* helper = engine::SceneObject::Create(sceneObject()->name() + "_NeckHelper");
        helper->transform()->SetParent(neckJointTransform->parent(), false);
        helper->transform()->SetLocalPosition(neckJointTransform->localPosition());
        helper->transform()->SetLocalRotation(neckJointTransform->localRotation());
        helperTransform_ = helper->transform();
    } else {
        engine::Debug::LogError("TokkelHead on '" + name() +
                                "' has no neck joint; the head does not turn");
    }
    mainCam_ = engine::Camera::main();
}

void TokkelHead::OnEnable() {
    if (!objectOfInterest_) LookAround();
}

void TokkelHead::OnDisable() {
    StopLooking();
    ResetNeckRotations();
}

void TokkelHead::StopLooking() {
    if (lookAround_.running()) StopCoroutine(lookAround_);
    lookAround_ = {};
}

void TokkelHead::LookAround() {
    objectOfInterest_ = nullptr;
    StopLooking();
    // While inactive no routine is started. objectOfInterest_ is already null here, so OnEnable
    // calls this method again later.
    if (!isActiveAndEnabled()) return;
    lookAround_ = StartCoroutine(Glance());
}

void TokkelHead::SetTemporaryObjectOfInterest(engine::Transform* target, float timeOut,
                                              bool overrideCurrent) {
    if (objectOfInterest_ && !overrideCurrent) return;
    StopLooking();
    if (!isActiveAndEnabled()) {
        objectOfInterest_ = target;
        return;
    }
    lookAround_ = StartCoroutine(Follow(engine::Ref<engine::Transform>(target), timeOut));
}

void TokkelHead::SetObjectOfInterest(engine::Transform* target, bool overrideCurrent) {
    // Elapsed time does not reach infinity, so this follow lasts until the target is gone or
    // another call replaces it.
    SetTemporaryObjectOfInterest(target, std::numeric_limits<float>::infinity(), overrideCurrent);
}

void TokkelHead::ResetNeckRotations() {
    smoothedLookAngles_ = Vector2::zero();
    targetLookAngles_ = Vector2::zero();
    if (!animator) return;
    animator->SetFloat(horizontalRotationParameterHash_, 0.0f);
    animator->SetFloat(verticalRotationParameterHash_, 0.0f);
}

bool TokkelHead::CanEat() const {
    return static_cast<bool>(foodParticles);
}

void TokkelHead::SetFoodColors(const engine::Color& color1, const engine::Color& color2) {
    if (CanEat()) foodParticles->SetColors(color1, color2);
}

void TokkelHead::TakeBite(int force) {
    if (CanEat()) foodParticles->Burst(force);
}

engine::Routine TokkelHead::Glance() {
    smoothing_ = lookAroundSmoothing;
    bool lastAtCamera = false;
    for (;;) {
        const int k = engine::Random::Range(0, 5);
        // The flag keeps two camera glances from following each other directly; without a main
        // camera each pick is a random direction.
        if (k == 0 && !lastAtCamera && mainCam_) {
            lookAtPosition_ = mainCam_->transform()->position();
            lastAtCamera = true;
        } else {
            const float pitch = engine::Random::Range(-maxLookAngles.x, maxLookAngles.x);
            const float yaw = engine::Random::Range(-maxLookAngles.y, maxLookAngles.y);
            auto* self = transform();
            const Vector3 neck =
                neckJointTransform ? neckJointTransform->position() : self->position();
            const Vector3 ahead = Quaternion::AngleAxis(yaw, self->up()) * self->forward();
            // Rotation keeps the length, so the point lies 10 units from the neck. Pitch turns
            // about the body's own right axis, not one turned by the yaw.
            lookAtPosition_ = neck + Quaternion::AngleAxis(pitch, self->right()) * (ahead * 10.0f);
            lastAtCamera = false;
        }
        // A larger twitchMultiplier means calmer: at 2 the pause is 5 to 9 seconds instead of 2.5
        // to 4.5, and LateUpdate stretches the smoothing time likewise.
        co_await engine::WaitForSeconds{
            engine::Random::Range(lookAroundIntervalMin, lookAroundIntervalMax) * twitchMultiplier};
    }
}

engine::Routine TokkelHead::Follow(engine::Ref<engine::Transform> target, float timeOut) {
    objectOfInterest_ = target;
    smoothing_ = lookAtTargetSmoothing;
    float elapsed = 0.0f;
    for (;;) {
        // The field is read anew each frame, so changing it through SetObjectOfInterestField
        // redirects a running follow and clearing it ends the follow. A timeOut of 0 ends it on
        // the first pass.
        if (elapsed >= timeOut || !objectOfInterest_) {
            // Starts the glance in place of this routine, which ends here.
            LookAround();
            co_return;
        }
        lookAtPosition_ = objectOfInterest_->position();
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

void TokkelHead::LateUpdate() {
    if (!canLookAround_) {
        ResetNeckRotations();
        return;
    }
    if (!helperTransform_ || !neckJointTransform) return;
    const Vector3 up = helperTransform_->up().normalized();
    upPlane_ = engine::Plane(up, helperTransform_->position());
    const float d = upPlane_.GetDistanceToPoint(lookAtPosition_);
    // Dropping the point onto the plane through the helper separates the two angles: yaw is
    // measured within the plane, pitch from the plane to the real point, about a sideways axis
    // turned by that yaw.
    const Vector3 onPlane = lookAtPosition_ - up * d;
    const Vector3 neck = neckJointTransform->position();
    const Vector3 h = onPlane - neck;
    const float yaw = Vector3::SignedAngle(helperTransform_->forward(), h, up);
    const Vector3 a = Quaternion::AngleAxis(yaw, up) * -helperTransform_->right();
    const float pitch = Vector3::SignedAngle(h, lookAtPosition_ - neck, a);
    // x holds pitch and y holds yaw, here and in maxLookAngles. With the default limits, 45
    // degrees of pitch is cut to 10 and 90 degrees of yaw to 45.
    targetLookAngles_ = {engine::Mathf::Clamp(pitch, -maxLookAngles.x, maxLookAngles.x),
                         engine::Mathf::Clamp(yaw, -maxLookAngles.y, maxLookAngles.y)};
    // velocity_ carries the speed of the easing from frame to frame, so it has to be a member.
    smoothedLookAngles_ = Vector2::SmoothDamp(smoothedLookAngles_, targetLookAngles_, velocity_,
                                              smoothing_ * twitchMultiplier,
                                              engine::Mathf::Infinity, engine::Time::deltaTime());
    if (!animator) return;
    // Yaw, stored in y, feeds the horizontal parameter: a settled 45 degrees gives 0.5, and a
    // pitch of 10 gives about 0.11.
    animator->SetFloat(horizontalRotationParameterHash_, smoothedLookAngles_.y / 90.0f);
    animator->SetFloat(verticalRotationParameterHash_, smoothedLookAngles_.x / 90.0f);
}

ENGINE_REGISTER(TokkelHead, engine::GameBehaviour, "Tamblin.Character.TokkelHead",
                t.Field("neckJointTransform", &TokkelHead::neckJointTransform);
                t.Field("animator", &TokkelHead::animator);
                t.Field("maxLookAngles", &TokkelHead::maxLookAngles);
                t.Field("twitchMultiplier", &TokkelHead::twitchMultiplier);
                t.Field("foodParticles", &TokkelHead::foodParticles))

}  // namespace Tamblin::Character
