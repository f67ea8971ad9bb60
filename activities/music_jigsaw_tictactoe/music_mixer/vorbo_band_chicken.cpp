/*
 * Moves a chicken between two anchors with tweens and keeps its animator flags in step with the
 * run. Entrance and exit both go through RunTo, which replaces the move in progress, and their
 * completion callbacks clear the running flag; the entrance then also turns on the stage state.
 * Start places the chicken and hooks its tap handler to the actor on the same object. A tap swaps
 * the stage state for a one-shot trigger and restores it from a delayed callback.
 */
#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_chicken.h"

#include "core/extensions/tamblin_utils.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "interaction/actors/actor.h"

namespace Tamblin::Activities::MusicMixer {

using Game::Interaction::Actors::IActor;

// Without an Actor component the chicken is still placed, but it takes no taps.
void VorboBandChicken::Start() {
    if (auto* actor = GetComponent<Game::Interaction::Actors::Actor>())
        tapped_ = engine::Subscribe(
            static_cast<IActor*>(actor), &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
            IActor::ActorDelegate(this, &VorboBandChicken::OnChickenTapped));
    SetStartPosition();
}

void VorboBandChicken::OnDestroy() {
    tapped_ = {};
    // The run's callbacks hold a raw `this` and a raw transform pointer, so no move may go on once
    // the chicken is destroyed.
    engine::TweenKill(transform());
}

void VorboBandChicken::SetStartPosition() {
    if (startAnchor) transform()->SetPosition(startAnchor->position());
}

void VorboBandChicken::SetAnimatorBool(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void VorboBandChicken::StartDancing(bool on) {
    SetAnimatorBool("isDancing", on);
}

void VorboBandChicken::StartSinging(bool on) {
    SetAnimatorBool("isSinging", on);
}

// The dancing flag is tested first, so a chicken with both flags set only dances; with neither set
// the animator is left alone.
void VorboBandChicken::SetStageState(bool on) {
    if (dancingChicken)
        StartDancing(on);
    else if (singingChicken)
        StartSinging(on);
}

// Time follows from distance, so the pace is the same wherever the run starts: 6 units at speed 3
// take 2 seconds. `speed` must be above zero. The caller adds its own easing and completion to the
// returned tween.
engine::TweenPtr VorboBandChicken::RunTo(const engine::Vector3& target) {
    engine::Transform* self = transform();
    const float seconds = engine::Vector3::Distance(self->position(), target) / speed;
    // Ends the earlier run before a new one starts; otherwise two tweens would write the same
    // position.
    engine::TweenKill(self);
    auto move = engine::TweenMove(self, target, seconds);
    // Faces the way still to run; at the goal there is none.
    move->OnUpdate([self, target] {
        const engine::Vector3 offset = target - self->position();
        // The limit is on the squared length, so 1e-10 means a distance of 0.00001; below it the
        // last rotation stays, as a zero vector gives no direction to look in.
        if (offset.sqrMagnitude() >= 1e-10f)
            self->SetRotation(engine::Quaternion::LookRotation(offset));
    });
    return move;
}

void VorboBandChicken::PerformChickenEntrance(std::function<void()> onComplete) {
    // With no finish anchor nothing moves and `onComplete` is not called.
    if (!finishAnchor) return;
    const engine::Vector3 target = finishAnchor->position();
    auto move = RunTo(target);
    SetAnimatorBool("isRunning", true);
    move->SetEase(engine::Ease::Linear);
    move->OnComplete([this, onComplete = std::move(onComplete)] {
        // The anchor is looked up again because it may have gone during the run; its rotation
        // replaces the running direction with the stage pose.
        if (finishAnchor) transform()->SetRotation(finishAnchor->rotation());
        SetAnimatorBool("isRunning", false);
        SetStageState(true);
        if (onComplete) onComplete();
    });
    entryTween = move;
}

void VorboBandChicken::PerformChickenExit(std::function<void()> onComplete) {
    if (!startAnchor) return;
    const engine::Vector3 target = startAnchor->position();
    auto move = RunTo(target);
    // Dancing or singing is switched off before the running flag goes on, so the two are not set
    // together at the start of the exit. If the exit cuts off an entrance, the running flag is
    // already true and this run's completion clears it.
    SetStageState(false);
    SetAnimatorBool("isRunning", true);
    move->OnComplete([this, onComplete = std::move(onComplete)] {
        SetAnimatorBool("isRunning", false);
        if (onComplete) onComplete();
    });
    exitTween = move;
}

void VorboBandChicken::OnChickenTapped(IActor*) {
    if (!onTouchSound.empty()) engine::AudioMiddleware::PlaySound(onTouchSound);
    if (dancingChicken) {
        StartDancing(false);
        if (animator) animator->SetTrigger("Spin");
    } else if (singingChicken) {
        StartSinging(false);
        if (animator) animator->SetTrigger("Wave");
    }
    StartCoroutine(Tamblin::Utils::DoAfter(kResumeSeconds, [this] { SetStageState(true); }));
}

}  // namespace Tamblin::Activities::MusicMixer

namespace mm = Tamblin::Activities::MusicMixer;
using Chicken = mm::VorboBandChicken;
ENGINE_REGISTER(mm::VorboBandChicken, engine::GameBehaviour,
                "Tamblin.Activities.MusicMixer.VorboBandChicken",
                t.Field("startAnchor", &Chicken::startAnchor);
                t.Field("finishAnchor", &Chicken::finishAnchor);
                t.Field("dancingChicken", &Chicken::dancingChicken);
                t.Field("singingChicken", &Chicken::singingChicken);
                t.Field("animator", &Chicken::animator);
                t.Field("onTouchSound", &Chicken::onTouchSound); t.Field("speed", &Chicken::speed))
