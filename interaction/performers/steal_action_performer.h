#pragma once
// The stealing hero's steal action: started at once, finished at once or, when it waits for its
// add-ons, when the last of them has finished (the walk to the held object).
#include "engine/core/object.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace Game::Interaction::Performers {

class StealActionPerformer : public ActionPerformerBase, public IStealer {
    ENGINE_OBJECT(StealActionPerformer, ActionPerformerBase)
public:
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    void PerformAction(const ActionInfoPtr& actionInfo) override;

    void SetWaitForAddons(bool wait) { _waitForAddons = wait; }

protected:
    void OnAddonsFinished() override;

private:
    bool _waitForAddons = false;
};

}  // namespace Game::Interaction::Performers
