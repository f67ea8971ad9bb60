/*
 * When called by a transition event through its registered method name, passes the configured
 * environment on to the scene audio player. Both the environment and the player come from content
 * fields or from the setters.
 */
#include "levels/audio/scene_environment_audio_switcher.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Audio {

void SceneEnvironmentAudioSwitcher::HandleTransitionIn() {
    if (audioPlayer) audioPlayer->SetSceneEnvironment(environment);
}

ENGINE_REGISTER(SceneEnvironmentAudioSwitcher, engine::GameBehaviour,
                "Tamblin.Audio.SceneEnvironmentAudioSwitcher",
                t.Field("environment", &SceneEnvironmentAudioSwitcher::environment);
                t.Field("audioPlayer", &SceneEnvironmentAudioSwitcher::audioPlayer);
                t.Method("HandleTransitionIn", &SceneEnvironmentAudioSwitcher::HandleTransitionIn))

}  // namespace Tamblin::Audio
