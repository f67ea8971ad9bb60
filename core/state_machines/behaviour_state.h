#pragma once
// A state object with optional enter, loop and exit actions, for StateMachine components.
// BehaviourState<> is the plain state; BehaviourState<T> adds the object the state works on,
// which its subclass or creator sets.
#include <functional>
#include <utility>

namespace Quillmoth::StateMachine {

template <class... T>
class BehaviourState;

template <>
class BehaviourState<> {
public:
    using Action = std::function<void()>;

    BehaviourState() = default;
    BehaviourState(Action enterState, Action loop, Action exitState)
        : enterStateAction(std::move(enterState)),
          loopAction(std::move(loop)),
          exitStateAction(std::move(exitState)) {}
    virtual ~BehaviourState() = default;

    virtual void EnterState() {
        if (enterStateAction) enterStateAction();
    }
    virtual void ExitState() {
        if (exitStateAction) exitStateAction();
    }
    virtual void Update() {
        if (loopAction) loopAction();
    }

    Action enterStateAction;
    Action loopAction;
    Action exitStateAction;
};

template <class T>
class BehaviourState<T> : public BehaviourState<> {
public:
    using BehaviourState<>::BehaviourState;

    T target{};
};

}  // namespace Quillmoth::StateMachine
