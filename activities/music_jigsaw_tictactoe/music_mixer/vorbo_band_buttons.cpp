/*
 * Pointer handlers for the band's buttons: two components play press and release sounds, and the
 * third makes a group of buttons exclusive by switching the others off while one is held. They
 * share no state, so each can sit on a button without the rest.
 */
#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_buttons.h"

#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/ui/button.h"

namespace Tamblin::Activities::MusicMixer {

using engine::AudioMiddleware;

void VorboBandUIButton::OnPointerDown(engine::PointerEventData&) {
    AudioMiddleware::PlaySound(kBandButtonPress);
}

void VorboBandUIButton::OnPointerUp(engine::PointerEventData&) {
    AudioMiddleware::PlaySound(kBandButtonRelease);
    // Tied to the release itself: the genre is not checked, so the sound plays even if it stays
    // the same.
    AudioMiddleware::PlaySound(kBandGenreTransition);
}

void VorboBandUserInstrument::OnPointerDown(engine::PointerEventData&) {
    // The instrument's own sound is optional and independent of funnyInterface; with both set, a
    // press plays two sounds.
    if (!buttonSound.empty()) AudioMiddleware::PlaySound(buttonSound);
    if (funnyInterface) AudioMiddleware::PlaySound(kBandButtonPress);
}

void VorboBandUserInstrument::OnPointerUp(engine::PointerEventData&) {
    if (funnyInterface) AudioMiddleware::PlaySound(kBandButtonRelease);
}

// Empty entries in the list are skipped.
void DisableMultitouch::SetOthersInteractable(bool value) {
    for (auto& button : otherButtons)
        if (button) button->SetInteractable(value);
}

void DisableMultitouch::OnPointerDown(engine::PointerEventData&) {
    SetOthersInteractable(false);
}

// Earlier states are not remembered: release enables every listed button, including one that was
// already disabled before the press.
void DisableMultitouch::OnPointerUp(engine::PointerEventData&) {
    SetOthersInteractable(true);
}

}  // namespace Tamblin::Activities::MusicMixer

namespace mm = Tamblin::Activities::MusicMixer;
ENGINE_REGISTER(mm::VorboBandUIButton, engine::GameBehaviour,
                "Tamblin.Activities.MusicMixer.VorboBandUIButton")
ENGINE_REGISTER(mm::VorboBandUserInstrument, engine::GameBehaviour,
                "Tamblin.Activities.MusicMixer.VorboBandUserInstrument",
                t.Field("buttonSound", &mm::VorboBandUserInstrument::buttonSound);
                t.Field("funnyInterface", &mm::VorboBandUserInstrument::funnyInterface))
ENGINE_REGISTER(mm::DisableMultitouch, engine::GameBehaviour,
                "Tamblin.Activities.MusicMixer.DisableMultitouch",
                t.Field("otherButtons", &mm::DisableMultitouch::otherButtons))
