#pragma once
// Content cannot hold input-actions assets yet: placed beside a scene's PlayerInput, this gives it
// the touch controls asset (CreateTouchControlsAsset) when it wakes, unless it has an asset
// already, so a game scene in content reads touches.
#include "engine/scene/component.h"

namespace Game::Interaction::Touch {

class PlayerInputTouchControls : public engine::GameBehaviour {
    ENGINE_OBJECT(PlayerInputTouchControls, engine::GameBehaviour)
public:
    void Awake() override;
};

}  // namespace Game::Interaction::Touch
