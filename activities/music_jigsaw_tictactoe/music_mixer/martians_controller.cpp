/*
 * Drives a group of martians through timed reactions and short glances at the buttons. Both kinds
 * share the one `pendingTimer`, so starting either cancels whatever was still waiting, and a
 * cancelled reaction's callback does not run. `EndReaction` is the common exit, reached from the
 * timer or directly when there is no time to wait. A glance does not set `isPlaying`, so a
 * reaction may cut it short, while a running reaction keeps glances out.
 */
#include "activities/music_jigsaw_tictactoe/music_mixer/martians_controller.h"

#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_audio_manager.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "levels/heroes/animation/blink_controller.h"
#include "levels/heroes/animation/looking_controller.h"

namespace Tamblin::Activities::MusicMixer {

void MartiansController::SetLooking(bool enabled) {
    for (auto& martian : martians)
        if (martian.lookingController) martian.lookingController->SetEnabled(enabled);
}

void MartiansController::StopTimer() {
    if (pendingTimer.running()) StopCoroutine(pendingTimer);
    pendingTimer = {};
}

// The lock is read when the reaction ends, not when it starts. `isPlaying` is cleared before the
// callback, so the callback can call `Shake` or `LookAtThePanel` without being turned away.
void MartiansController::EndReaction(const Action& onComplete) {
    SetLooking(true);
    isPlaying = false;
    if (!isLocked && onComplete) onComplete();
}

void MartiansController::PlayAnimationWithEvent(const std::string& trigger,
                                                const std::string& stateName, Action onComplete,
                                                float overrideDuration) {
    isPlaying = true;
    for (auto& martian : martians) {
        // A glance may have left this flag on, and the timer that would clear it is stopped below.
        if (martian.animator) martian.animator->SetBool(kLookingButtons, false);
        if (martian.lookingController) martian.lookingController->SetEnabled(false);
        if (martian.animator) martian.animator->SetTrigger(trigger);
    }
    StopTimer();
    float duration = overrideDuration;
    // Only an exact 0 asks for the table, where the first matching entry wins. With an entry of
    // 2.5 the reaction lasts 2.5 seconds; an override of 1 ignores the entry.
    if (duration == 0) {
        const MartianAnimation* info = nullptr;
        for (const auto& entry : animationInfo)
            if (entry.stateName == stateName) {
                info = &entry;
                break;
            }
        if (info) {
            duration = info->duration;
        } else {
            // Without a length the reaction would never end and the game would wait forever.
            engine::Debug::LogError(std::string(kNoDurationLog) + stateName, this);
        }
    }
    // Here `onComplete` runs before this call returns.
    if (duration <= 0) {
        EndReaction(onComplete);
        return;
    }
    engine::Ref<MartiansController> self = this;
    pendingTimer = StartCoroutine(Tamblin::Utils::DoAfter(duration, [self, onComplete] {
        if (!self) return;
        // Cleared before the callback, which may start another reaction; clearing afterwards would
        // lose that reaction's timer handle.
        self->pendingTimer = {};
        self->EndReaction(onComplete);
    }));
}

// Blinking starts just before the caller's callback, and both are skipped if the martians are
// locked when the greeting ends.
void MartiansController::Greet(Action onComplete) {
    engine::Ref<MartiansController> self = this;
    React("Greetings", [self, onComplete] {
        if (self) self->SetBlinkingAvailability(true);
        if (onComplete) onComplete();
    });
}

void MartiansController::Shake() {
    if (isPlaying) return;
    React("OnTouch", {});
}

void MartiansController::LookAtThePanel(float duration) {
    if (isPlaying || isLocked) return;
    for (auto& martian : martians) {
        if (martian.lookingController) martian.lookingController->SetEnabled(false);
        if (martian.animator) martian.animator->SetBool(kLookingButtons, true);
    }
    // A second glance restarts the wait: calls at 0 and 1 seconds with a duration of 2 end at 3
    // seconds.
    StopTimer();
    engine::Ref<MartiansController> self = this;
    pendingTimer = StartCoroutine(Tamblin::Utils::DoAfter(duration, [self] {
        if (!self) return;
        self->pendingTimer = {};
        for (auto& martian : self->martians) {
            if (martian.lookingController) martian.lookingController->SetEnabled(true);
            if (martian.animator) martian.animator->SetBool(kLookingButtons, false);
        }
    }));
}

void MartiansController::SetBlinkingAvailability(bool value) {
    for (auto& martian : martians)
        if (martian.blinkController) martian.blinkController->SetEnabled(value);
}

void MartiansController::Deactivate() {
    SetBlinkingAvailability(false);
    StopTimer();
}

}  // namespace Tamblin::Activities::MusicMixer

namespace mm = Tamblin::Activities::MusicMixer;
ENGINE_REGISTER(mm::MartianActor, void, "Tamblin.Activities.MusicMixer.MartianActor",
                t.Field("lookingController", &mm::MartianActor::lookingController);
                t.Field("blinkController", &mm::MartianActor::blinkController);
                t.Field("animator", &mm::MartianActor::animator))
ENGINE_REGISTER(mm::MartianAnimation, void, "Tamblin.Activities.MusicMixer.MartianAnimation",
                t.Field("stateName", &mm::MartianAnimation::stateName);
                t.Field("duration", &mm::MartianAnimation::duration))
ENGINE_REGISTER(mm::MartiansController, engine::GameBehaviour,
                "Tamblin.Activities.MusicMixer.MartiansController",
                t.Field("martians", &mm::MartiansController::martians);
                t.Field("animationInfo", &mm::MartiansController::animationInfo);
                t.Field("audioManager", &mm::MartiansController::audioManager))
