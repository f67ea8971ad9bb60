/*
 * Gives the world position where a piece settles in a slot, and registers the slot.
 */
#include "activities/rocket/shapes_puzzle/slot_controller.h"

#include "engine/content/field_codec.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

engine::Vector3 SlotController::TargetPosition() const {
    if (rectTransform) return rectTransform->position();
    return transform()->position();
}

// Only the kind and the rectangle are registered; the filled flag and the potential piece are
// run-time state.
ENGINE_REGISTER(SlotController, engine::GameBehaviour,
                "Tamblin.Activities.Rocket.ShapesPuzzle.SlotController",
                t.Field("pieceType", &SlotController::pieceType);
                t.Field("rectTransform", &SlotController::rectTransform))

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
