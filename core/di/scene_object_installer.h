#pragma once
// Base of the per-object installers (toys, levels, activities, heroes); it adds nothing to the
// component installer, it only names the family.
#include "engine/di/installer.h"

namespace Core::Di {

class SceneObjectInstaller : public engine::MonoInstaller {
    ENGINE_OBJECT(SceneObjectInstaller, engine::MonoInstaller)
};

}  // namespace Core::Di
