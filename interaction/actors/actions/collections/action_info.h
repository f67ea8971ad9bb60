#pragma once
// The context of one affordance execution. For now it carries the resolver's candidate record,
// the one part the game scene's pool needs.
#include <string>
#include <vector>

#include "interaction/actors/i_actor.h"
#include "interaction/actors/roles/i_actor_role.h"

namespace Game::Interaction::Actors::Actions::Collections {

class ActionInfo {
public:
    // A candidate of the resolver before a context exists; the records are pooled and reset
    // when given back.
    class ActorReference {
    public:
        std::string Alias;
        IActor* Actor = nullptr;
        std::vector<const Roles::IActorRole*> Roles;

        void Set(std::string alias, IActor* actor, std::vector<const Roles::IActorRole*> roles) {
            Alias = std::move(alias);
            Actor = actor;
            Roles = std::move(roles);
        }
        void Reset() {
            Alias.clear();
            Actor = nullptr;
            Roles.clear();
        }
    };
};

}  // namespace Game::Interaction::Actors::Actions::Collections
