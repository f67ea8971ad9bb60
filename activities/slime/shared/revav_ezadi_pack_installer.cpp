/*
 * Makes the scene's slime provider available through the dependency container, so that other
 * objects can ask for the IRevavEzadiProvider interface and get that one instance.
 */
#include "activities/slime/shared/revav_ezadi_pack_installer.h"

#include "activities/slime/shared/revav_ezadi_provider.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "levels/level/level.h"

namespace QXVMain::Scripts::Tamblin::Activities::RevavEzadi::Shared {

using ::Tamblin::Activities::RevavEzadi::Shared::IRevavEzadiProvider;
using ::Tamblin::Activities::RevavEzadi::Shared::RevavEzadiProvider;

// Without a provider nothing is bound. Code that sets one through SetSlimeProvider has to do so
// before this runs, since the pointer is read only here.
void RevavEzadiPackInstaller::InstallBindings() {
    if (!_slimeProvider) return;
    Container()
        .Bind<IRevavEzadiProvider>()
        .FromInstance(static_cast<IRevavEzadiProvider*>(_slimeProvider.get()))
        .AsSingle();
}

void RevavEzadiPackInstaller::SetSlimeProvider(RevavEzadiProvider* provider) {
    _slimeProvider = provider;
}

ENGINE_REGISTER(RevavEzadiPackInstaller, Core::Di::SceneObjectInstaller,
                "QXVMain.Scripts.Tamblin.Activities.RevavEzadi.Shared.RevavEzadiPackInstaller",
                t.Field("_slimeProvider", &RevavEzadiPackInstaller::_slimeProvider);
                t.Field("_level", &RevavEzadiPackInstaller::_level))

}  // namespace QXVMain::Scripts::Tamblin::Activities::RevavEzadi::Shared
