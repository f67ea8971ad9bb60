#pragma once
// Marks a collider as floor: the heroes' ground probes count only hits on marked colliders.
#include "core/views/component_base.h"

namespace Game::Levels::Internal::Systems::Environment {

class FloorColliderComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(FloorColliderComponent, QXVCore::Harrowfen::Components::ComponentBase)
};

}  // namespace Game::Levels::Internal::Systems::Environment
