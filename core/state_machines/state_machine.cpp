#include "core/state_machines/state_machine.h"

namespace Quillmoth::StateMachine {

void StateMachine::ChangeState(std::shared_ptr<BehaviourState<>> newState) {
    if (newState == currentState) return;
    // Held here so a state that drops itself from an action stays alive until it returns.
    if (auto leaving = currentState) leaving->ExitState();
    currentState = std::move(newState);
    if (auto entering = currentState) entering->EnterState();
}

void StateMachine::Update() {
    if (auto state = currentState) state->Update();
}

}  // namespace Quillmoth::StateMachine

ENGINE_REGISTER(Quillmoth::StateMachine::StateMachine, engine::GameBehaviour,
                "Quillmoth.StateMachine.StateMachine")
