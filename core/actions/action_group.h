#pragma once
// Parallel actions. ActionGroup runs all members together and finishes once none is in progress
// any more (failed or cancelled members count as done; the group itself never fails).
// PriotisedActionGroup runs the same way, but one member decides: its Finished finishes the
// group and its Failed fails it, whatever the others do.
#include "core/actions/action_composite.h"

namespace Quillmoth::ActionManagement {

class ActionGroup : public ActionComposite {
public:
    ActionGroup(bool canCancel, Actions actions);

    void Start() override;
    void Update() override;
    // Cancels every member with the same force, then announces it.
    void Cancel(bool forceCancel) override;
};

class PriotisedActionGroup : public ActionGroup {
public:
    PriotisedActionGroup(bool canCancel, Actions actions);
    // Throws std::out_of_range when priorityIndex names no member.
    PriotisedActionGroup(bool canCancel, int priorityIndex, Actions actions);

private:
    void Finish();
    void Fail();
};

}  // namespace Quillmoth::ActionManagement
