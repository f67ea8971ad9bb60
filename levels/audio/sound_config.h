#pragma once
// A sound named, not handled: the audio middleware's sound-group key (or playlist name) and how
// to play it. A sound marked as a phrase stays silent while the voice-over setting is off, read
// at every play.
#include <string>
#include <string_view>

#include "core/util/config_base.h"
#include "engine/audio/audio_middleware.h"

namespace engine {
class Transform;
}

namespace Tamblin::Audio {

class SoundConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(SoundConfig, Core::Config::ConfigBase)
public:
    static constexpr std::string_view PlaylistController1 = "PlaylistController_1";
    static constexpr std::string_view PlaylistController2 = "PlaylistController_2";
    static constexpr std::string_view Stone1Playlist = "Stone_01_Loop_01";
    static constexpr std::string_view Stone2Playlist = "Stone_02_Loop_01";
    static constexpr std::string_view Stone3Playlist = "Stone_03_Loop_01";
    static constexpr std::string_view Stone4Playlist = "Stone_04_Loop_01";

    const std::string& SoundKey() const { return _soundKey; }
    void SetSoundKey(std::string key) { _soundKey = std::move(key); }
    bool AffectedByPhrasesToggle() const { return _affectedByPhrasesToggle; }
    void SetAffectedByPhrasesToggle(bool value) { _affectedByPhrasesToggle = value; }

    // Phrase rule applies.
    void PlaySoundAndForget() const;
    void PlaySoundAtTransformAndForget(engine::Transform* transform) const;
    void PlaySoundFollowAndForget(engine::Transform* transform) const;

    engine::PlaySoundResult PlaySound() const;
    engine::PlaySoundResult PlaySoundAtTransform(engine::Transform* transform) const;
    engine::PlaySoundResult PlaySoundFollow(engine::Transform* transform) const;
    // Every voice of the key, unless the application is shutting down.
    void StopSound() const;

    // The playlist named SoundKey on that controller; an empty name is the music controller.
    void PlayPlaylist(std::string_view controllerName = {}) const;
    void StopPlaylist(std::string_view controllerName = {}) const;

private:
    bool MayPlayPhrase() const;

    std::string _soundKey;
    bool _affectedByPhrasesToggle = false;
};

}  // namespace Tamblin::Audio
