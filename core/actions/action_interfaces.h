#pragma once
// The behaviour-scheduling kit's contracts: an action is started once, then ticked while it is in
// progress, and announces its end through Finished or Failed. Cancelled is announced without an
// argument, so only argument-free listeners of it hear it.
#include "core/actions/action_state.h"
#include "core/events/event_slot.h"
#include "core/services/updatable.h"

namespace Quillmoth::ActionManagement {

class IAction : public IUpdatable {
public:
    virtual ActionState State() const = 0;
    virtual bool CanCancel() const = 0;
    virtual Events::IEventRegister<>& Finished() = 0;
    virtual Events::IEventRegister<>& Failed() = 0;
    virtual Events::IEventRegister<bool>& Cancelled() = 0;
    virtual void Start() = 0;
    virtual void Cancel(bool forceCancel) = 0;
};

// Anything actions run for; once it is no longer valid its queued actions are dropped.
class IActionAgent {
public:
    virtual ~IActionAgent() = default;
    virtual bool IsValid() const = 0;
};

}  // namespace Quillmoth::ActionManagement
