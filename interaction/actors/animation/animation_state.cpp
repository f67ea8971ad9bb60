/*
 * Turns the animator's state callbacks into events carrying an animation id, and writes a
 * parameter when a state is left. ActorAnimationComponent listens to the first kind of behaviour;
 * the second acts on the animator directly.
 */
#include "interaction/actors/animation/animation_state.h"

#include "engine/animation/animator.h"

namespace Game::Interaction::Actors::Animation {

std::string AnimationState::AnimId() const {
    return Animation ? Animation->Id : std::string();
}

void AnimationState::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // The id is read afresh for each event, whereas the component stores its key once, when it
    // binds the state.
    OnStateEnterEvent.Invoke(this, AnimId());
}

void AnimationState::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    OnStateExitEvent.Invoke(this, AnimId());
}

void UpdateAnimationParameterState::OnStateExit(engine::Animator& animator,
                                                const engine::AnimatorStateInfo&, int) {
    // Without a config the exit changes nothing.
    if (!_parameter) return;
    // Writes to the animator that made the call, so no component is needed. With newValue left at
    // 0, a Float parameter is set to 0 on exit.
    SetAnimatorParameter(animator, _parameter->Parameter.Kind, _parameter->Parameter.Name,
                         newValue);
}

ENGINE_REGISTER(AnimationState, Core::Components::Animation::StateMachineStateBase,
                "Game.Interaction.Actors.Animation.AnimationState",
                t.Field("Animation", &AnimationState::Animation))
ENGINE_REGISTER(UpdateAnimationParameterState, Core::Components::Animation::StateMachineStateBase,
                "Game.Interaction.Actors.Animation.UpdateAnimationParameterState",
                t.Field("_parameter", &UpdateAnimationParameterState::_parameter);
                t.Field("newValue", &UpdateAnimationParameterState::newValue))

}  // namespace Game::Interaction::Actors::Animation
