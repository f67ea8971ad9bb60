#include "interaction/actors/roles/actor_role_config.h"

#include "engine/content/field_codec.h"

namespace Game::Interaction::Actors::Roles {

ENGINE_REGISTER(ActorRoleConfig, Core::Config::ConfigBase,
                "Game.Interaction.Actors.Roles.ActorRoleConfig",
                t.Field("Id", &ActorRoleConfig::_id);
                t.Field("_action", &ActorRoleConfig::_action); t.Interface<IActorRole>();
                t.Interface<Core::Interfaces::IIdentifiable<std::string>>())

}  // namespace Game::Interaction::Actors::Roles
