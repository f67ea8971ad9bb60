/*
 * Fills and queries the four indexes of one execution's context. Both ways of building it, from
 * resolved references or from level names, end in Register, which enters an actor by alias, name,
 * role ids and tags. The lookups return stored pointers and signal a miss with false and a null
 * output. The single-actor lookups build on the list lookups and add the demand for exactly one
 * match.
 */
#include "interaction/actors/actions/collections/action_info.h"

#include <stdexcept>
#include <unordered_set>

#include "core/util/g_debug.h"
#include "interaction/levels/i_level.h"

namespace Game::Interaction::Actors::Actions::Collections {

using Core::Util::GDebug::GDebug;

void ActionInfo::SetActorsByAlias(const ActorReferenceMap& actorsByAlias) {
    for (const auto& [alias, reference] : actorsByAlias)
        Register(alias, reference->Actor, reference->Roles);
}

void ActionInfo::Add(const std::string& alias, IActor* actor,
                     const std::vector<const Roles::IActorRole*>& roles) {
    Register(alias, actor, roles);
}

// Alias and name must each be new to the context. The alias goes in first, so if the name is the
// repeated one, the alias stays mapped while roles and tags are not reached.
void ActionInfo::Register(const std::string& alias, IActor* actor,
                          const std::vector<const Roles::IActorRole*>& roles) {
    if (!_actorsByAliasMap.emplace(alias, actor).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    alias);
    if (!_actorsByNameMap.try_emplace(actor->Name(), actor))
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    actor->Name());
    // Roles and tags may be shared: two actors with one tag give a list of two, in order of
    // registration. Roles are keyed by id, so different role objects with equal ids share a list.
    for (const auto* role : roles) _actorsByRoleMap[role->Id()].push_back(actor);
    for (const auto& tag : actor->Tags())
        if (!tag.empty()) _actorsByTagMap[tag].push_back(actor);
}

bool ActionInfo::TryGetActorByAlias(const std::string& alias, IActor*& actor) const {
    auto it = _actorsByAliasMap.find(alias);
    actor = it == _actorsByAliasMap.end() ? nullptr : it->second;
    return actor != nullptr;
}

bool ActionInfo::TryGetActorByName(const std::string& name, IActor*& actor) const {
    auto* found = _actorsByNameMap.find(name);
    actor = found ? *found : nullptr;
    return actor != nullptr;
}

// The output points at the list inside the map, not at a copy, so a later registration under the
// same role changes what the caller sees. The role must not be null.
bool ActionInfo::TryGetActorsByRole(const Roles::IActorRole* role,
                                    const std::vector<IActor*>*& actors) const {
    auto it = _actorsByRoleMap.find(role->Id());
    actors = it == _actorsByRoleMap.end() ? nullptr : &it->second;
    return actors != nullptr;
}

bool ActionInfo::TryGetActorsByTag(const std::string& tag,
                                   const std::vector<IActor*>*& actors) const {
    auto it = _actorsByTagMap.find(tag);
    actors = it == _actorsByTagMap.end() ? nullptr : &it->second;
    return actors != nullptr;
}

namespace {
// A missing list fails silently and one actor succeeds; two or more log an error and fail. An
// empty list does not occur, as Register creates a list only to append to it.
bool Single(const std::vector<IActor*>* actors, const std::string& what, IActor*& actor) {
    actor = nullptr;
    if (!actors) return false;
    if (actors->size() == 1) {
        actor = actors->front();
        return true;
    }
    GDebug::LogError("More than one IActor found for " + what);
    return false;
}
}  // namespace

bool ActionInfo::TryGetSingleActorByRole(const Roles::IActorRole* role, IActor*& actor) const {
    const std::vector<IActor*>* actors = nullptr;
    TryGetActorsByRole(role, actors);
    return Single(actors, "role: " + role->Id(), actor);
}

bool ActionInfo::TryGetSingleActorByTag(const std::string& tag, IActor*& actor) const {
    const std::vector<IActor*>* actors = nullptr;
    TryGetActorsByTag(tag, actors);
    return Single(actors, "tag: " + tag, actor);
}

bool ActionInfo::ContainsDuplicateActors() const {
    for (auto a = _actorsByNameMap.begin(); a != _actorsByNameMap.end(); ++a)
        for (auto b = std::next(a); b != _actorsByNameMap.end(); ++b)
            if (a->second->Equals(b->second)) return true;
    return false;
}

// Tells beforehand whether SetActorsByAlias would throw over a repeated actor name; it stops at
// the first repeat.
bool ActionInfo::AreDuplicatedNames(const ActorReferenceMap& actorsByAlias) {
    std::unordered_set<std::string> names;
    for (const auto& [alias, reference] : actorsByAlias)
        if (!names.insert(reference->Actor->Name()).second) return true;
    return false;
}

bool ActionInfo::TryCreateActionInfo(
    Levels::Internal::Interfaces::ILevel& level,
    const std::vector<Affordances::ActionActorReference>& references,
    std::shared_ptr<ActionInfo>& actionInfo) {
    actionInfo = std::make_shared<ActionInfo>();
    for (const auto& reference : references) {
        IActor* actor = nullptr;
        if (!level.TryGetActor(reference.Name, actor)) {
            GDebug::LogError("Unable to locate actorReference: " + reference.Name + " in level");
            return false;
        }
        // No roles are passed, so role lookups find nothing in such a context, while alias, name
        // and tag lookups work. A repeated alias or name throws from here instead of returning
        // false.
        actionInfo->Add(reference.Alias, actor, {});
    }
    return true;
}

}  // namespace Game::Interaction::Actors::Actions::Collections
