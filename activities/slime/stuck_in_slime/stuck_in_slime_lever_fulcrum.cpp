/*
 * Snaps the fulcrum to a place handed over at run time and switches its navigation obstacle.
 */
#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_fulcrum.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

void StuckInSlimeLeverFulcrum::PlaceIntoPosition() {
    // Without a prior Initialize the fulcrum stays where it is.
    if (!_leverPosition) return;
    transform()->SetPosition(_leverPosition->position());
    transform()->SetRotation(_leverPosition->rotation());
}

void StuckInSlimeLeverFulcrum::SetObstacleActiveState(bool state) {
    if (navMeshObstacle) navMeshObstacle->sceneObject()->SetActive(state);
}

// The place is not registered here, since Initialize supplies it; the base class registers the
// shared parts.
ENGINE_REGISTER(StuckInSlimeLeverFulcrum, StuckInSlimeLeverPiece,
                "Tamblin.Activities.RevavEzadi.StuckInSlime.StuckInSlimeLeverFulcrum",
                t.Field("_kind", &StuckInSlimeLeverFulcrum::_kind);
                t.Field("navMeshObstacle", &StuckInSlimeLeverFulcrum::navMeshObstacle))

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
