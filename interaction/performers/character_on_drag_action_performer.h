#pragma once
// The hero's drag performer in its least form: the dragged flag the hero's movement, animation
// and party read, and its change event (true at the lift, false at the drop). Lifting, moving and
// dropping the hero come with the drag performers.
#include "core/events/delegate_list.h"
#include "interaction/performers/drag_action_performer_base.h"

namespace Game::Interaction::Performers {

class CharacterOnDragActionPerformer : public DragActionPerformerBase {
    ENGINE_OBJECT(CharacterOnDragActionPerformer, DragActionPerformerBase)
public:
    // Takes no drag until the lift exists.
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    void SetDragToPosition(Touch::TouchInfo* touch, engine::Vector3 position,
                           RaycastedDragContext context) override;

    using OnDragChanged = Quillmoth::Core::Delegate<bool>;
    void AddOnDragChangedEvent(OnDragChanged handler) {
        OnDragChangedEvent.Add(std::move(handler));
    }
    void RemoveOnDragChangedEvent(const OnDragChanged& handler) {
        OnDragChangedEvent.Remove(handler);
    }

protected:
    // Sets the dragged flag, then tells the subscribers.
    void SetDragged(bool isBeingDragged);

private:
    Quillmoth::Core::DelegateList<bool> OnDragChangedEvent;
};

}  // namespace Game::Interaction::Performers
