#include "app/deeplinks/deep_links_factory.h"

namespace Quillmoth::Linking {

// Builds nothing yet: the deep links bring the manager it will put on its object.
engine::GameObject* DeepLinksFactory::Construct(const std::string& /*objectName*/) {
    return nullptr;
}

}  // namespace Quillmoth::Linking

ENGINE_REGISTER(Quillmoth::Linking::DeepLinksFactory, engine::MonoBehaviour,
                "Quillmoth.Linking.DeepLinksFactory")
