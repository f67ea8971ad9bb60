#pragma once
// An add-on of an actor's animation component. Unlike performer add-ons nothing activates it by
// itself: other code switches it through ActorAnimationAddons::SetActiveState.
#include <string>

#include "core/views/activable.h"
#include "core/views/identifiable.h"

namespace Game::Interaction::Endowments {

class AnimationAddonEndowment;

class IActorAnimationAddon : public Core::Interfaces::IActivable,
                             public Core::Interfaces::IIdentifiable<std::string> {
public:
    virtual void Init(AnimationAddonEndowment* config) = 0;
};

}  // namespace Game::Interaction::Endowments
