#pragma once
// A role by id, defined by one action: an actor holds the role exactly when it has a performer
// for that action.
#include <string>

#include "core/util/config_base.h"
#include "core/views/identifiable.h"
#include "engine/core/object.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/roles/i_actor_role.h"

namespace Game::Interaction::Actors::Roles {

class ActorRoleConfig : public Core::Config::ConfigBase,
                        public IActorRole,
                        public Core::Interfaces::IIdentifiable<std::string> {
    ENGINE_OBJECT(ActorRoleConfig, Core::Config::ConfigBase)
public:
    Actions::ActionConfig* Action() const override { return _action.get(); }
    std::string Id() const override { return _id; }

    void SetId(std::string id) { _id = std::move(id); }
    void SetAction(Actions::ActionConfig* action) { _action = action; }

private:
    std::string _id;
    engine::Ref<Actions::ActionConfig> _action;
};

}  // namespace Game::Interaction::Actors::Roles
