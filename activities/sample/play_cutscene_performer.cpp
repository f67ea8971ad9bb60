/*
 * Starts the linked activity's cutscene within a single perform call, framed by the Started and
 * Finished events.
 */
#include "activities/sample/play_cutscene_performer.h"

#include "activities/sample/sample_activity.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Sample {

using Game::Interaction::Actors::Actions::ActionStatus;

bool PlayCutscenePerformer::CanPerform(const ActionInfoPtr&) {
    return _activity && _activity->IsActive();
}

void PlayCutscenePerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    // If the base call did not make this the current action, the cutscene is not started and no
    // event is raised here.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    RaiseActionEvent(ActionStatus::Started);
    if (_activity) _activity->PlayCutscene();
    // Starting the cutscene may end this action, so the check avoids finishing it a second time.
    if (IsPerforming()) RaiseActionEvent(ActionStatus::Finished);
}

void PlayCutscenePerformer::SetActivity(SampleActivity* activity) {
    _activity = activity;
}

ENGINE_REGISTER(PlayCutscenePerformer, Game::Interaction::Performers::ActionPerformerBase,
                "Tamblin.Activities.Sample.PlayCutscenePerformer",
                t.Field("_activity", &PlayCutscenePerformer::_activity))

}  // namespace Tamblin::Activities::Sample
