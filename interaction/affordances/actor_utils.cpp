/*
 * Answers two questions about an actor filter: which actor of a context it picks, and whether one
 * given actor meets it. Both functions switch on the filter's kind; the first hands the search to
 * the context, the second asks the actor itself. Neither keeps any state.
 */
#include "interaction/affordances/actor_utils.h"

#include <fmt/format.h>

#include "core/util/g_debug.h"
#include "engine/core/not_implemented_exception.h"

namespace Game::Interaction::Affordances {

namespace {
// Being noreturn, it can stand as the last statement of a function that returns bool.
[[noreturn]] void Unrecognized(ActorFilterKind kind) {
    throw engine::NotImplementedException(
        fmt::format("Unrecognized {0}: {1}", "ActorFilterKind", static_cast<int>(kind)));
}
}  // namespace

bool ActorUtils::TryFindActorByFilter(const ActorFilter& filter, const ActionInfo& context,
                                      Actors::IActor*& actor) {
    switch (filter.Kind) {
        case ActorFilterKind::Alias:
            return context.TryGetActorByAlias(filter.Alias, actor);
        case ActorFilterKind::Role:
            // A filter left without its role finds nobody.
            actor = nullptr;
            // The && stops before the lookup when the role is unset, so the caller gets the null
            // set above and not the pointer it passed in.
            return filter.Role && context.TryGetSingleActorByRole(filter.Role.get(), actor);
        case ActorFilterKind::Name:
            return context.TryGetActorByName(filter.Name, actor);
        case ActorFilterKind::Tag:
            return context.TryGetSingleActorByTag(filter.Tag, actor);
    }
    Unrecognized(filter.Kind);
}

bool ActorUtils::CheckIfActorFulfillsFilter(const ActorFilter& filter,
                                            const Actors::IActor& actor) {
    switch (filter.Kind) {
        case ActorFilterKind::Role:
            return actor.HasRole(filter.Role.get());
        case ActorFilterKind::Name:
            return actor.Name() == filter.Name;
        case ActorFilterKind::Tag:
            return actor.HasTag(filter.Tag);
        case ActorFilterKind::Alias:
            // The actor cannot be asked for an alias, because an alias belongs to a template slot
            // of one execution. The error is logged, not thrown, so the caller carries on with a
            // plain false.
            Core::Util::GDebug::GDebug::LogError(
                fmt::format("Unable to check {0} for {1}, since it only exists within an {2} "
                            "execution.",
                            "CheckIfActorFulfillsFilter", "Alias", "IAffordance"));
            return false;
    }
    Unrecognized(filter.Kind);
}

}  // namespace Game::Interaction::Affordances
