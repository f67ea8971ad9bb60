/*
 * Moves the level from one activity to another by id. ActivateActivity decides whether a switch
 * happens, then runs the two private helpers, which each look the activity up in the level again.
 * _currentActivityId drives the decisions, while _currentActivity is what CurrentActivity() hands
 * out.
 */
#include "levels/activities/activity_switch_system.h"

#include <fmt/format.h>

#include <exception>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "levels/contracts/i_activity.h"
#include "levels/contracts/i_activity_bounds.h"

namespace Game::Levels::Internal::Systems::ActivitySwitch {

using Core::Util::GDebug::GDebug;

void ActivitySwitchSystem::ActivateActivity(const std::string& activityId) {
    // An empty optional equals no string, so the first activation passes this check even with an
    // empty id.
    if (_currentActivityId == activityId) {
        GDebug::LogWarning("Attempting to activate an already active activity: " + activityId,
                           this);
        return;
    }
    IActivity* activity = nullptr;
    if (!_level->TryGetActivity(activityId, activity) || !activity) {
        GDebug::LogWarning("Attempting to activate an unknown activity: " + activityId, this);
        return;
    }
    if (_currentActivityId) DeactivateActivity(*_currentActivityId);
    // Stored before activation runs, so a request for the same id made from inside Activate ends
    // at the warning above instead of recursing.
    _currentActivityId = activityId;
    ActivateActivityById(activityId);
    // Listeners run last and already see the new activity through CurrentActivity(), even if its
    // Activate threw a standard exception.
    OnActivitySwitched.Invoke();
}

void ActivitySwitchSystem::TryDeactivateCurrentActivity() {
    if (_currentActivityId) DeactivateActivity(*_currentActivityId);
}

void ActivitySwitchSystem::DeactivateActivity(const std::string& activityId) {
    IActivity* activity = nullptr;
    if (!_level->TryGetActivity(activityId, activity) || !activity) return;
    try {
        activity->Deactivate();
    } catch (const std::exception& e) {
        GDebug::LogError(fmt::format("Error deactivating activity: {0}. Error: {1}", activity->Id(),
                                     engine::DescribeException(e)),
                         this);
    }
    // Placed after the catch so that cameras and actors are unregistered even when Deactivate
    // fails with a standard exception.
    _cameraSystem->Unregister(activity->GetCameras());
    _level->UnregisterActors(*activity);
}

void ActivitySwitchSystem::ActivateActivityById(const std::string& activityId) {
    IActivity* activity = nullptr;
    if (!_level->TryGetActivity(activityId, activity) || !activity) return;
    _currentActivity = activity;
    const float muteTime = _config ? _config->ActivityBoundsDeactivationTime() : 0.0f;
    // Every area is muted, the new activity's own included. If a leader stands inside overlapping
    // areas A and B and B has just started, A is inactive and would otherwise ask to switch back
    // on its next physics stay.
    for (auto* each : _level->Activities())
        if (auto* bounds = each ? each->Bounds() : nullptr) bounds->DeactivateForTime(muteTime);
    // Cameras and actors are registered before Activate, so the activity's own start code runs
    // with them in place.
    _cameraSystem->Register(activity->GetCameras());
    _level->RegisterActors(*activity);
    try {
        activity->Activate();
    } catch (const std::exception& e) {
        GDebug::LogError(fmt::format("Error activating activity: {0}. Error: {1}", activity->Id(),
                                     engine::DescribeException(e)),
                         this);
    }
}

ENGINE_REGISTER(ActivitySwitchSystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.ActivitySwitch.ActivitySwitchSystem",
                t.Field("_config", &ActivitySwitchSystem::_config);
                t.Inject("_level", &ActivitySwitchSystem::_level);
                t.Inject("_cameraSystem", &ActivitySwitchSystem::_cameraSystem);
                t.Interface<Interfaces::IActivitySwitchSystem>())

}  // namespace Game::Levels::Internal::Systems::ActivitySwitch
