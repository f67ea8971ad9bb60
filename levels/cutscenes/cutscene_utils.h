#pragma once
// Small pieces used around cutscenes: hiding the heroes while one plays and showing them again,
// and pointing a timeline's camera tracks at a camera rig's brain.
#include <vector>

namespace engine {
class CameraBrain;
class PlayableDirector;
}  // namespace engine
namespace Game::Interaction::Actors {
class IActor;
}

namespace Game::Levels::Internal::Systems::Cutscenes {

class CutsceneUtils {
public:
    using IActor = ::Game::Interaction::Actors::IActor;

    // In order, the first actor deactivator on each actor's object or below it deactivates,
    // respectively activates. An actor without one is an error logged; the rest go on.
    static void PrepareForCutscene(const std::vector<IActor*>& actors);
    static void RestoreAfterCutscene(const std::vector<IActor*>& actors);

    // Binds every output of the director's timeline that drives a camera brain to `brain`;
    // the other outputs keep their bindings. Returns how many were bound; none without a brain
    // or a timeline.
    static int BindCameraTracks(engine::PlayableDirector* director, engine::CameraBrain* brain);
};

}  // namespace Game::Levels::Internal::Systems::Cutscenes
