#pragma once
// A cow toy's animator front: "isMoving" follows its movement each frame, and its route mover
// asks it to run ("shouldRun"), both through the actor animation front.
#include "core/views/component_base.h"
#include "engine/core/object.h"

namespace Game::Interaction::Actors::Animation {
class ActorAnimationComponent;
}
namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
}

namespace Tamblin::Levels::Characters::Animation {

class CowAnimationComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(CowAnimationComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void Update() override;
    void SetShouldRun(bool value);

    void SetParts(Movement::CharacterMovement* movement,
                  Game::Interaction::Actors::Animation::ActorAnimationComponent* animation);

private:
    engine::Ref<Movement::CharacterMovement> _characterMovement;
    engine::Ref<Game::Interaction::Actors::Animation::ActorAnimationComponent>
        _actorAnimationComponent;
};

}  // namespace Tamblin::Levels::Characters::Animation
