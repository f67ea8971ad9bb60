/*
 * Registers the formation config and its two offsets by name. PartyFormation takes both as 0 when
 * it has no config, which puts the side slots on the target.
 */
#include "levels/heroes/party/party_formation_config.h"

#include "engine/content/field_codec.h"

namespace Game::Levels::Internal::Systems::Characters {

ENGINE_REGISTER(PartyFormationConfig, Core::Config::ConfigBase,
                "Game.Levels.Internal.Systems.Characters.PartyFormationConfig",
                t.Field("ForwardDisplacement", &PartyFormationConfig::ForwardDisplacement);
                t.Field("RightDisplacement", &PartyFormationConfig::RightDisplacement))

}  // namespace Game::Levels::Internal::Systems::Characters
