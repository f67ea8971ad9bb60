/*
 * Builds the touch bindings in code: one map with one composite action per touch slot, and a
 * control scheme for the touchscreen. Each call makes a new asset, shared with no earlier caller.
 */
#include "interaction/touch/touch_controls_asset.h"

#include <fmt/format.h>

#include <string>

#include "interaction/touch/touch_input_composite.h"

namespace Game::Interaction::Touch {

std::shared_ptr<engine::InputActionAsset> CreateTouchControlsAsset() {
    auto asset = std::make_shared<engine::InputActionAsset>("TouchControls");
    auto& map = asset->AddActionMap("TouchMap");
    for (int i = 0; i < engine::Input::kMaxTouches; ++i) {
        // The parts append their control to this prefix: for i = 3 the position path ends in
        // touch3/position.
        std::string slot = fmt::format("<Touchscreen>/touch{}/", i);
        // The first action's parts spell the one group with a leading separator.
        std::string group = i == 0 ? ";Touch" : "Touch";
        map.AddAction(fmt::format("Touch{}", i), engine::InputActionType::Value)
            .AddCompositeBinding(std::string(TouchInputComposite::kName), "Touch")
            .With("Contact", slot + "press", group)
            .With("Position", slot + "position", group)
            .With("id", slot + "touchId", group);
    }
    // Keep this group name equal to the parts' group, which ties the bindings to the scheme.
    asset->AddControlScheme({"Touch", "Touch", {"<Touchscreen>"}});
    return asset;
}

}  // namespace Game::Interaction::Touch
