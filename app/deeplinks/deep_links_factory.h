#pragma once
// Builds the persistent object that receives deep links at start-up. A component without state:
// only its static operation is used.
#include <string>

#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace Quillmoth::Linking {

class DeepLinksFactory : public engine::GameBehaviour {
    ENGINE_OBJECT(DeepLinksFactory, engine::GameBehaviour)
public:
    // A new object named objectName with a DeepLinksManager, kept across scene loads.
    static engine::SceneObject* Construct(const std::string& objectName);
};

}  // namespace Quillmoth::Linking
