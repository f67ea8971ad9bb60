#pragma once
// The coding hero's state machine: the kit's machine under the game's names. A finite run turns
// the hero to the camera and reports the win or the failure by the state's finish type.
#include "engine/events/event.h"
#include "levels/minigames/state_machine.h"

namespace Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine::Core {

using MiniGames::RuleOperator;
using MiniGames::TransitionPriority;

enum class StateFinishType { Fail = 0, Success = 1 };

class State : public MiniGames::State {
    ENGINE_OBJECT(State, MiniGames::State)
public:
    StateFinishType FinishedStateType() const { return finishedStateType; }
    void SetFinishedStateType(StateFinishType type) { finishedStateType = type; }
    // The hero turns at once to look at the point (camera x, 0, camera z).
    void RotateToCamera();

private:
    StateFinishType finishedStateType = StateFinishType::Fail;
};

class Transition : public MiniGames::Transition {
    ENGINE_OBJECT(Transition, MiniGames::Transition)
};

class Rule : public MiniGames::Rule {
    ENGINE_OBJECT(Rule, MiniGames::Rule)
};

class StateMachine : public MiniGames::StateMachine {
    ENGINE_OBJECT(StateMachine, MiniGames::StateMachine)
public:
    // Raised at a finite run's end, by the state's finish type, when someone listens.
    engine::Event<> OnChallengeCompleted;
    engine::Event<> OnFailed;

protected:
    void OnFiniteCompletion(MiniGames::State& state) override;
};

}  // namespace Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine::Core
