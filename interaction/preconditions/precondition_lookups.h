#pragma once
// The lookups the evaluators share: an actor of the context by role or by alias, logging the
// evaluator's "Unable to find:" line when it is missing, and a capture performer an evaluator
// cannot do without.
#include <string>

#include "engine/core/errors.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"

namespace Game::Interaction::Preconditions::Lookups {

using Actors::IActor;
using Actors::Actions::Collections::ActionInfo;

// The single actor of the role; logs "Unable to find:<role id>" when there is none.
bool FindByRole(const ActionInfo& info, const Actors::Roles::ActorRoleConfig* role, IActor*& actor);
// Logs "Unable to find:<field>" when the alias names no actor.
bool FindByAlias(const ActionInfo& info, const std::string& alias, const std::string& field,
                 IActor*& actor);

// Held, by a capturer whose actor carries the tag.
bool IsHeldByTagged(const Performers::ICapturable* held, const std::string& tag);

// The performer of role T that the evaluator's actors must carry; its absence is a content fault
// that ends the resolution (the resolver logs the exception).
template <class T>
T& RequirePerformer(const IActor& actor, const char* roleName) {
    T* performer = actor.GetPerformer<T>();
    if (!performer)
        throw engine::InvalidOperationException(std::string("Unable to find:") + roleName +
                                                " for actor: " + actor.Name());
    return *performer;
}

}  // namespace Game::Interaction::Preconditions::Lookups
