/*
 * Gives the Escape key to the listener pushed last, so pushes and pops have to nest. The stack
 * holds plain pointers and does not own them: a listener must be popped, or the stack cleared,
 * before it is destroyed.
 */
#include "interaction/inputs/hardware_button_service.h"

#include <fmt/format.h>

#include <typeinfo>

#include "core/util/type_name.h"
#include "engine/core/errors.h"
#include "engine/input/input.h"

namespace Quillmoth::Inputs {

namespace {

// How a listener reads in a message: an engine object as "name (Full.Type)", anything else by
// its type's full name.
std::string TextOf(IHardwareButtonListener* listener) {
    // Null is answered first, since typeid on a dereferenced null pointer throws std::bad_typeid.
    if (!listener) return "";
    if (auto* o = dynamic_cast<engine::Object*>(listener))
        return fmt::format("{0} ({1})", o->name(), o->GetType().fullName);
    return Core::TypeNameOf(typeid(*listener));
}

}  // namespace

void HardwareButtonService::PushListener(IHardwareButtonListener* listener) {
    listeners.push_back(listener);
}

void HardwareButtonService::PopListener(IHardwareButtonListener* listener) {
    if (listeners.empty())
        throw engine::InvalidOperationException(
            "HardwareButtonService::PopListener - No listeners reside in the stack.");
    IHardwareButtonListener* top = listeners.back();
    listeners.pop_back();
    if (top == listener) return;
    std::string view;
    // Runs from the new top down with a dash after every entry: with A below B left on the stack,
    // the view reads "B-A-".
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) view += TextOf(*it) + "-";
    throw engine::InvalidOperationException(fmt::format(
        "HardwareButtonService::PopListener - The top listener ('{0}') is not the same parameter "
        "object ('{1}'), Stack view: {2}",
        TextOf(top), TextOf(listener), view));
}

void HardwareButtonService::Update() {
    // The top pointer is read before the call, so BackButton may itself push or pop.
    if (!listeners.empty() && engine::Input::GetKeyDown(engine::KeyCode::Escape))
        listeners.back()->BackButton();
}

}  // namespace Quillmoth::Inputs

ENGINE_REGISTER(Quillmoth::Inputs::HardwareButtonService,
                Quillmoth::Core::Singleton<Quillmoth::Inputs::HardwareButtonService>,
                "Quillmoth.Inputs.HardwareButtonService")
