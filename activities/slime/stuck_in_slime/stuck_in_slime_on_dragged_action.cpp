/*
 * Registers the area's drag performer with the engine under its full dotted name, adding no fields
 * to its base.
 */
#include "activities/slime/stuck_in_slime/stuck_in_slime_on_dragged_action.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

ENGINE_REGISTER(StuckInSlimeOnDraggedAction, Game::Interaction::Performers::SimpleOnDraggedAction,
                "Tamblin.Activities.RevavEzadi.StuckInSlime.StuckInSlimeOnDraggedAction")

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
