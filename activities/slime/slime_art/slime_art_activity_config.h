#pragma once
// The slime art's configuration: the camera that frames the panel, how much darker the pressed
// slime is, and the touch and smear sounds. `_radius` is kept from the asset; nothing reads it.
#include <string>

#include "engine/core/object.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Audio {
class SoundConfig;
}

namespace Game::Levels::Activities::Activities::Shared::Scripts::RevavEzadi::SlimeArt {

class SlimeArtActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(SlimeArtActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    const std::string& UICameraId() const { return _uICameraId; }
    float Radius() const { return _radius; }
    float DarkeningFactor() const { return _darkeningFactor; }
    ::Tamblin::Audio::SoundConfig* SlimeTouchDownSfx() const { return _slimeTouchDownSFX.get(); }
    ::Tamblin::Audio::SoundConfig* SlimeContinuousSfx() const { return _slimeContinuousSFX.get(); }

    // For configurations made in code.
    void Set(std::string uiCameraId, float darkeningFactor,
             ::Tamblin::Audio::SoundConfig* touchDown = nullptr,
             ::Tamblin::Audio::SoundConfig* continuous = nullptr) {
        _uICameraId = std::move(uiCameraId);
        _darkeningFactor = darkeningFactor;
        _slimeTouchDownSFX = touchDown;
        _slimeContinuousSFX = continuous;
    }

private:
    std::string _uICameraId;
    float _radius = 0;
    float _darkeningFactor = 0;
    engine::Ref<::Tamblin::Audio::SoundConfig> _slimeTouchDownSFX;
    engine::Ref<::Tamblin::Audio::SoundConfig> _slimeContinuousSFX;
};

}  // namespace Game::Levels::Activities::Activities::Shared::Scripts::RevavEzadi::SlimeArt
