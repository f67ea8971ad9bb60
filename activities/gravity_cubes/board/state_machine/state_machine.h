#pragma once
// The tile-mode ball's state machine: the mini-game kit's machine driving one ball. Every state
// gets the ball, its path and its settings; the run's end reports the ball's landing. A state
// other than the initial one left with no valid transition, or failing as it is entered, lands
// the ball on the last tile seen, with a warning naming the state.
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "levels/minigames/state_machine.h"

namespace Tamblin::Activities::GravityCubes::Board {
class BallSettingsConfig;
class BallView;
class BoardItemsDetector;
class PathProvider;
}  // namespace Tamblin::Activities::GravityCubes::Board

namespace Tamblin::Activities::GravityCubes::Board::StateMachine {

namespace MiniGames = ::Game::Levels::MiniGames;
using MiniGames::RuleOperator;
using MiniGames::TransitionPriority;

class State : public MiniGames::State {
    ENGINE_OBJECT(State, MiniGames::State)
public:
    using MiniGames::State::Init;
    // The machine never asks; the win state answers true.
    virtual bool IsWin() const { return false; }
    // Stores the ball and the settings, takes the ball's path and gives its transitions the
    // ball.
    void Init(BallView* ball, BallSettingsConfig* settings);

    BallView* Ball() const { return ball.get(); }
    BallSettingsConfig* Settings() const { return settings.get(); }
    PathProvider* Path() const { return pathProvider.get(); }
    BoardItemsDetector* Detector() const;
    engine::Vector3 boardOffset{0, 0.75f, 0};

protected:
    // The error's landing: the tile under the ball now, the run ended on the next frame.
    void LandWhereItIs();
    // A completion on the next frame, on this state's object.
    void CompleteNextFrame(bool stateIsFinite);
    // The landing wait: after the time (0 or less: the next frame) the path moves on and the
    // run ends.
    engine::Coroutine EndRunAfter(float landingTime);

private:
    engine::Ref<PathProvider> pathProvider;
    engine::Ref<BallView> ball;
    engine::Ref<BallSettingsConfig> settings;
};

class Transition : public MiniGames::Transition {
    ENGINE_OBJECT(Transition, MiniGames::Transition)
};

class Rule : public MiniGames::Rule {
    ENGINE_OBJECT(Rule, MiniGames::Rule)
public:
    // The ball and its path.
    void Init(engine::Component* owner) override;
    BallView* View() const { return view.get(); }
    PathProvider* Path() const { return pathProvider.get(); }
    BoardItemsDetector* Detector() const;

private:
    engine::Ref<PathProvider> pathProvider;
    engine::Ref<BallView> view;
};

class StateMachine : public MiniGames::StateMachine {
    ENGINE_OBJECT(StateMachine, MiniGames::StateMachine)
public:
    // With the ball of the editor.
    void Init();
    BallView* View() const { return view.get(); }
    void SetView(BallView* value) { view = value; }

protected:
    void InitState(MiniGames::State& state) override;
    void OnFiniteCompletion(MiniGames::State& state) override;
    void OnNoValidTransition(MiniGames::State& state) override;
    void OnTransitionFailed(MiniGames::State& from, MiniGames::State* to) override;
    // The path emptied.
    void OnStatesReset() override;

private:
    void LandAfter(MiniGames::State& state, const char* what);

    engine::Ref<BallView> view;
};

}  // namespace Tamblin::Activities::GravityCubes::Board::StateMachine
