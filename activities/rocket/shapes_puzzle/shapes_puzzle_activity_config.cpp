/*
 * Registers the shapes puzzle's configuration class with the engine under its full dotted name and
 * ties each data member to a name string. There is no logic here: the values are read straight
 * from the public members or through the two camera getters.
 */
#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity_config.h"

#include "engine/content/field_codec.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

using Config = ShapesPuzzleActivityConfig;

// The strings stand apart from the member pointers, so renaming a member in C++ leaves its
// registered name as it was.
ENGINE_REGISTER(ShapesPuzzleActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.Rocket.ShapesPuzzle.ShapesPuzzleActivityConfig",
                t.Field("uICameraId", &Config::uICameraId);
                t.Field("transitionCameraId", &Config::transitionCameraId);
                t.Field("PlacedCorrectlySFX", &Config::PlacedCorrectlySFX);
                t.Field("PlacedIncorrectlySFX", &Config::PlacedIncorrectlySFX);
                t.Field("DragPieceSFX", &Config::DragPieceSFX);
                t.Field("TapPieceSFX", &Config::TapPieceSFX);
                t.Field("ConfettiSFX", &Config::ConfettiSFX);
                t.Field("SignalingSFX", &Config::SignalingSFX);
                t.Field("CelebrationVOSFXs", &Config::CelebrationVOSFXs))

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
