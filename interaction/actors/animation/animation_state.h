#pragma once
// State behaviours that tie animator states to animation ids. AnimationState reports entering
// and leaving its state with its animation's id; UpdateAnimationParameterState sets a parameter
// when its state is left.
#include <string>

#include "core/events/delegate_list.h"
#include "core/state_machines/state_machine_state_base.h"
#include "interaction/actors/animation/animation_config.h"

namespace Game::Interaction::Actors::Animation {

class AnimationState : public Core::Components::Animation::StateMachineStateBase {
    ENGINE_OBJECT(AnimationState, Core::Components::Animation::StateMachineStateBase)
public:
    using AnimStateMachineDelegate = Quillmoth::Core::Delegate<AnimationState*, const std::string&>;

    engine::Ref<AnimationConfig> Animation;

    // The animation's id, "" without an animation.
    std::string AnimId() const;

    void AddOnStateEnterEvent(AnimStateMachineDelegate handler) {
        OnStateEnterEvent.Add(std::move(handler));
    }
    void RemoveOnStateEnterEvent(const AnimStateMachineDelegate& handler) {
        OnStateEnterEvent.Remove(handler);
    }
    void AddOnStateExitEvent(AnimStateMachineDelegate handler) {
        OnStateExitEvent.Add(std::move(handler));
    }
    void RemoveOnStateExitEvent(const AnimStateMachineDelegate& handler) {
        OnStateExitEvent.Remove(handler);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

private:
    Quillmoth::Core::DelegateList<AnimationState*, const std::string&> OnStateEnterEvent;
    Quillmoth::Core::DelegateList<AnimationState*, const std::string&> OnStateExitEvent;
};

class UpdateAnimationParameterState : public Core::Components::Animation::StateMachineStateBase {
    ENGINE_OBJECT(UpdateAnimationParameterState, Core::Components::Animation::StateMachineStateBase)
public:
    engine::Ref<AnimationConfig> _parameter;  // only its parameter descriptor is read
    float newValue = 0;

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

}  // namespace Game::Interaction::Actors::Animation
