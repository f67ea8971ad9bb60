/*
 * Holds two sprite references, filled either from content through the registration or in code
 * through SetSprites, and hands them out as plain pointers that are null while unset.
 */
#include "activities/forest/woodland_maze/maze_sprite_controller.h"

#include "engine/content/field_codec.h"
#include "engine/render/sprite.h"

namespace Tamblin::Activities::Forest::WoodlandMaze {

engine::Sprite* MazeSpriteController::ActorSprite() const {
    return actorSprite.get();
}

engine::Sprite* MazeSpriteController::ActorDistractorSprite() const {
    return actorDistractorSprite.get();
}

// Replaces both references, so a null argument clears that picture instead of keeping the earlier
// one.
void MazeSpriteController::SetSprites(engine::Sprite* actor, engine::Sprite* distractor) {
    actorSprite = actor;
    actorDistractorSprite = distractor;
}

ENGINE_REGISTER(MazeSpriteController, engine::GameBehaviour,
                "Tamblin.Activities.Forest.WoodlandMaze.MazeSpriteController",
                t.Field("actorSprite", &MazeSpriteController::actorSprite);
                t.Field("actorDistractorSprite", &MazeSpriteController::actorDistractorSprite))

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
