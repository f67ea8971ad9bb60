/*
 * Registers the drag settings by field name; a strategy left at None makes its Has check false,
 * whatever angle or offset is stored beside it.
 */
#include "interaction/performers/on_dragged_config.h"

#include "engine/content/field_codec.h"

namespace Game::Interaction::Performers {

ENGINE_REGISTER(OnDraggedConfig, Core::Config::ConfigBase,
                "Game.Interaction.Performers.OnDraggedConfig",
                t.Field("Rotation", &OnDraggedConfig::Rotation);
                t.Field("RotationAngle", &OnDraggedConfig::RotationAngle);
                t.Field("Position", &OnDraggedConfig::Position);
                t.Field("PositionOffset", &OnDraggedConfig::PositionOffset))

}  // namespace Game::Interaction::Performers
