/*
 * Plays one configured sound key on request and stays silent while the key is empty.
 */
#include "activities/gravity_cubes/audio/play_animation_sound.h"

#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Activities::GravityCubes::Audio {

void PlayAnimationSound::PlaySound() {
    if (!soundEffectName.empty()) engine::AudioMiddleware::PlaySound(soundEffectName);
}

}  // namespace Tamblin::Activities::GravityCubes::Audio

namespace gca = Tamblin::Activities::GravityCubes::Audio;

// PlaySound is registered by name besides the field, so it can be invoked through that string;
// renaming it must leave the string as it is.
ENGINE_REGISTER(gca::PlayAnimationSound, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Audio.PlayAnimationSound",
                t.Field("soundEffectName", &gca::PlayAnimationSound::soundEffectName);
                t.Method("PlaySound", &gca::PlayAnimationSound::PlaySound))
