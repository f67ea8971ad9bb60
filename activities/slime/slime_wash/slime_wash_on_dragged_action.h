#pragma once
// The dragged side of a wash tool: the tool follows the finger on a plane 15 units in front of
// the camera, never below the height 0.6, and the hose drags its line's control point along.
#include "interaction/performers/simple_on_dragged_action.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

class CleaningTool;

class SlimeWashOnDraggedAction : public Game::Interaction::Performers::SimpleOnDraggedAction {
    ENGINE_OBJECT(SlimeWashOnDraggedAction, Game::Interaction::Performers::SimpleOnDraggedAction)
public:
    static constexpr float DragPlaneDistance = 15;
    static constexpr float MinimumHeight = 0.6f;

    void SetDragToPosition(Game::Interaction::Touch::TouchInfo* touch, engine::Vector3 position,
                           Game::Interaction::Performers::RaycastedDragContext context) override;
    engine::Vector3 GetMouseAsWorldPoint(const engine::Vector2& dragPoint) const;
    void SetTool(CleaningTool* tool) { cleaningTool = tool; }

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;

private:
    engine::Ref<CleaningTool> cleaningTool;
    float _zCoordinate = 0;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
