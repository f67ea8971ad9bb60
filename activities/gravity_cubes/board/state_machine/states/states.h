#pragma once
// The ball's eight states: waiting for the throw, one hop to the next point (broken off by a
// board item touched on the way), the rebound off a wall, the three obstacles, the landing and
// the win. Each raises its completion after a hop, a frame or its landing time, never inside its
// entry, where the machine would not hear it. A state entered without what it needs throws.
#include <string>

#include "activities/gravity_cubes/board/state_machine/state_machine.h"
#include "activities/gravity_cubes/game_types.h"
#include "engine/events/subscription.h"
#include "engine/render/particle_system.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"

namespace Tamblin::Activities::GravityCubes::Board {
class Barrier;
class Tile;
class TileObstacle;
}  // namespace Tamblin::Activities::GravityCubes::Board

namespace Tamblin::Activities::GravityCubes::Board::StateMachine::States {

using ::Tamblin::Activities::GravityCubes::Board::StateMachine::State;

// Done once the game mode becomes Started.
class InitialState : public State {
    ENGINE_OBJECT(InitialState, State)
public:
    engine::Task<> Enter() override;
    engine::Task<> Exit() override;
    void BeforeReset() override { modeUpdated_.Reset(); }

private:
    engine::Subscription modeUpdated_;
};

class BounceOffTileState : public State {
    ENGINE_OBJECT(BounceOffTileState, State)
public:
    engine::Task<> Enter() override;
    engine::Task<> Exit() override;
    void BeforeReset() override;
    // A board item touched: the ball stops where it is.
    void Break();
    engine::Sequence* MoveTween() const { return moveTween.get(); }

private:
    void MoveToTile();
    void OnComplete();

    engine::Ref<engine::ParticleSystem> landParticles;
    engine::SequencePtr moveTween;
    engine::Subscription itemFound_;
};

class BounceOffWallState : public State {
    ENGINE_OBJECT(BounceOffWallState, State)
public:
    engine::Task<> Enter() override;
    void BeforeReset() override {}

private:
    engine::Ref<Barrier> wall;
};

// What the obstacle states share: the obstacle's hit, its tile as the board's position, a new
// path from there, and the completion a frame later.
class ObstacleState : public State {
    ENGINE_OBJECT(ObstacleState, State)
public:
    engine::Task<> Enter() override;
    void BeforeReset() override {}

protected:
    // The obstacle of the state's kind on the item, or none.
    virtual TileObstacle* ObstacleOf(engine::SceneObject& item) const = 0;
    // The new path from the obstacle's tile; false when it cannot be made.
    virtual bool FetchNewPath(TileObstacle& obstacle, ThrowDistance strength,
                              TileDirection direction) = 0;
    virtual bool PlaysObstacleVoice() const { return false; }

private:
    void OnObstacleHit(TileObstacle& obstacle, Tile& tile);
};

class InteractWithObstacle : public ObstacleState {
    ENGINE_OBJECT(InteractWithObstacle, ObstacleState)
protected:
    TileObstacle* ObstacleOf(engine::SceneObject& item) const override;
    bool FetchNewPath(TileObstacle& obstacle, ThrowDistance strength,
                      TileDirection direction) override;
    bool PlaysObstacleVoice() const override { return true; }
};

class InteractWithTrampolineState : public ObstacleState {
    ENGINE_OBJECT(InteractWithTrampolineState, ObstacleState)
protected:
    TileObstacle* ObstacleOf(engine::SceneObject& item) const override;
    bool FetchNewPath(TileObstacle& obstacle, ThrowDistance strength,
                      TileDirection direction) override;
};

class InteractWithRandomTrampolineState : public ObstacleState {
    ENGINE_OBJECT(InteractWithRandomTrampolineState, ObstacleState)
protected:
    TileObstacle* ObstacleOf(engine::SceneObject& item) const override;
    bool FetchNewPath(TileObstacle& obstacle, ThrowDistance strength,
                      TileDirection direction) override;
};

// The run's end after the landing time (0 or less: the next frame).
class LandState : public State {
    ENGINE_OBJECT(LandState, State)
public:
    engine::Task<> Enter() override;
    void BeforeReset() override;
    float landingTime = 2;
    std::string landingAnimation = "LandSlow";

private:
    void PlayLanding();

    engine::Ref<engine::ParticleSystem> landParticles, magnetParticles;
    engine::Coroutine landRoutine;
};

class WinState : public State {
    ENGINE_OBJECT(WinState, State)
public:
    bool IsWin() const override { return true; }
    engine::Task<> Enter() override;
    void BeforeReset() override;
    float landingTime = 2;
    std::string Goal = "Goal";

private:
    void PlayLanding();

    engine::Ref<engine::ParticleSystem> landParticles;
    engine::Ref<Tile> tile;
    engine::Coroutine landRoutine;
};

}  // namespace Tamblin::Activities::GravityCubes::Board::StateMachine::States
