/*
 * Supplies touch bindings at wake time to the PlayerInput on this component's own scene object.
 */
#include "interaction/touch/player_input_touch_controls.h"

#include "engine/input/player_input.h"
#include "engine/scene/scene_object.h"
#include "interaction/touch/touch_controls_asset.h"

namespace Game::Interaction::Touch {

void PlayerInputTouchControls::Awake() {
    auto* input = sceneObject()->GetComponent<engine::PlayerInput>();
    // Without a PlayerInput nothing happens.
    if (input && !input->actions()) input->SetActions(CreateTouchControlsAsset());
}

ENGINE_REGISTER(PlayerInputTouchControls, engine::GameBehaviour,
                "Game.Interaction.Touch.PlayerInputTouchControls")

}  // namespace Game::Interaction::Touch
