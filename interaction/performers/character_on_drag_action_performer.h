#pragma once
// The hero's drag performer in its least form: the dragged flag the hero's movement, animation
// and party read. Lifting, moving and dropping the hero come with the drag performers.
#include "interaction/performers/drag_action_performer_base.h"

namespace Game::Interaction::Performers {

class CharacterOnDragActionPerformer : public DragActionPerformerBase {
    ENGINE_OBJECT(CharacterOnDragActionPerformer, DragActionPerformerBase)
public:
    // Takes no drag until the lift exists.
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    void SetDragToPosition(Touch::TouchInfo* touch, engine::Vector3 position,
                           RaycastedDragContext context) override;
};

}  // namespace Game::Interaction::Performers
