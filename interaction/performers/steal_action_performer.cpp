/*
 * Runs a steal whose Finished is raised from one of two places, chosen by _waitForAddons:
 * PerformAction itself, or OnAddonsFinished.
 */
#include "interaction/performers/steal_action_performer.h"

#include "engine/content/field_codec.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;

bool StealActionPerformer::CanPerform(const ActionInfoPtr&) {
    return !IsPerforming();
}

void StealActionPerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    if (!IsPerforming()) return;
    RaiseActionEvent(ActionStatus::Started);
    // Handlers of Started may have ended the action already, and a Finished must not follow then.
    if (!_waitForAddons && IsPerforming()) RaiseActionEvent(ActionStatus::Finished);
}

void StealActionPerformer::OnAddonsFinished() {
    ActionPerformerBase::OnAddonsFinished();
    // Add-ons may finish after the action is over; the test keeps that silent.
    if (_waitForAddons && IsPerforming()) RaiseActionEvent(ActionStatus::Finished);
}

ENGINE_REGISTER(StealActionPerformer, ActionPerformerBase,
                "Game.Interaction.Performers.StealActionPerformer",
                t.Field("_waitForAddons", &StealActionPerformer::_waitForAddons);
                t.Interface<IStealer>())

}  // namespace Game::Interaction::Performers
