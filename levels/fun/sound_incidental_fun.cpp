/*
 * Plays the configured sound on a tap, through one of two calls on the sound config, and returns
 * without waiting for it to end.
 */
#include "levels/fun/sound_incidental_fun.h"

#include "engine/content/field_codec.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Interaction::Objects::Performers {

void SoundIncidentalFun::PerformInteraction() {
    // An unset sound makes the tap do nothing here, which also keeps both calls below from a null
    // config.
    if (!_soundToPlay) return;
    if (_playAtTransform)
        _soundToPlay->PlaySoundAtTransformAndForget(transform());
    else
        _soundToPlay->PlaySound();
}

void SoundIncidentalFun::SetSoundToPlay(Tamblin::Audio::SoundConfig* sound) {
    _soundToPlay = sound;
}

ENGINE_REGISTER(SoundIncidentalFun, BaseIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.SoundIncidentalFun",
                t.Field("_soundToPlay", &SoundIncidentalFun::_soundToPlay);
                t.Field("_playAtTransform", &SoundIncidentalFun::_playAtTransform))

}  // namespace Tamblin::Interaction::Objects::Performers
