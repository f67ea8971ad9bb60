#pragma once
// Gives an actor's animation component an add-on while an activity is active; the id is the
// add-on's id on the component.
#include <string>

#include "core/views/identifiable.h"
#include "engine/core/object.h"
#include "interaction/endowments/actor_endowment_base.h"

namespace Game::Interaction::Endowments {

class AnimationAddonEndowment : public ActorEndowmentBase,
                                public Core::Interfaces::IIdentifiable<std::string> {
    ENGINE_OBJECT(AnimationAddonEndowment, ActorEndowmentBase)
public:
    ActorEndowmentKind Kind() const override { return ActorEndowmentKind::AnimationAddon; }
    std::string Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

private:
    std::string _id;
};

}  // namespace Game::Interaction::Endowments
