/*
 * Supplies the role accessor of an action config and registers the class with the engine: its
 * base, its two stored fields and its two interfaces.
 */
#include "interaction/actors/actions/action_config.h"

#include "engine/content/field_codec.h"
#include "interaction/actors/roles/actor_role_config.h"

namespace Game::Interaction::Actors::Actions {

Roles::ActorRoleConfig* ActionConfig::RequiredRole() const {
    return _requiredRole.get();
}

// The id is stored under the key "Id", without the underscore of its member.
ENGINE_REGISTER(ActionConfig, Core::Config::ConfigBase,
                "Game.Interaction.Actors.Actions.ActionConfig", t.Field("Id", &ActionConfig::_id);
                t.Field("_requiredRole", &ActionConfig::_requiredRole);
                t.Interface<Core::Interfaces::IIdentifiable<std::string>>();
                t.Interface<IActionConfig>())

}  // namespace Game::Interaction::Actors::Actions
