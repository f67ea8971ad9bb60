#pragma once
// The scene audio player on the audio middleware. Music plays only when the background-music
// setting allowed it at the player's first frame (later changes do not reach it); the ambient
// loop ignores the setting. Nothing restarts a group that is already playing, and stops fade
// the group out.
#include "levels/audio/abstract_scene_audio_player.h"

namespace Tamblin::Audio {

class MiddlewareSceneAudioPlayer : public AbstractSceneAudioPlayer {
    ENGINE_OBJECT(MiddlewareSceneAudioPlayer, AbstractSceneAudioPlayer)
public:
    static constexpr float ambientFadeOutDuration = 1.0f;
    static constexpr float backgroundMusicFadeOutDuration = 0.3f;
    static constexpr std::string_view outdoorSceneEvent = "switchto_outdoor_mixer";
    static constexpr std::string_view indoorSceneEvent = "switchto_indoor_mixer";

    void Start() override;

    void PlayBackgroundMusic(const std::string& id) override;
    void StopBackgroundMusic(const std::string& id) override;
    void PlayAmbientLoop(const std::string& id) override;
    void StopAmbientLoop(const std::string& id) override;
    // The mixer switch as a custom event at this player's transform; None does nothing.
    void SetSceneEnvironment(SceneEnvironment environment) override;

    bool IsBackgroundMusicAllowed() const { return isBackgroundMusicAllowed; }
};

}  // namespace Tamblin::Audio
