/*
 * Passes the action to the base and then logs it, raising no action event of its own.
 */
#include "interaction/performers/null_action_performer.h"

#include "core/util/g_debug.h"

namespace Game::Interaction::Performers {

void NullActionPerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    // Logged after the base call, whether or not the base took the action.
    Core::Util::GDebug::GDebug::Log("NullActionPerformer - ActionConfig:" + ActionId(), this);
}

ENGINE_REGISTER(NullActionPerformer, ActionPerformerBase,
                "Game.Interaction.Performers.NullActionPerformer")

}  // namespace Game::Interaction::Performers
