#pragma once
// Quillmoth::StateMachine::StateMachine: a component that runs one BehaviourState object at a
// time, looping it every frame. Subclasses switch states through ChangeState.
#include <memory>

#include "core/state_machines/behaviour_state.h"
#include "engine/scene/component.h"

namespace Quillmoth::StateMachine {

class StateMachine : public engine::GameBehaviour {
    ENGINE_OBJECT(StateMachine, engine::GameBehaviour)
public:
    const std::shared_ptr<BehaviourState<>>& CurrentState() const { return currentState; }

protected:
    // Exits the current state and enters the new one; the current state again changes nothing.
    // No new state leaves the machine without a state once the old one has exited.
    virtual void ChangeState(std::shared_ptr<BehaviourState<>> newState);
    void Update() override;

    std::shared_ptr<BehaviourState<>> currentState;
};

}  // namespace Quillmoth::StateMachine
