/*
 * Turns down drags and ignores positions; its working part is SetDragged, which derived code calls
 * to change and announce the flag.
 */
#include "interaction/performers/character_on_drag_action_performer.h"

namespace Game::Interaction::Performers {

bool CharacterOnDragActionPerformer::CanPerform(const ActionInfoPtr&) {
    return false;
}

void CharacterOnDragActionPerformer::SetDragToPosition(Touch::TouchInfo*, engine::Vector3,
                                                       RaycastedDragContext) {}

void CharacterOnDragActionPerformer::SetDragged(bool isBeingDragged) {
    // Written before the event, so a handler that reads IsBeingDragged sees the value it was
    // passed.
    SetIsBeingDragged(isBeingDragged);
    OnDragChangedEvent.Invoke(isBeingDragged);
}

ENGINE_REGISTER(CharacterOnDragActionPerformer, DragActionPerformerBase,
                "Game.Interaction.Performers.CharacterOnDragActionPerformer")

}  // namespace Game::Interaction::Performers
