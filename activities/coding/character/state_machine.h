#pragma once
// The coding hero's state machine: the kit's machine under the game's names, driving the hero's
// view. Every state gets the hero and its animation settings; a finite run turns the hero to the
// camera, cheers or is sad by the state's finish type, and the view reports the win or the
// failure.
#include <utility>

#include "engine/events/event.h"
#include "levels/minigames/state_machine.h"

namespace Game::Levels::Activities::VorboCoding::Coding::Character {
class CharacterView;
class CharacterAnimationSettings;
}  // namespace Game::Levels::Activities::VorboCoding::Coding::Character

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

    CharacterView* Character() const;
    // Ends the run here as failed, whatever the state's finish type.
    void EndRunFailed() {
        failed_ = true;
        MoveToNextState(true);
    }
    // Read once by the machine at the run's end.
    bool TakeFailed() { return std::exchange(failed_, false); }
    CharacterAnimationSettings* AnimationSettings() const { return animationSettings.get(); }
    void SetAnimationSettings(CharacterAnimationSettings* settings);

private:
    StateFinishType finishedStateType = StateFinishType::Fail;
    engine::Ref<CharacterAnimationSettings> animationSettings;
    bool failed_ = false;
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
    void SetAnimationSettings(CharacterAnimationSettings* settings);

protected:
    void InitState(MiniGames::State& state) override;
    void OnFiniteCompletion(MiniGames::State& state) override;

private:
    engine::Ref<CharacterAnimationSettings> animationSettings;
};

}  // namespace Game::Levels::Activities::VorboCoding::Coding::Character::StateMachine::Core
