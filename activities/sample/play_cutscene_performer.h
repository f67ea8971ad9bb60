#pragma once
// A performer that asks its sample activity to play the activity's cutscene: the sample
// level's sign. It starts and finishes inside the perform; the cutscene plays on.
#include "engine/core/object.h"
#include "interaction/performers/action_performer_base.h"

namespace Tamblin::Activities::Sample {

class SampleActivity;

class PlayCutscenePerformer : public Game::Interaction::Performers::ActionPerformerBase {
    ENGINE_OBJECT(PlayCutscenePerformer, Game::Interaction::Performers::ActionPerformerBase)
public:
    // Only while the activity is there and active.
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    void PerformAction(const ActionInfoPtr& actionInfo) override;

    void SetActivity(SampleActivity* activity);

private:
    engine::Ref<SampleActivity> _activity;
};

}  // namespace Tamblin::Activities::Sample
