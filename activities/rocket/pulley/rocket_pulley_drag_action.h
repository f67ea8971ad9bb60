#pragma once
// The pulley's dragged props: at the finger's point, but never below the floor height nor
// nearer the camera than the depth limit. The base's offset is not added.
#include "interaction/performers/simple_on_dragged_action.h"

namespace Tamblin::Activities::Rocket {

class RocketPulleyDragAction : public Game::Interaction::Performers::SimpleOnDraggedAction {
    ENGINE_OBJECT(RocketPulleyDragAction, Game::Interaction::Performers::SimpleOnDraggedAction)
public:
    static constexpr float kFloorHeight = 0.6f;
    static constexpr float kDepthLimit = -1.4f;

    void SetDragToPosition(Game::Interaction::Touch::TouchInfo* touch, engine::Vector3 position,
                           Game::Interaction::Performers::RaycastedDragContext context) override;
};

}  // namespace Tamblin::Activities::Rocket
