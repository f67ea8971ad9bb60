/*
 * Starts and fades out sound groups by id through the static audio middleware, and switches the
 * mixer by firing an event. Each play or stop first asks the middleware whether the group is
 * playing, so no list of active sounds is kept here.
 */
#include "levels/audio/middleware_scene_audio_player.h"

#include "app/settings/global_audio.h"
#include "engine/audio/audio_middleware.h"

namespace Tamblin::Audio {

using engine::AudioMiddleware;

void MiddlewareSceneAudioPlayer::Start() {
    // The setting is read once, so PlayBackgroundMusic depends on Start having run to reflect it.
    isBackgroundMusicAllowed = GlobalAudio::ShouldPlayBackgroundMusic();
}

void MiddlewareSceneAudioPlayer::PlayBackgroundMusic(const std::string& id) {
    if (id.empty() || !isBackgroundMusicAllowed || AudioMiddleware::IsSoundGroupPlaying(id)) return;
    AudioMiddleware::PlaySound(id);
}

void MiddlewareSceneAudioPlayer::StopBackgroundMusic(const std::string& id) {
    // The setting is not consulted when stopping, so music that is playing can be faded out even
    // where starting it is not allowed.
    if (id.empty() || !AudioMiddleware::IsSoundGroupPlaying(id)) return;
    AudioMiddleware::FadeOutAllOfSound(id, backgroundMusicFadeOutDuration);
}

void MiddlewareSceneAudioPlayer::PlayAmbientLoop(const std::string& id) {
    // Repeated requests for a playing loop are ignored, which keeps copies from stacking.
    if (id.empty() || AudioMiddleware::IsSoundGroupPlaying(id)) return;
    AudioMiddleware::PlaySound(id);
}

void MiddlewareSceneAudioPlayer::StopAmbientLoop(const std::string& id) {
    if (id.empty() || !AudioMiddleware::IsSoundGroupPlaying(id)) return;
    AudioMiddleware::FadeOutAllOfSound(id, ambientFadeOutDuration);
}

void MiddlewareSceneAudioPlayer::SetSceneEnvironment(SceneEnvironment environment) {
    switch (environment) {
        case SceneEnvironment::Outdoors:
            AudioMiddleware::FireCustomEvent(outdoorSceneEvent, transform());
            break;
        case SceneEnvironment::Indoors:
            AudioMiddleware::FireCustomEvent(indoorSceneEvent, transform());
            break;
        case SceneEnvironment::None:
            break;
    }
}

ENGINE_REGISTER(MiddlewareSceneAudioPlayer, AbstractSceneAudioPlayer,
                "Tamblin.Audio.MiddlewareSceneAudioPlayer")

}  // namespace Tamblin::Audio
