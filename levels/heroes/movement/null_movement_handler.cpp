/*
 * Answers movement commands with a logged error instead of an exception, so a command sent before
 * a real mode is chosen leaves a trace and the caller carries on.
 */
#include "levels/heroes/movement/null_movement_handler.h"

#include "core/util/g_debug.h"

namespace Tamblin::Levels::Characters::Movement {

using Core::Util::GDebug::GDebug;

void NullMovementHandler::SetDestination(const IMovementData&) {
    GDebug::LogError("NullMovementHandler.SetDestination is not implemented.");
}

// Cancelling is reported too, even though there is no move to cancel.
void NullMovementHandler::CancelDestination() {
    GDebug::LogError("NullMovementHandler.CancelDestination is not implemented.");
}

void NullMovementHandler::SetRotation(RotationDataPtr) {
    GDebug::LogError("NullMovementHandler.SetRotation is not implemented.");
}

}  // namespace Tamblin::Levels::Characters::Movement
