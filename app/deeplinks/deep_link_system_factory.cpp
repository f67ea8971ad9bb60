#include "app/deeplinks/deep_link_system_factory.h"

#include "app/deeplinks/deep_link_system.h"
#include "core/service_container.h"

namespace Quillmoth::Linking {

void DeepLinkSystemFactory::ConstructService(const std::string& /*objectName*/) {
    Quillmoth::Core::ServiceContainer::AddService<IDeepLinkSystem>(DeepLinkSystem::Instance());
}

}  // namespace Quillmoth::Linking

ENGINE_REGISTER(Quillmoth::Linking::DeepLinkSystemFactory, engine::MonoBehaviour,
                "Quillmoth.Linking.DeepLinkSystemFactory")
