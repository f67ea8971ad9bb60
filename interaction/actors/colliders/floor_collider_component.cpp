#include "interaction/actors/colliders/floor_collider_component.h"

namespace Game::Levels::Internal::Systems::Environment {

ENGINE_REGISTER(FloorColliderComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Environment.FloorColliderComponent")

}  // namespace Game::Levels::Internal::Systems::Environment
