/*
 * Ties one sound to the enabled state of its object: enabling may play it at the transform and
 * disabling may stop it, each behind its own flag.
 */
#include "levels/audio/play_sound_on_event.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "levels/contracts/i_activity.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Audio {

void PlaySoundOnEvent::OnEnable() {
    // A missing activity does not block the sound. The check happens only at this moment, so an
    // activity that becomes active later does not start it.
    if (!_playSoundWhenActivityNotActive && _activity && !_activity->IsActive()) return;
    if (!_playOnEnable || !_sfx) return;
    _sfx->PlaySoundAtTransformAndForget(transform());
}

void PlaySoundOnEvent::OnDisable() {
    // Stopping does not depend on the activity or on whether OnEnable played anything.
    if (_stopOnDisable && _sfx) _sfx->StopSound();
}

void PlaySoundOnEvent::SetSfx(SoundConfig* sound) {
    _sfx = sound;
}

ENGINE_REGISTER(PlaySoundOnEvent, engine::GameBehaviour, "Tamblin.Audio.PlaySoundOnEvent",
                t.InjectOptional("_activity", &PlaySoundOnEvent::_activity);
                t.Field("_playSoundWhenActivityNotActive",
                        &PlaySoundOnEvent::_playSoundWhenActivityNotActive);
                t.Field("_sfx", &PlaySoundOnEvent::_sfx);
                t.Field("_playOnEnable", &PlaySoundOnEvent::_playOnEnable);
                t.Field("_stopOnDisable", &PlaySoundOnEvent::_stopOnDisable))

}  // namespace Tamblin::Audio
