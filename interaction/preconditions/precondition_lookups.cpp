/*
 * Gives the evaluators their actor lookups and the tagged-hold test; the lookups log a miss and
 * return false, while the hold test answers silently.
 */
#include "interaction/preconditions/precondition_lookups.h"

#include "core/util/g_debug.h"

namespace Game::Interaction::Preconditions::Lookups {

using Core::Util::GDebug::GDebug;

bool FindByRole(const ActionInfo& info, const Actors::Roles::ActorRoleConfig* role,
                IActor*& actor) {
    actor = nullptr;
    if (role && info.TryGetSingleActorByRole(role, actor)) return true;
    // A null role skips the lookup and is logged with an empty id.
    GDebug::LogError("Unable to find:" + (role ? role->Id() : std::string()));
    return false;
}

bool FindByAlias(const ActionInfo& info, const std::string& alias, const std::string& field,
                 IActor*& actor) {
    actor = nullptr;
    // A null actor counts as a miss even if the lookup succeeded, so callers may dereference after
    // true.
    if (info.TryGetActorByAlias(alias, actor) && actor) return true;
    GDebug::LogError("Unable to find:" + field);
    return false;
}

bool IsHeldByTagged(const Performers::ICapturable* held, const std::string& tag) {
    if (!held || !held->IsBeingCaptured()) return false;
    auto* capturer = held->Capturer();
    auto* holder = capturer ? capturer->Actor() : nullptr;
    return holder && holder->HasTag(tag);
}

}  // namespace Game::Interaction::Preconditions::Lookups
