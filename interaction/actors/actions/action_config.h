#pragma once
// One action by id: the key under which an actor finds its performer and under which result
// steps, reschedulable actions and action events name the action.
#include <string>

#include "core/util/config_base.h"
#include "core/views/identifiable.h"
#include "engine/core/object.h"

namespace Game::Interaction::Actors::Roles {
class ActorRoleConfig;
}

namespace Game::Interaction::Actors::Actions {

class IActionConfig : public Core::Interfaces::IIdentifiable<std::string> {
public:
    // Nothing reads it; designers fill it in for their own overview.
    virtual Roles::ActorRoleConfig* RequiredRole() const = 0;
};

class ActionConfig : public Core::Config::ConfigBase, public IActionConfig {
    ENGINE_OBJECT(ActionConfig, Core::Config::ConfigBase)
public:
    std::string Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    Roles::ActorRoleConfig* RequiredRole() const override;

    std::string ToString() const { return _id; }

private:
    std::string _id;
    engine::Ref<Roles::ActorRoleConfig> _requiredRole;
};

}  // namespace Game::Interaction::Actors::Actions
