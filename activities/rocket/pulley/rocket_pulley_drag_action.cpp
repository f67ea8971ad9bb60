/*
 * Turns a dragged prop through Rotate and sets it at the given point, held to y of at least 0.6
 * and z of at most -1.4.
 */
#include "activities/rocket/pulley/rocket_pulley_drag_action.h"

#include <algorithm>

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Rocket {

void RocketPulleyDragAction::SetDragToPosition(
    Game::Interaction::Touch::TouchInfo*, engine::Vector3 position,
    Game::Interaction::Performers::RaycastedDragContext) {
    Rotate();
    position.y = std::max(position.y, kFloorHeight);
    // Example: y 0.2 and z 0 become 0.6 and -1.4.
    position.z = std::min(position.z, kDepthLimit);
    transform()->SetPosition(position);
}

ENGINE_REGISTER(RocketPulleyDragAction, Game::Interaction::Performers::SimpleOnDraggedAction,
                "Tamblin.Activities.Rocket.RocketPulleyDragAction")

}  // namespace Tamblin::Activities::Rocket
