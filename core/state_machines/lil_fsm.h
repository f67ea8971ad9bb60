#pragma once
// The small state machine activities run their phases with (the state pattern, table form):
// states are enum values, each with up to five optional actions, and the owner moves between
// them explicitly, forwarding its frame callback to Update and its activation changes to
// CallOnDeactivate / CallOnReactivate. No action's exception is caught.
#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/util/enum_name.h"
#include "core/util/g_debug.h"
#include "engine/core/disposable.h"

namespace QXVCore::Harrowfen::LilFSM {

template <class TState>
requires std::is_enum_v<TState>
class LilFSM : public engine::IDisposable {
public:
    using Action = std::function<void()>;

    struct FSMState {
        Action Enter;
        Action Update;
        Action Exit;
        Action OnReactivate;
        Action OnDeactivate;
    };

    LilFSM() = default;

    // A value already present keeps its first state, with a warning.
    LilFSM& AddState(TState stateName, Action enter = {}, Action update = {}, Action exit = {},
                     Action onReactivate = {}, Action onDeactivate = {}) {
        auto state = std::make_shared<FSMState>(FSMState{std::move(enter), std::move(update),
                                                         std::move(exit), std::move(onReactivate),
                                                         std::move(onDeactivate)});
        if (!_states.try_emplace(stateName, std::move(state)).second)
            Core::Util::GDebug::GDebug::LogWarning(fmt::format(
                "{0} State {1} Already added", "LilFSM", Quillmoth::Core::EnumName(stateName)));
        return *this;
    }

    // Leaves the current state, then enters the new one. An unknown value is an error after the
    // old state's Exit has run, and the machine stays where it was.
    void GoToState(TState state) {
        if (auto current = _currentState) Run(current->Exit);
        auto it = _states.find(state);
        if (it == _states.end()) {
            Core::Util::GDebug::GDebug::LogError("New state Not Valid");
            return;
        }
        _currentStateName = state;
        _currentState = it->second;
        auto entered = _currentState;
        Run(entered->Enter);
    }

    void Update() {
        if (auto current = _currentState) Run(current->Update);
    }

    // Leaves the current state without entering another; CurrentStateName keeps its value.
    void EndState() {
        if (auto current = _currentState) {
            Run(current->Exit);
            _currentState.reset();
        }
    }

    void CallOnReactivate() {
        if (auto current = _currentState) Run(current->OnReactivate);
    }
    void CallOnDeactivate() {
        if (auto current = _currentState) Run(current->OnDeactivate);
    }

    // Forgets every state without running any action.
    void Dispose() override {
        _states.clear();
        _currentState.reset();
    }

    TState CurrentStateName() const { return _currentStateName; }

private:
    bool IsStarted() const { return _currentState != nullptr; }

    // The state is held by a local copy while its action runs, so an action may dispose the
    // machine or change state safely.
    static void Run(const Action& action) {
        if (action) action();
    }

    std::map<TState, std::shared_ptr<FSMState>> _states;
    TState _currentStateName{};
    std::shared_ptr<FSMState> _currentState;
};

}  // namespace QXVCore::Harrowfen::LilFSM
