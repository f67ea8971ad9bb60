#pragma once
// Builds the store-page handler at start-up. A component without state: only its static
// operation is used.
#include <string>

#include "engine/scene/component.h"

namespace Quillmoth::AppStore {

class AppStoreHandlerFactory : public engine::GameBehaviour {
    ENGINE_OBJECT(AppStoreHandlerFactory, engine::GameBehaviour)
public:
    // objectName is not used: the handler names its own scene object.
    static void ConstructService(const std::string& objectName);
};

}  // namespace Quillmoth::AppStore
