#pragma once
// One per game scene, made by the scene's container on first request and stepped by the scene's
// UpdateService each frame.
#include <memory>

#include "core/services/update_service.h"
#include "engine/events/subscription.h"
#include "engine/input/player_input.h"
#include "interaction/touch/i_touch_input_service.h"
#include "interaction/touch/touch_input_config.h"

namespace Game::Interaction::Touch {

class TouchInputService : public ITouchInputService {
    ENGINE_STRUCT(TouchInputService)
public:
    TouchInputService(engine::PlayerInput* playerInput, TouchInputConfig* touchInputConfig);
    ~TouchInputService() override;

    // Called by the container after injection: subscribes the per-frame step, when an update
    // service was injected.
    void Initialize();
    // The per-frame step.
    void OnUpdate();

    bool IsLocked() const override { return _isLocked; }
    void Lock() override { _isLocked = true; }
    void Unlock() override { _isLocked = false; }
    void Dispose() override;

    engine::PlayerInput* PlayerInput() const { return _playerInput.get(); }
    const TouchInputConfig::HighLevelTouchConfig& Config() const { return _config; }

private:
    std::shared_ptr<Core::UpdateService::Interfaces::IUpdateService> _updateService;
    engine::Ref<engine::PlayerInput> _playerInput;
    TouchInputConfig::HighLevelTouchConfig _config;
    bool _isLocked = false;
    // The update service outlives the game scene's objects it steps, so a service dropped early
    // must not stay subscribed.
    engine::Subscription onUpdate_;
};

}  // namespace Game::Interaction::Touch
