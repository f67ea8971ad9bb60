#pragma once
// The "TouchControls" input-actions asset the touch service reads: map "TouchMap" with the value
// actions "Touch0" to "Touch9", each one "TouchInput" composite over its own touch slot's press,
// position and touchId, all in the binding group of the control scheme "Touch", which requires
// a touch screen. Content cannot hold input-actions assets yet, so the scene's input component
// is given this one in code (in content, by PlayerInputTouchControls beside it).
#include <memory>

#include "engine/input/input_action.h"

namespace Game::Interaction::Touch {

std::shared_ptr<engine::InputActionAsset> CreateTouchControlsAsset();

}  // namespace Game::Interaction::Touch
