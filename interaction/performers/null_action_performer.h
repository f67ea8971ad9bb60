#pragma once
// A placeholder step: it logs its action id and never reports, so it stays performing.
#include "interaction/performers/action_performer_base.h"

namespace Game::Interaction::Performers {

class NullActionPerformer : public ActionPerformerBase {
    ENGINE_OBJECT(NullActionPerformer, ActionPerformerBase)
public:
    bool CanPerform(const ActionInfoPtr&) override { return true; }
    void PerformAction(const ActionInfoPtr& actionInfo) override;
};

}  // namespace Game::Interaction::Performers
