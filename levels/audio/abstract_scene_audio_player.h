#pragma once
// Plays and stops a scene's background music and ambient loop, and switches the indoor or
// outdoor mixer. Ids are sound-group names. Called by the hub's transition data and by
// SceneEnvironmentAudioSwitcher.
#include <string>

#include "engine/content/field_codec.h"
#include "engine/scene/component.h"

namespace Tamblin::Audio {

class AbstractSceneAudioPlayer : public engine::GameBehaviour {
    ENGINE_OBJECT(AbstractSceneAudioPlayer, engine::GameBehaviour)
public:
    enum class SceneEnvironment { None = 0, Indoors = 1, Outdoors = 2 };

    virtual void PlayBackgroundMusic(const std::string& id) = 0;
    virtual void StopBackgroundMusic(const std::string& id) = 0;
    virtual void PlayAmbientLoop(const std::string& id) = 0;
    virtual void StopAmbientLoop(const std::string& id) = 0;
    virtual void SetSceneEnvironment(SceneEnvironment environment) = 0;

protected:
    bool isBackgroundMusicAllowed = false;
};

}  // namespace Tamblin::Audio

namespace engine {
template <>
struct EnumNames<Tamblin::Audio::AbstractSceneAudioPlayer::SceneEnvironment> {
    static const std::vector<
        std::pair<Tamblin::Audio::AbstractSceneAudioPlayer::SceneEnvironment, const char*>>&
    Get();
};
}  // namespace engine
