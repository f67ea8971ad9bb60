#pragma once
// Keeps at most one activity of the level active. A switch deactivates the previous activity
// and unregisters its cameras and actors, mutes every area for the configured time, registers
// the new activity's cameras and actors and activates it, then raises OnActivitySwitched.
// An activity's own Activate or Deactivate may throw: that is logged and the switch goes on.
// An id the level does not know is refused with a warning before the current activity is
// touched; so is the id of the current activity.
#include <memory>
#include <optional>
#include <string>

#include "core/events/delegate_list.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "levels/activities/activity_switch_system_config.h"
#include "levels/contracts/i_activity_switch_system.h"

namespace Game::Levels::Internal::Interfaces {
class ILevel;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Game::Levels::Internal::Systems::ActivitySwitch {

class ActivitySwitchSystem : public QXVCore::Harrowfen::Components::ComponentBase,
                             public Interfaces::IActivitySwitchSystem {
    ENGINE_OBJECT(ActivitySwitchSystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    IActivity* CurrentActivity() const override { return _currentActivity; }
    void ActivateActivity(const std::string& activityId) override;
    void AddOnActivitySwitched(OnActivitySwitchedDelegate handler) override {
        OnActivitySwitched.Add(std::move(handler));
    }
    void RemoveOnActivitySwitched(const OnActivitySwitchedDelegate& handler) override {
        OnActivitySwitched.Remove(handler);
    }
    // Nothing to release: the level's destruction ends the switch with the scene.
    void Dispose() override {}

    // Deactivates the current activity; its id stays current, so activating it again is refused.
    void TryDeactivateCurrentActivity();

    void SetConfig(Config::ActivitySwitchSystemConfig* config) { _config = config; }

private:
    void DeactivateActivity(const std::string& activityId);
    void ActivateActivityById(const std::string& activityId);

    engine::Ref<Config::ActivitySwitchSystemConfig> _config;
    std::shared_ptr<Levels::Internal::Interfaces::ILevel> _level;
    std::shared_ptr<Cameras::Interfaces::ICameraSystem> _cameraSystem;
    std::optional<std::string> _currentActivityId;
    IActivity* _currentActivity = nullptr;
    Quillmoth::Core::DelegateList<> OnActivitySwitched;
};

}  // namespace Game::Levels::Internal::Systems::ActivitySwitch
