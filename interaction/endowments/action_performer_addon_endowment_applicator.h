#pragma once
// Attaches a performer add-on to the actor's performer of the endowment's role. Its rows are the
// ones the add-ons' libraries registered (endowment_rows.h), by full name, since those types live
// in higher folders and are made through the type registry; the row is chosen by the asset's
// exact type.
#include <string>
#include <typeindex>

#include "core/util/ordered_map.h"
#include "interaction/endowments/i_actor_endowment_applicator.h"

namespace Game::Interaction::Endowments {

class ActionPerformerAddonEndowmentApplicator : public IActorEndowmentApplicator {
public:
    struct EndowmentConfig {
        std::type_index ActionPerformerType;  // the role interface of the performer
        std::string ActionPerformerTypeName;  // its name, for messages
        std::string AddonType;                // full name of the add-on component type
    };

    ActionPerformerAddonEndowmentApplicator();

    // A config that is no ActionPerformerAddonEndowment is std::invalid_argument; a type
    // without a row, a missing performer or add-on type is an error line and nothing more.
    void Endow(Actors::IActor* actor, ActorEndowmentBase* config) override;
    void Disendow(Actors::IActor* actor, ActorEndowmentBase* config) override;

    // Keyed by the endowment type's full name.
    const Quillmoth::Core::OrderedMap<std::string, EndowmentConfig>& Rows() const {
        return _configToAddonMap;
    }

private:
    void Apply(Actors::IActor* actor, ActorEndowmentBase* config, bool endow);

    Quillmoth::Core::OrderedMap<std::string, EndowmentConfig> _configToAddonMap;
};

}  // namespace Game::Interaction::Endowments
