#pragma once
// Waits for the next destination its hero reaches (whoever set it), then fires a virtual
// overlap of the hero with the target its filter finds, and finishes.
#include <memory>

#include "core/views/activable.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
}

namespace Game::Levels::Heroes::Performers {

class VirtualOverlapScheduleActionPerformer
    : public ::Game::Interaction::Performers::ActionPerformerBase,
      public ::Game::Interaction::Performers::IVirtualOverlapScheduler {
    ENGINE_OBJECT(VirtualOverlapScheduleActionPerformer,
                  ::Game::Interaction::Performers::ActionPerformerBase)
public:
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    // For code that adds the performer at run time.
    void Init(const ::Game::Interaction::Affordances::ActorFilter& filter) {
        _overlapTargetFilter = filter;
    }
    // The filter finds an actor, and nothing is running.
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    // Without a target: the error, and no status is raised.
    void PerformAction(const ActionInfoPtr& actionInfo) override;

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;

private:
    void HandleDestinationReached();

    std::shared_ptr<
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem>
        _levelInteractionSystem;
    engine::Ref<::Tamblin::Levels::Characters::Movement::CharacterMovement> _characterMovement;
    ::Game::Interaction::Affordances::ActorFilter _overlapTargetFilter;
    Core::Interfaces::detail::Held<IActor> _overlapTarget{nullptr};
    engine::Subscription reachedSubscription_;  // while an action runs
};

}  // namespace Game::Levels::Heroes::Performers
