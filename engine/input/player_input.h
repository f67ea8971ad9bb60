#pragma once
// The scene component that owns an input-actions asset: enabled with the component, so its
// actions run only while it is active.
#include <memory>
#include <string>

#include "engine/input/input_action.h"
#include "engine/scene/component.h"

namespace engine {

class PlayerInput : public GameBehaviour {
    ENGINE_OBJECT(PlayerInput, GameBehaviour)
public:
    const std::shared_ptr<InputActionAsset>& actions() const { return actions_; }
    // Replaces the asset; the old one is disabled, the new one enabled when the component is.
    void SetActions(std::shared_ptr<InputActionAsset> asset);
    // The map enabled with the component; empty enables every map.
    const std::string& defaultActionMap() const { return defaultActionMap_; }
    void SetDefaultActionMap(std::string name) { defaultActionMap_ = std::move(name); }
    InputActionMap* currentActionMap() const { return current_; }
    void SwitchCurrentActionMap(const std::string& name);

    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableActions();
    void DisableActions();

    std::shared_ptr<InputActionAsset> actions_;
    std::string defaultActionMap_;
    InputActionMap* current_ = nullptr;
};

}  // namespace engine
