#include "app/deeplinks/deep_links_factory.h"

#include "app/deeplinks/deep_links_manager.h"
#include "engine/scene/scene_object.h"

namespace Quillmoth::Linking {

engine::SceneObject* DeepLinksFactory::Construct(const std::string& objectName) {
    auto* go = engine::SceneObject::Create(objectName);
    // A launch link is handled inside this call, while the manager wakes.
    go->AddComponent<DeepLinksManager>();
    engine::Object::DontDestroyOnLoad(go);
    return go;
}

}  // namespace Quillmoth::Linking

ENGINE_REGISTER(Quillmoth::Linking::DeepLinksFactory, engine::GameBehaviour,
                "Quillmoth.Linking.DeepLinksFactory")
