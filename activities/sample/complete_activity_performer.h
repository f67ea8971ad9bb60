#pragma once
// A performer that completes an activity: the sample level's lever. It starts and finishes
// inside the perform, so the affordance that asks for it ends at once.
#include "engine/core/object.h"
#include "interaction/performers/action_performer_base.h"

namespace Tamblin::Levels::Activities {
class ActivityBase;
}

namespace Tamblin::Activities::Sample {

class CompleteActivityPerformer : public Game::Interaction::Performers::ActionPerformerBase {
    ENGINE_OBJECT(CompleteActivityPerformer, Game::Interaction::Performers::ActionPerformerBase)
public:
    // Only while the activity is there and active: a lever of a finished or idle activity
    // does nothing.
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    void PerformAction(const ActionInfoPtr& actionInfo) override;

    void SetActivity(Levels::Activities::ActivityBase* activity);

private:
    engine::Ref<Levels::Activities::ActivityBase> _activity;
};

}  // namespace Tamblin::Activities::Sample
