/*
 * Runs one state at a time: SetUpStates enters the initial state, a completion reaches
 * OnStateCompleted, and a valid transition exits the old state and enters the next. The
 * subscription in listening_ is the guard of this loop: it is dropped as soon as a completion
 * arrives and taken again once the new state has been entered. Completions raised in between
 * therefore start no second transition. Owners must be handed out before set-up, because set-up
 * already enters a state.
 */
#include "levels/minigames/state_machine.h"

#include <exception>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Game::Levels::MiniGames {

using Core::Util::GDebug::GDebug;

bool Transition::IsValid() {
    // Needed for OR, whose loop over an empty list would otherwise end in false.
    if (_rules.empty()) return true;
    if (_ruleOperator == RuleOperator::OR) {
        for (auto& rule : _rules)
            if (rule && rule->IsValid()) return true;
        return false;
    }
    // A null rule fails the whole AND, whereas OR merely skips it: a true rule plus a null one is
    // valid under OR and invalid under AND.
    for (auto& rule : _rules)
        if (!rule || !rule->IsValid()) return false;
    return true;
}

engine::Task<State*> Transition::Perform(State* from) {
    // Held as Refs because either object may be destroyed while a task is awaited; the leaving
    // state is tested again after its Exit for that reason.
    engine::Ref<State> leaving = from;
    engine::Ref<State> end = _endState;
    if (leaving) {
        co_await leaving->Exit();
        if (leaving) leaving->sceneObject()->SetActive(false);
    }
    // Null tells PerformTransition that no state was entered, so it keeps its current state.
    if (!end) co_return nullptr;
    end->sceneObject()->SetActive(true);
    co_await end->Enter();
    co_return end.get();
}

void Transition::Init(engine::Component* owner) {
    for (auto& rule : _rules)
        if (rule) rule->Init(owner);
}

bool State::HasTransition(State*& next, Transition*& transition) {
    next = nullptr;
    transition = nullptr;
    // Testing stops at the first valid entry: if the second and third of three hold, the second is
    // taken and the third's rules are not evaluated. A true result can still carry a null next
    // state when the transition has no end state.
    for (auto& t : _transitions) {
        if (!t || !t->IsValid()) continue;
        transition = t.get();
        next = t->EndState();
        return true;
    }
    return false;
}

void StateMachine::Init(engine::Component* owner) {
    // Set before the loop, since the default InitState reads it.
    _owner = owner;
    for (auto& state : _states)
        if (state) InitState(*state);
    SetUpStates();
}

void StateMachine::OnReset() {
    if (_currentState) _currentState->OnReset();
    listening_.Reset();
    OnStatesReset();
    SetUpStates();
}

void StateMachine::OnDestroy() {
    // The handler captures this machine, so the subscription must not outlive it.
    listening_.Reset();
}

void StateMachine::SetUpStates() {
    _currentState = _initialState;
    for (auto& state : _states)
        if (state && state.get() != _currentState.get()) state->sceneObject()->SetActive(false);
    if (!_currentState) return;
    _currentState->sceneObject()->SetActive(true);
    // Subscribed before Enter, unlike after a transition, so an initial state that completes
    // inside its own Enter is heard.
    Listen(_currentState.get());
    // Not awaited: Init and OnReset may return while the state is still entering.
    _currentState->Enter().Forget();
}

void StateMachine::Listen(State* state) {
    listening_ = state->OnMoveToNextState.Subscribe(
        [this](bool stateIsFinite) { OnStateCompleted(stateIsFinite); });
}

void StateMachine::OnStateCompleted(bool stateIsFinite) {
    listening_.Reset();
    if (stateIsFinite) {
        if (_currentState) OnFiniteCompletion(*_currentState);
        return;
    }
    if (!_currentState) return;
    State* next = nullptr;
    Transition* transition = nullptr;
    if (!_currentState->HasTransition(next, transition)) {
        OnNoValidTransition(*_currentState);
        return;
    }
    PerformTransition(transition).Forget();
}

engine::Task<> StateMachine::PerformTransition(engine::Ref<Transition> transition) {
    // The machine can be destroyed during the await, so its members are touched afterwards only if
    // this Ref still holds.
    engine::Ref<StateMachine> self = this;
    State* end = nullptr;
    engine::Ref<State> from = _currentState;
    engine::Ref<State> to = transition->EndState();
    bool failed = false;
    try {
        end = co_await transition->Perform(_currentState.get());
    } catch (const std::exception& e) {
        // The old state stays current, unheard, until a reset.
        GDebug::LogException(e, self.get());
        failed = true;
    }
    if (failed) {
        if (self && from) OnTransitionFailed(*from, to.get());
        co_return;
    }
    if (!self || !end) co_return;
    // Changed only after Enter has finished; until then CurrentState() still answers with the
    // state being left.
    _currentState = end;
    Listen(end);
}

}  // namespace Game::Levels::MiniGames

namespace engine {
const std::vector<std::pair<Game::Levels::MiniGames::RuleOperator, const char*>>&
EnumNames<Game::Levels::MiniGames::RuleOperator>::Get() {
    using Game::Levels::MiniGames::RuleOperator;
    static const std::vector<std::pair<RuleOperator, const char*>> names = {
        {RuleOperator::AND, "AND"}, {RuleOperator::OR, "OR"}};
    return names;
}
}  // namespace engine

// The quoted names are the keys the fields are registered under, separate from the member names,
// so renaming a member does not require changing its key.
ENGINE_REGISTER(Game::Levels::MiniGames::Rule, engine::GameBehaviour, "Game.Levels.MiniGames.Rule")
ENGINE_REGISTER(Game::Levels::MiniGames::Transition, engine::GameBehaviour,
                "Game.Levels.MiniGames.Transition",
                t.Field("Priority", &Game::Levels::MiniGames::Transition::_priority);
                t.Field("ruleOperator", &Game::Levels::MiniGames::Transition::_ruleOperator);
                t.Field("rules", &Game::Levels::MiniGames::Transition::_rules);
                t.Field("EndState", &Game::Levels::MiniGames::Transition::_endState))
ENGINE_REGISTER(Game::Levels::MiniGames::State, engine::GameBehaviour,
                "Game.Levels.MiniGames.State",
                t.Field("transitions", &Game::Levels::MiniGames::State::_transitions))
ENGINE_REGISTER(Game::Levels::MiniGames::StateMachine, engine::GameBehaviour,
                "Game.Levels.MiniGames.StateMachine",
                t.Field("states", &Game::Levels::MiniGames::StateMachine::_states);
                t.Field("initialState", &Game::Levels::MiniGames::StateMachine::_initialState))
