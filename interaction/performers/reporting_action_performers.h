#pragma once
// Performers that only report their action, Started then Finished inside the perform call: the
// affordance's result steps or the listeners of the actor's action events carry the meaning.
// They differ only in the role by which others find them.
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace Game::Interaction::Performers {

class ReportingActionPerformerBase : public ActionPerformerBase {
    ENGINE_OBJECT(ReportingActionPerformerBase, ActionPerformerBase)
public:
    bool CanPerform(const ActionInfoPtr&) override { return true; }
    void PerformAction(const ActionInfoPtr& actionInfo) override;
};

#define GAME_REPORTING_PERFORMER(Name, Role)                                    \
    class Name : public ReportingActionPerformerBase, public Role {             \
        ENGINE_OBJECT(Name, ReportingActionPerformerBase)                       \
    public:                                                                     \
        IActor* Actor() const override { return ActionPerformerBase::Actor(); } \
    };

GAME_REPORTING_PERFORMER(SimpleOnTapAction, ITappable)
GAME_REPORTING_PERFORMER(SimpleTapAction, ITapper)
GAME_REPORTING_PERFORMER(SimpleOnInteractAction, IInteractable)
GAME_REPORTING_PERFORMER(HitAction, IHitter)
GAME_REPORTING_PERFORMER(NullStealActionPerformer, IStealer)

#undef GAME_REPORTING_PERFORMER

}  // namespace Game::Interaction::Performers
