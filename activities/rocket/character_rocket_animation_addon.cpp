/*
 * Drives the animator of one actor, the hero, from an action of another, the rocket. Init resolves
 * the rocket and stores the action and parameters, so it has to come before Activate. Activate
 * then either starts the pull or subscribes to the rocket's events, and the event handler ends
 * that wait before starting the pull. Deactivate and OnDestroy both drop the subscription.
 */
#include "activities/rocket/character_rocket_animation_addon.h"

#include <fmt/format.h>

#include "activities/rocket/character_rocket_animation_addon_endowment.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/action_status.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/animation/animation_config.h"
#include "interaction/endowments/endowment_rows.h"
#include "interaction/levels/i_level.h"

namespace Tamblin::Activities::Rocket {

using Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actions::ActionStatus;
using ::Game::Interaction::Actors::Animation::ActorAnimationComponent;

void CharacterRocketAnimationAddon::Init(
    ::Game::Interaction::Endowments::AnimationAddonEndowment* config) {
    if (!config) return;
    // Taken before the type check, so an add-on given another type of endowment still answers to
    // its id.
    _id = config->Id();
    auto* endowment = dynamic_cast<CharacterRocketAnimationAddonEndowment*>(config);
    if (!endowment) {
        GDebug::LogError(
            "Expected a CharacterRocketAnimationAddonEndowment. Got: " + config->GetType().name,
            this);
        return;
    }
    IActor* rocket = nullptr;
    // A level that was not injected counts as a rocket not found. Init goes on after the error,
    // and Activate later stops at the null rocket.
    if (!_level || !_level->TryGetActor(endowment->RocketActorName, rocket)) {
        GDebug::LogError(fmt::format("Unable to locate: {0}: {1}", "RocketActorName",
                                     endowment->RocketActorName),
                         this);
        // Makes sure a null is wrapped below, whatever the failed lookup left in the pointer.
        rocket = nullptr;
    }
    _rocketActor = ::Game::Interaction::Actors::LiveActor(rocket);
    _onCapturedAction = endowment->OnCapturedAction;
    _pullStartAnimationParameter = endowment->PullStartAnimationParameter;
    _pullingAnimationParameter = endowment->PullingAnimationParameter;
}

void CharacterRocketAnimationAddon::Activate() {
    if (_isActive) return;
    // Raised before the rocket is checked, so the add-on counts as active even when it has nothing
    // to wait for.
    _isActive = true;
    IActor* rocket = _rocketActor.Get();
    if (!rocket || !_onCapturedAction) return;
    // If the capture is already running, its Started event has passed, and a subscription made now
    // would miss it.
    if (rocket->IsActionPerforming(_onCapturedAction->Id())) {
        StartPull();
        return;
    }
    waitSubscription_ = engine::Subscribe(
        rocket, &IActor::AddOnActionEvent, &IActor::RemoveOnActionEvent,
        IActor::ActionEventDelegate(this, &CharacterRocketAnimationAddon::OnRocketActionEvent));
}

void CharacterRocketAnimationAddon::Deactivate() {
    if (!_isActive) return;
    _isActive = false;
    // OnRocketActionEvent does not check _isActive, so a subscription left here would let a later
    // capture start the pull on an inactive add-on.
    StopWaiting();
    ActorAnimationComponent* animation = Animation();
    if (animation && _pullingAnimationParameter)
        animation->SetAnimatorParameter(*_pullingAnimationParameter, 0.0f);
}

void CharacterRocketAnimationAddon::OnDestroy() {
    // The delegate points at this object, so it must be gone before the object is.
    StopWaiting();
    ComponentBase::OnDestroy();
}

void CharacterRocketAnimationAddon::OnRocketActionEvent(const IActor::ActionEvent& actionEvent) {
    // The subscription delivers the rocket's other action events too. A Started of another action,
    // or another status of this one, leaves the wait in place.
    if (actionEvent.Status != ActionStatus::Started || !_onCapturedAction ||
        actionEvent.ActionId != _onCapturedAction->Id())
        return;
    // Ends the wait first, so one activation starts the pull at most once.
    StopWaiting();
    StartPull();
}

void CharacterRocketAnimationAddon::StartPull() {
    ActorAnimationComponent* animation = Animation();
    if (!animation) return;
    // Each parameter is optional by itself. With only the pulling one set, it goes to 1 here and
    // back to 0 in Deactivate.
    if (_pullStartAnimationParameter)
        animation->SetAnimatorParameter(*_pullStartAnimationParameter, 1.0f);
    if (_pullingAnimationParameter)
        animation->SetAnimatorParameter(*_pullingAnimationParameter, 1.0f);
}

void CharacterRocketAnimationAddon::StopWaiting() {
    waitSubscription_.Reset();
}

// The injected one, else the one beside the holder this add-on sits with.
ActorAnimationComponent* CharacterRocketAnimationAddon::Animation() const {
    if (_actorAnimation) return _actorAnimation;
    // The component found is not stored, so each call without an injected one searches again.
    if (auto* own = GetComponent<ActorAnimationComponent>()) return own;
    return GetComponentInParent<ActorAnimationComponent>();
}

// Both injections are optional: a missing level shows up as the lookup error in Init, a missing
// animation component is searched for by Animation().
ENGINE_REGISTER(CharacterRocketAnimationAddon, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Rocket.CharacterRocketAnimationAddon",
                t.InjectOptional("_level", &CharacterRocketAnimationAddon::_level);
                t.InjectOptional("_actorAnimation",
                                 &CharacterRocketAnimationAddon::_actorAnimation);
                t.Interface<::Game::Interaction::Endowments::IActorAnimationAddon>())

ENDOWMENT_ANIMATION_ADDON_ROW(CharacterRocketAnimationAddonEndowment, CharacterRocketAnimationAddon)
}  // namespace Tamblin::Activities::Rocket
