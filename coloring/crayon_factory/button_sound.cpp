/*
 * Plays one fixed sound when the pointer goes down on the object and another when it comes up,
 * with no state kept between the two.
 */
#include "coloring/crayon_factory/button_sound.h"

#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Activities::VorboCrayonFactory::Coloring {

void ButtonSound::OnPointerDown(engine::PointerEventData&) {
    engine::AudioMiddleware::PlaySound(pressSound);
}

void ButtonSound::OnPointerUp(engine::PointerEventData&) {
    engine::AudioMiddleware::PlaySound(releaseSound);
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Coloring

using Tamblin::Activities::VorboCrayonFactory::Coloring::ButtonSound;

// No fields are registered: both sound keys are constants of the class.
ENGINE_REGISTER(ButtonSound, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Coloring.ButtonSound")
