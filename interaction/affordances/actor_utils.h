#pragma once
// Lookups of actors by filter, for performers and evaluators.
#include <memory>
#include <vector>

#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/i_actor.h"
#include "interaction/affordances/actor_filter.h"

namespace Game::Interaction::Affordances {

class ActorUtils {
public:
    using ActionInfo = Actors::Actions::Collections::ActionInfo;

    // By the filter's kind: the context's lookup by alias, single role, name or single tag. A
    // role filter without its role finds nobody; a kind outside the four throws
    // engine::NotImplementedException.
    static bool TryFindActorByFilter(const ActorFilter& filter, const ActionInfo& context,
                                     Actors::IActor*& actor);
    // Role, name or tag of the actor itself; an alias exists only inside an execution, so it
    // logs an error and answers false.
    static bool CheckIfActorFulfillsFilter(const ActorFilter& filter, const Actors::IActor& actor);
    static bool TryCreateActionInfo(Levels::Internal::Interfaces::ILevel& level,
                                    const std::vector<ActionActorReference>& references,
                                    std::shared_ptr<ActionInfo>& actionInfo) {
        return ActionInfo::TryCreateActionInfo(level, references, actionInfo);
    }
};

}  // namespace Game::Interaction::Affordances
