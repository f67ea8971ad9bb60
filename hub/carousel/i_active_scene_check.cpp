/*
 * Holds an optional link to a component that can say whether its sub-scene is current: Resolve
 * vets and stores it, IsActiveScene asks it afterwards.
 */
#include "hub/carousel/i_active_scene_check.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Hub {

bool SceneCheckReference::Resolve(engine::Component* object, const engine::Object& owner,
                                  std::string_view field) {
    // Cleared first, so a null or refused object leaves no earlier check behind; IsActiveScene
    // then answers true, and the returned false marks a refusal.
    check_ = nullptr;
    if (!object) return true;
    if (!dynamic_cast<IActiveSceneCheck*>(object)) {
        engine::Debug::LogError(owner.GetType().name + " on '" + owner.name() +
                                "': " + std::string(field) + " '" + object->sceneObject()->name() +
                                "' is no IActiveSceneCheck; it stays still");
        return false;
    }
    check_ = object;
    return true;
}

bool SceneCheckReference::IsActiveScene() const {
    const auto* check = dynamic_cast<const IActiveSceneCheck*>(check_.get());
    return !check || check->IsActiveScene();
}

}  // namespace Tamblin::Hub
