/*
 * Plays a sound for each of a hold button's two outcomes. Start looks up the audio player and the
 * button and subscribes to both button events; each handler stops the hold sound before it plays
 * its own.
 */
#include "coloring/screen/hold_button_audio_controller.h"

#include "engine/content/field_codec.h"

void HoldButtonAudioController::Start() {
    _audioSourceAsset = GetComponent<Quillmoth::Audio::AudioSourceAsset>();
    _button = GetComponent<HoldButton>();
    HoldButton* button = _button.get();
    // Without a button nothing is subscribed, and the component stays idle.
    if (!button) return;
    // The listeners capture a Ref and test it before the call, so one that outlives this component
    // does nothing.
    engine::Ref<HoldButtonAudioController> self(this);
    button->OnIncompleteClick().AddListener([self] {
        if (self) self->OnIncompleteClick();
    });
    button->onClick().AddListener([self] {
        if (self) self->OnClickCompleted();
    });
}

void HoldButtonAudioController::OnIncompleteClick() {
    auto* audio = _audioSourceAsset.get();
    // The player is tested on each event, not in Start, so a missing one costs the sounds but
    // leaves the subscriptions in place.
    if (!audio) return;
    audio->Stop(_holdAudioId);
    audio->Play(_clickIncompleteAudioId);
}

void HoldButtonAudioController::OnClickCompleted() {
    auto* audio = _audioSourceAsset.get();
    if (!audio) return;
    audio->Stop(_holdAudioId);
    audio->Play(_clickCompletedAudioId);
}

ENGINE_REGISTER(HoldButtonAudioController, engine::GameBehaviour, "HoldButtonAudioController",
                t.Field("_clickCompletedAudioId",
                        &HoldButtonAudioController::_clickCompletedAudioId);
                t.Field("_clickIncompleteAudioId",
                        &HoldButtonAudioController::_clickIncompleteAudioId);
                t.Field("_holdAudioId", &HoldButtonAudioController::_holdAudioId))
