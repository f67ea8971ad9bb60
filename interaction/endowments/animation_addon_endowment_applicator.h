#pragma once
// Adds an animation add-on to the actor's animation component, by the endowment asset's exact
// type; its rows are the ones the add-ons' libraries registered (endowment_rows.h), by full name,
// and the add-on is made through the type registry.
#include <string>

#include "core/util/ordered_map.h"
#include "interaction/endowments/i_actor_endowment_applicator.h"

namespace Game::Interaction::Endowments {

class AnimationAddonEndowmentApplicator : public IActorEndowmentApplicator {
public:
    AnimationAddonEndowmentApplicator();

    // A config that is no AnimationAddonEndowment is std::invalid_argument; an endowment type
    // without a row is engine::NotImplementedException. A missing animation component,
    // holder or add-on type is an error line.
    void Endow(Actors::IActor* actor, ActorEndowmentBase* config) override;
    void Disendow(Actors::IActor* actor, ActorEndowmentBase* config) override;

    // Endowment type full name to add-on type full name.
    const Quillmoth::Core::OrderedMap<std::string, std::string>& Rows() const {
        return _configToAddonMap;
    }

private:
    Quillmoth::Core::OrderedMap<std::string, std::string> _configToAddonMap;
};

}  // namespace Game::Interaction::Endowments
