/*
 * Holds the affordance data's methods that are more than getters, and registers the keys under
 * which content fills the records. An affordance keeps its templates and result by value, while an
 * actor reaches it through a reference with its own active flag. The resolver uses RoleList twice:
 * to test an actor against a template and to fill in the roles of the chosen candidate.
 */
#include "interaction/affordances/affordance.h"

#include "core/util/serialized_reference.h"
#include "engine/content/field_codec.h"

namespace Game::Interaction::Affordances {

// The pointers are borrowed from the entries of Roles, so the list is good only while those stay
// in place. Order is kept: three entries with the second unset give two pointers, the first and
// the third. An empty list makes no demand on an actor.
std::vector<const Actors::Roles::IActorRole*> ActorTemplate::RoleList() const {
    std::vector<const Actors::Roles::IActorRole*> roles;
    roles.reserve(Roles.size());
    for (const auto& role : Roles)
        if (role) roles.push_back(role.get());
    return roles;
}

// A step without an action config ends after "IActionConfig: ".
std::string ActorAction::ToString() const {
    return "Alias: " + Alias + " - IActionConfig: " + (ActionConfig ? ActionConfig->Id() : "");
}

// Some keys differ from their members: "_tags" fills Tags and "_roles" fills Roles. Changing a key
// means changing the content that uses it.
ENGINE_REGISTER(ActorTemplate, void, "Game.Interaction.Affordances.ActorTemplate",
                t.Field("Alias", &ActorTemplate::Alias);
                t.Field("RequireName", &ActorTemplate::RequireName);
                t.Field("Name", &ActorTemplate::Name);
                t.Field("RequireTags", &ActorTemplate::RequireTags);
                t.Field("_tags", &ActorTemplate::Tags);
                t.Field("IsAffordanceOwner", &ActorTemplate::IsAffordanceOwner);
                t.Field("ForceSearchInLevel", &ActorTemplate::ForceSearchInLevel);
                t.Field("_roles", &ActorTemplate::Roles))

ENGINE_REGISTER(ActorAction, void, "Game.Interaction.Affordances.ActorAction",
                t.Field("Alias", &ActorAction::Alias);
                t.Field("ActionConfig", &ActorAction::ActionConfig);
                t.Field("StatusToContinue", &ActorAction::StatusToContinue))

ENGINE_REGISTER(Result, void, "Game.Interaction.Affordances.Result",
                t.Field("ActorActions", &Result::ActorActions))

// The evaluator is a polymorphic object kept inside the asset: content names its class
// (docs/content.md).
ENGINE_REGISTER(Affordance, Core::Config::ConfigBase, "Game.Interaction.Affordances.Affordance",
                t.Field("Id", &Affordance::_id);
                t.Field("_actors", &Affordance::_actors);
                t.Field("_trigger", &Affordance::_trigger);
                t.Field("PreconditionsEvaluator", &Affordance::_preconditionsEvaluator);
                t.Field("_result", &Affordance::_result); t.Interface<IAffordance>();
                t.Interface<Core::Interfaces::IIdentifiable<std::string>>())

ENGINE_REGISTER(AffordanceReference, void, "Game.Interaction.Affordances.AffordanceReference",
                t.Field("IsActive", &AffordanceReference::IsActive);
                t.Field("_affordance", &AffordanceReference::Affordance))

}  // namespace Game::Interaction::Affordances
