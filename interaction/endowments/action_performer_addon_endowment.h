#pragma once
// Gives a performer an add-on while an activity is active: the add-on's id on its performer and
// the action handed to it.
#include <string>

#include "core/views/identifiable.h"
#include "engine/core/object.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/endowments/actor_endowment_base.h"

namespace Game::Interaction::Endowments {

class ActionPerformerAddonEndowment : public ActorEndowmentBase,
                                      public Core::Interfaces::IIdentifiable<std::string> {
    ENGINE_OBJECT(ActionPerformerAddonEndowment, ActorEndowmentBase)
public:
    ActorEndowmentKind Kind() const override { return ActorEndowmentKind::ActionPerformerAddon; }
    std::string Id() const override { return _id; }
    Actors::Actions::ActionConfig* ActionConfig() const { return _actionConfig.get(); }

    void SetId(std::string id) { _id = std::move(id); }
    void SetActionConfig(Actors::Actions::ActionConfig* config) { _actionConfig = config; }

private:
    std::string _id;
    engine::Ref<Actors::Actions::ActionConfig> _actionConfig;
};

}  // namespace Game::Interaction::Endowments
