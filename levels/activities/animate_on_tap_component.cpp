#include "levels/activities/animate_on_tap_component.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Levels::Activities::Utils {

void AnimateOnTapComponent::OnEnable() {
    if (!_actor) return;
    subscribedActor_ = _actor;
    _actor->AddOnTapped({this, &AnimateOnTapComponent::OnTapped});
}

void AnimateOnTapComponent::OnDisable() {
    if (auto* actor = subscribedActor_.get())
        actor->RemoveOnTapped({this, &AnimateOnTapComponent::OnTapped});
    subscribedActor_.reset();
}

void AnimateOnTapComponent::OnTapped() {
    if (!_animator) return;
    _animator->ResetTrigger(_triggerName);
    _animator->SetTrigger(_triggerName);
}

ENGINE_REGISTER(AnimateOnTapComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Activities.Utils.AnimateOnTapComponent",
                t.Field("_actor", &AnimateOnTapComponent::_actor);
                t.Field("_animator", &AnimateOnTapComponent::_animator);
                t.Field("_triggerName", &AnimateOnTapComponent::_triggerName))

}  // namespace Tamblin::Levels::Activities::Utils
