#pragma once
// The "TouchInput" composite of the touch actions: a touch slot's press, position and id read as
// one TouchInput. Registered with the input layer by a start-up hook before the first scene loads.
#include <any>
#include <string_view>

#include "engine/input/input_action.h"
#include "interaction/touch/touch_input.h"

namespace Game::Interaction::Touch {

class TouchInputComposite : public engine::InputBindingComposite {
public:
    static constexpr std::string_view kName = "TouchInput";

    // Part names as bindings spell them (matched without regard to case); the control layouts
    // are Button, Vector2 and Integer.
    static constexpr std::string_view contact = "contact";
    static constexpr std::string_view position = "position";
    static constexpr std::string_view id = "id";

    // A TouchInput.
    std::any ReadValue(const engine::InputBindingCompositeContext& context) const override;

    // Registers the composite under kName; the start-up hook calls it, and so may tests that run
    // no start-up.
    static void Register();
};

}  // namespace Game::Interaction::Touch
