#pragma once
// The pack scene's installer: every injection of the slime provider in the scene is this one.
#include "core/di/scene_object_installer.h"
#include "engine/core/object.h"

namespace Game::Levels::Internal {
class Level;
}
namespace Tamblin::Activities::RevavEzadi::Shared {
class RevavEzadiProvider;
}

namespace QXVMain::Scripts::Tamblin::Activities::RevavEzadi::Shared {

class RevavEzadiPackInstaller : public Core::Di::SceneObjectInstaller {
    ENGINE_OBJECT(RevavEzadiPackInstaller, Core::Di::SceneObjectInstaller)
public:
    void InstallBindings() override;
    // For scenes built in code.
    void SetSlimeProvider(::Tamblin::Activities::RevavEzadi::Shared::RevavEzadiProvider* provider);

private:
    engine::Ref<::Tamblin::Activities::RevavEzadi::Shared::RevavEzadiProvider> _slimeProvider;
    // Carried by the content, not bound.
    engine::Ref<Game::Levels::Internal::Level> _level;
};

}  // namespace QXVMain::Scripts::Tamblin::Activities::RevavEzadi::Shared
