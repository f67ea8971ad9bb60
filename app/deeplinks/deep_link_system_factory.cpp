#include "app/deeplinks/deep_link_system_factory.h"

namespace Quillmoth::Linking {

// Registers nothing yet: the deep links bring the system it will register.
void DeepLinkSystemFactory::ConstructService(const std::string& /*objectName*/) {}

}  // namespace Quillmoth::Linking

ENGINE_REGISTER(Quillmoth::Linking::DeepLinkSystemFactory, engine::MonoBehaviour,
                "Quillmoth.Linking.DeepLinkSystemFactory")
