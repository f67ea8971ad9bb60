#pragma once
// Installers fill a context's container. A ComponentInstaller is a component whose InstallBindings
// reads its serialized fields; the context injects it, then calls InstallBindings once.
#include <stdexcept>

#include "engine/di/di_container.h"
#include "engine/scene/component.h"

namespace engine {

class ComponentInstaller : public GameBehaviour {
    ENGINE_OBJECT(ComponentInstaller, GameBehaviour)
public:
    virtual void InstallBindings() {}

    // The container being installed; set before InstallBindings runs.
    DiContainer& Container() const {
        if (!container_) throw InjectionException("The installer has not been given a container");
        return *container_;
    }

private:
    friend class Context;
    DiContainer* container_ = nullptr;
};

}  // namespace engine
