#pragma once
// Hides and shows a hero: its model's renderers, its movement, its blob shadow and its marker's
// visuals. Colliders, actor and animator stay as they are.
#include <vector>

#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "levels/contracts/i_actor_deactivator.h"

namespace engine {
class Renderer;
}
namespace Game::Levels::Internal::Systems::Characters {
class ActiveCharacterIndicator;
}

namespace Tamblin::Levels::Characters {

namespace Movement {
class CharacterMovement;
}

class CharacterDeactivatorComponent
    : public QXVCore::Harrowfen::Components::ComponentBase,
      public Game::Levels::Internal::Systems::Cutscenes::Interfaces::IActorDeactivator {
    ENGINE_OBJECT(CharacterDeactivatorComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void Activate() override { SetVisible(true); }
    void Deactivate() override { SetVisible(false); }

    // For scenes built in code; content sets and injects them.
    void SetParts(std::vector<engine::Renderer*> renderers, engine::Renderer* blobShadow,
                  Movement::CharacterMovement* movement,
                  Game::Levels::Internal::Systems::Characters::ActiveCharacterIndicator* indicator);

private:
    void SetVisible(bool visible);

    std::vector<engine::Ref<engine::Renderer>> _renderers;
    engine::Ref<engine::Renderer> _blobShadow;
    engine::Ref<Movement::CharacterMovement> _characterMovement;
    engine::Ref<Game::Levels::Internal::Systems::Characters::ActiveCharacterIndicator>
        _activeIndicator;
};

}  // namespace Tamblin::Levels::Characters
