#pragma once
// The mini games' rule-driven state machine. It drives one owner (a game's animated actor)
// through states that are components on objects of their own: a state says when it is done and
// whether the run ends there; the machine then ends the run (what that means is the game's:
// `OnFiniteCompletion`) or performs the first transition of the state's list whose rules hold.
// Only the current state's object is active. The new state is heard only once its `Enter` has
// finished, so a completion raised inside `Enter` of a transition's end state is dropped.
// Each game names these classes in its own namespace by deriving them; the code is this one.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace Game::Levels::MiniGames {

enum class RuleOperator { AND = 0, OR = 1 };
enum class TransitionPriority { Common = 1, High = 2, VeryHigh = 3 };

class State;

// Whether one condition holds now.
class Rule : public engine::GameBehaviour {
    ENGINE_OBJECT(Rule, engine::GameBehaviour)
public:
    virtual bool IsValid() = 0;
    virtual void Init(engine::Component* owner) { _owner = owner; }
    engine::Component* Owner() const { return _owner.get(); }

private:
    engine::Ref<engine::Component> _owner;
};

class Transition : public engine::GameBehaviour {
    ENGINE_OBJECT(Transition, engine::GameBehaviour)
public:
    // No rules: valid. AND stops at the first false, OR at the first true.
    virtual bool IsValid();
    // Exits and deactivates `from` (when given), activates and enters the end state; the end
    // state once both are done. A failure of either ends the task with it.
    engine::Task<State*> Perform(State* from);
    void Init(engine::Component* owner);

    State* EndState() const { return _endState.get(); }
    void SetEndState(State* state) { _endState = state; }
    RuleOperator ruleOperator() const { return _ruleOperator; }
    void SetRuleOperator(RuleOperator op) { _ruleOperator = op; }
    void SetRules(std::vector<engine::Ref<Rule>> rules) { _rules = std::move(rules); }
    TransitionPriority Priority() const { return _priority; }

private:
    // Stored only: the list's order alone decides.
    TransitionPriority _priority = TransitionPriority::Common;
    RuleOperator _ruleOperator = RuleOperator::AND;
    std::vector<engine::Ref<Rule>> _rules;
    engine::Ref<State> _endState;
};

class State : public engine::GameBehaviour {
    ENGINE_OBJECT(State, engine::GameBehaviour)
public:
    // stateIsFinite: true ends the run here, false asks for a transition.
    engine::Event<bool> OnMoveToNextState;

    virtual engine::Task<> Enter() { return engine::Task<>::CompletedTask(); }
    virtual engine::Task<> Exit() { return engine::Task<>::CompletedTask(); }
    // Stops the state's own tweens, timers and routines.
    virtual void BeforeReset() = 0;
    virtual void OnReset() { BeforeReset(); }
    // The owner the machine drives; a game's state reads its own kind of owner from it.
    virtual void Init(engine::Component* owner) { _owner = owner; }
    engine::Component* Owner() const { return _owner.get(); }

    // The first transition in list order that is valid, with its end state; false when none.
    bool HasTransition(State*& next, Transition*& transition);

    void SetTransitions(std::vector<engine::Ref<Transition>> transitions) {
        _transitions = std::move(transitions);
    }
    const std::vector<engine::Ref<Transition>>& Transitions() const { return _transitions; }

protected:
    void MoveToNextState(bool stateIsFinite) { OnMoveToNextState.Invoke(stateIsFinite); }

private:
    std::vector<engine::Ref<Transition>> _transitions;
    engine::Ref<engine::Component> _owner;
};

class StateMachine : public engine::GameBehaviour {
    ENGINE_OBJECT(StateMachine, engine::GameBehaviour)
public:
    // Hands every state the owner (in list order), then sets the states up.
    void Init(engine::Component* owner);
    // The current state's reset, then the states set up again from the initial state.
    void OnReset();

    State* CurrentState() const { return _currentState.get(); }
    State* InitialState() const { return _initialState.get(); }
    void SetInitialState(State* state) { _initialState = state; }
    void SetStates(std::vector<engine::Ref<State>> states) { _states = std::move(states); }
    const std::vector<engine::Ref<State>>& States() const { return _states; }
    engine::Component* Owner() const { return _owner.get(); }
    // Whether the machine listens to its current state.
    bool IsListening() const { return static_cast<bool>(listening_); }

    void OnDestroy() override;

protected:
    // Gives one state the owner; a game adds its own settings here.
    virtual void InitState(State& state) { state.Init(_owner.get()); }
    // The run ended in `state`; the game decides what that shows.
    virtual void OnFiniteCompletion(State& state) { (void)state; }
    // `state` asked for a transition and none was valid; the machine hears no state now.
    virtual void OnNoValidTransition(State& state) { (void)state; }
    // The transition from `from` to `to` failed (logged already); `from` stays current, unheard.
    virtual void OnTransitionFailed(State& from, State* to) {
        (void)from;
        (void)to;
    }
    // In `OnReset`, once the current state is reset and unheard, before the set-up.
    virtual void OnStatesReset() {}

private:
    void SetUpStates();
    void Listen(State* state);
    void OnStateCompleted(bool stateIsFinite);
    engine::Task<> PerformTransition(engine::Ref<Transition> transition);

    std::vector<engine::Ref<State>> _states;
    engine::Ref<State> _initialState;
    engine::Ref<State> _currentState;
    engine::Ref<engine::Component> _owner;
    engine::Subscription listening_;
};

}  // namespace Game::Levels::MiniGames

namespace engine {
template <>
struct EnumNames<Game::Levels::MiniGames::RuleOperator> {
    static const std::vector<std::pair<Game::Levels::MiniGames::RuleOperator, const char*>>& Get();
};
}  // namespace engine
