#pragma once
// The robot walking on the floor beside the board: it walks where the child taps and, sent to
// the launcher, starts the launcher game; the game's stop brings it back.
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::GravityCubes::Board {

class WalkableVorboController : public engine::GameBehaviour {
    ENGINE_OBJECT(WalkableVorboController, engine::GameBehaviour)
public:
    // The camera follows the walking robot, or goes back to the level's camera.
    engine::Event<> OnWalkingCamera;
    engine::Event<> OnLevelCamera;

    // Back at its reset point.
    void StopPlaying() {}
};

}  // namespace Tamblin::Activities::GravityCubes::Board
