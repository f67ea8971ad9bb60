#pragma once
// A hero's or visitor's pictures in the maze: its own (the token, the goal) and that of the items
// it picks up.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

namespace Tamblin::Activities::Forest::WoodlandMaze {

class MazeSpriteController : public engine::GameBehaviour {
    ENGINE_OBJECT(MazeSpriteController, engine::GameBehaviour)
public:
    engine::Sprite* ActorSprite() const;
    engine::Sprite* ActorDistractorSprite() const;
    void SetSprites(engine::Sprite* actor, engine::Sprite* distractor);

private:
    engine::Ref<engine::Sprite> actorSprite;
    engine::Ref<engine::Sprite> actorDistractorSprite;
};

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
