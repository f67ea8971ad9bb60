#pragma once
// Publishes a hero's parts, from its CharacterComponent, to the hero object's own container, so
// every other component on the hero receives them by injection. Each is a single instance, bound
// in a fixed order; a part the designer left empty binds nothing. The animation component and
// the deactivator are not bound: they are reached through the hero component.
#include "core/di/scene_object_installer.h"

namespace Tamblin::Levels::Characters {

class CharacterInstaller : public Core::Di::SceneObjectInstaller {
    ENGINE_OBJECT(CharacterInstaller, Core::Di::SceneObjectInstaller)
public:
    void InstallBindings() override;
};

}  // namespace Tamblin::Levels::Characters
