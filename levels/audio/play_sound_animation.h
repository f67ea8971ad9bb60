#pragma once
// Sounds that animation events name: each method takes the SoundConfig to play. The three SFX
// plays are skipped while the injected activity (when there is one) is inactive, unless
// _playSoundWhenActivityNotActive is set.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Game::Levels::Activities::Interfaces {
class IActivity;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Audio {

class SoundConfig;

class PlaySoundAnimation : public engine::GameBehaviour {
    ENGINE_OBJECT(PlaySoundAnimation, engine::GameBehaviour)
public:
    using IActivity = ::Game::Levels::Activities::Interfaces::IActivity;
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;

    void PlaySFX(SoundConfig* sound);
    void PlaySFXAtTransform(SoundConfig* sound);
    void PlaySFXAtTransformAndFollow(SoundConfig* sound);
    // The gendered line at this transform (no activity check).
    void PlayNPCVo(SoundConfig* sound);
    void PlayMusicPlaylist(SoundConfig* sound);
    void PlayAmbientPlaylist(SoundConfig* sound);
    // The hero voice line of _character; nothing when it is unset.
    void PlayVorboVO(SoundConfig* sound);

    void SetActivity(IActivity* activity) { _activity = activity; }
    void SetCharacter(CharacterComponent* character);
    void SetPlaySoundWhenActivityNotActive(bool value) { _playSoundWhenActivityNotActive = value; }
    void SetIsFemaleNPC(bool value) { _isFemaleNPC = value; }

private:
    bool SkippedForActivity() const;

    IActivity* _activity = nullptr;
    engine::Ref<CharacterComponent> _character;
    bool _playSoundWhenActivityNotActive = false;
    bool _isFemaleNPC = false;
};

}  // namespace Tamblin::Audio
