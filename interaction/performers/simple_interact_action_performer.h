#pragma once
// An interact action that exists to carry add-ons: it finishes when its last activated add-on
// has finished, or at once when none of them took the performance.
#include "engine/core/object.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace Game::Interaction::Performers {

class SimpleInteractActionPerformer : public ActionPerformerBase, public IInteractor {
    ENGINE_OBJECT(SimpleInteractActionPerformer, ActionPerformerBase)
public:
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    void PerformAction(const ActionInfoPtr& actionInfo) override;

protected:
    void OnAddonsFinished() override;
};

// A tap action that only raises its actor's tap events, all inside the call: Started, the two
// tap events, Finished.
class ActorEventOnTapAction : public ActionPerformerBase, public ITappable {
    ENGINE_OBJECT(ActorEventOnTapAction, ActionPerformerBase)
public:
    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    bool CanPerform(const ActionInfoPtr&) override { return true; }
    void PerformAction(const ActionInfoPtr& actionInfo) override;
};

}  // namespace Game::Interaction::Performers
