#pragma once
// The project-wide composition root: run set-up, then the keyboard service and the project's
// scene-object resolvers. Its container is the parent of every scene container.
#include "engine/di/installer.h"
#include "engine/scene/scene_object.h"

namespace QXVCore::Harrowfen::App {

class ProjectInstaller : public engine::ComponentInstaller {
    ENGINE_OBJECT(ProjectInstaller, engine::ComponentInstaller)
public:
    void InstallBindings() override;

private:
    void InitProject();
    void InstallCoreServices();
    void InstallHierarchy();

    // The debug console's views, carried by the project context and removed at start-up.
    engine::Ref<engine::SceneObject> _debugConsoleRoot;
};

}  // namespace QXVCore::Harrowfen::App
