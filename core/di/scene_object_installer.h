#pragma once
// Base of the per-object installers (toys, levels, activities, heroes); it adds nothing to the
// component installer, it only names the family.
#include "engine/di/installer.h"

namespace Core::Di {

class SceneObjectInstaller : public engine::ComponentInstaller {
    ENGINE_OBJECT(SceneObjectInstaller, engine::ComponentInstaller)
};

}  // namespace Core::Di
