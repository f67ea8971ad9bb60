/*
 * Gives the reporting performers their one shared behaviour, Started followed by Finished in the
 * same call, and registers each under its role.
 */
#include "interaction/performers/reporting_action_performers.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;

void ReportingActionPerformerBase::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    // The pointer comparison matters when a nested call has begun another performance: this one
    // must then raise nothing for it.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    RaiseActionEvent(ActionStatus::Started);
    // A listener of Started may have cancelled it already.
    if (IsPerforming() && CurrentActionInfo() == actionInfo)
        RaiseActionEvent(ActionStatus::Finished);
}

// The macro below builds each registered name from the class name, so HitAction becomes
// Game.Interaction.Performers.HitAction, and renaming a class also renames its registration.
ENGINE_REGISTER(ReportingActionPerformerBase, ActionPerformerBase,
                "Game.Interaction.Performers.ReportingActionPerformerBase")

#define GAME_REGISTER_REPORTER(Name, Role)                                                    \
    ENGINE_REGISTER(Name, ReportingActionPerformerBase, "Game.Interaction.Performers." #Name, \
                    t.Interface<Role>())

GAME_REGISTER_REPORTER(SimpleOnTapAction, ITappable)
GAME_REGISTER_REPORTER(SimpleTapAction, ITapper)
GAME_REGISTER_REPORTER(SimpleOnInteractAction, IInteractable)
GAME_REGISTER_REPORTER(HitAction, IHitter)
GAME_REGISTER_REPORTER(NullStealActionPerformer, IStealer)

#undef GAME_REGISTER_REPORTER

}  // namespace Game::Interaction::Performers
