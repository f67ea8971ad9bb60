/*
 * Names an anchor after the scene object it sits on, so renaming that object renames the anchor,
 * and registers the component as an IAnchor.
 */
#include "levels/environment/anchor_component.h"

#include "engine/scene/scene_object.h"

namespace Game::Levels::Internal::Systems::Anchors {

const std::string& AnchorComponent::AnchorName() const {
    return sceneObject()->name();
}

ENGINE_REGISTER(AnchorComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Anchors.AnchorComponent",
                t.Interface<Interfaces::IAnchor>())

}  // namespace Game::Levels::Internal::Systems::Anchors
