#include "interaction/actors/actions/action_config.h"

#include "engine/content/field_codec.h"

namespace Game::Interaction::Actors::Actions {

ENGINE_REGISTER(ActionConfig, Core::Config::ConfigBase,
                "Game.Interaction.Actors.Actions.ActionConfig", t.Field("Id", &ActionConfig::_id);
                t.Interface<Core::Interfaces::IIdentifiable<std::string>>())

}  // namespace Game::Interaction::Actors::Actions
