/*
 * Boxes a slot's three controls as the TouchInput that TouchInputService::OnAction later reads
 * back, so both must name the same type.
 */
#include "interaction/touch/touch_input_composite.h"

#include <string>

#include "engine/app/runtime_initialize.h"

namespace Game::Interaction::Touch {

std::any TouchInputComposite::ReadValue(const engine::InputBindingCompositeContext& context) const {
    // Aggregate initialisation goes by member order, so the parts must stay as Contact, ID,
    // Position.
    return TouchInput{context.ReadValueAsButton(contact), context.ReadValueAsInt(id),
                      context.ReadVector2(position)};
}

void TouchInputComposite::Register() {
    engine::InputSystem::RegisterBindingComposite<TouchInputComposite>(std::string(kName));
}

namespace {
void RegisterTouchInputComposite() {
    TouchInputComposite::Register();
}
}  // namespace

ENGINE_RUNTIME_INITIALIZE(BeforeSceneLoad, RegisterTouchInputComposite)

}  // namespace Game::Interaction::Touch
