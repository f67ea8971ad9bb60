/*
 * Exposes the mute time to content under a single key; the value is 0 until content or the setter
 * supplies one, matching the switch system's fallback without a config.
 */
#include "levels/activities/activity_switch_system_config.h"

#include "engine/content/field_codec.h"

namespace Game::Levels::Internal::Systems::ActivitySwitch::Config {

ENGINE_REGISTER(ActivitySwitchSystemConfig, Core::Config::ConfigBase,
                "Game.Levels.Internal.Systems.ActivitySwitch.Config.ActivitySwitchSystemConfig",
                t.Field("ActivityBoundsDeactivationTime",
                        &ActivitySwitchSystemConfig::_activityBoundsDeactivationTime))

}  // namespace Game::Levels::Internal::Systems::ActivitySwitch::Config
