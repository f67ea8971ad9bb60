#pragma once
// The stuck-in-slime area's drag performer: the plain drag, under the area's own name.
#include "interaction/performers/simple_on_dragged_action.h"

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

class StuckInSlimeOnDraggedAction : public Game::Interaction::Performers::SimpleOnDraggedAction {
    ENGINE_OBJECT(StuckInSlimeOnDraggedAction, Game::Interaction::Performers::SimpleOnDraggedAction)
};

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
