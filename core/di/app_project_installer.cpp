#include "core/di/app_project_installer.h"

#include <memory>

#include "core/hierarchy/components_resolver.h"
#include "core/hierarchy/safe_destroy_utils.h"
#include "core/hierarchy/scene_object_resolver.h"
#include "core/input/input_installer.h"
#include "engine/app/application.h"
#include "engine/content/field_codec.h"

namespace QXVCore::Harrowfen::App {

using Core::Util::Hierarchy::ComponentsResolver;
using Core::Util::Hierarchy::ISceneObjectResolver;
using Core::Util::Hierarchy::SceneObjectResolver;

void ProjectInstaller::InstallBindings() {
    InitProject();
    Core::Engine::Input::InputInstaller::Install(Container());
    InstallHierarchy();
}

void ProjectInstaller::InitProject() {
    Core::Engine::Destroy::SafeDestroyUtils::Initialize();
    engine::Application::SetTargetFrameRate(60);
    if (_debugConsoleRoot) engine::Object::Destroy(_debugConsoleRoot.get());
}

// The input services alone; InstallBindings installs the input itself, without this step.
void ProjectInstaller::InstallCoreServices() {
    Core::Engine::Input::InputInstaller::Install(Container());
}

void ProjectInstaller::InstallHierarchy() {
    // The resolver's constructor takes its root, so the instance is made here; it holds nothing
    // but the root.
    Container()
        .Bind<ISceneObjectResolver>()
        .To<SceneObjectResolver>()
        .FromInstance(std::make_shared<SceneObjectResolver>(sceneObject()))
        .AsSingle();
    Container().Bind<ComponentsResolver>().AsSingle();
}

ENGINE_REGISTER(ProjectInstaller, engine::ComponentInstaller,
                "QXVCore.Harrowfen.App.ProjectInstaller",
                t.Field("_debugConsoleRoot", &ProjectInstaller::_debugConsoleRoot))

}  // namespace QXVCore::Harrowfen::App
