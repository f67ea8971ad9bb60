/*
 * Fires the animator's blink trigger from one endless coroutine, which Start begins and OnDestroy
 * ends. SetActive owns the coroutine handle, and the handle's presence is the blinking state.
 */
#include "levels/heroes/animation/blink_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/random/random.h"

namespace Tamblin::Levels::Characters::Animation {

const int BlinkController::BlinkTrigger = engine::Animator::StringToHash("Blink");

void BlinkController::Configure(engine::Animator* blinkAnimator, float minDelay, float maxDelay) {
    animator = blinkAnimator;
    minBlinkDelay = minDelay;
    maxBlinkDelay = maxDelay;
}

void BlinkController::OnEnable() {
    // Without an animator there is nothing to trigger, so the component switches itself off.
    if (!animator) SetEnabled(false);
}

void BlinkController::Start() {
    SetActive(true);
}

void BlinkController::OnDestroy() {
    SetActive(false);
}

void BlinkController::SetActive(bool value) {
    if (value) {
        // A second start is ignored; two coroutines would blink twice as often and only the last
        // could be stopped.
        if (!blinkCoroutine) blinkCoroutine = StartCoroutine(Blink());
        return;
    }
    if (blinkCoroutine) StopCoroutine(*blinkCoroutine);
    blinkCoroutine.reset();
}

engine::Routine BlinkController::Blink() {
    while (true) {
        // Each pause is drawn anew: with the defaults, perhaps 5.8 seconds, then 6.4.
        co_await engine::WaitForSeconds{engine::Random::Range(minBlinkDelay, maxBlinkDelay)};
        if (auto* a = animator.get()) a->SetTrigger(BlinkTrigger);
    }
}

ENGINE_REGISTER(BlinkController, engine::GameBehaviour,
                "Tamblin.Levels.Characters.Animation.BlinkController",
                t.Field("animator", &BlinkController::animator);
                t.Field("minBlinkDelay", &BlinkController::minBlinkDelay);
                t.Field("maxBlinkDelay", &BlinkController::maxBlinkDelay))

}  // namespace Tamblin::Levels::Characters::Animation
