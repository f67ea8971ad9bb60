/*
 * Holds settings that are read through getters and filled either by field registration or by
 * SetValues. The sounds are kept as engine references and handed out as raw pointers, while the
 * camera is only an id string that the reader has to resolve.
 */
#pragma once
// Blast off's configuration: the launch camera and the four sounds.
#include <string>

#include "engine/core/object.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Rocket::BlastOff {

class BlastOffActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(BlastOffActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    using SoundConfig = ::Tamblin::Audio::SoundConfig;

    // The camera of the countdown and the take-off.
    const std::string& UICameraId() const { return uICameraId; }
    // The sound getters return null while nothing has been assigned, so a caller has to allow for
    // that.
    SoundConfig* LaunchButtonSignalSound() const { return _launchButtonSignalSound.get(); }
    SoundConfig* CountDownSound() const { return _countDownSound.get(); }
    SoundConfig* CorrectPlacedPieceSFX() const { return _correctPlacedPieceSFX.get(); }
    SoundConfig* WrongPlacedPieceSFX() const { return _wrongPlacedPieceSFX.get(); }

    // For configurations made in code.
    struct Values {
        std::string uiCameraId;
        SoundConfig* launchButtonSignal = nullptr;
        SoundConfig* countDown = nullptr;
        SoundConfig* correctPlaced = nullptr;
        SoundConfig* wrongPlaced = nullptr;
    };
    // Replaces all five members at once: a sound left out of Values becomes null and an omitted
    // camera id becomes empty, instead of keeping its earlier value.
    void SetValues(const Values& values);

private:
    std::string uICameraId;
    engine::Ref<SoundConfig> _launchButtonSignalSound;
    engine::Ref<SoundConfig> _countDownSound;
    engine::Ref<SoundConfig> _correctPlacedPieceSFX;
    engine::Ref<SoundConfig> _wrongPlacedPieceSFX;
};

}  // namespace Tamblin::Activities::Rocket::BlastOff
