/*
 * Declares plain data holders that configure the pole add-ons, with no behaviour of their own. The
 * add-on's Init casts the base endowment to its own type and copies the fields, so the choice of
 * class decides which add-on accepts it.
 */
#pragma once
// The endowments of the two pole add-ons: the generic sequence (a hero in a slot brings its wheel
// to the pole) and the first hero's own (a celebration, a flight, the wheel's next affordance).
#include <string>

#include "engine/core/object.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/animation/animation_config.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/affordances/affordance.h"
#include "interaction/endowments/action_performer_addon_endowment.h"

namespace Tamblin::Activities::Rocket {

// A sibling of the class below, not its base: PibboInteractWithPoleAddon::Init gets null from its
// cast when handed this type, and logs an error.
class CharacterInteractWithPoleAddonEndowment
    : public ::Game::Interaction::Endowments::ActionPerformerAddonEndowment {
    ENGINE_OBJECT(CharacterInteractWithPoleAddonEndowment,
                  ::Game::Interaction::Endowments::ActionPerformerAddonEndowment)
public:
    using ActionConfig = ::Game::Interaction::Actors::Actions::ActionConfig;

    engine::Ref<ActionConfig> OnTapAction;
    engine::Ref<ActionConfig> FlyToAction;
    engine::Ref<ActionConfig> GoToAction;
    engine::Ref<ActionConfig> OnDraggedAction;
    engine::Ref<ActionConfig> CaptureAction;
    engine::Ref<ActionConfig> OnCapturedAction;
    engine::Ref<::Game::Interaction::Actors::Animation::AnimationParameterConfig>
        AirCarryAnimationParameter;
    ::Game::Interaction::Affordances::ActionActorReference PoleActorReference;
};

class PibboInteractWithPoleAddonEndowment
    : public ::Game::Interaction::Endowments::ActionPerformerAddonEndowment {
    ENGINE_OBJECT(PibboInteractWithPoleAddonEndowment,
                  ::Game::Interaction::Endowments::ActionPerformerAddonEndowment)
public:
    using ActionConfig = ::Game::Interaction::Actors::Actions::ActionConfig;

    // Locked from activation until the hero arrives or the sequence gives up.
    engine::Ref<ActionConfig> OnTapAction;
    engine::Ref<ActionConfig> FlyToAction;
    // Cancelled when the celebration ends, then locked for the length of the flight.
    engine::Ref<ActionConfig> CaptureAction;
    // Needed: when it is unset the sequence gives up before the flight.
    engine::Ref<::Game::Interaction::Actors::Animation::AnimationConfig> CelebrateAnimation;
    ::Game::Interaction::Affordances::ActionActorReference PibboReference;
    ::Game::Interaction::Affordances::ActionActorReference TargetPositionReference;
    std::string WheelActorName;
    // Looked up in the action's context by CanActivate, while WheelActorName is looked up in the
    // level.
    std::string PoleActorName;
    // Optional: when unset, arrival skips the wheel and still finishes.
    engine::Ref<::Game::Interaction::Affordances::Affordance> WheelAffordanceToActivate;
};

}  // namespace Tamblin::Activities::Rocket
