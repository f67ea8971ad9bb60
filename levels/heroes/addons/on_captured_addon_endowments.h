#pragma once
// The endowments of the add-ons on a hero's captured action: held by a slot (the rocket pack's
// pull slot derives from it).
#include "engine/core/object.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/endowments/action_performer_addon_endowment.h"

namespace Tamblin::Levels::Characters::Addons {

// The common base of the on-captured endowments; it has no row of its own, so only its derived
// types endow.
class OnCapturedAddonEndowment
    : public ::Game::Interaction::Endowments::ActionPerformerAddonEndowment {
    ENGINE_OBJECT(OnCapturedAddonEndowment,
                  ::Game::Interaction::Endowments::ActionPerformerAddonEndowment)
public:
    ~OnCapturedAddonEndowment() override = 0;
};

class CharacterOnCapturedBySlotAddonEndowment : public OnCapturedAddonEndowment {
    ENGINE_OBJECT(CharacterOnCapturedBySlotAddonEndowment, OnCapturedAddonEndowment)
public:
    using ActionConfig = ::Game::Interaction::Actors::Actions::ActionConfig;

    ::Game::Interaction::Affordances::ActorFilter SlotActorFilter;
    engine::Ref<ActionConfig> GotoAction;
    engine::Ref<ActionConfig> OnDraggedAction;
};

}  // namespace Tamblin::Levels::Characters::Addons
