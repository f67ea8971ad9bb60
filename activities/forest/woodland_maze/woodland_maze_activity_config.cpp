/*
 * Ties the twelve fields of the maze configuration to the names under which the engine's field
 * codec finds them, so that content can fill them.
 */
#include "activities/forest/woodland_maze/woodland_maze_activity_config.h"

#include "engine/content/field_codec.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::WoodlandMaze {

using Config = WoodlandMazeActivityConfig;

// The strings are the content's side of the contract. A member can be renamed freely as long as
// its string stays, but changing a string, even the odd capital in "uICameraId", cuts off content
// written under the old name. A field added to the header needs an entry here to be filled.
ENGINE_REGISTER(WoodlandMazeActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.Forest.WoodlandMaze.WoodlandMazeActivityConfig",
                t.Field("uICameraId", &Config::uICameraId);
                t.Field("transitionCameraId", &Config::transitionCameraId);
                t.Field("MazeCelebrationConfig", &Config::MazeCelebrationConfig);
                t.Field("MazeTransitionEnterConfig", &Config::MazeTransitionEnterConfig);
                t.Field("MazeTransitionExitConfig", &Config::MazeTransitionExitConfig);
                t.Field("MazeObjectsAppearConfig", &Config::MazeObjectsAppearConfig);
                t.Field("NPCWaveSoundConfig", &Config::NPCWaveSoundConfig);
                t.Field("NPCScreamSoundConfig", &Config::NPCScreamSoundConfig);
                t.Field("VorboObjectPickUp", &Config::VorboObjectPickUp);
                t.Field("BunjoEating", &Config::BunjoEating);
                t.Field("ButtonPressed", &Config::ButtonPressed);
                t.Field("ButtonReleased", &Config::ButtonReleased))

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
