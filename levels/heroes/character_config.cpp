/*
 * Registers the drag settings from the inside out: the offsets, the config that contains them, and
 * the component that refers to the config.
 */
#include "levels/heroes/character_config.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Levels::Characters {

// The base is void because this is a plain struct. It needs its own registration, as the config's
// Drag field has this type.
ENGINE_REGISTER(CharacterConfig::DragConfig, void,
                "Tamblin.Levels.Characters.CharacterConfig.DragConfig",
                t.Field("SkyOffset", &CharacterConfig::DragConfig::SkyOffset);
                t.Field("GroundOffset", &CharacterConfig::DragConfig::GroundOffset))

ENGINE_REGISTER(CharacterConfig, Core::Config::ConfigBase,
                "Tamblin.Levels.Characters.CharacterConfig",
                t.Field("Drag", &CharacterConfig::_drag))

ENGINE_REGISTER(CharacterConfigComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Characters.CharacterConfigComponent",
                t.Field("Config", &CharacterConfigComponent::_config))

}  // namespace Tamblin::Levels::Characters
