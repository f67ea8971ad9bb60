/*
 * Ties the drag speed settings to the text names under which their values are read and written as
 * content fields. The two nested groups are registered as plain structs with no base, and the
 * config that holds them names both as fields of its own.
 */
#include "levels/heroes/performers/character_on_drag_config.h"

#include "engine/content/field_codec.h"

namespace Game::Interaction::Performers {

// The quoted names are separate from the C++ members, so renaming a member leaves the content key
// as it was.
ENGINE_REGISTER(CharacterOnDragConfig::GroundConfig, void,
                "Game.Interaction.Performers.CharacterOnDragConfig.GroundConfig",
                t.Field("MinSpeedFactor", &CharacterOnDragConfig::GroundConfig::MinSpeedFactor);
                t.Field("MaxSpeedFactor", &CharacterOnDragConfig::GroundConfig::MaxSpeedFactor);
                t.Field("DistanceAtWhichMaxSpeedFactor",
                        &CharacterOnDragConfig::GroundConfig::DistanceAtWhichMaxSpeedFactor);
                t.Field("MaxNavMeshQueryDistance",
                        &CharacterOnDragConfig::GroundConfig::MaxNavMeshQueryDistance))

ENGINE_REGISTER(CharacterOnDragConfig::SkyConfig, void,
                "Game.Interaction.Performers.CharacterOnDragConfig.SkyConfig",
                t.Field("SpeedFactor", &CharacterOnDragConfig::SkyConfig::SpeedFactor))

ENGINE_REGISTER(CharacterOnDragConfig, Core::Config::ConfigBase,
                "Game.Interaction.Performers.CharacterOnDragConfig",
                t.Field("Ground", &CharacterOnDragConfig::Ground);
                t.Field("Sky", &CharacterOnDragConfig::Sky))

}  // namespace Game::Interaction::Performers
