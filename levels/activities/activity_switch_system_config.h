#pragma once
// Designer data of the activity switch: how long every area stays muted after a switch.
#include "core/util/config_base.h"

namespace Game::Levels::Internal::Systems::ActivitySwitch::Config {

class ActivitySwitchSystemConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(ActivitySwitchSystemConfig, Core::Config::ConfigBase)
public:
    // Seconds of scaled game time.
    float ActivityBoundsDeactivationTime() const { return _activityBoundsDeactivationTime; }
    void SetActivityBoundsDeactivationTime(float seconds) {
        _activityBoundsDeactivationTime = seconds;
    }

private:
    float _activityBoundsDeactivationTime = 0.0f;
};

}  // namespace Game::Levels::Internal::Systems::ActivitySwitch::Config
