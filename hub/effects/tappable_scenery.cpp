/*
 * The sun, the moon and the swinging leaf each guard against replay in their own way: an animator
 * bool, a flag, and a pose check followed by an open flag. Timed endings run as coroutines on the
 * object, while a finished swing tween raises the fully open or fully closed event and may start
 * the auto-close timer. CameraFollowingBody must take its base pose in Start before LateUpdate
 * uses it.
 */
#include "hub/effects/tappable_scenery.h"

#include <algorithm>

#include "core/extensions/tamblin_utils.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Hub {

// Reads the main camera once, so a later change of main camera is not picked up. Without a camera,
// Follow leaves the body where it is.
void CameraFollowingBody::Take(const engine::Transform* body) {
    engine::Camera* camera = engine::Camera::main();
    camera_ = camera ? camera->transform() : nullptr;
    basePosition_ = body->position();
    baseCameraOffset_ = camera_ ? basePosition_ - camera_->position() : engine::Vector3::zero();
}

void CameraFollowingBody::Follow(engine::Transform* body) const {
    const engine::Transform* camera = camera_.get();
    if (!camera) return;
    engine::Vector3 at = camera->position() + baseCameraOffset_;
    // Height stays pinned while x and z move with the camera. A body at x 10 with the camera at 4
    // has offset 6, so a camera at 7 puts it at 13.
    at.y = basePosition_.y;
    body->SetPosition(at);
}

void Sun2022::StartAnimation() {
    auto* rays = raysAnimator.get();
    if (!rays || rays->GetBool(kIsAnimating)) return;
    rays->SetBool(kIsAnimating, true);
    if (auto* source = ASource.get()) source->PlayOneShot(SunClip.get());
    const float length = SunClip ? SunClip->length() : 0.0f;
    // The callback looks the animator up again through a Ref, as it may be gone when the clip
    // ends. With no clip the delay is zero.
    engine::Ref<engine::Animator> ref(rays);
    StartCoroutine(Utils::DoAfter(length, [ref] {
        if (auto* a = ref.get()) a->SetBool(kIsAnimating, false);
    }));
}

void Sun2022::OnApplicationFocus(bool focused) {
    if (focused) return;
    // This also drops the pending reset from StartAnimation, so the bool must be cleared here;
    // left true, it would block later taps.
    StopAllCoroutines();
    if (auto* rays = raysAnimator.get()) rays->SetBool(kIsAnimating, false);
}

void SpriteMoon2022::HandleTap() {
    if (isAnimating_) return;
    isAnimating_ = true;
    if (auto* a = animator.get()) a->SetTrigger("Bounce");
    if (auto* source = ASource.get()) source->PlayOneShot(MoonClip.get());
    // The lock lasts animationDuration, whatever the length of MoonClip.
    StartCoroutine(Utils::DoAfter(animationDuration, [this] { isAnimating_ = false; }));
}

void TappableWindowOrDoor::OnCreated() {
    AbstractTappable::OnCreated();
    // The pose at creation counts as closed, so the leaf has to be placed shut.
    if (auto* leaf = swingingTransform.get()) closeRotation_ = leaf->localEulerAngles();
}

void TappableWindowOrDoor::HandleTap() {
    auto* leaf = swingingTransform.get();
    if (!leaf) return;
    // The pose decides, not the flag.
    const float angle =
        engine::Quaternion::Angle(leaf->localRotation(), engine::Quaternion::Euler(closeRotation_));
    // Open and Close still test the flag. At 30 degrees a closing leaf swings open again, while
    // one that is already opening ignores the tap.
    if (angle < kOpenBelowDegrees)
        Open();
    else
        Close();
}

void TappableWindowOrDoor::Open() {
    if (isOpen_) return;
    // Set before OnOpen runs, so listeners see IsOpen() as true and a nested Open() returns at
    // once.
    isOpen_ = true;
    StopCurrentSwing();
    OnOpen.Invoke(this);
    Swing(openRotation, true);
}

void TappableWindowOrDoor::Close() {
    if (!isOpen_) return;
    isOpen_ = false;
    StopCurrentSwing();
    OnClose.Invoke(this);
    Swing(closeRotation_, false);
}

void TappableWindowOrDoor::Swing(const engine::Vector3& toEuler, bool opening) {
    auto* leaf = swingingTransform.get();
    if (!leaf) return;
    const engine::Quaternion target = engine::Quaternion::Euler(toEuler);
    // Measured from the current pose, so reversing a half-finished swing takes less time than a
    // full one, down to the minimum.
    const float duration = GetDuration(leaf->localRotation(), target);
    engine::Ref<TappableWindowOrDoor> self(this);
    engine::TweenLocalRotateQuaternion(leaf, target, duration)
        ->SetEase(opening ? engine::Ease::OutBack : engine::Ease::OutBounce)
        ->OnComplete([self, opening] {
            auto* door = self.get();
            if (!door) return;
            if (!opening) {
                door->OnFullyClose.Invoke(door);
                return;
            }
            // The timer starts only after the leaf is fully open, and before OnFullyOpen, so a
            // listener that calls Close() also cancels it.
            if (door->doAudioClose)
                door->autoCloseRoutine_ = door->StartCoroutine(
                    Utils::DoAfter(door->autoCloseTime, [door] { door->Close(); }));
            door->OnFullyOpen.Invoke(door);
        });
}

float TappableWindowOrDoor::GetDuration(const engine::Quaternion& startRotation,
                                        const engine::Quaternion& endRotation) const {
    // A 90 degree swing takes 0.9 seconds; a 20 degree one would take 0.2 and is raised to 0.35.
    return std::clamp(engine::Quaternion::Angle(startRotation, endRotation) * 0.01f, 0.35f, 5.0f);
}

void TappableWindowOrDoor::StopCurrentSwing() {
    // Timer and tween are stopped together, so an old auto-close cannot cut into the next swing.
    StopCoroutine(autoCloseRoutine_);
    if (auto* leaf = swingingTransform.get()) engine::TweenKill(leaf, false);
}

void Shadow::Start() {
    renderer_ = sceneObject()->GetComponent<engine::Renderer>();
    clearColor_ = ClearColor();
    if (fixedWorldRotation) fixedRotation_ = engine::Quaternion::Euler(fixedWorldAngles);
}

void Shadow::LateUpdate() {
    const float t = Follow();
    // A negative result from Follow skips both the colour and the rotation for this frame.
    if (t < 0.0f) return;
    // At t = 0 the colour is shadowColor and at t = 1 it is clearColor_; 0.25 keeps three quarters
    // of shadowColor.
    if (auto* renderer = renderer_.get())
        if (auto* material = renderer->material())
            material->SetColor(shadowColor + (clearColor_ - shadowColor) * t);
    if (fixedWorldRotation) transform()->SetRotation(fixedRotation_);
}

}  // namespace Tamblin::Hub

ENGINE_REGISTER(Tamblin::Hub::Sun2022, Tamblin::Input::AbstractTappable, "Tamblin.Hub.Sun2022",
                t.Field("raysAnimator", &Tamblin::Hub::Sun2022::raysAnimator);
                t.Field("ASource", &Tamblin::Hub::Sun2022::ASource);
                t.Field("SunClip", &Tamblin::Hub::Sun2022::SunClip);
                t.Method("StartAnimation", &Tamblin::Hub::Sun2022::StartAnimation))
ENGINE_REGISTER(Tamblin::Hub::SpriteMoon2022, Tamblin::Input::AbstractTappable,
                "Tamblin.Hub.SpriteMoon2022",
                t.Field("animator", &Tamblin::Hub::SpriteMoon2022::animator);
                t.Field("ASource", &Tamblin::Hub::SpriteMoon2022::ASource);
                t.Field("MoonClip", &Tamblin::Hub::SpriteMoon2022::MoonClip))
ENGINE_REGISTER(Tamblin::Hub::TappableWindowOrDoor, Tamblin::Input::AbstractTappable,
                "Tamblin.Hub.TappableWindowOrDoor",
                t.Field("swingingTransform",
                        &Tamblin::Hub::TappableWindowOrDoor::swingingTransform);
                t.Field("openRotation", &Tamblin::Hub::TappableWindowOrDoor::openRotation);
                t.Field("doAudioClose", &Tamblin::Hub::TappableWindowOrDoor::doAudioClose);
                t.Field("autoCloseTime", &Tamblin::Hub::TappableWindowOrDoor::autoCloseTime);
                t.Field("OnOpen", &Tamblin::Hub::TappableWindowOrDoor::OnOpen);
                t.Field("OnFullyOpen", &Tamblin::Hub::TappableWindowOrDoor::OnFullyOpen);
                t.Field("OnClose", &Tamblin::Hub::TappableWindowOrDoor::OnClose);
                t.Field("OnFullyClose", &Tamblin::Hub::TappableWindowOrDoor::OnFullyClose);
                t.Method("Open", &Tamblin::Hub::TappableWindowOrDoor::Open);
                t.Method("Close", &Tamblin::Hub::TappableWindowOrDoor::Close))
ENGINE_REGISTER(Tamblin::Hub::Shadow, Tamblin::Hub::BlobShadowBase, "Tamblin.Hub.Shadow",
                t.Field("fixedWorldRotation", &Tamblin::Hub::Shadow::fixedWorldRotation);
                t.Field("fixedWorldAngles", &Tamblin::Hub::Shadow::fixedWorldAngles))
ENGINE_REGISTER_CALL_LIST_OF(Tamblin::Hub::TappableWindowOrDoor*,
                             "Tamblin.Hub.TappableWindowOrDoorEvent")
