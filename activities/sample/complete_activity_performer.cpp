/*
 * Completes the linked activity within a single perform call, framed by the Started and Finished
 * events.
 */
#include "activities/sample/complete_activity_performer.h"

#include "engine/content/field_codec.h"
#include "levels/activities/activity_base.h"

namespace Tamblin::Activities::Sample {

using Game::Interaction::Actors::Actions::ActionStatus;

bool CompleteActivityPerformer::CanPerform(const ActionInfoPtr&) {
    return _activity && _activity->IsActive();
}

void CompleteActivityPerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    // The base call may leave nothing performing, or another action current, and then no event is
    // raised for this one.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    RaiseActionEvent(ActionStatus::Started);
    if (_activity) _activity->Complete();
    // Completing the activity may itself end this action, so Finished is raised only if it is
    // still running.
    if (IsPerforming()) RaiseActionEvent(ActionStatus::Finished);
}

void CompleteActivityPerformer::SetActivity(Levels::Activities::ActivityBase* activity) {
    _activity = activity;
}

ENGINE_REGISTER(CompleteActivityPerformer, Game::Interaction::Performers::ActionPerformerBase,
                "Tamblin.Activities.Sample.CompleteActivityPerformer",
                t.Field("_activity", &CompleteActivityPerformer::_activity))

}  // namespace Tamblin::Activities::Sample
