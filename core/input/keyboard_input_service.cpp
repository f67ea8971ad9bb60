/*
 * Passes key queries on to the engine only while the selected interface object carries no input
 * field, and binds the service's interface to this one implementation.
 */
#include "core/input/keyboard_input_service.h"

#include "core/input/input_installer.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"

namespace Core::Engine::Input {

bool KeyboardInputService::GetKeyDown(engine::KeyCode key) {
    return !IsTextInputFocused() && engine::Input::GetKeyDown(key);
}

// Focus is tested at each call, so a press and its release are filtered separately and a caller
// may see one without the other.
bool KeyboardInputService::GetKeyUp(engine::KeyCode key) {
    return !IsTextInputFocused() && engine::Input::GetKeyUp(key);
}

bool KeyboardInputService::IsTextInputFocused() {
    engine::EventSystem* eventSystem = engine::EventSystem::current();
    // No event system or no selection counts as not focused, so keys still get through.
    if (!eventSystem) return false;
    engine::SceneObject* selected = eventSystem->currentSelectedSceneObject();
    if (!selected) return false;
    return selected->GetComponent<engine::InputFieldBase>() != nullptr;
}

void InputInstaller::Install(engine::DiContainer& container) {
    container.Bind<IKeyboardInputService>().To<KeyboardInputService>().AsSingle();
}

ENGINE_REGISTER(KeyboardInputService, void, "Core.Engine.Input.KeyboardInputService",
                t.Interface<IKeyboardInputService>())

}  // namespace Core::Engine::Input
