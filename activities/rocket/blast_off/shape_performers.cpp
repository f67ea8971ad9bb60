/*
 * Passes the start and end of a hold or a drag on to the shape. The shape's CancelCapture can end
 * such an action, so a finish here may run in the middle of the shape's own placing, which
 * PieceController allows for.
 */
#include "activities/rocket/blast_off/shape_performers.h"

#include "activities/rocket/blast_off/shape_controller.h"
#include "activities/rocket/blast_off/slot_controller.h"
#include "engine/content/field_codec.h"
#include "interaction/performers/performer_roles.h"

namespace Tamblin::Activities::Rocket::BlastOff {

// The base step runs first, and only then is the capturer read. Without a capturer the shape is
// still told that it is held, with a null carrier.
void BlastOffOnCapturedAction::OnStartedAction() {
    SimpleOnCapturedActionPerformer::OnStartedAction();
    auto* capturer = Capturer();
    if (auto* piece = pieceController.get())
        piece->OnCapturedStarted(capturer ? capturer->Actor() : nullptr);
}

void BlastOffOnCapturedAction::OnFinishedAction() {
    SimpleOnCapturedActionPerformer::OnFinishedAction();
    if (auto* piece = pieceController.get()) piece->OnCapturedEnded();
}

void BlastOffOnDraggedAction::OnStartedAction() {
    SimpleOnDraggedAction::OnStartedAction();
    if (auto* piece = pieceController.get()) piece->OnDragStarted();
}

// This call makes the shape judge its landing, so it comes after the base step has finished the
// drag.
void BlastOffOnDraggedAction::OnFinishedAction() {
    SimpleOnDraggedAction::OnFinishedAction();
    if (auto* piece = pieceController.get()) piece->OnDragEnded();
}

ENGINE_REGISTER(BlastOffOnCapturedAction,
                ::Game::Interaction::Performers::SimpleOnCapturedActionPerformer,
                "Tamblin.Activities.Rocket.BlastOff.BlastOffOnCapturedAction",
                t.Field("pieceController", &BlastOffOnCapturedAction::pieceController))
ENGINE_REGISTER(BlastOffOnDraggedAction, ::Game::Interaction::Performers::SimpleOnDraggedAction,
                "Tamblin.Activities.Rocket.BlastOff.BlastOffOnDraggedAction",
                t.Field("pieceController", &BlastOffOnDraggedAction::pieceController))

}  // namespace Tamblin::Activities::Rocket::BlastOff
