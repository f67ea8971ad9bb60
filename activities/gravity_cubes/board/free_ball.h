#pragma once
// The physics ball of 360 mode. It rests in the launcher's cup until the launcher releases,
// then flies over the board and reports where it came to rest.
#include "activities/gravity_cubes/board/vorbo_controller.h"
#include "activities/gravity_cubes/game_types.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::GravityCubes::Board {

class Tile;

class FreeBall : public engine::GameBehaviour {
    ENGINE_OBJECT(FreeBall, engine::GameBehaviour)
public:
    // Where the ball came to rest; none when it left the board.
    engine::Event<Tile*> OnLanded;
    engine::Event<> StartWinParticles;
    engine::Event<> StopWinParticles;
    // True after a ball switcher.
    engine::Event<bool> OnBallChange;
    engine::Event<> UnconnectCamera;
    engine::Event<> OnReachedDestination;

    void SetVorbo(VorboController* vorbo) { vorbo_ = vorbo; }
    VorboController* Vorbo() const { return vorbo_.get(); }
    void OnRelease(ThrowDistance distance);
    void OnReset();
    void AddForceRandomDirection() {}
    void AddForceUp() {}
    void AddForceInOppositeDirection() {}
    bool IsReleased() const { return isReleased_; }
    // Turns the robot toward the ball (the view does it every frame while the ball flies).
    void MakeVorboLookAtBall();

private:
    engine::Ref<VorboController> vorbo_;
    bool isReleased_ = false;
};

}  // namespace Tamblin::Activities::GravityCubes::Board
