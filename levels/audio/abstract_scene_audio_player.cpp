/*
 * Supplies the text names of the scene environment values and registers the abstract player type,
 * which has no content fields of its own.
 */
#include "levels/audio/abstract_scene_audio_player.h"

#include "engine/content/field_codec.h"

namespace engine {

const std::vector<
    std::pair<Tamblin::Audio::AbstractSceneAudioPlayer::SceneEnvironment, const char*>>&
EnumNames<Tamblin::Audio::AbstractSceneAudioPlayer::SceneEnvironment>::Get() {
    using E = Tamblin::Audio::AbstractSceneAudioPlayer::SceneEnvironment;
    // Built on the first call and kept, so the returned reference stays valid. A new enum value
    // needs an entry here.
    static const std::vector<std::pair<E, const char*>> names{
        {E::None, "None"}, {E::Indoors, "Indoors"}, {E::Outdoors, "Outdoors"}};
    return names;
}

}  // namespace engine

namespace Tamblin::Audio {

ENGINE_REGISTER(AbstractSceneAudioPlayer, engine::GameBehaviour,
                "Tamblin.Audio.AbstractSceneAudioPlayer")

}  // namespace Tamblin::Audio
