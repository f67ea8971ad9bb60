/*
 * Raises Started and then Finished, either inside the same call or from a callback of the update
 * service once the cooldown is over. _scheduledFinish holds that one pending callback, and
 * OnFinishedAction drops it when the action ends by another way.
 */
#include "interaction/performers/on_target_action.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;

void OnTargetAction::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    // The base call, like the Started listeners below, may end this performance or begin another.
    // Comparing the info pointer catches the second case, where IsPerforming alone would still be
    // true.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    RaiseActionEvent(ActionStatus::Started);
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    if (_addCooldown)
        ScheduleFinish(_cooldownTime);
    else
        RaiseActionEvent(ActionStatus::Finished);
}

void OnTargetAction::ScheduleFinish(float seconds) {
    if (!_updateService) return;
    // A new request replaces the pending one: asking for 3 seconds while 5 are running leaves only
    // the 3.
    ClearScheduledFinish();
    // The service outlives the performer: a finish due after its destruction does nothing.
    _scheduledFinish = _updateService->ScheduleAction(
        [this, life = life()] {
            if (!life->object) return;
            // Emptied first, so the cleanup in OnFinishedAction does not dispose the callback that
            // is running.
            _scheduledFinish.reset();
            RaiseActionEvent(ActionStatus::Finished);
        },
        Core::UpdateService::Interfaces::IUpdateService::TimeSpan(seconds));
}

void OnTargetAction::OnFinishedAction() {
    ActionPerformerBase::OnFinishedAction();
    ClearScheduledFinish();
}

void OnTargetAction::ClearScheduledFinish() {
    if (_scheduledFinish) _scheduledFinish->Dispose();
    _scheduledFinish.reset();
}

ENGINE_REGISTER(OnTargetAction, TargetActionPerformerBase,
                "Game.Interaction.Performers.OnTargetAction",
                t.Field("_addCooldown", &OnTargetAction::_addCooldown);
                t.Field("_cooldownTime", &OnTargetAction::_cooldownTime);
                t.Inject("_updateService", &OnTargetAction::_updateService))

}  // namespace Game::Interaction::Performers
