#pragma once
// The keyboard binding of the project container.
#include "engine/di/di_container.h"

namespace Core::Engine::Input {

class InputInstaller {
public:
    // IKeyboardInputService to a single KeyboardInputService, made on first use.
    static void Install(engine::DiContainer& container);
};

}  // namespace Core::Engine::Input
