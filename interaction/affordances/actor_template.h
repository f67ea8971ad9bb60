#pragma once
// One actor slot of an affordance. The resolver applies the filters: the owner alone when
// IsAffordanceOwner, else the name alone when RequireName, else the tags (when RequireTags) and
// every role.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "interaction/actors/roles/actor_role_config.h"

namespace Game::Interaction::Affordances {

struct ActorTemplate {
    ENGINE_STRUCT(ActorTemplate)

    std::string Alias;
    bool RequireName = false;
    std::string Name;
    bool RequireTags = false;
    std::vector<std::string> Tags;  // content: "_tags"
    bool IsAffordanceOwner = false;
    bool ForceSearchInLevel = false;
    std::vector<engine::Ref<Actors::Roles::ActorRoleConfig>> Roles;  // content: "_roles"

    // The roles as the action context registers them; unset entries are left out.
    std::vector<const Actors::Roles::IActorRole*> RoleList() const;
};

}  // namespace Game::Interaction::Affordances
