#pragma once
// Picks one actor of an action context by one criterion; only the field of the chosen kind is
// read.
#include <string>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "interaction/actors/roles/actor_role_config.h"

namespace Game::Interaction::Affordances {

enum class ActorFilterKind { Role = 0, Alias = 1, Name = 2, Tag = 3 };

struct ActorFilter {
    ENGINE_STRUCT(ActorFilter)

    ActorFilterKind Kind = ActorFilterKind::Role;
    engine::Ref<Actors::Roles::ActorRoleConfig> Role;
    std::string Alias;
    std::string Name;
    std::string Tag;

    // "ActorFilter: <kind> - <criterion>"; a kind outside the four throws
    // engine::NotImplementedException.
    std::string ToString() const;
};

// An actor named for an alias, for contexts built outside an affordance.
struct ActionActorReference {
    ENGINE_STRUCT(ActionActorReference)

    ActionActorReference() = default;
    ActionActorReference(std::string alias, std::string name)
        : Alias(std::move(alias)), Name(std::move(name)) {}

    std::string Alias;
    std::string Name;

    // "ActionActorReference: Alias:<alias>, Name:<name>"
    std::string ToString() const;
};

// The wanted state of an actor's colliders and rigid body when an action starts or finishes.
struct ColliderStates {
    ENGINE_STRUCT(ColliderStates)

    bool MainColliderOn = false;
    bool OverlapColliderOn = false;
    bool IsKinematic = false;
    bool IsGravityEnabled = false;

    // "MainColliderOn: True, OverlapColliderOn: False, ..."
    std::string ToString() const;
};

}  // namespace Game::Interaction::Affordances
