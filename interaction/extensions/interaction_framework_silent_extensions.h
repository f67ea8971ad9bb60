#pragma once
// Cancel and lock only when the actor has a performer for the id, so an id the actor lacks is
// no failure.
#include <string>

#include "interaction/actors/i_actor.h"

namespace Game::Interaction::Extensions {

class InteractionFrameworkSilentExtensions {
public:
    static void CancelActionSilent(Actors::IActor* actor, const std::string& actionId) {
        if (actor && actor->HasPerformerForAction(actionId)) actor->CancelAction(actionId);
    }
    static void SetActionLockedSilent(Actors::IActor* actor, const std::string& actionId,
                                      bool locked) {
        if (actor && actor->HasPerformerForAction(actionId))
            actor->SetActionLocked(actionId, locked);
    }
};

}  // namespace Game::Interaction::Extensions
