#pragma once
// Base of performers of objects a finger drags: remembers the dragging touch, and on cancel
// makes the level's dragger (the performer of "actor_user") forget it.
#include "interaction/levels/i_level.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace Game::Interaction::Performers {

class DragActionPerformerBase : public ActionPerformerBase,
                                public IDraggable,
                                public IPerformerAlias {
    ENGINE_OBJECT(DragActionPerformerBase, ActionPerformerBase)
public:
    static constexpr const char* kUserActorName = "actor_user";

    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    // The base's, then the touch id of the context (also when the base refused).
    void PerformAction(const ActionInfoPtr& actionInfo) override;
    void CancelAction() override;
    int TouchId() const override { return _touchId; }

    bool IsBeingDragged() const { return _isBeingDragged; }
    bool JustBeenDropped() const { return _justBeenDropped; }

protected:
    void SetIsBeingDragged(bool value) { _isBeingDragged = value; }
    void SetJustBeenDropped(bool value) { _justBeenDropped = value; }

    Levels::Internal::Interfaces::ILevel* _level = nullptr;
    int _touchId = 0;

private:
    bool _isBeingDragged = false;
    bool _justBeenDropped = false;
};

}  // namespace Game::Interaction::Performers
