/*
 * Links a draggable's action to its touch: PerformAction stores the id, and CancelAction uses it
 * to free the touch in the dragger.
 */
#include "interaction/performers/drag_action_performer_base.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actions/collections/action_info.h"

namespace Game::Interaction::Performers {

void DragActionPerformerBase::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    if (actionInfo) _touchId = actionInfo->TouchId();
}

void DragActionPerformerBase::CancelAction() {
    // An idle performer raises no Finished and leaves the dragger's entry alone;
    // DragAction::OnDragEnd removes that entry itself.
    if (!IsPerforming()) return;
    SetIsCancelling(true);
    RaiseActionEvent(Actors::Actions::ActionStatus::Finished);
    IActor* user = nullptr;
    IDragger* dragger = nullptr;
    // If the level, the user actor or its dragger is not found, the cancel still counts and just
    // the removal is skipped.
    if (_level && _level->TryGetActor(kUserActorName, user) && user &&
        user->TryGetPerformer<IDragger>(dragger))
        dragger->RemoveTouch(_touchId);
}

ENGINE_REGISTER(DragActionPerformerBase, ActionPerformerBase,
                "Game.Interaction.Performers.DragActionPerformerBase",
                t.Inject("_level", &DragActionPerformerBase::_level);
                t.Interface<IDraggable>(); t.Interface<IPerformerAlias>())

}  // namespace Game::Interaction::Performers
