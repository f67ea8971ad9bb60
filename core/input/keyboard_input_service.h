#pragma once
// Key presses for game code, kept away from text typed into an input field.
#include "engine/core/type_info.h"
#include "engine/input/key_code.h"

namespace Core::Engine::Input {

class IKeyboardInputService {
public:
    virtual ~IKeyboardInputService() = default;
    virtual bool GetKeyDown(engine::KeyCode key) = 0;
    virtual bool GetKeyUp(engine::KeyCode key) = 0;
};

class KeyboardInputService : public IKeyboardInputService {
    ENGINE_STRUCT(KeyboardInputService)
public:
    // False while a text input field has the interface's focus, else the engine's key state of
    // this frame.
    bool GetKeyDown(engine::KeyCode key) override;
    bool GetKeyUp(engine::KeyCode key) override;

private:
    static bool IsTextInputFocused();
};

}  // namespace Core::Engine::Input
