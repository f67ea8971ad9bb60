/*
 * Runs a leaf action from two callbacks. Start marks it in progress and calls the optional first
 * one; Update stores the second one's answer as the state and triggers the matching slot.
 */
#include "core/actions/action.h"

#include <stdexcept>

namespace Quillmoth::ActionManagement {

Action::Action(StartAction start_, UpdateFunction update_, bool canCancel_)
    : ActionBase(canCancel_), start(std::move(start_)), update(std::move(update_)) {
    // Checked once here because Update calls it without a test.
    if (!update) throw std::invalid_argument("update");
}

void Action::Start() {
    // Set before the callback, so code that reads the state from there already sees InProgress.
    state = ActionState::InProgress;
    if (start) start();
}

void Action::Update() {
    state = update();
    switch (state) {
        case ActionState::Success:
            finished.Trigger();
            break;
        case ActionState::Failure:
            failed.Trigger();
            break;
        case ActionState::Cancelled:
            cancelled.Trigger();
            break;
        case ActionState::Idle:
        case ActionState::InProgress:
            break;
    }
}

void Action::Cancel(bool forceCancel) {
    if (canCancel || forceCancel) cancelled.Trigger();
}

}  // namespace Quillmoth::ActionManagement
