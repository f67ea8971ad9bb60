/*
 * Registers this namespace's three component types under their full names; only DiContextProvider
 * declares a member, the container pointer that injection fills and Container() returns.
 */
#include "core/di/di_context_provider.h"
#include "core/di/project_installer.h"
#include "core/di/scene_object_installer.h"

namespace Core::Di {

ENGINE_REGISTER(SceneObjectInstaller, engine::ComponentInstaller, "Core.Di.SceneObjectInstaller")
ENGINE_REGISTER(ProjectInstaller, engine::ComponentInstaller, "Core.Di.ProjectInstaller")
ENGINE_REGISTER(DiContextProvider, engine::GameBehaviour, "Core.Di.DiContextProvider",
                t.Inject("Container", &DiContextProvider::_container))

}  // namespace Core::Di
