#pragma once
#include "engine/di/di_container.h"

namespace Core::UI {

// Views bind nothing of their own yet; activity installers call this all the same.
class UIInstaller {
public:
    static void InstallBindings(engine::DiContainer& /*container*/) {}
};

}  // namespace Core::UI
