#include "core/di/di_context_provider.h"
#include "core/di/project_installer.h"
#include "core/di/scene_object_installer.h"

namespace Core::Di {

ENGINE_REGISTER(SceneObjectInstaller, engine::MonoInstaller, "Core.Di.SceneObjectInstaller")
ENGINE_REGISTER(ProjectInstaller, engine::MonoInstaller, "Core.Di.ProjectInstaller")
ENGINE_REGISTER(DiContextProvider, engine::MonoBehaviour, "Core.Di.DiContextProvider",
                t.Inject("Container", &DiContextProvider::_container))

}  // namespace Core::Di
