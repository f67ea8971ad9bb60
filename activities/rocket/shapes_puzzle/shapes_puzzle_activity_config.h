#pragma once
// The shapes puzzle's configuration: the camera framing the 2D view, the one between the level
// and the view, and the board's sounds.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

class ShapesPuzzleActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(ShapesPuzzleActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    using SoundRef = engine::Ref<Tamblin::Audio::SoundConfig>;

    const std::string& UICameraId() const { return uICameraId; }
    const std::string& TransitionCameraId() const { return transitionCameraId; }

    std::string uICameraId;
    std::string transitionCameraId;
    SoundRef PlacedCorrectlySFX;
    SoundRef PlacedIncorrectlySFX;
    SoundRef DragPieceSFX;
    SoundRef TapPieceSFX;
    SoundRef ConfettiSFX;
    SoundRef SignalingSFX;
    // Carried by the asset; nothing plays them.
    std::vector<SoundRef> CelebrationVOSFXs;
};

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
