/*
 * Each behaviour turns one animator state callback into a call on its own delegate list, passing
 * no arguments, so a listener that wants both moments has to subscribe to both objects.
 */
#include "levels/heroes/animation/disable_gadget_behaviors.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Levels::Characters::Animation {

void DisableGadgetOnEntryBehavior::OnStateEnter(engine::Animator& animator,
                                                const engine::AnimatorStateInfo& stateInfo,
                                                int layerIndex) {
    // The base class handles the entry first, so listeners run after its work is done.
    StateMachineStateBase::OnStateEnter(animator, stateInfo, layerIndex);
    OnDisableGadgetRequested.Invoke();
}

// The animator, state and layer go unused: leaving any state that carries this behaviour raises
// the request.
void DisableGadgetOnExitBehavior::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&,
                                              int) {
    OnDisableGadgetRequested.Invoke();
}

ENGINE_REGISTER(DisableGadgetOnEntryBehavior, Core::Components::Animation::StateMachineStateBase,
                "Tamblin.Levels.Characters.Animation.DisableGadgetOnEntryBehavior")
ENGINE_REGISTER(DisableGadgetOnExitBehavior, Core::Components::Animation::StateMachineStateBase,
                "Tamblin.Levels.Characters.Animation.DisableGadgetOnExitBehavior")

}  // namespace Tamblin::Levels::Characters::Animation
