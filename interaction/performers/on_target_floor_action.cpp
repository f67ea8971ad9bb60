/*
 * Moves a marker to the tapped floor point and reports Started and Finished inside one call. The
 * marker moves before Started, so a listener that reads its position gets the new one.
 */
#include "interaction/performers/on_target_floor_action.h"

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/physics/physics.h"
#include "interaction/actors/actions/collections/action_info.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;

void OnTargetFloorAction::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    // Stops if the base call ended this performance or another info has taken its place.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    // A virtual tap has no screen point: the marker stays where it is.
    if (actionInfo && actionInfo->TouchId() != Actors::Actions::Collections::ActionInfo::kNoTouchId)
        PositionTarget(actionInfo->TouchPos());
    RaiseActionEvent(ActionStatus::Started);
    if (IsPerforming() && CurrentActionInfo() == actionInfo)
        RaiseActionEvent(ActionStatus::Finished);
}

// Casts a ray from the main camera through the screen point and looks through all its hits, so
// things in front of the floor do not block the tap.
void OnTargetFloorAction::PositionTarget(engine::Vector2 screenPosition) {
    auto* camera = engine::Camera::main();
    auto* self = Actor();
    if (!camera || !self || !_targetTransform) return;
    const auto ray =
        camera->ScreenPointToRay(engine::Vector3(screenPosition.x, screenPosition.y, 0.0f));
    for (const auto& hit : engine::Physics::RaycastAll(ray)) {
        auto* collider = hit.collider();
        auto* owner = collider ? collider->GetComponentInParent<IActor>() : nullptr;
        // Ownership is decided by actor name, not by pointer. A hit on a hero standing on the
        // floor is skipped and the search goes on.
        if (!owner || owner->Name() != self->Name()) continue;
        // A hit at height 1.5 with an offset of 0.25 puts the marker at 1.75; x and z stay those
        // of the hit.
        _targetTransform->SetPosition(hit.point() + engine::Vector3::up() * _groundVerticalOffset);
        return;
    }
}

ENGINE_REGISTER(OnTargetFloorAction, TargetActionPerformerBase,
                "Game.Interaction.Performers.OnTargetFloorAction",
                t.Field("_targetTransform", &OnTargetFloorAction::_targetTransform);
                t.Field("_groundVerticalOffset", &OnTargetFloorAction::_groundVerticalOffset))

}  // namespace Game::Interaction::Performers
