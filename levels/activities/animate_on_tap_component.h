/*
 * Joins one actor, one animator and one trigger name; the tap subscription is the only state that
 * changes while it runs.
 */
#pragma once
// Plays an animator trigger each time its actor is tapped, while enabled.
#include <string>

#include "core/views/component_base.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "interaction/actors/actor.h"

namespace Tamblin::Levels::Activities::Utils {

class AnimateOnTapComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(AnimateOnTapComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void OnEnable() override;
    void OnDisable() override;

    // Only swaps the reference. The subscription is made in OnEnable, so an actor set while the
    // component is enabled is followed from the next OnEnable.
    void SetActor(::Game::Interaction::Actors::Actor* actor) { _actor = actor; }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    // Read at each tap, so a new name applies from the next one.
    void SetTriggerName(std::string name) { _triggerName = std::move(name); }

private:
    void OnTapped();

    engine::Ref<::Game::Interaction::Actors::Actor> _actor;
    engine::Ref<engine::Animator> _animator;
    std::string _triggerName;
    engine::Subscription tapSubscription_;
};

}  // namespace Tamblin::Levels::Activities::Utils
