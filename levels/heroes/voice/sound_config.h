#pragma once
// A sound named, not handled: the audio middleware's sound-group key (or playlist name) and how
// to play it: 2D, 3D at or following a transform, as a playlist, as a hero's voice line with
// mouth movement, as a background character's line with a female variant.
//
// The phrase rule: a sound marked AffectedByPhrasesToggle stays silent, through the calls that
// say so below, while the voice-over setting is off; the setting is read at every call.
#include <string>
#include <string_view>
#include <vector>

#include "core/util/config_base.h"
#include "core/views/validatable.h"
#include "engine/animation/animation_curve.h"
#include "engine/audio/audio_middleware.h"
#include "engine/routines/routine.h"

namespace engine {
class Transform;
}
namespace Game::Interaction::Actors {
class IActorsProvider;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Audio {

class SoundConfig : public Core::Config::ConfigBase, public Core::Interfaces::IValidatable {
    ENGINE_OBJECT(SoundConfig, Core::Config::ConfigBase)
public:
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using IActorsProvider = ::Game::Interaction::Actors::IActorsProvider;

    static constexpr std::string_view PlaylistController1 = "PlaylistController_1";
    static constexpr std::string_view PlaylistController2 = "PlaylistController_2";
    static constexpr std::string_view Stone1Playlist = "Stone_01_Loop_01";
    static constexpr std::string_view Stone2Playlist = "Stone_02_Loop_01";
    static constexpr std::string_view Stone3Playlist = "Stone_03_Loop_01";
    static constexpr std::string_view Stone4Playlist = "Stone_04_Loop_01";
    static constexpr float kDefaultMouthMovementDuration = 1.2f;

    const std::string& SoundKey() const { return _soundKey; }
    void SetSoundKey(std::string key) { _soundKey = std::move(key); }
    const std::string& SoundKeyFemale() const { return _soundKeyFemale; }
    void SetSoundKeyFemale(std::string key) { _soundKeyFemale = std::move(key); }
    bool IsTargettedVoiceOver() const { return _isTargettedVoiceOver; }
    void SetIsTargettedVoiceOver(bool value) { _isTargettedVoiceOver = value; }
    bool AffectedByPhrasesToggle() const { return _affectedByPhrasesToggle; }
    void SetAffectedByPhrasesToggle(bool value) { _affectedByPhrasesToggle = value; }
    const std::string& SpeakerActorName() const { return _speakerActorName; }
    void SetSpeakerActorName(std::string name) { _speakerActorName = std::move(name); }
    const engine::AnimationCurve& MouthMovement() const { return _mouthMovement; }
    void SetMouthMovement(engine::AnimationCurve curve) { _mouthMovement = std::move(curve); }
    float MouthMovementDuration() const { return _mouthMovementDuration; }
    void SetMouthMovementDuration(float seconds) { _mouthMovementDuration = seconds; }

    // Phrase rule applies.
    void PlaySoundAndForget() const;
    void PlaySoundAtTransformAndForget(engine::Transform* transform) const;
    void PlaySoundFollowAndForget(engine::Transform* transform) const;

    engine::PlaySoundResult PlaySound() const;
    engine::PlaySoundResult PlaySoundAtTransform(engine::Transform* transform) const;
    engine::PlaySoundResult PlaySoundFollow(engine::Transform* transform) const;

    // Routines for the caller to run: they play, then wait until that voice has ended (at once
    // when it did not play).
    engine::Routine PlaySoundAsync() const;
    engine::Routine PlaySoundAtTransformAsync(engine::Transform* transform) const;
    engine::Routine PlaySoundFollowAsync(engine::Transform* transform) const;

    // Every voice of the key, unless the application is shutting down.
    void StopSound() const;
    // The voices of the key following that transform.
    void StopFollowingSound(engine::Transform* transform) const;

    // The playlist named SoundKey on that controller; an empty name is the music controller.
    void PlayPlaylist(std::string_view controllerName = {}) const;
    void StopPlaylist(std::string_view controllerName = {}) const;

    // Phrase rule applies to the four voice lines.
    // 3D at the hero's actor, then the hero's mouth follows MouthMovement for
    // MouthMovementDuration, whatever the clip's length. Null: nothing.
    void PlayVorboVO(CharacterComponent* character) const;
    // The party's hero named SpeakerActorName speaks as above; no such hero: 2D, no mouth.
    void PlayVorboVO(ICharacterPartySystem* party) const;
    // 3D at the provider's first actor named SpeakerActorName (no mouth); none: 2D.
    void PlayVO(const IActorsProvider* provider) const;
    // SoundKeyFemale (female) or SoundKey 3D at the transform; female without a female key:
    // nothing.
    void PlayGenderedVO(engine::Transform* transform, bool female) const;

    // " must be non-empty!" for an empty key; for a targeted voice line, the same for an empty
    // speaker and "{duration} must be greater than 0!" for a duration of 0 or less.
    bool IsValid(std::vector<std::string>& messages) const override;

private:
    bool MayPlayPhrase() const;

    std::string _soundKey;
    std::string _soundKeyFemale;
    bool _isTargettedVoiceOver = false;
    bool _affectedByPhrasesToggle = false;
    std::string _speakerActorName;
    engine::AnimationCurve _mouthMovement;
    float _mouthMovementDuration = kDefaultMouthMovementDuration;
};

}  // namespace Tamblin::Audio
