/*
 * Turns the key and value lists loaded from content into the map that CanReschedule looks ids up
 * in.
 */
#include "interaction/affordances/reschedulable_actions_config.h"

#include <stdexcept>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"

namespace Game::Interaction::Affordances {

void ReschedulableActionsConfig::Awake() {
    try {
        _actionsMap.OnAfterDeserialize();
    } catch (const std::invalid_argument& e) {
        // A repeated key throws with earlier pairs already inserted: keys a, b, a would leave two
        // entries here.
        _actionsMap.clear();
        Core::Util::GDebug::GDebug::LogException(e, this);
    }
}

ENGINE_REGISTER(ReschedulableActionsConfig, Core::Config::ConfigBase,
                "Game.Interaction.Affordances.ReschedulableActionsConfig",
                t.Field("ActionsMap", &ReschedulableActionsConfig::_actionsMap))

}  // namespace Game::Interaction::Affordances
