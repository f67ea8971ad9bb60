#include "levels/heroes/party/character_visibility_system.h"

namespace Game::Levels::Internal::Systems::Characters {

ENGINE_REGISTER(CharacterVisibilitySystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Characters.CharacterVisibilitySystem",
                t.Interface<Interfaces::ICharacterVisibilitySystem>();
                t.Interface<Core::Systems::Interfaces::ISystem>())

}  // namespace Game::Levels::Internal::Systems::Characters
