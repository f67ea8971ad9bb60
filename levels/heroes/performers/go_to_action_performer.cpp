/*
 * Walks the hero to the point chosen by the shared mover base by setting a ground destination on
 * its movement.
 */
#include "levels/heroes/performers/go_to_action_performer.h"

#include "engine/content/field_codec.h"
#include "levels/heroes/movement/character_movement.h"

namespace Game::Levels::Heroes::Performers {

void GoToActionPerformer::GoToPosition(const engine::Vector3& position) {
    // Without a movement the call does nothing, so no walk starts.
    if (auto* movement = CharacterMovement())
        movement->SetGroundDestination(::Tamblin::Levels::Characters::Movement::GroundMovementData(
            position, 1.0f, 1.0f, false));
}

ENGINE_REGISTER(GoToActionPerformer, MovementActionPerformerBase,
                "Game.Levels.Heroes.Performers.GoToActionPerformer", t.Interface<IGoer>())

}  // namespace Game::Levels::Heroes::Performers
