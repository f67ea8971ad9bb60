#pragma once
// The roles of a hero's movers: the walker (go-to) and the flyer, each with the hero's
// locomotion and the target of its running action. Constrained to an actor, a mover accepts
// only contexts holding an actor of that name.
#include "core/views/constrain_to.h"
#include "interaction/performers/performer_roles.h"

namespace Game::Interaction::Actors {
class IActor;
}
namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
}

namespace Game::Levels::Heroes::Performers {

class IMover : public ::Game::Interaction::Performers::IPerformerAlias,
               public Core::Interfaces::IConstrainToOf<::Game::Interaction::Actors::IActor*> {
public:
    virtual ::Tamblin::Levels::Characters::Movement::CharacterMovement* CharacterMovement()
        const = 0;
    // Null while no action runs.
    virtual ::Game::Interaction::Actors::IActor* TargetActor() const = 0;
};

// Virtual, so one mover base serves either role.
class IGoer : public virtual IMover {};
class IFlyer : public virtual IMover {};

}  // namespace Game::Levels::Heroes::Performers
