/*
 * Forwards calls that name a SoundConfig to the matching play method of that config, adding this
 * object's transform, the gender flag or the hero where needed. A null sound is ignored
 * throughout. The three SFX methods share one activity check; voice lines and playlists bypass it.
 */
#include "levels/audio/play_sound_animation.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "levels/contracts/i_activity.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Audio {

bool PlaySoundAnimation::SkippedForActivity() const {
    // True only when the flag is off and an activity exists but is inactive. Without an activity
    // the sounds play.
    return !_playSoundWhenActivityNotActive && _activity && !_activity->IsActive();
}

void PlaySoundAnimation::PlaySFX(SoundConfig* sound) {
    if (sound && !SkippedForActivity()) sound->PlaySoundAndForget();
}

// Passes the transform for a sound placed at this object; the follow variant below passes the same
// transform to a different play call.
void PlaySoundAnimation::PlaySFXAtTransform(SoundConfig* sound) {
    if (sound && !SkippedForActivity()) sound->PlaySoundAtTransformAndForget(transform());
}

void PlaySoundAnimation::PlaySFXAtTransformAndFollow(SoundConfig* sound) {
    if (sound && !SkippedForActivity()) sound->PlaySoundFollowAndForget(transform());
}

void PlaySoundAnimation::PlayNPCVo(SoundConfig* sound) {
    // The flag set on this component chooses the gender, so one SoundConfig can be used for
    // either.
    if (sound) sound->PlayGenderedVO(transform(), _isFemaleNPC);
}

void PlaySoundAnimation::PlayMusicPlaylist(SoundConfig* sound) {
    // Music and ambient playlists go to different controllers, so the two methods do not address
    // the same one.
    if (sound) sound->PlayPlaylist(SoundConfig::PlaylistController1);
}

void PlaySoundAnimation::PlayAmbientPlaylist(SoundConfig* sound) {
    if (sound) sound->PlayPlaylist(SoundConfig::PlaylistController2);
}

void PlaySoundAnimation::PlayVorboVO(SoundConfig* sound) {
    // Needs both the sound and a living character, since the line is played for that hero.
    if (sound && _character) sound->PlayVorboVO(_character.get());
}

void PlaySoundAnimation::SetCharacter(CharacterComponent* character) {
    _character = character;
}

// The activity is an optional injection, which is why SkippedForActivity accepts a null one. The
// play methods are registered by name as well, so a rename has to keep the string and the method
// together.
ENGINE_REGISTER(PlaySoundAnimation, engine::GameBehaviour, "Tamblin.Audio.PlaySoundAnimation",
                t.InjectOptional("_activity", &PlaySoundAnimation::_activity);
                t.Field("_character", &PlaySoundAnimation::_character);
                t.Field("_playSoundWhenActivityNotActive",
                        &PlaySoundAnimation::_playSoundWhenActivityNotActive);
                t.Field("_isFemaleNPC", &PlaySoundAnimation::_isFemaleNPC);
                t.Method("PlaySFX", &PlaySoundAnimation::PlaySFX);
                t.Method("PlaySFXAtTransform", &PlaySoundAnimation::PlaySFXAtTransform);
                t.Method("PlaySFXAtTransformAndFollow",
                         &PlaySoundAnimation::PlaySFXAtTransformAndFollow);
                t.Method("PlayNPCVo", &PlaySoundAnimation::PlayNPCVo);
                t.Method("PlayMusicPlaylist", &PlaySoundAnimation::PlayMusicPlaylist);
                t.Method("PlayAmbientPlaylist", &PlaySoundAnimation::PlayAmbientPlaylist);
                t.Method("PlayVorboVO", &PlaySoundAnimation::PlayVorboVO))

}  // namespace Tamblin::Audio
