/*
 * Drives the next button's scale through two tween fields that the caller lends by reference.
 * Reveal pops the button up and, once that completes, stores an endless wobble in the second
 * field. Press swaps the pop for a shrink and ends the wobble, and Kill clears both fields when a
 * round closes.
 */
#include "activities/shapes_counting/shapes/screens/next_button.h"

#include "activities/shapes_counting/shapes/audio_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens {

void NextButton::Kill(engine::TweenPtr& scaleTween, engine::SequencePtr& wobble) {
    // The fields are emptied after the kill, so a second call finds nothing to do.
    if (scaleTween) scaleTween->Kill();
    scaleTween.reset();
    if (wobble) wobble->Kill();
    wobble.reset();
}

void NextButton::Reveal(engine::GameBehaviour* owner, engine::Button* button,
                        const engine::Vector3& restScale, engine::TweenPtr& scaleTween,
                        engine::SequencePtr& wobble) {
    if (!button) return;
    button->sceneObject()->SetActive(true);
    engine::Transform* target = button->transform();
    engine::Ref<engine::Button> held = button;
    // The pop grows from whatever scale the button has now, so the caller sets it to zero
    // beforehand, as Screen_Round1::OnEnable does.
    scaleTween = engine::TweenScale(target, restScale, kPopSeconds)->SetEase(engine::Ease::OutBack);
    scaleTween->OnStart([held] {
        if (held) held->SetInteractable(false);
        if (auto* audio = AudioManager::_pInstance()) audio->Play_NextButtonAppear();
    });
    scaleTween->OnComplete(
        [self = engine::Ref<engine::GameBehaviour>(owner), held, restScale, &wobble] {
            // Either object may be gone by now; without the owner, the wobble reference would
            // point into freed memory.
            if (!held || !self) return;
            held->SetInteractable(true);
            engine::Transform* t = held->transform();
            auto seq = engine::Tween::NewSequence();
            seq->AppendInterval(kWobblePause);
            seq->Append(engine::TweenScale(t, restScale * kWobbleScale, kWobbleSeconds));
            seq->Append(engine::TweenScale(t, restScale, kWobbleSeconds));
            // The loop has no end of its own, so Press or Kill must stop it.
            seq->SetLoops(-1);
            wobble = seq;
        });
}

void NextButton::Press(engine::GameBehaviour* owner, engine::Button* button,
                       engine::TweenPtr& scaleTween, engine::SequencePtr& wobble) {
    if (!button) return;
    if (auto* audio = AudioManager::_pInstance()) audio->Play_ButtonPressAndRelease();
    button->SetInteractable(false);
    if (scaleTween) scaleTween->Kill();
    scaleTween = engine::TweenScale(button->transform(), 0.0f, kShrinkSeconds)
                     ->SetEase(engine::Ease::Linear);
    // Wobble and shrink scale the same transform, so the wobble has to end as the shrink begins.
    scaleTween->OnStart([self = engine::Ref<engine::GameBehaviour>(owner), &wobble] {
        if (!self) return;
        if (wobble) wobble->Kill();
        wobble.reset();
    });
}

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens
