/*
 * Carries data only: two camera ids as strings and ten sound references, filled through the
 * registration in the .cpp.
 */
#pragma once
// The woodland maze's configuration: its two cameras and the sounds of the activity, the grid
// and the token.
#include <string>

#include "engine/core/object.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Audio {
// Declared only, as the header merely names it inside engine::Ref; playing a sound needs its full
// header.
class SoundConfig;
}

namespace Tamblin::Activities::Forest::WoodlandMaze {

class WoodlandMazeActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(WoodlandMazeActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    using SoundRef = engine::Ref<Tamblin::Audio::SoundConfig>;

    // Returns a reference into this object, so copy the id if it must outlive the configuration.
    const std::string& UICameraId() const { return uICameraId; }
    const std::string& TransitionCameraId() const { return transitionCameraId; }

    std::string uICameraId;
    std::string transitionCameraId;
    // The sounds have no getters: users read these public members directly and should expect an
    // unset reference where content names no sound.
    SoundRef MazeCelebrationConfig;
    SoundRef MazeTransitionEnterConfig;
    SoundRef MazeTransitionExitConfig;
    SoundRef MazeObjectsAppearConfig;
    SoundRef NPCWaveSoundConfig;
    SoundRef NPCScreamSoundConfig;
    SoundRef VorboObjectPickUp;
    SoundRef BunjoEating;
    SoundRef ButtonPressed;
    SoundRef ButtonReleased;
};

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
