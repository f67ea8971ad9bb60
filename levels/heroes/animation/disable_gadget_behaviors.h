#pragma once
// Animator state behaviours that ask the hero's events component to hide every gadget: one when
// the animator enters the state that carries it, the other when it leaves that state.
#include "core/events/delegate_list.h"
#include "core/state_machines/state_machine_state_base.h"

namespace Tamblin::Levels::Characters::Animation {

class DisableGadgetOnEntryBehavior : public Core::Components::Animation::StateMachineStateBase {
    ENGINE_OBJECT(DisableGadgetOnEntryBehavior, Core::Components::Animation::StateMachineStateBase)
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    Quillmoth::Core::DelegateList<> OnDisableGadgetRequested;
};

class DisableGadgetOnExitBehavior : public Core::Components::Animation::StateMachineStateBase {
    ENGINE_OBJECT(DisableGadgetOnExitBehavior, Core::Components::Animation::StateMachineStateBase)
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    Quillmoth::Core::DelegateList<> OnDisableGadgetRequested;
};

}  // namespace Tamblin::Levels::Characters::Animation
