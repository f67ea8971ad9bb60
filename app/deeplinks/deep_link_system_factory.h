#pragma once
// Builds the deep-link registry and parser at start-up. A component without state: only its
// static operation is used.
#include <string>

#include "engine/scene/component.h"

namespace Quillmoth::Linking {

class DeepLinkSystemFactory : public engine::GameBehaviour {
    ENGINE_OBJECT(DeepLinkSystemFactory, engine::GameBehaviour)
public:
    // objectName is not used: the system names its own scene object.
    static void ConstructService(const std::string& objectName);
};

}  // namespace Quillmoth::Linking
