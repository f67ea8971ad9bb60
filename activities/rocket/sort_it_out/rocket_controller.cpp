/*
 * Paints a rocket, plays its hide, rise, door and fly-off steps, and switches its grabber on and
 * off. The usual cycle is SetSortableColor, ResetRocket, AnimateRocketIn, then AnimateFlyOff.
 * ResetRocket takes the lock that AnimateRocketIn gives back, so the grabber works only between
 * rising and the next reset, as far as this lock decides. The body position captured in Awake is
 * shared by the reset and the fly-off.
 */
#include "activities/rocket/sort_it_out/rocket_controller.h"

#include <memory>

#include "activities/rocket/sort_it_out/rocket_grabber_component.h"
#include "activities/rocket/sort_it_out/sort_it_out_activity_rocket_colors_config.h"
#include "core/extensions/transform_extensions.h"
#include "core/tweens/animator_events_receiver.h"
#include "core/tweens/animator_tween.h"
#include "core/tweens/delay_tween.h"
#include "core/tweens/transform_from_to_tween.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket::SortItOut {

namespace {

namespace Tweens = ::Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens;
using ::Core::Util::GDebug::GDebug;

// Starts a step and awaits it.
template <class Step, class... Args>
engine::Task<> Run(engine::CancellationToken token, Args&&... args) {
    // The arguments arrive as references, so the returned task should be awaited in the same
    // expression, which keeps temporaries alive while the step is built. The shared pointer keeps
    // the step itself alive until its task ends.
    auto step = std::make_shared<Step>(std::forward<Args>(args)...);
    step->Start(token);
    co_await step->Task();
}

}  // namespace

void RocketController::SetParts(const Parts& parts) {
    _rocketColorsConfig = parts.colors;
    _rocketMeshRenderers.assign(parts.meshes.begin(), parts.meshes.end());
    _rocketBodyToAnimate = parts.body;
    _rocketGrabberComponent = parts.grabber;
    _rocketPickingPoint = parts.pickingPoint;
    _rocketTakeOffSmokeParticles = parts.smoke;
    _rocketFlyOffSFX = parts.flyOff;
}

void RocketController::Awake() {
    // Captured before the animation steps run, so a moved body is not taken for the resting
    // position.
    TryCaptureInitialRocketPosition();
    if (auto* grabber = _rocketGrabberComponent.get()) grabber->SetRocketThatOwnsGrabber(this);
    // The callback holds a copy of the reference instead of this, and does nothing once the
    // grabber is gone.
    engine::Ref<RocketGrabberComponent> grabber = _rocketGrabberComponent;
    lockedSubscription_ = _locker.IsLockedProperty()->Subscribe([grabber](bool locked) {
        if (auto* g = grabber.get()) g->SetEnabled(!locked);
    });
}

void RocketController::OnDestroy() {
    // The subscription goes before the locker, so disposing the locker cannot call back into the
    // grabber.
    if (lockedSubscription_) lockedSubscription_->Dispose();
    _locker.Dispose();
    Super::OnDestroy();
}

::Game::Interaction::Actors::IActor* RocketController::Actor() const {
    return sceneObject()->GetComponent<::Game::Interaction::Actors::Actor>();
}

engine::Vector3 RocketController::PickingPoint() const {
    auto* point = _rocketPickingPoint.get();
    return point ? point->position() : transform()->position();
}

void RocketController::SetSortableColor(SortableColor color) {
    _sortableColor = color;
    UpdateRenderColor(color);
}

void RocketController::SetIsFullySorted(bool value) {
    _isFullySorted = value;
    // A finished rocket stops detecting toys through its collider. This is separate from the lock,
    // which enables or disables the grabber component, so unlocking does not reopen a full rocket.
    if (auto* grabber = _rocketGrabberComponent.get()) grabber->SetColliderEnabled(!value);
}

void RocketController::UpdateRenderColor(SortableColor color) {
    const SortItOutRocketColorConfig* entry = nullptr;
    // The first entry for the colour wins. Without an entry the error is logged and the materials
    // and the grabber's Color keep their former values.
    if (auto* config = _rocketColorsConfig.get())
        for (const auto& c : config->Colors)
            if (c.sortableColor == color) {
                entry = &c;
                break;
            }
    if (!entry) {
        GDebug::LogError(
            "Could not find the SortItOutRocketColorConfig for sortableColor: " +
            std::string(SortableColorName(color)) + ". Rocket: " +
            ::Core::Engine::Extensions::TransformExtensions::GetHierarchyPath(transform()));
        return;
    }
    if (auto* grabber = _rocketGrabberComponent.get()) grabber->Color = color;
    for (const auto& ref : _rocketMeshRenderers)
        if (auto* renderer = ref.get())
            for (auto* material : renderer->materials()) {
                if (!material) continue;
                material->SetColor("_Color_R_Channel", entry->ColorA);
                material->SetColor("_Color_G_Channel", entry->ColorB);
                material->SetColor("_Color_B_Channel", entry->ColorC);
            }
}

void RocketController::TryCaptureInitialRocketPosition() {
    // Runs at most once with success; without a body the flag stays false and a later call tries
    // again.
    if (_initialPositionCaptured) return;
    if (auto* body = _rocketBodyToAnimate.get()) {
        _initialRocketBodyPosition = body->position();
        _initialPositionCaptured = true;
    }
}

void RocketController::SetBodyRenderersEnabled(bool enabled) {
    auto* body = _rocketBodyToAnimate.get();
    if (!body) return;
    for (auto* t : body->sceneObject()->GetComponentsInChildren<engine::Transform>(true))
        if (auto* renderer = t->sceneObject()->GetComponent<engine::MeshRenderer>())
            renderer->SetEnabled(enabled);
}

// Fires the trigger and waits for the named completion event from the receiver on this object. If
// the event never comes, the step stays pending, and so does each coroutine awaiting it; trigger
// and event names must therefore match the animator's content.
engine::Task<> RocketController::AnimatorStep(const char* trigger, const char* completionEvent) {
    // An animator step ends with its event only: no token.
    auto* events = sceneObject()->GetComponent<Tweens::AnimatorEventsReceiver>();
    co_await Run<Tweens::AnimatorTween>({}, sceneObject()->GetComponent<engine::Animator>(), events,
                                        trigger, completionEvent);
}

engine::Task<> RocketController::ResetRocket() {
    SetIsFullySorted(false);
    // Takes back the height gained in AnimateFlyOff, which leaves the body 15 above its captured
    // position.
    if (auto* body = _rocketBodyToAnimate.get()) body->SetPosition(_initialRocketBodyPosition);
    TryCaptureInitialRocketPosition();
    // The body is invisible while the hiding animation plays, so its way back down is not seen;
    // the renderers return once it is hidden.
    SetBodyRenderersEnabled(false);
    Lock(RocketHiddenLockSourceId);
    co_await AnimatorStep("HideRocket", "anim_actor_toy_rocket_hiding");
    SetBodyRenderersEnabled(true);
    co_await AnimateDoorClose({});
}

engine::Task<> RocketController::AnimateRocketIn(engine::CancellationToken token) {
    co_await AnimatorStep("ShowRocket", "anim_actor_toy_rocket_platform_hatching");
    co_await AnimateDoorOpen(token);
    // Unlocking comes last, so this lock keeps the grabber from catching toys until the door is
    // open.
    Unlock(RocketHiddenLockSourceId);
}

engine::Task<> RocketController::AnimateDoorOpen(engine::CancellationToken) {
    return AnimatorStep("OpenDoor", "anim_actor_toy_rocket_door_opening");
}

engine::Task<> RocketController::AnimateDoorClose(engine::CancellationToken) {
    return AnimatorStep("CloseDoor", "anim_actor_toy_rocket_door_closing");
}

engine::Task<> RocketController::AnimateFlyOff(float delay, engine::CancellationToken token) {
    if (auto* animator = sceneObject()->GetComponent<engine::Animator>())
        animator->SetEnabled(false);
    // Counting the delay, the smoke lead of 0.1 and the rise of 2 seconds, a delay of 0.5 makes
    // the flight end after about 2.6 seconds.
    co_await Run<Tweens::DelayTween>(token, delay);
    if (auto* sound = _rocketFlyOffSFX.get()) sound->PlaySoundAtTransformAndForget(transform());
    if (auto* smoke = _rocketTakeOffSmokeParticles.get()) smoke->SetActive(true);
    co_await Run<Tweens::DelayTween>(token, kSmokeLeadSeconds);
    // References are read again after each wait. The rise starts from the captured position, not
    // from wherever the body is now.
    if (auto* body = _rocketBodyToAnimate.get())
        co_await Run<Tweens::TransformFromToTween>(
            token, body, _initialRocketBodyPosition,
            _initialRocketBodyPosition + engine::Vector3(0, kFlyOffHeight, 0), kFlyOffSeconds);
    if (auto* smoke = _rocketTakeOffSmokeParticles.get()) smoke->SetActive(false);
}

// Of the rocket's changing state only the colour is registered; the lock, the sorted flag and the
// captured position are built up at run time.
ENGINE_REGISTER(RocketController, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Rocket.SortItOut.RocketController",
                t.Field("_rocketColorsConfig", &RocketController::_rocketColorsConfig);
                t.Field("_rocketMeshRenderers", &RocketController::_rocketMeshRenderers);
                t.Field("_rocketBodyToAnimate", &RocketController::_rocketBodyToAnimate);
                t.Field("_rocketGrabberComponent", &RocketController::_rocketGrabberComponent);
                t.Field("_rocketPickingPoint", &RocketController::_rocketPickingPoint);
                t.Field("_rocketTakeOffSmokeParticles",
                        &RocketController::_rocketTakeOffSmokeParticles);
                t.Field("_rocketFlyOffSFX", &RocketController::_rocketFlyOffSFX);
                t.Field("_sortableColor", &RocketController::_sortableColor))

}  // namespace Tamblin::Activities::Rocket::SortItOut
