/*
 * Turns the touch point into a world position for the tool on each drag update, and passes the
 * start and end of the drag on to it. The projection depth is chosen when the drag starts, so
 * GetMouseAsWorldPoint relies on OnStartedAction having run. Without a linked tool the object
 * still follows the finger.
 */
#include "activities/slime/slime_wash/slime_wash_on_dragged_action.h"

#include "activities/slime/slime_wash/soap_brush_tool.h"
#include "activities/slime/slime_wash/water_hose_tool.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "interaction/touch/touch_info.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

void SlimeWashOnDraggedAction::OnStartedAction() {
    SimpleOnDraggedAction::OnStartedAction();
    // Only a brush or a hose sets the depth; otherwise it keeps its earlier value, 0 at first.
    if (dynamic_cast<SoapBrushTool*>(cleaningTool.get()) ||
        dynamic_cast<WaterHoseTool*>(cleaningTool.get()))
        _zCoordinate = DragPlaneDistance;
    if (cleaningTool) cleaningTool->OnDragStarted();
}

void SlimeWashOnDraggedAction::OnFinishedAction() {
    SimpleOnDraggedAction::OnFinishedAction();
    if (cleaningTool) cleaningTool->OnDragEnded();
}

engine::Vector3 SlimeWashOnDraggedAction::GetMouseAsWorldPoint(
    const engine::Vector2& dragPoint) const {
    auto* camera = engine::Camera::main();
    if (!camera) return {dragPoint.x, dragPoint.y, _zCoordinate};
    return camera->ScreenToWorldPoint({dragPoint.x, dragPoint.y, _zCoordinate});
}

void SlimeWashOnDraggedAction::SetDragToPosition(
    Game::Interaction::Touch::TouchInfo* touch, engine::Vector3,
    Game::Interaction::Performers::RaycastedDragContext) {
    if (!touch) return;
    engine::Vector3 p = GetMouseAsWorldPoint(touch->CurrentPos());
    // The lift follows the projection and changes only the height, so (2, 0.2, 5) becomes (2, 0.6,
    // 5). The hose line receives the lifted point too.
    if (p.y < MinimumHeight) p.y = MinimumHeight;
    transform()->SetPosition(p);
    if (auto* hose = dynamic_cast<WaterHoseTool*>(cleaningTool.get())) hose->MoveHosePoints(p);
}

using D = SlimeWashOnDraggedAction;
ENGINE_REGISTER(SlimeWashOnDraggedAction, Game::Interaction::Performers::SimpleOnDraggedAction,
                "Tamblin.Activities.RevavEzadi.SlimeWash.SlimeWashOnDraggedAction",
                t.Field("cleaningTool", &D::cleaningTool))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
