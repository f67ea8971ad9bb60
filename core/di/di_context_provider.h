#pragma once
// Exposes the container that injected this component (its scene's or its object context's), so
// code that adds components at run time can inject them from the right place.
#include "engine/di/di_container.h"
#include "engine/scene/component.h"

namespace Core::Di {

class DiContextProvider : public engine::GameBehaviour {
    ENGINE_OBJECT(DiContextProvider, engine::GameBehaviour)
public:
    // Null until the component has been injected.
    engine::DiContainer* Container() const { return _container; }

private:
    engine::DiContainer* _container = nullptr;
};

}  // namespace Core::Di
