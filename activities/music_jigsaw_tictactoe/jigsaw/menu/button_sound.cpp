/*
 * Plays one sound when the pointer goes down on a button and another when it comes up. An empty
 * name leaves that event silent, and the two are independent, so a button may have either one
 * alone.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/menu/button_sound.h"

#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Jigsaw {

void ButtonSound::OnPointerDown(engine::PointerEventData&) {
    if (!pressSound.empty()) engine::AudioMiddleware::PlaySound(pressSound);
}

void ButtonSound::OnPointerUp(engine::PointerEventData&) {
    if (!releaseSound.empty()) engine::AudioMiddleware::PlaySound(releaseSound);
}

ENGINE_REGISTER(ButtonSound, engine::GameBehaviour, "Tamblin.Activities.Jigsaw.ButtonSound",
                t.Field("pressSound", &ButtonSound::pressSound);
                t.Field("releaseSound", &ButtonSound::releaseSound))

}  // namespace Tamblin::Activities::Jigsaw
