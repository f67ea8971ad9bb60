/*
 * Listens to the actor's tap event between OnEnable and OnDisable and forwards each tap to the
 * animator. Without an actor nothing is subscribed, and without an animator a tap has no effect.
 */
#include "levels/activities/animate_on_tap_component.h"

#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"

namespace Tamblin::Levels::Activities::Utils {

void AnimateOnTapComponent::OnEnable() {
    if (!_actor) return;
    using Actor = ::Game::Interaction::Actors::Actor;
    tapSubscription_ = engine::Subscribe(_actor.get(), &Actor::AddOnTapped, &Actor::RemoveOnTapped,
                                         Actor::Handler(this, &AnimateOnTapComponent::OnTapped));
}

void AnimateOnTapComponent::OnDisable() {
    tapSubscription_.Reset();
}

void AnimateOnTapComponent::OnTapped() {
    if (!_animator) return;
    // A trigger still pending from an earlier tap is cleared first, so the set below always starts
    // from an unset trigger.
    _animator->ResetTrigger(_triggerName);
    _animator->SetTrigger(_triggerName);
}

ENGINE_REGISTER(AnimateOnTapComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Activities.Utils.AnimateOnTapComponent",
                t.Field("_actor", &AnimateOnTapComponent::_actor);
                t.Field("_animator", &AnimateOnTapComponent::_animator);
                t.Field("_triggerName", &AnimateOnTapComponent::_triggerName))

}  // namespace Tamblin::Levels::Activities::Utils
