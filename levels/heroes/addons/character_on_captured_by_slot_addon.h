#pragma once
// A hero held by a slot: while its captured action runs its movement is stopped and switched
// off and its walking and dragging are locked. It never reports finished; the captured action
// ends on its own.
#include "engine/core/object.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/i_actor.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/performers/action_performer_addon_base.h"

namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
}

namespace Tamblin::Levels::Characters::Addons {

class CharacterOnCapturedBySlotAddon
    : public ::Game::Interaction::Performers::ActionPerformerAddonBase {
    ENGINE_OBJECT(CharacterOnCapturedBySlotAddon,
                  ::Game::Interaction::Performers::ActionPerformerAddonBase)
public:
    using ActionConfig = ::Game::Interaction::Actors::Actions::ActionConfig;
    using ActorFilter = ::Game::Interaction::Affordances::ActorFilter;

    void Init(::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config) override;
    void Init(const ActorFilter& slotActorFilter, ActionConfig* gotoAction,
              ActionConfig* onDraggedAction);
    // The slot filter finds an actor in the context.
    bool CanActivate(const ActionInfoPtr& actionInfo) override;
    void Activate(const ActionInfoPtr& actionInfo) override;
    void Deactivate() override;

protected:
    // Logs the slot add-ons' wrong-endowment line; false for a wrong type.
    bool CheckEndowment(::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config,
                        bool isExpectedType, const char* expectedType);

    ::Game::Interaction::Actors::IActor* _actor = nullptr;
    Movement::CharacterMovement* _characterMovement = nullptr;

private:
    void SetHeroHeld(bool held);

    ActorFilter _slotActorFilter;
    engine::Ref<ActionConfig> _gotoAction;
    engine::Ref<ActionConfig> _onDraggedAction;
};

}  // namespace Tamblin::Levels::Characters::Addons
