#pragma once
// Switches the scene audio player's mixer when a hub transition comes in (called from the
// transition's events).
#include "engine/core/object.h"
#include "levels/audio/abstract_scene_audio_player.h"

namespace Tamblin::Audio {

class SceneEnvironmentAudioSwitcher : public engine::GameBehaviour {
    ENGINE_OBJECT(SceneEnvironmentAudioSwitcher, engine::GameBehaviour)
public:
    using SceneEnvironment = AbstractSceneAudioPlayer::SceneEnvironment;

    // Nothing without a player.
    void HandleTransitionIn();

    void SetEnvironment(SceneEnvironment value) { environment = value; }
    void SetAudioPlayer(AbstractSceneAudioPlayer* player) { audioPlayer = player; }

private:
    SceneEnvironment environment = SceneEnvironment::None;
    engine::Ref<AbstractSceneAudioPlayer> audioPlayer;
};

}  // namespace Tamblin::Audio
