/*
 * Puts the single DeepLinkSystem into the service container under IDeepLinkSystem, where
 * DeepLinksManager looks it up; this must run before that manager wakes.
 */
#include "app/deeplinks/deep_link_system_factory.h"

#include "app/deeplinks/deep_link_system.h"
#include "core/services/service_container.h"

namespace Quillmoth::Linking {

void DeepLinkSystemFactory::ConstructService(const std::string& /*objectName*/) {
    Quillmoth::Core::ServiceContainer::AddService<IDeepLinkSystem>(DeepLinkSystem::Instance());
}

}  // namespace Quillmoth::Linking

ENGINE_REGISTER(Quillmoth::Linking::DeepLinkSystemFactory, engine::GameBehaviour,
                "Quillmoth.Linking.DeepLinkSystemFactory")
