#pragma once
// Applies an endowment to each of its target actors in the level, and takes it away again.
#include "core/services/system.h"

namespace Game::Interaction::Endowments {

class ActorEndowmentBase;

class IActorEndowmentSystem : public Core::Systems::Interfaces::ISystem {
public:
    virtual void Endow(ActorEndowmentBase* config) = 0;
    virtual void Disendow(ActorEndowmentBase* config) = 0;
};

}  // namespace Game::Interaction::Endowments
