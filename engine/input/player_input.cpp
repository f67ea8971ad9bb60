/*
 * Ties an asset's enabled state to the component's, running either one current map or, when none
 * is selected, the whole asset.
 */
#include "engine/input/player_input.h"

namespace engine {

void PlayerInput::SetActions(std::shared_ptr<InputActionAsset> asset) {
    bool on = isActiveAndEnabled();
    if (on) DisableActions();
    actions_ = std::move(asset);
    // The pointer refers to a map owned by the old asset, so it cannot be kept.
    current_ = nullptr;
    if (on) EnableActions();
}

void PlayerInput::SwitchCurrentActionMap(const std::string& name) {
    if (!actions_) return;
    auto* map = actions_->FindActionMap(name);
    if (!map) return;
    if (current_) current_->Disable();
    current_ = map;
    if (isActiveAndEnabled()) current_->Enable();
}

void PlayerInput::EnableActions() {
    if (!actions_) return;
    // A default name that matches no map leaves current_ null, which enables every map.
    if (!defaultActionMap_.empty() && !current_)
        current_ = actions_->FindActionMap(defaultActionMap_);
    if (current_)
        current_->Enable();
    else
        actions_->Enable();
}

void PlayerInput::DisableActions() {
    if (actions_) actions_->Disable();
}

void PlayerInput::OnEnable() {
    EnableActions();
}
void PlayerInput::OnDisable() {
    DisableActions();
}

}  // namespace engine

ENGINE_REGISTER(engine::PlayerInput, engine::GameBehaviour, "Engine.InputSystem.PlayerInput")
